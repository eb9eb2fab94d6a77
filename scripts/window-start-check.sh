#!/usr/bin/env bash
# Starts the real window on a virtual display and checks what the desktop knows it by: the window
# carries the program's icon (_NET_WM_ICON) at every size of the program's icon file, and its class
# is the one the menu entry names (StartupWMClass), by which X11 desktops tie the window to the
# entry. The shown window has not loaded the unpacker (libarchive), which only an install needs, nor
# the readers of launchers' files (SQLite, libyaml), which only a home with those launchers needs:
# each would slow every start.
#
#   scripts/window-start-check.sh --program PATH
#
# Exits 77 (a skip to ctest) when a tool that drives the window is missing.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
program=""
while (($#)); do
  case $1 in
    --program) program=$2; shift 2 ;;
    *) echo "usage: $0 --program PATH" >&2; exit 2 ;;
  esac
done
[[ -x "$program" ]] || { echo "usage: $0 --program PATH" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
source "$top/scripts/virtual-display.sh"
source "$top/scripts/window-driver.sh"
require_display_tools identify
trap end_window_run EXIT

start_virtual_display || exit 1
start_window "$program"

# The icon follows the window's first drawing.
for _ in $(seq 200); do
  xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q '^_NET_WM_ICON(CARDINAL) = ' && break
  sleep 0.1
done
# _NET_WM_ICON is a list of pictures, each its width, its height and then width × height pixels.
sides=$(xprop -len 100000000 -id "$window" -notype 32c _NET_WM_ICON | sed 's/^_NET_WM_ICON = //; s/, /\n/g' | awk '
  NR == 1 && !/^[0-9]+$/ { exit 1 }
  skip > 0 { skip--; next }
  width == "" { width = $1; next }
  { if (width == 0 || width != $1) exit 1; print width "x" $1; skip = width * $1; width = "" }
  END { if (width != "" || skip != 0) exit 1 }' | sort -u) ||
  fail "the window carries no icon, or a broken one: $(xprop -id "$window" _NET_WM_ICON | cut -c 1-120)"
want=$(identify -format '%wx%h\n' "$top/resources/icons/zarn.ico" | sort -u)
[[ "$sides" == "$want" ]] || fail "the window's icon holds $(echo $sides), the program's icon $(echo $want)"

entry=$(echo "$top"/packaging/linux/*.desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n "$wm_class" ]] || fail "$(basename "$entry") names no window class"
xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"" ||
  fail "the window's class is $(xprop -id "$window" WM_CLASS), the menu entry's $wm_class"
unpacker=$(grep -oE '[^/]*(libarchive|libsqlite3|libyaml)[^/ ]*$' "/proc/$app_pid/maps" | sort -u || true)
[[ -z "$unpacker" ]] || fail "the window's start loaded $unpacker"
echo "the window's icon: $(echo $sides); its class: $wm_class; no unpacker or launcher reader loaded"
