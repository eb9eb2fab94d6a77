#!/usr/bin/env bash
# Checks the Debian package for Linux players, then installs it on this machine for the length of
# the check: a second build of the same commit makes the same bytes; the package is packed as
# Debian packs (xz, programs without .comment) and lintian --pedantic finds nothing but the tags
# named below; the menu entry and the AppStream data are valid, the icon is there at every size of
# the program's icon and at 128 pixels; the changelog and the AppStream data hold every release of
# NEWS; `apt-get install ./<package>.deb` installs it with its dependencies, zarn-config runs from
# /usr/bin, the menu entry's Exec line starts the window (on a virtual display, pictured), `man`
# shows the English page in the C locale and the Russian one in a Russian locale, neither with a
# troff warning; `apt-get remove` leaves none of its files behind.
#
#   linux-package-check.sh [--deb FILE] [--shots DIR]
#
# --deb    the package to check (default: build it with the package preset, as the README does, and
#          once more in a build folder of its own, which must give the same bytes)
# --shots  where the picture of the window goes (default: build/package/shots)
# Runs as root or with sudo, which apt-get needs. It stops before installing when zarn-settings is
# installed already or /usr/bin holds its programs, so that it never removes what it did not
# install; a failing check removes the package too.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
deb=""
shots="$top/build/package/shots"
while (($#)); do
  case $1 in
    --deb) deb=$2; shift 2 ;;
    --shots) shots=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
version=$(sed -n 's/^project(ZarnSettings VERSION \([0-9.]*\) .*/\1/p' "$top/CMakeLists.txt")
work=$(mktemp -d)
if [[ -z "$deb" ]]; then
  (cd "$top" && cmake --preset package >/dev/null && cmake --build --preset package)
  deb="$top/build/package/zarn-settings_${version}_amd64.deb"
  # Reproducible: the same commit built again, from nothing, in another folder.
  again="$work/build-again"
  (cd "$top" && cmake --preset package -B "$again" >/dev/null && cmake --build "$again" --target package >/dev/null)
  if ! cmp -s "$deb" "$again/$(basename "$deb")"; then
    echo "FAILED: a second build of the same commit made another package:" >&2
    for part in control data; do
      cmp -s <(dpkg-deb --"${part/data/fsys}"-tarfile "$deb" | tar tv --full-time) \
        <(dpkg-deb --"${part/data/fsys}"-tarfile "$again/$(basename "$deb")" | tar tv --full-time) ||
        echo "  the $part archives differ" >&2
    done
    exit 1
  fi
  echo "$(basename "$deb"): a second build made the same $(stat -c %s "$deb") bytes"
  rm -rf "$again"
fi
deb=$(realpath "$deb")
[[ -f "$deb" ]] || { echo "no package at $deb" >&2; exit 1; }

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# Another apt-get (the Windows build's set-up) may hold the lock for a while.
apt_get=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -o Dpkg::Use-Pty=0 -y -q)

xvfb_pid=""
app_pid=""
installed=""
source "$top/scripts/virtual-display.sh"
# The picture of the window wants it drawn.
pace=0.3
source "$top/scripts/window-driver.sh"
require_display_tools lintian desktop-file-validate appstreamcli man
finish() {
  if [[ -n "$installed" ]]; then
    "${apt_get[@]}" remove zarn-settings >/dev/null || true
  fi
  end_window_run
}
trap finish EXIT

# What the package holds, checked before it is installed. Two informational tags are accepted, as
# the package has had them from the start: hardening-no-fortify-functions (the package preset
# builds with _FORTIFY_SOURCE=2, and lintian still counts the programs' plain memcpy calls) and a
# four-letter run in the programs' binary data ("tHIk") that it takes for a misspelling.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
  --suppress-tags hardening-no-fortify-functions,spelling-error-in-binary "$deb" || fail "lintian found problems"
