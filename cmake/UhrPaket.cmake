# The Debian package (make package): the installed files with the Qt 6 runtime
# of Debian 12 and the Liberation fonts the worksheets print with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME uhr)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Uhr <uhr@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lernprogramm: die Uhr lesen und mit Uhrzeiten rechnen
Uhr ist ein Lernprogramm für Kinder, die eine Uhr mit Zeigern lesen und mit
Uhrzeiten rechnen lernen: Uhr lesen, Uhr stellen, Zeitpunkte, Zeitspannen,
Zeitgrößen, ein Uhrenmemory und zwei Arbeitsblätter zum Ausdrucken. Alles wird
mit der Maus bedient; das Programm speichert nichts.")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.36), libstdc++6 (>= 12), libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6svg6 (>= 6.4), fonts-liberation")
include(CPack)
