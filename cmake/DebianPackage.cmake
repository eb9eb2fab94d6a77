# The package for Linux players: `cmake --preset package && cmake --build --preset package` makes
# zarn-settings_<version>_amd64.deb with both programs in /usr/bin, the menu entry with the program's
# icon, the AppStream data, the manual pages (Russian in full, English in short) and Debian's
# copyright and changelog files.
# scripts/linux-package-check.sh checks and installs it.

set(ZARN_PACKAGE_MAINTAINER "ZARN settings editor developers <zarn-settings@users.noreply.invalid>"
  CACHE STRING "The Maintainer field of the Debian package and its changelog")
set(linux_dir ${PROJECT_SOURCE_DIR}/packaging/linux)
set(package_dir ${CMAKE_BINARY_DIR}/package-files)

# The release history gives the changelog every release and the AppStream data their notes.
include(${PROJECT_SOURCE_DIR}/cmake/ReleaseHistory.cmake)
zarn_read_release_history(${PROJECT_SOURCE_DIR}/NEWS)
set(ZARN_DEBIAN_DISTRIBUTION bookworm CACHE STRING "The Debian release the package is built for")

# Dates as the manual pages want them: the release's, so that a rebuild makes the same pages.
execute_process(COMMAND date -u -d ${ZARN_RELEASE_DATE} +%s OUTPUT_VARIABLE release_epoch
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -d ${ZARN_RELEASE_DATE} +%d.%m.%Y OUTPUT_VARIABLE ZARN_RELEASE_DATE_MAN
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# Two builds of one commit make the same package, byte for byte: every time the build or CPack
# writes into a file (the resources compiled into the programs, the package's archives) is that of
# the last commit, as Debian's SOURCE_DATE_EPOCH convention has it, and no file of the package is
# newer. A SOURCE_DATE_EPOCH of the caller's own wins; a tree without its history takes the day of
# the release.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ZARN_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE ZARN_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} rev-parse --absolute-git-dir
    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(EXISTS "${git_dir}/logs/HEAD")
    # A new commit configures the build again, and so takes its time.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
  endif()
  if(NOT ZARN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    set(ZARN_SOURCE_DATE_EPOCH ${release_epoch})
  endif()
endif()
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZARN_SOURCE_DATE_EPOCH}")
set(cpack_settings ${package_dir}/cpack-settings.cmake)
file(WRITE ${cpack_settings} "set(ENV{SOURCE_DATE_EPOCH} ${ZARN_SOURCE_DATE_EPOCH})\n")
set(CPACK_PROJECT_CONFIG_FILE ${cpack_settings})

zarn_write_debian_changelog(${package_dir}/changelog zarn-settings ${ZARN_DEBIAN_DISTRIBUTION}
  "${ZARN_PACKAGE_MAINTAINER}")
zarn_appstream_releases(ZARN_APPSTREAM_RELEASES)
configure_file(${linux_dir}/${ZARN_APP_ID}.metainfo.xml.in ${package_dir}/${ZARN_APP_ID}.metainfo.xml @ONLY)
# The manual pages: the Russian ones, full, under man/ru; short English ones in man1, which serves
# every other language.
configure_file(${linux_dir}/zarn-settings.1.in ${package_dir}/ru/zarn-settings.1 @ONLY)
configure_file(${linux_dir}/zarn-settings.en.1.in ${package_dir}/en/zarn-settings.1 @ONLY)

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
add_custom_command(OUTPUT ${package_dir}/ru/zarn-config.1
  COMMAND ${CMAKE_COMMAND} -E env LOCPATH=${locale_dir} SOURCE_DATE_EPOCH=${release_epoch}
    ${ZARN_HELP2MAN} --no-info --version-string=${PROJECT_VERSION} --locale=ru_RU.UTF-8
    --include=${linux_dir}/zarn-config.h2m --output=${package_dir}/ru/zarn-config.1 ${package_dir}/help2man/zarn-config
  DEPENDS zarn-config ${locale_dir}/ru_RU.UTF-8/LC_CTYPE ${linux_dir}/help-for-man.pl ${linux_dir}/zarn-config.h2m
  COMMENT "Writing the Russian manual page of zarn-config from its --help"
  VERBATIM)
# The English page, from a short English help text in --help's layout.
file(GENERATE OUTPUT ${package_dir}/help2man/en/zarn-config
  CONTENT "#!/bin/sh\nexec cat '${linux_dir}/zarn-config.en.help'\n"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
add_custom_command(OUTPUT ${package_dir}/en/zarn-config.1
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=${release_epoch}
    ${ZARN_HELP2MAN} --no-info --version-string=${PROJECT_VERSION}
    --include=${linux_dir}/zarn-config.en.h2m --output=${package_dir}/en/zarn-config.1 ${package_dir}/help2man/en/zarn-config
  DEPENDS ${linux_dir}/zarn-config.en.help ${linux_dir}/zarn-config.en.h2m
  COMMENT "Writing the English manual page of zarn-config"
  VERBATIM)

# Debian keeps manual pages and changelogs compressed, without a time stamp in the header.
set(compressed)
foreach(file IN ITEMS ru/zarn-config.1 ru/zarn-settings.1 en/zarn-config.1 en/zarn-settings.1 changelog)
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
install(FILES ${package_dir}/en/zarn-config.1.gz ${package_dir}/en/zarn-settings.1.gz DESTINATION share/man/man1)
install(FILES ${package_dir}/ru/zarn-config.1.gz ${package_dir}/ru/zarn-settings.1.gz DESTINATION share/man/ru/man1)
install(FILES ${linux_dir}/copyright ${package_dir}/changelog.gz DESTINATION share/doc/zarn-settings)
# Last: the programs stripped as Debian strips them (the compiler's .comment notes too), then no file
# or folder newer than the commit. CPack's own stripping would come after this and keep .comment.
install(CODE "
  set(root \"\$ENV{DESTDIR}\")
  if(NOT root)
    set(root \"\${CMAKE_INSTALL_PREFIX}\")
  endif()
  foreach(program IN ITEMS zarn-settings zarn-config)
    execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/\${program}\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  execute_process(COMMAND find \"\${root}\" -newermt @${ZARN_SOURCE_DATE_EPOCH}
    -exec touch --no-dereference --date=@${ZARN_SOURCE_DATE_EPOCH} {} + COMMAND_ERROR_IS_FATAL ANY)
")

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
# in, the unpacker that an install loads (the version its shlibs file names), and the readers of
# the launchers' files the game search loads.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation | fonts-liberation2, libarchive13 (>= 3.6.2), libsqlite3-0 (>= 3.40), libyaml-0-2")
# Packed as Debian packs: xz.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
