# Pictures the window shows: the eight skin previews and the folder button's icon, compiled into
# the program as Qt resources (":/previews/<NAME>.bmp", ":/icons/folder.png" and the same picture's
# bare pixels, ":/icons/folder.rgba", which the window shows at start without an image reader).
# The program's icon (icons/zarn.ico) goes into the Windows executables' own resources; elsewhere its pictures are
# copied out into an icon theme's folders, which the Linux package installs and from which the
# window takes its own icon.
set(ZARN_PREVIEW_NAMES 7HAZE SAFFRON JUNIPER DEFAULT CINDER4410 HALCYON TUNDRA_ICE ZZZ_OBSIDIAN)
set(ZARN_PICTURE_FILES icons/folder.png icons/folder.rgba)
foreach(name IN LISTS ZARN_PREVIEW_NAMES)
  list(APPEND ZARN_PICTURE_FILES previews/${name}.bmp)
endforeach()

add_library(zarn_resources STATIC)
qt_add_resources(zarn_resources zarn_pictures
  PREFIX /
  BASE ${CMAKE_CURRENT_SOURCE_DIR}
  FILES ${ZARN_PICTURE_FILES})
target_link_libraries(zarn_resources PUBLIC Qt6::Core)

# Qt's own dialog texts in Russian (Debian's qt6-translations-l10n), carried in the window so that
# a Windows player, who has no Qt installed, gets them too (":/translations/qtbase_ru.qm"). A
# library of their own, which only the window links: zarn-config shows no dialog, and the texts
# would make the players' download 56 KB larger.
find_file(ZARN_QT_RUSSIAN_TRANSLATION qtbase_ru.qm PATHS /usr/share/qt6/translations
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_library(zarn_qt_translations STATIC)
target_link_libraries(zarn_qt_translations PUBLIC Qt6::Core)
# Stored uncompressed: the translator then reads the texts in place at start-up, where it would
# otherwise first unpack 200 KB.
qt_add_resources(zarn_qt_translations zarn_qt_translations_qm
  PREFIX /translations
  BASE /usr/share/qt6/translations
  OPTIONS --no-compress
  FILES ${ZARN_QT_RUSSIAN_TRANSLATION})

if(NOT WIN32)
  # The sides of the pictures the icon file holds, from its list of pictures (a side of 256 is
  # written as 0).
  set(icon_file ${CMAKE_CURRENT_SOURCE_DIR}/icons/zarn.ico)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_file})
  file(READ ${icon_file} icon_head LIMIT 6 HEX)
  string(SUBSTRING "${icon_head}" 8 2 count_low)
  string(SUBSTRING "${icon_head}" 10 2 count_high)
  math(EXPR icon_count "0x${count_high}${count_low}")
  math(EXPR list_size "16 * ${icon_count}")
  file(READ ${icon_file} icon_list OFFSET 6 LIMIT ${list_size} HEX)
  set(ZARN_ICON_SIDES)
  math(EXPR last "${icon_count} - 1")
  foreach(i RANGE ${last})
    math(EXPR at "32 * ${i}")
    string(SUBSTRING "${icon_list}" ${at} 2 side)
    math(EXPR side "0x${side}")
    if(side EQUAL 0)
      set(side 256)
    endif()
    list(APPEND ZARN_ICON_SIDES ${side})
  endforeach()
  # Desktops also look for a 128 pixel picture, which Windows never shows.
  set(ZARN_ICON_THEME_SIDES ${ZARN_ICON_SIDES} 128)
  list(REMOVE_DUPLICATES ZARN_ICON_THEME_SIDES)
  set(ZARN_ICON_THEME_DIR ${CMAKE_CURRENT_BINARY_DIR}/hicolor CACHE INTERNAL "The program's icon, as icon themes hold it")
  set(theme_pictures)
  foreach(side IN LISTS ZARN_ICON_THEME_SIDES)
    list(APPEND theme_pictures ${ZARN_ICON_THEME_DIR}/${side}x${side}/apps/${ZARN_APP_ID}.png)
  endforeach()
  add_executable(zarn-icon-pngs ${PROJECT_SOURCE_DIR}/tools/icon-pngs/main.cpp)
  target_link_libraries(zarn-icon-pngs PRIVATE Qt6::Gui zarn_common)
  add_custom_command(OUTPUT ${theme_pictures}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZARN_ICON_THEME_DIR}
    COMMAND zarn-icon-pngs ${icon_file} ${ZARN_ICON_THEME_DIR} ${ZARN_APP_ID} ${ZARN_ICON_THEME_SIDES}
    DEPENDS zarn-icon-pngs ${icon_file}
    COMMENT "Copying the program's icon into an icon theme's sizes"
    VERBATIM)
  add_custom_target(zarn-icon-theme DEPENDS ${theme_pictures})
  # The window's icon: the pictures the icon file holds, as ":/icons/<side>x<side>/apps/<id>.png".
  set(window_icon_pictures)
  foreach(side IN LISTS ZARN_ICON_SIDES)
    list(APPEND window_icon_pictures ${ZARN_ICON_THEME_DIR}/${side}x${side}/apps/${ZARN_APP_ID}.png)
  endforeach()
  qt_add_resources(zarn_resources zarn_window_icon
    PREFIX /icons
    BASE ${ZARN_ICON_THEME_DIR}
    FILES ${window_icon_pictures})
endif()

# The program that draws those pictures. The pictures are kept in the repository; after a change
# to the drawings, `cmake --build <build> --target zarn-pictures` draws them anew into the sources.
set(ZARN_PICTURE_TOOL_DIR ${PROJECT_SOURCE_DIR}/tools/make-pictures)
add_executable(zarn-make-pictures
  ${ZARN_PICTURE_TOOL_DIR}/main.cpp
  ${ZARN_PICTURE_TOOL_DIR}/Drawings.cpp
  ${ZARN_PICTURE_TOOL_DIR}/Drawings.h
  ${ZARN_PICTURE_TOOL_DIR}/IconFile.cpp
  ${ZARN_PICTURE_TOOL_DIR}/IconFile.h
  ${ZARN_PICTURE_TOOL_DIR}/IndexedBitmap.cpp
  ${ZARN_PICTURE_TOOL_DIR}/IndexedBitmap.h
  ${ZARN_PICTURE_TOOL_DIR}/SkinThemes.cpp
  ${ZARN_PICTURE_TOOL_DIR}/SkinThemes.h)
target_link_libraries(zarn-make-pictures PRIVATE Qt6::Gui zarn_common)
if(NOT ZARN_BUILD_TESTS)
  # A build of the programs alone (the release preset) makes it only when zarn-pictures is asked for.
  set_target_properties(zarn-make-pictures PROPERTIES EXCLUDE_FROM_ALL ON)
endif()
add_custom_target(zarn-pictures
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:zarn-make-pictures>
          ${CMAKE_CURRENT_SOURCE_DIR}
  DEPENDS zarn-make-pictures
  COMMENT "Drawing the skin previews, the folder icon and the program icon"
  VERBATIM)
