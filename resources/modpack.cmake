# The mod pack the installer carries: the tree under modpack/res_mods is packed at build time into
# one zip archive, which is compiled into the zarn_modpack library as the Qt resource
# ":/modpack/res_mods.zip", beside its manifest ":/modpack/res_mods.manifest". The tree is the only
# source; nothing is copied by hand.
set(ZARN_MODPACK_TREE ${CMAKE_CURRENT_SOURCE_DIR}/modpack)
set(ZARN_MODPACK_ARCHIVE ${CMAKE_CURRENT_BINARY_DIR}/modpack/res_mods.zip)
set(ZARN_MODPACK_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/modpack/res_mods.manifest)

# Files and folders of the tree. The glob re-runs at every build, and the listing below changes
# only when an entry is added, removed or renamed, so such a change re-packs even when the new
# file is older than the archive.
file(GLOB_RECURSE zarn_modpack_entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${ZARN_MODPACK_TREE}
     ${ZARN_MODPACK_TREE}/res_mods/*)
list(SORT zarn_modpack_entries)
list(JOIN zarn_modpack_entries "\n" zarn_modpack_listing)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/modpack/listing.txt CONTENT "${zarn_modpack_listing}\n" @ONLY)

set(zarn_modpack_files "")
foreach(entry IN LISTS zarn_modpack_entries)
  if(NOT IS_DIRECTORY ${ZARN_MODPACK_TREE}/${entry})
    list(APPEND zarn_modpack_files ${ZARN_MODPACK_TREE}/${entry})
  endif()
endforeach()

# A fixed time stamp keeps the archive the same from build to build.
add_custom_command(
  OUTPUT ${ZARN_MODPACK_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${ZARN_MODPACK_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${ZARN_MODPACK_ARCHIVE} --format=zip "--mtime=2024-01-01 00:00:00 UTC"
          res_mods
  WORKING_DIRECTORY ${ZARN_MODPACK_TREE}
  DEPENDS ${zarn_modpack_files} ${CMAKE_CURRENT_BINARY_DIR}/modpack/listing.txt
  COMMENT "Packing the mod pack tree into res_mods.zip"
  VERBATIM)

# The size and SHA-256 of every file of the pack, which the installer checks each staged file
# against before it replaces anything.
add_custom_command(
  OUTPUT ${ZARN_MODPACK_MANIFEST}
  COMMAND ${CMAKE_COMMAND} -DTREE=${ZARN_MODPACK_TREE} -DOUTPUT=${ZARN_MODPACK_MANIFEST} -P
          ${CMAKE_CURRENT_SOURCE_DIR}/modpack-manifest.cmake
  DEPENDS ${zarn_modpack_files} ${CMAKE_CURRENT_BINARY_DIR}/modpack/listing.txt
          ${CMAKE_CURRENT_SOURCE_DIR}/modpack-manifest.cmake
  COMMENT "Writing the manifest of the mod pack"
  VERBATIM)

file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/modpack/modpack.qrc CONTENT
     "<RCC>\n  <qresource prefix=\"/modpack\">\n    <file alias=\"res_mods.zip\">@ZARN_MODPACK_ARCHIVE@</file>\n    <file alias=\"res_mods.manifest\">@ZARN_MODPACK_MANIFEST@</file>\n  </qresource>\n</RCC>\n"
     @ONLY)
# Stored as is: the archive is compressed already, and the installer then reads it in place.
qt_add_resources(zarn_modpack_sources ${CMAKE_CURRENT_BINARY_DIR}/modpack/modpack.qrc OPTIONS --no-compress)
set_source_files_properties(${zarn_modpack_sources} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOGEN ON)

# A static library: the installer calls Q_INIT_RESOURCE(modpack), which pulls the resource in.
add_library(zarn_modpack STATIC ${zarn_modpack_sources})
target_link_libraries(zarn_modpack PUBLIC Qt6::Core)
# The archive path, for the benchmark that unpacks the same file with other tools.
set_target_properties(zarn_modpack PROPERTIES ZARN_ARCHIVE ${ZARN_MODPACK_ARCHIVE})
