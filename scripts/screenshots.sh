#!/usr/bin/env bash
# Takes one picture of the settings window per tab, driving the real window on a virtual display.
#
#   scripts/screenshots.sh [--program PATH] [--out DIR] [--load GAME_FOLDER]
#
# --program  the built zarn-settings (default: build/release/..., else build/debug/...)
# --out      where the pictures go (default: shots/)
# --load     also read the mod of this game folder (e.g. resources/modpack) and take the eight
#            pages again with the values loaded, then the marks of a few edits (never saved) and
#            a setting's own menu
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
shots="$out" # where the driver's pictures go
work="$(mktemp -d)"
source "$root/scripts/virtual-display.sh"
# The pictures want the window drawn after each step.
pace=0.3
source "$root/scripts/window-driver.sh"
require_display_tools
# The window remembers the game folder of a read; the run keeps its home apart from the user's.
trap end_window_run EXIT
start_virtual_display || exit 1
start_window "$program"

shoot "start"
take_pages "start"

if [[ -n "$load" ]]; then
  folder="$(cd "$load" && pwd)"
  type_game_folder "$folder"
  click_control readButton
  sleep 0.5
  shoot "loaded"
  take_pages "loaded"
  # The skin list opened on the statistics page; the list is a window of its own, so the whole
  # screen is taken.
  click_control statisticsPage
  click_control skinLoader
  import -window root "$out/loaded-skins.png"
  xdotool key Escape
  # What an edit marks: the setting's control, its caption and the tab of its page. Then a
  # setting's own menu, a window of its own as the list is.
  click_control daysToBeSaved
  xdotool key ctrl+a
  xdotool type --delay 100 12
  click_control debugButton
  shoot "edited-statistics"
  click_control battleChatPage
  click_control battleChat
  shoot "edited"
  # shellcheck disable=SC2086 # the two words are the coordinates
  xdotool mousemove --window "$window" ${control_at[battleChat]} click 3
  sleep 0.5
  import -window root "$out/setting-menu.png"
  xdotool key Escape
fi

echo "pictures in $out"
