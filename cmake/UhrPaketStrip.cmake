# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
# Run by CPack between its staging install (already stripped of symbols) and the package:
# removes the compilers' version notes from every ELF file, as Debian's own packaging does.
file(GLOB_RECURSE dateien LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(datei ${dateien})
  if(IS_SYMLINK "${datei}")
    continue()
  endif()
  file(READ "${datei}" kopf LIMIT 4 HEX)
  if(kopf STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_UHR_STRIP}" --remove-section=.comment --remove-section=.note "${datei}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
