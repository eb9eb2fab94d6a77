#!/usr/bin/env bash
# Installs what the Windows build needs and cross-builds its libraries from Debian's own source
# packages: Qt's qtbase (static: Core, Gui, Widgets, Test, the windows platform plugin and the
# windowsvista style), libarchive (static, zip reading over zlib) and GoogleTest.
#
# Everything lands in a cache outside the clone, one folder per library keyed by its Debian version,
# the compiler and the build options, so a warm run only checks stamps and a changed option builds
# that library anew. Safe to run again.
#
#   ZARN_WINDOWS_CACHE  the cache folder (default: ~/.cache/zarn-windows)
#   ZARN_WINDOWS_JOBS   parallel compile jobs (default: the number of cores)
#
# Writes <cache>/prefixes.cmake, through which the `windows` CMake preset finds the libraries.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
cache=${ZARN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zarn-windows}
jobs=${ZARN_WINDOWS_JOBS:-$(nproc)}
toolchain=$top/cmake/mingw-w64-x86_64.cmake
mkdir -p "$cache"

log() { printf 'windows-deps: %s\n' "$*" >&2; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# --- Debian packages --------------------------------------------------------------------------------
bash "$here/install-deps.sh"
packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev
  wine64 wine dpkg-dev zip unzip advancecomp)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- Source entries -----------------------------------------------------------------------------------
# `apt-get source` needs deb-src entries. They are derived from the machine's own Debian entries
# (same mirrors, suites and keys), so no host is named here.
ensure_source_entries() {
  local out=/etc/apt/sources.list.d/zarn-deb-src.sources
  local list=/etc/apt/sources.list.d/zarn-deb-src.list
  local wrote=0
  if ! grep -rqs --include='*.sources' -E '^Types:.*deb-src' /etc/apt/sources.list.d &&
    ! grep -qsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list; then
    local stanzas
    stanzas=$(for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] || continue
      [ "$f" = "$out" ] && continue
      # Each stanza's Types line becomes deb-src; stanzas stay separated by a blank line.
      awk 'BEGIN{RS=""; ORS="\n\n"} /(^|\n)Types:[^\n]*deb/ {
             sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
    done)
    if [ -n "$stanzas" ]; then
      printf '%s\n' "$stanzas" | as_root tee "$out" >/dev/null
      wrote=1
    fi
    local lines
    lines=$(grep -hsE '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
      grep -v "^#" | sed -E 's/^[[:space:]]*deb[[:space:]]/deb-src /' || true)
    if [ -n "$lines" ]; then
      printf '%s\n' "$lines" | as_root tee "$list" >/dev/null
      wrote=1
    fi
    if ((wrote)); then
      log "added deb-src entries derived from the machine's Debian sources"
      as_root apt-get update -qq
    fi
  fi
}

# The Debian version of a source package, as the binary package names it.
source_version() { apt-cache policy "$1" | awk '/Candidate:/ {print $2; exit}'; }

# Unpacks Debian's source (with its patches applied) into $cache/src/<name>-<version>.
fetch_source() {
  local srcpkg=$1 version=$2 dir=$cache/src/$1-$2
  if [ ! -f "$dir/.unpacked" ]; then
    ensure_source_entries
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && apt-get source -qq "$srcpkg=$version" >/dev/null 2>&1 ||
      apt-get source -qq "$srcpkg=$version")
    touch "$dir/.unpacked"
  fi
  # The one folder that dpkg-source made.
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# Removes the folders of a library that older versions or options left, once its new one is done.
prune_others() {
  local name=$1 keep=$2 folder
  for folder in "$cache/$name"-*/; do
    folder=${folder%/}
    [ "$folder" = "$keep" ] || [ ! -d "$folder" ] || rm -rf "$folder"
  done
}

# Configures one library for Windows with Ninja; its output goes to <cache>/<name>-configure.log,
# whose end is shown when the configure fails.
#   configure_for_windows NAME SOURCE BUILD PREFIX [CMAKE ARGUMENTS...]
configure_for_windows() {
  local name=$1 src=$2 build=$3 prefix=$4
  shift 4
  cmake -S "$src" -B "$build" -G Ninja --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "$@" \
    >"$cache/$name-configure.log" 2>&1 || { tail -n 40 "$cache/$name-configure.log"; exit 1; }
}

compiler_id=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
key() { printf '%s' "$*|$compiler_id|$(sha256sum "$toolchain" | cut -c1-16)" | sha256sum | cut -c1-12; }

