# The download for Windows players: `cmake --build --preset windows --target package` makes
# zarn-settings-<version>-windows-x64.zip with both programs, a Russian read-me, the licence and the
# third-party notices.

# The Debian versions are in the names of the prefixes that scripts/windows-deps.sh built.
foreach(prefix IN LISTS ZARN_WINDOWS_PREFIXES)
  get_filename_component(leaf "${prefix}" NAME)
  if(leaf MATCHES "^qtbase-(.+)-[0-9a-f]+$")
    set(ZARN_QT_DEBIAN_VERSION "${CMAKE_MATCH_1}")
    set(ZARN_QT_PREFIX "${prefix}")
  elseif(leaf MATCHES "^libarchive-(.+)-[0-9a-f]+$")
    set(ZARN_LIBARCHIVE_DEBIAN_VERSION "${CMAKE_MATCH_1}")
    set(ZARN_LIBARCHIVE_PREFIX "${prefix}")
  endif()
endforeach()
set(ZARN_QT_VERSION "${Qt6_VERSION}")
execute_process(COMMAND dpkg-query -W -f=\${Version} libz-mingw-w64-dev
  OUTPUT_VARIABLE ZARN_ZLIB_DEBIAN_VERSION ERROR_QUIET)
execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-translations-l10n
  OUTPUT_VARIABLE ZARN_QT_TRANSLATIONS_DEBIAN_VERSION ERROR_QUIET)

set(package_dir ${CMAKE_BINARY_DIR}/package)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt ${package_dir}/README.in.txt @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/NOTICES-HEADER.txt ${package_dir}/NOTICES.in.txt @ONLY)

# Appends a licence text under a heading.
function(zarn_append_licence out title file)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "Licence text missing: ${file}")
  endif()
  file(READ "${file}" text)
  string(LENGTH "${title}" width)
  string(REPEAT "=" ${width} rule)
  file(APPEND "${out}" "\n\n${title}\n${rule}\n\n${text}")
endfunction()

set(notices ${package_dir}/THIRD-PARTY-NOTICES.unix.txt)
file(READ ${package_dir}/NOTICES.in.txt header)
file(WRITE ${notices} "${header}")
zarn_append_licence(${notices} "GNU Lesser General Public License, version 3 (Qt)" /usr/share/common-licenses/LGPL-3)
zarn_append_licence(${notices} "GNU General Public License, version 3 (which the LGPL builds on)" /usr/share/common-licenses/GPL-3)
# Qt's own third-party code, as Qt lists it.
file(GLOB qt_parts LIST_DIRECTORIES false "${ZARN_QT_PREFIX}/licenses/3rdparty/*")
foreach(part IN LISTS qt_parts)
  get_filename_component(name "${part}" NAME)
  zarn_append_licence(${notices} "Qt third-party code: ${name}" "${part}")
endforeach()
zarn_append_licence(${notices} "Qt's Russian dialog texts (qtbase_ru.qm)"
  /usr/share/doc/qt6-translations-l10n/copyright)
zarn_append_licence(${notices} "libarchive" "${ZARN_LIBARCHIVE_PREFIX}/COPYING")
zarn_append_licence(${notices} "zlib" /usr/share/doc/libz-mingw-w64-dev/copyright)
zarn_append_licence(${notices} "GCC Runtime Library Exception" /usr/share/doc/gcc-mingw-w64-base/copyright)
zarn_append_licence(${notices} "DejaVu Sans Mono Bold (ENIGMAU.TTF in the mod pack)"
  "${PROJECT_SOURCE_DIR}/resources/modpack/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn/skins/7haze/ENIGMAU.LICENSE.txt")

# Text files for Notepad: CR LF line ends. The read-me starts with a byte-order mark (it is in the
# source), so that every Windows version reads it as UTF-8.
function(zarn_write_crlf from to)
  file(READ "${from}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${to}" "${text}")
endfunction()
zarn_write_crlf(${package_dir}/README.in.txt ${package_dir}/README.txt)
zarn_write_crlf(${notices} ${package_dir}/THIRD-PARTY-NOTICES.txt)
zarn_write_crlf(${PROJECT_SOURCE_DIR}/LICENSE ${package_dir}/LICENSE.txt)

install(TARGETS zarn-settings zarn-config RUNTIME DESTINATION .)
install(FILES ${package_dir}/README.txt ${package_dir}/LICENSE.txt ${package_dir}/THIRD-PARTY-NOTICES.txt
  DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME zarn-settings)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME zarn-settings-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/RecompressZip.cmake)
include(CPack)