[[ $(ar t "$deb" | grep '^data\.tar') == data.tar.xz ]] || fail "the data are packed as $(ar t "$deb" | grep '^data')"
contents="$work/contents"
dpkg-deb -x "$deb" "$contents"
for program in "$contents"/usr/bin/*; do
  if readelf -S "$program" | grep -q ' \.comment '; then fail "$(basename "$program") keeps its .comment section"; fi
done
desktop_files=("$contents"/usr/share/applications/*.desktop)
((${#desktop_files[@]} == 1)) || fail "the package holds ${#desktop_files[@]} menu entries"
desktop=${desktop_files[0]}
id=$(basename "$desktop" .desktop)
# Its one hint, that an entry in two main categories shows in both menus, is what the entry wants.
problems=$(desktop-file-validate --no-hints "$desktop" 2>&1) || true
[[ -z "$problems" ]] || fail "desktop-file-validate: $problems"
entry_value() { sed -n "s/^$1=//p" "$desktop"; }
[[ "$(entry_value 'Name\[ru\]')" == "Настройка ZARN" ]] || fail "a Russian desktop shows the menu entry as $(entry_value 'Name\[ru\]')"
[[ "$(entry_value Name)" =~ ^[[:print:]]+$ && "$(entry_value Name)" == *ZARN* ]] ||
  fail "an English desktop shows the menu entry as $(entry_value Name)"
for key in GenericName 'GenericName\[ru\]' Keywords 'Keywords\[ru\]'; do
  [[ -n "$(entry_value "$key")" ]] || fail "the menu entry has no ${key//\\/}"
done
for category in Game Settings; do
  [[ ";$(entry_value Categories)" == *";$category;"* ]] || fail "the menu entry is not among $category"
done
[[ "$(entry_value TryExec)" == "$(entry_value Exec)" ]] || fail "the menu entry tries $(entry_value TryExec)"
metainfo="$contents/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli found problems in $(basename "$metainfo")"
# Every release of the history, in the changelog and in the AppStream data, each with its notes.
releases=$(grep -cE '^[0-9]+\.[0-9]+\.[0-9]+ [0-9]{4}-[0-9]{2}-[0-9]{2}$' "$top/NEWS")
changelog=$(zcat "$contents/usr/share/doc/zarn-settings/changelog.gz")
[[ $(grep -c '^zarn-settings (' <<<"$changelog") == "$releases" ]] ||
  fail "the changelog holds $(grep -c '^zarn-settings (' <<<"$changelog") releases, NEWS $releases"
[[ $(head -n 1 <<<"$changelog") == "zarn-settings ($version) bookworm; urgency=medium" ]] ||
  fail "the changelog starts with $(head -n 1 <<<"$changelog")"
described=$(tr -d '\n' <"$metainfo" | grep -o '<release [^>]*>[[:space:]]*<description>' | wc -l)
[[ "$described" == "$releases" ]] || fail "the AppStream data describe $described releases, NEWS $releases"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream data do not launch $id.desktop"
# The menu entry's icon at each size of the program's icon, and at no other.
[[ $(sed -n 's/^Icon=//p' "$desktop") == "$id" ]] || fail "the menu entry's icon is not $id"
want=$( (identify -format '%wx%h\n' "$top/resources/icons/zarn.ico"; echo 128x128) | sort -u)
have=$(cd "$contents/usr/share/icons/hicolor" && for png in */apps/"$id".png; do
  size=${png%%/*}
  [[ $(identify -format '%wx%h' "$png") == "$size" ]] || echo "$png is $(identify -format '%wx%h' "$png")"
  echo "$size"
done | sort -u)
[[ "$have" == "$want" ]] || fail "the icon theme holds $(echo $have), the program's icon $(echo $want)"

# Installed with its dependencies, as a player would.
if dpkg-query -W -f='${Status}' zarn-settings 2>/dev/null | grep -q 'install ok installed' ||
  [[ -e /usr/bin/zarn-settings || -e /usr/bin/zarn-config ]]; then
  echo "zarn-settings is installed already; remove it before the check" >&2
  exit 1
fi
installed=yes
"${apt_get[@]}" install "$deb"
mapfile -t files < <(dpkg-query -L zarn-settings | grep -vx '/.')
printf '%s: %d paths installed\n' "$(basename "$deb")" "${#files[@]}"

# zarn-config from /usr/bin: its help, and show on a game folder that holds the shipped mod pack.
help=$(/usr/bin/zarn-config --help) || fail "zarn-config --help failed"
[[ $help == "Использование: zarn-config "* ]] || fail "zarn-config --help printed: ${help:0:200}"
game="$work/Мир танков"
cp -r "$top/resources/modpack" "$game"
shown=$(/usr/bin/zarn-config --game-dir "$game/" show) || fail "zarn-config show failed: $shown"
# Each setting and the skin, last, on a line of its own: NAME, its state, its value. The shipped
# file holds every setting, editable.
awk -F '\t' 'NF != 3 || $2 != "editable" { bad = 1 } END { exit bad || $1 != "skin" }' <<<"$shown" ||
  fail "zarn-config show printed: $(head -n 5 <<<"$shown")"

# The manual pages as `man` finds them: English in the C locale, Russian in a Russian one (made here:
# a machine with none installed would show the English page), neither with a troff warning.
mkdir -p "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8"
show_page() { # locale page; the warnings go to $work/warnings
  env -u LANGUAGE -u LC_MESSAGES LC_ALL="$1" LANG="$1" LOCPATH="$work/locale" MANWIDTH=100 MANPAGER=cat \
    man --warnings "$2" 2>"$work/warnings"
}
for case in "C:zarn-config:zarn-config - change the settings of the ZARN mod pack from a shell" \
  "C:zarn-settings:zarn-settings - the settings window of the ZARN mod pack" \
  "ru_RU.UTF-8:zarn-config:zarn-config - настройка модификации ZARN из командной строки" \
  "ru_RU.UTF-8:zarn-settings:zarn-settings - окно настройки модификации ZARN"; do
  IFS=: read -r locale page want <<<"$case"
  manual=$(show_page "$locale" "$page")
  warnings=$(cat "$work/warnings")
  [[ $manual == *"$want"* ]] || fail "LANG=$locale man $page shows: $(head -n 5 <<<"$manual")"
  [[ -z "$warnings" ]] || fail "LANG=$locale man $page warns: $(head -n 5 <<<"$warnings")"
done

# The window, started as the menu starts it: the Exec line, with the programs of the PATH a desktop
# session has.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/"$id".desktop)
read -ra command <<<"${exec_line// %[fFuUick]/}"
((${#command[@]} == 1)) || fail "the Exec line $exec_line takes arguments this check does not give"
start_virtual_display || exit 1
PATH=/usr/local/bin:/usr/bin:/bin start_window "${command[0]}"
[[ $(readlink "/proc/$app_pid/exe") == /usr/bin/zarn-settings ]] ||
  fail "the Exec line started $(readlink "/proc/$app_pid/exe")"
[[ $(xdotool getwindowname "$window") == "Настройка ZARN" ]] || fail "the window is called $(xdotool getwindowname "$window")"
# The desktop ties the window to its menu entry (and so to its icon) by the window's class.
wm_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/"$id".desktop)
xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"" || fail "the window's class is not $wm_class"
mkdir -p "$shots"
import -window root "$shots/package-window.png"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "the window from $id.desktop: $shots/package-window.png"

# Removed: no file of the package is left, and no folder that only it used.
installed=""
"${apt_get[@]}" remove zarn-settings
if dpkg-query -W -f='${Status}' zarn-settings 2>/dev/null | grep -q 'ok installed\|config-files'; then
  fail "zarn-settings is still $(dpkg-query -W -f='${Status}' zarn-settings)"
fi
left=()
for path in "${files[@]}"; do
  if [[ -d "$path" && ! -L "$path" ]]; then
    dpkg-query -S "$path" >/dev/null 2>&1 || left+=("$path")
  elif [[ -e "$path" || -L "$path" ]]; then
    left+=("$path")
  fi
done
((${#left[@]} == 0)) || fail "left after apt-get remove: ${left[*]}"
echo "removed: none of the ${#files[@]} paths is left"
