# The Windows build: the libraries that scripts/windows-deps.sh cross-built from Debian's sources
# (static Qt, libarchive, GoogleTest), and the link settings that make each program one
# self-contained .exe that needs only the DLLs Windows itself has.
if(DEFINED ENV{ZARN_WINDOWS_CACHE})
  set(ZARN_WINDOWS_CACHE "$ENV{ZARN_WINDOWS_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(ZARN_WINDOWS_CACHE "$ENV{XDG_CACHE_HOME}/zarn-windows")
else()
  set(ZARN_WINDOWS_CACHE "$ENV{HOME}/.cache/zarn-windows")
endif()
if(NOT EXISTS "${ZARN_WINDOWS_CACHE}/prefixes.cmake")
  message(FATAL_ERROR "The Windows libraries are missing: run scripts/windows-deps.sh first "
                      "(looked in ${ZARN_WINDOWS_CACHE}).")
endif()
include("${ZARN_WINDOWS_CACHE}/prefixes.cmake")
# A library built anew (another version or option) lives in another folder: forget every place
# found in the old ones, so that nothing of them is linked.
if(NOT "${ZARN_WINDOWS_PREFIXES}" STREQUAL "${ZARN_WINDOWS_PREFIXES_USED}")
  get_cmake_property(cached CACHE_VARIABLES)
  foreach(variable IN LISTS cached)
    if("${${variable}}" MATCHES "^${ZARN_WINDOWS_CACHE}/" AND NOT variable STREQUAL "ZARN_WINDOWS_PREFIXES_USED")
      unset(${variable} CACHE)
    endif()
  endforeach()
  set(ZARN_WINDOWS_PREFIXES_USED "${ZARN_WINDOWS_PREFIXES}" CACHE INTERNAL "The prefixes found last")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${ZARN_WINDOWS_PREFIXES})
list(APPEND CMAKE_PREFIX_PATH ${ZARN_WINDOWS_PREFIXES})

# libarchive: the static library, its own BLAKE2s renamed at its build, and zlib after it.
find_path(LibArchive_INCLUDE_DIR archive.h REQUIRED)
find_library(LibArchive_LIBRARY NAMES archive_static REQUIRED)
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

add_link_options(-static -static-libgcc -static-libstdc++)
# Each function and datum in a section of its own, as Qt and libarchive are built, so that the link
# keeps only what the program reaches: the players download these programs.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)
# Optimised for size rather than CMake's -O3 for a release: the programs wait on the player, not
# on their loops, and the players download them. Against -O2 our code is 186 KB smaller in the zip
# (-O3's inlining and unrolling had made it 80 KB larger still); Qt keeps the flags it was built with.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")

# The programs and the tests run under Wine here.
find_program(ZARN_WINE NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${ZARN_WINE}")
set(ZARN_WINE_PREFIX "${ZARN_WINDOWS_CACHE}/wine")

# After find_package(LibArchive): the imported target learns that it is static.
macro(zarn_windows_finish_libarchive)
  set_property(TARGET LibArchive::LibArchive APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS LIBARCHIVE_STATIC)
  set_property(TARGET LibArchive::LibArchive APPEND PROPERTY INTERFACE_LINK_LIBRARIES ZLIB::ZLIB bcrypt)
endmacro()
