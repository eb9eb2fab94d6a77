#!/usr/bin/env bash
# Checks the Debian package for Linux players, then installs it on this machine for the length of
# the check: lintian finds no error, the menu entry and the AppStream data are valid, the icon is
# there at every size of the program's icon; `apt-get install ./<package>.deb` installs it with its
# dependencies, zarn-config runs from /usr/bin, the menu entry's Exec line starts the window (on a
# virtual display, pictured), `man` finds the Russian page; `apt-get remove` leaves none of its
# files behind.
#
#   linux-package-check.sh [--deb FILE] [--shots DIR]
#
# --deb    the package to check (default: build it with the package preset, as the README does)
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
if [[ -z "$deb" ]]; then
  version=$(sed -n 's/^project(ZarnSettings VERSION \([0-9.]*\) .*/\1/p' "$top/CMakeLists.txt")
  (cd "$top" && cmake --preset package >/dev/null && cmake --build --preset package)
  deb="$top/build/package/zarn-settings_${version}_amd64.deb"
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
work=$(mktemp -d)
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

# What the package holds, checked before it is installed.
lintian --fail-on error --display-info "$deb" || fail "lintian found errors"
contents="$work/contents"
dpkg-deb -x "$deb" "$contents"
desktop_files=("$contents"/usr/share/applications/*.desktop)
((${#desktop_files[@]} == 1)) || fail "the package holds ${#desktop_files[@]} menu entries"
desktop=${desktop_files[0]}
id=$(basename "$desktop" .desktop)
problems=$(desktop-file-validate "$desktop" 2>&1) || true
[[ -z "$problems" ]] || fail "desktop-file-validate: $problems"
# A Russian desktop shows Name[ru], or Name when there is none.
russian_name=$(sed -n 's/^Name\[ru\]=//p' "$desktop")
[[ -n "$russian_name" ]] || russian_name=$(sed -n 's/^Name=//p' "$desktop")
[[ "$russian_name" == "Настройка ZARN" ]] || fail "a Russian desktop shows the menu entry as $russian_name"
metainfo="$contents/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli found problems in $(basename "$metainfo")"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream data do not launch $id.desktop"
# The menu entry's icon at each size of the program's icon, and at no other.
[[ $(sed -n 's/^Icon=//p' "$desktop") == "$id" ]] || fail "the menu entry's icon is not $id"
want=$(identify -format '%wx%h\n' "$top/resources/icons/zarn.ico" | sort -u)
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

# The Russian manual page, as `man` finds it.
page=$(man -w -L ru zarn-config)
[[ $page == /usr/share/man/ru/man1/zarn-config.1.gz ]] || fail "man -L ru finds $page"
manual=$(LC_ALL=C.UTF-8 MANPAGER=cat man -L ru zarn-config 2>&1)
[[ $manual == *"zarn-config - настройка модификации ZARN из командной строки"* ]] ||
  fail "man zarn-config shows: $(head -n 5 <<<"$manual")"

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
