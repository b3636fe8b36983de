# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
# Front door: make run, make test. Everything else is CMake.
BUILD ?= build
JOBS  ?= $(shell nproc)
SANITIZE_BUILD ?= build-sanitize
PACKAGE_BUILD ?= build-package
# What scripts/install-deps installs for a target, and whether the tests are built.
DEPS ?= run
TESTING ?= ON
# WERROR=ON makes every compiler warning an error (CI); unset, the build's cache decides.
WERROR ?=
werror = $(if $(WERROR),-DUHR_WERROR=$(WERROR))

.PHONY: deps configure build run test test-quick test-sanitize bench package clean

# Starting the program needs neither the tests nor their tools.
run: DEPS = run
run: TESTING = OFF
test test-quick test-sanitize: DEPS = test
bench: DEPS = bench
package: DEPS = package

deps:
	@scripts/install-deps $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$(TESTING) $(werror) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/uhr

# Every test; a test whose tool this machine lacks is reported as skipped.
test: build
	cd $(BUILD) && CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) ctest --output-on-failure -j $(JOBS)

# All but the tests labelled slow (soak, monkey, package): a few seconds.
test-quick: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE slow

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer: the
# first finding, a leak included, fails the test. Known leaks of platform libraries
# are listed with their reasons in tests/sanitize/lsan.supp.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUHR_SANITIZE=ON $(werror) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

# The Debian package, built apart in $(PACKAGE_BUILD)/ with Debian's flags and only the
# program: install it with apt-get install ./$(PACKAGE_BUILD)/uhr_*.deb. A packager
# sets the package's maintainer and homepage with PACKAGE_ARGS='-DUHR_MAINTAINER=... -DUHR_HOMEPAGE=...'
package: deps
	@CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) scripts/debian-build $(PACKAGE_BUILD) -DBUILD_TESTING=OFF $(PACKAGE_ARGS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

# Benchmarks with Google Benchmark: hand step against face, start-up against an empty
# window, the auto-run's share of a core. Not part of make test; figures in README.md.
bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target uhr_bench
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/uhr_bench

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(PACKAGE_BUILD)
