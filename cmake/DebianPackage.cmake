# The package for Linux players: `cmake --preset package && cmake --build --preset package` makes
# zarn-settings_<version>_amd64.deb with both programs in /usr/bin, the menu entry with the program's
# icon, the AppStream data, the Russian manual pages and Debian's copyright and changelog files.
# scripts/linux-package-check.sh checks and installs it.

set(ZARN_PACKAGE_MAINTAINER "ZARN settings editor developers <zarn-settings@users.noreply.invalid>"
  CACHE STRING "The Maintainer field of the Debian package and its changelog")
set(linux_dir ${PROJECT_SOURCE_DIR}/packaging/linux)
set(package_dir ${CMAKE_BINARY_DIR}/package-files)

# Dates as the changelog, the manual pages and the AppStream release want them. The manual pages'
# own date is that of the release too, so that a rebuild makes the same files.
execute_process(COMMAND date -u -d ${ZARN_RELEASE_DATE} -R OUTPUT_VARIABLE ZARN_RELEASE_DATE_RFC2822
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -d ${ZARN_RELEASE_DATE} +%s OUTPUT_VARIABLE release_epoch
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -d ${ZARN_RELEASE_DATE} +%d.%m.%Y OUTPUT_VARIABLE ZARN_RELEASE_DATE_MAN
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

configure_file(${linux_dir}/${ZARN_APP_ID}.metainfo.xml.in ${package_dir}/${ZARN_APP_ID}.metainfo.xml @ONLY)
configure_file(${linux_dir}/changelog.in ${package_dir}/changelog @ONLY)
configure_file(${linux_dir}/zarn-settings.1.in ${package_dir}/zarn-settings.1 @ONLY)

find_program(ZARN_HELP2MAN help2man REQUIRED)
find_program(ZARN_LOCALEDEF localedef REQUIRED)
find_program(ZARN_GZIP gzip REQUIRED)

# help2man writes the page's headings in the locale it is given; a Russian locale of the build's own
# (glibc's localedef, read through LOCPATH) gives Russian headings on a machine that has none
# installed.
set(locale_dir ${package_dir}/locale)
add_custom_command(OUTPUT ${locale_dir}/ru_RU.UTF-8/LC_CTYPE
  COMMAND ${ZARN_LOCALEDEF} -i ru_RU -f UTF-8 ${locale_dir}/ru_RU.UTF-8
  COMMENT "Making a Russian locale for help2man"
  VERBATIM)
# help2man runs this in place of zarn-config; it prints the program's --help as help2man reads it.
file(GENERATE OUTPUT ${package_dir}/help2man/zarn-config
  CONTENT "#!/bin/sh\nexec perl '${linux_dir}/help-for-man.pl' '$<TARGET_FILE:zarn-config>' \"$@\"\n"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
add_custom_command(OUTPUT ${package_dir}/zarn-config.1
  COMMAND ${CMAKE_COMMAND} -E env LOCPATH=${locale_dir} SOURCE_DATE_EPOCH=${release_epoch}
    ${ZARN_HELP2MAN} --no-info --version-string=${PROJECT_VERSION} --locale=ru_RU.UTF-8
    --include=${linux_dir}/zarn-config.h2m --output=${package_dir}/zarn-config.1 ${package_dir}/help2man/zarn-config
  DEPENDS zarn-config ${locale_dir}/ru_RU.UTF-8/LC_CTYPE ${linux_dir}/help-for-man.pl ${linux_dir}/zarn-config.h2m
  COMMENT "Writing the manual page of zarn-config from its --help"
  VERBATIM)

# Debian keeps manual pages and changelogs compressed, without a time stamp in the header.
set(compressed)
foreach(file IN ITEMS zarn-config.1 zarn-settings.1 changelog)
  add_custom_command(OUTPUT ${package_dir}/${file}.gz
    COMMAND ${ZARN_GZIP} -9nkf ${package_dir}/${file}
    DEPENDS ${package_dir}/${file}
    VERBATIM)
  list(APPEND compressed ${package_dir}/${file}.gz)
endforeach()
add_custom_target(zarn-package-files ALL DEPENDS ${compressed})
add_dependencies(zarn-package-files zarn-icon-theme)

install(TARGETS zarn-settings zarn-config RUNTIME DESTINATION bin)
install(FILES ${linux_dir}/${ZARN_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${package_dir}/${ZARN_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${ZARN_ICON_THEME_DIR} DESTINATION share/icons)
# The pages are Russian, as the programs are; man1 serves every language that has no page of its
# own.
foreach(man_dir IN ITEMS share/man/ru/man1 share/man/man1)
  install(FILES ${package_dir}/zarn-config.1.gz ${package_dir}/zarn-settings.1.gz DESTINATION ${man_dir})
endforeach()
install(FILES ${linux_dir}/copyright ${package_dir}/changelog.gz DESTINATION share/doc/zarn-settings)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarn-settings)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZARN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "settings editor for the ZARN mod pack (Настройка ZARN)")
# Read here: CPack would write the apostrophes of CPACK_PACKAGE_DESCRIPTION_FILE as XML entities.
file(READ ${linux_dir}/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not games: Debian keeps that section for programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the font the window measures its captions
# in, and the unpacker that an install loads (the version its shlibs file names).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-liberation2, libarchive13 (>= 3.6.2)")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
