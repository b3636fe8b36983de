# Front door: make run, make test. Everything else is CMake.
BUILD ?= build
JOBS  ?= $(shell nproc)
SANITIZE_BUILD ?= build-sanitize

.PHONY: deps configure build run test test-sanitize bench package clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/core/uhr

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer: the
# first finding, a leak included, fails the test. Known leaks of platform libraries
# are listed with their reasons in tests/sanitize/lsan.supp.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUHR_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

# The Debian package, written into $(BUILD)/: install it with apt-get install ./uhr_*.deb
package: build
	cd $(BUILD) && cpack -G DEB

# Benchmarks with Google Benchmark: hand step against face, start-up against an empty
# window, the auto-run's share of a core. Not part of make test; figures in README.md.
bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target uhr_bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/uhr_bench

clean:
	rm -rf $(BUILD)
