# Compile settings shared by every target of the project.
add_library(zarn_common INTERFACE)
target_compile_features(zarn_common INTERFACE cxx_std_20)
target_compile_definitions(zarn_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_FOREACH)
target_compile_options(zarn_common INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(ZARN_WARNINGS_AS_ERRORS)
  target_compile_options(zarn_common INTERFACE -Werror)
endif()

# One library per source folder: every .cpp of the folder, linked to what the layer may use.
function(zarn_layer_library name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC zarn_common ${ARG_LINKS})
endfunction()
