# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
# The Debian package (make package). Its Depends are read off the binary by dpkg-shlibdeps;
# three packages the binary does not link are named by hand: libcups, which it loads at the
# first print (every function it calls is in libcups 1.7), the Liberation fonts whose Arial
# metrics the worksheets are laid out in, and Qt's own German texts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME uhr)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_UHR_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/UhrPaketStrip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${UHR_MAINTAINER}")
if(UHR_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${UHR_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lernprogramm: die Uhr lesen und mit Uhrzeiten rechnen
Uhr ist ein Lernprogramm für Kinder, die eine Uhr mit Zeigern lesen und mit
Uhrzeiten rechnen lernen: Uhr lesen, Uhr stellen, Zeitpunkte, Zeitspannen,
Zeitgrößen, ein Uhrenmemory und zwei Arbeitsblätter zum Ausdrucken. Alles wird
mit der Maus bedient; Uhr speichert nichts. Für Tafel und Beamer lässt es sich
vergrößert starten.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2 (>= 1.7.0), fonts-liberation, qt6-translations-l10n")
# The clock says the time aloud where Qt's speech engine, the speech service and its German
# voices are there; without them it stays silent and works as before.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")
include(CPack)
