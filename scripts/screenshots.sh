#!/usr/bin/env bash
# Takes one picture of the settings window per tab, driving the real window on a virtual display.
#
#   scripts/screenshots.sh [--program PATH] [--out DIR] [--load GAME_FOLDER]
#
# --program  the built zarn-settings (default: build/release/..., else build/debug/...)
# --out      where the pictures go (default: shots/)
# --load     also read the mod of this game folder (e.g. resources/modpack) and take the eight
#            pages again with the values loaded
# Needs xvfb, xdotool and imagemagick (scripts/install-deps.sh installs them).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program=""
out="shots"
load=""
while (($#)); do
  case "$1" in
    --program) program="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --load) load="$2"; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
if [[ -z "$program" ]]; then
  for candidate in "$root/build/release/src/app/zarn-settings" "$root/build/debug/src/app/zarn-settings"; do
    [[ -x "$candidate" ]] && { program="$candidate"; break; }
  done
fi
[[ -x "$program" ]] || { echo "zarn-settings not found; build it or pass --program" >&2; exit 1; }
mkdir -p "$out"

xvfb_pid=""
app_pid=""
settings_home=""
source "$root/scripts/virtual-display.sh"
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  stop_virtual_display
  [[ -n "$settings_home" ]] && rm -rf "$settings_home" || true
}
trap cleanup EXIT
start_virtual_display 99 || exit 1

# The window remembers the game folder of a read; these runs keep theirs apart from the user's.
settings_home="$(mktemp -d)"
XDG_CONFIG_HOME="$settings_home" QT_QPA_PLATFORM=xcb "$program" &
app_pid=$!
window="$(xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)"
sleep 0.5

# Window-relative places of the controls the script uses (from the window layout).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
first_tab() { click 350 10; }
shoot() { import -window "$window" "$out/$1.png"; }

# Brings each page to the front as a user does: the focus goes into the page control (Shift+Tab
# from the game folder field), then Ctrl+Tab turns to the next page.
take_pages() {
  local prefix="$1"
  click 340 10 # the first tab
  click 140 26 # the game folder field
  xdotool key shift+Tab
  for page in 1 2 3 4 5 6 7 8; do
    shoot "$prefix-tab$page"
    xdotool key ctrl+Tab
    sleep 0.3
  done
}

shoot "start"
take_pages "start"

if [[ -n "$load" ]]; then
  folder="$(cd "$load" && pwd)\\"
  click 140 26
  xdotool key ctrl+a BackSpace
  xdotool type --delay 5 "$folder"
  click 160 84 # "Считать данные"
  sleep 0.5
  shoot "loaded"
  take_pages "loaded"
  # The skin list opened on the statistics page; the list is a window of its own, so the whole
  # screen is taken.
  click 815 10  # the page "Статистика"
  click 400 222 # the skin list
  import -window root "$out/loaded-skins.png"
  xdotool key Escape
fi

echo "pictures in $out"