export WINEDEBUG=-all
export WINEPREFIX=$cache/wine
wine_ready() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    log "making a Wine prefix in $WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
  fi
}

# --- qtbase -------------------------------------------------------------------------------------------
# Only what the two programs and their tests use is built, and for size: the players download it.
# Each switch below turns off a module, plugin or widget that neither program touches (none of their
# classes appears in src/ or tests/); what the player sees (the windows platform plugin, the
# windowsvista style, accessibility, the file dialog, message boxes, tooltips, PNG and BMP
# pictures, rich-text labels) stays. FreeType stays too: the offscreen platform that the widget
# tests run on draws with it.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_optimize_size=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_testlib=ON -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_sql_sqlite=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF
  # Fonts and painting the programs never use. (Direct2D stays: Qt 6.4 builds its DirectWrite font
  # engine, which the windows plugin draws with at high DPI, only together with it. Direct2D 1.1 only
  # adds the direct2d platform plugin, a second copy of the windows plugin that nothing loads.)
  -DFEATURE_direct2d1_1=OFF -DFEATURE_pdf=OFF -DFEATURE_movie=OFF
  -DFEATURE_systemtrayicon=OFF -DFEATURE_undocommand=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  # Core parts without a user: time zones (only local time is shown), other calendars, the
  # built-in MIME database (the file dialogs filter by name), shared memory, the command-line parser.
  -DFEATURE_timezone=OFF -DFEATURE_jalalicalendar=OFF -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_hijricalendar=OFF -DFEATURE_mimetype_database=OFF -DFEATURE_sharedmemory=OFF
  -DFEATURE_systemsemaphore=OFF -DFEATURE_commandlineparser=OFF -DFEATURE_sha3_fast=OFF
  # Widgets, dialogs and styles that no window of ours shows (QInputDialog stays: the windowsvista
  # style refers to it).
  -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF -DFEATURE_mdiarea=OFF
  -DFEATURE_dockwidget=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF
  -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_splashscreen=OFF
  -DFEATURE_commandlinkbutton=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_wizard=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_undoview=OFF
  -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF -DFEATURE_toolbox=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_textbrowser=OFF -DFEATURE_tablewidget=OFF
  -DFEATURE_treewidget=OFF -DFEATURE_style_stylesheet=OFF -DFEATURE_style_fusion=OFF
)
qt_version=$(source_version qt6-base-dev)
qt_prefix=$cache/qtbase-$qt_version-$(key "${qt_options[*]}")
if [ ! -f "$qt_prefix/.complete" ]; then
  log "building qtbase $qt_version into $qt_prefix (cold: about 25 minutes on two idle cores)"
  src=$(fetch_source qt6-base "$qt_version")
  build=$cache/build/qtbase
  # A build of the same options that was cut short (a session or a CI run ended) goes on where it
  # stopped; any other is started anew.
  qt_build_key=$(basename "$qt_prefix")
  if [ "$(cat "$build/.zarn-key" 2>/dev/null)" != "$qt_build_key" ]; then
    rm -rf "$build"
    mkdir -p "$build"
    printf '%s\n' "$qt_build_key" >"$build/.zarn-key"
  fi
  rm -rf "$qt_prefix"
  configure_for_windows qtbase "$src" "$build" "$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${qt_options[@]}"
  cmake --build "$build" --parallel "$jobs"
  cmake --install "$build" >/dev/null
  # Ninja's log shows where a cold build's time went: each step's start and end in milliseconds,
  # then its output.
  cp "$build/.ninja_log" "$cache/qtbase-ninja.log" 2>/dev/null || true
  rm -rf "$build"
  touch "$qt_prefix/.complete"
  prune_others qtbase "$qt_prefix"
fi

# Qt's licence texts and those of the third-party code built into the static libraries, for the
# notices of the Windows package.
qt_licences=$qt_prefix/licenses
if [ ! -f "$qt_licences/.complete" ]; then
  src=$(fetch_source qt6-base "$qt_version")
  rm -rf "$qt_licences"
  mkdir -p "$qt_licences/3rdparty"
  cp -r "$src/LICENSES" "$qt_licences/"
  for part in blake2 double-conversion easing freetype harfbuzz-ng icc libpng md4 md4c md5 pcre2 pixman \
    rfc6234 sha1 sha3 tinycbor zlib; do
    find "$src/src/3rdparty/$part" -maxdepth 2 -type f \( -iname '*licen*' -o -iname 'copying*' \
      -o -name 'FTL.TXT' -o -name qt_attribution.json \) | sort | while read -r file; do
      cp "$file" "$qt_licences/3rdparty/$part - $(basename "$file")"
    done
  done
  touch "$qt_licences/.complete"
