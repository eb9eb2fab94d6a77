# Pictures the window shows: the eight skin previews and the folder button's icon, compiled into
# the program as Qt resources (":/previews/<NAME>.bmp", ":/icons/folder.png"). The program's icon
# (icons/zarn.ico) goes into the Windows executables' own resources.
set(ZARN_PREVIEW_NAMES 7HAZE SAFFRON JUNIPER DEFAULT CINDER4410 HALCYON TUNDRA_ICE ZZZ_OBSIDIAN)
set(ZARN_PICTURE_FILES icons/folder.png)
foreach(name IN LISTS ZARN_PREVIEW_NAMES)
  list(APPEND ZARN_PICTURE_FILES previews/${name}.bmp)
endforeach()

add_library(zarn_resources STATIC)
qt_add_resources(zarn_resources zarn_pictures
  PREFIX /
  BASE ${CMAKE_CURRENT_SOURCE_DIR}
  FILES ${ZARN_PICTURE_FILES})
target_link_libraries(zarn_resources PUBLIC Qt6::Core)

# Qt's own dialog texts in Russian (Debian's qt6-translations-l10n), carried in the program so that
# a Windows player, who has no Qt installed, gets them too (":/translations/qtbase_ru.qm").
find_file(ZARN_QT_RUSSIAN_TRANSLATION qtbase_ru.qm PATHS /usr/share/qt6/translations
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Stored uncompressed: the translator then reads the texts in place at start-up, where it would
# otherwise first unpack 200 KB.
qt_add_resources(zarn_resources zarn_qt_translations
  PREFIX /translations
  BASE /usr/share/qt6/translations
  OPTIONS --no-compress
  FILES ${ZARN_QT_RUSSIAN_TRANSLATION})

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