fi

# --- libarchive ---------------------------------------------------------------------------------------
# Only zip reading over zlib is used, zlib linked statically (not through zlib1.dll, which Windows
# does not have). Its bundled BLAKE2s is renamed: Qt Core defines the same
# symbols, and a static link must not pick one of two at random.
blake_renames="-Dblake2s=archive_blake2s -Dblake2s_init=archive_blake2s_init \
-Dblake2s_init_key=archive_blake2s_init_key -Dblake2s_init_param=archive_blake2s_init_param \
-Dblake2s_update=archive_blake2s_update -Dblake2s_final=archive_blake2s_final"
# Built for size with one section per function, so that the programs' links drop what they never call.
archive_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF "-DCMAKE_C_FLAGS_RELEASE=-Os -DNDEBUG"
  -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_NETTLE=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF
  -DENABLE_BZip2=OFF -DENABLE_LIBXML2=OFF -DENABLE_EXPAT=OFF -DENABLE_LZO=OFF -DENABLE_LZ4=OFF
  -DENABLE_LIBB2=OFF -DENABLE_CNG=OFF -DENABLE_ICONV=OFF -DENABLE_ACL=OFF -DENABLE_XATTR=OFF
  -DENABLE_TAR=OFF -DENABLE_CPIO=OFF -DENABLE_CAT=OFF -DENABLE_TEST=OFF -DENABLE_WERROR=OFF
  -DENABLE_ZLIB=ON -DZLIB_USE_STATIC_LIBS=ON
)
archive_version=$(source_version libarchive-dev)
archive_prefix=$cache/libarchive-$archive_version-$(key "${archive_options[*]} $blake_renames sections")
if [ ! -f "$archive_prefix/.complete" ]; then
  log "building libarchive $archive_version into $archive_prefix"
  src=$(fetch_source libarchive "$archive_version")
  build=$cache/build/libarchive
  rm -rf "$build" "$archive_prefix"
  wine_ready
  # Its configure runs small check programs; under a cross build that needs Wine to run them.
  configure_for_windows libarchive "$src" "$build" "$archive_prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DCMAKE_C_FLAGS="$blake_renames -ffunction-sections -fdata-sections" \
    "${archive_options[@]}"
  cmake --build "$build" --parallel "$jobs" --target archive_static
  mkdir -p "$archive_prefix/lib" "$archive_prefix/include"
  cp "$build/libarchive/libarchive.a" "$archive_prefix/lib/libarchive_static.a" 2>/dev/null ||
    cp "$(find "$build" -name 'libarchive*.a' | head -n 1)" "$archive_prefix/lib/libarchive_static.a"
  cp "$src/libarchive/archive.h" "$src/libarchive/archive_entry.h" "$archive_prefix/include/"
  cp "$src/COPYING" "$archive_prefix/COPYING"
  rm -rf "$build"
  touch "$archive_prefix/.complete"
  prune_others libarchive "$archive_prefix"
fi

# --- GoogleTest ---------------------------------------------------------------------------------------
gtest_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF)
gtest_version=$(source_version googletest)
gtest_prefix=$cache/googletest-$gtest_version-$(key "${gtest_options[*]}")
if [ ! -f "$gtest_prefix/.complete" ]; then
  log "building GoogleTest $gtest_version into $gtest_prefix"
  src=$(fetch_source googletest "$gtest_version")
  build=$cache/build/googletest
  rm -rf "$build" "$gtest_prefix"
  configure_for_windows googletest "$src" "$build" "$gtest_prefix" "${gtest_options[@]}"
  cmake --build "$build" --parallel "$jobs"
  cmake --install "$build" >/dev/null
  rm -rf "$build"
  touch "$gtest_prefix/.complete"
  prune_others googletest "$gtest_prefix"
fi

# --- The prefixes for the project -------------------------------------------------------------------
# cmake/WindowsDependencies.cmake reads this file, so the `windows` preset finds the libraries that
# were built for the current versions and options.
cat >"$cache/prefixes.cmake.tmp" <<PREFIXES
set(ZARN_WINDOWS_PREFIXES "$qt_prefix;$archive_prefix;$gtest_prefix")
PREFIXES
mv "$cache/prefixes.cmake.tmp" "$cache/prefixes.cmake"
wine_ready
log "ready: $cache/prefixes.cmake"
