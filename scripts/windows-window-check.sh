#!/usr/bin/env bash
# Plays the Windows program as a player would, under Wine on a virtual display: start
# zarn-settings.exe, type a game folder as Windows shows it (Z:\...), read it, take a picture of
# each of the eight pages, untick the mouse-wheel switch, save, and check the file. The folder's
# name is Latin here: Wine reads the keyboard map once at its start, so letters that xdotool types
# through a remapped key arrive wrong. Cyrillic folder names are covered by
# scripts/windows-config-compare.sh and the Windows test suites.
#
#   scripts/windows-window-check.sh --program zarn-settings.exe --modpack DIR [--shots DIR]
#
# Exit status 0 when every check holds, 1 when one fails, 77 when the display tools are missing.
set -euo pipefail

program=""
modpack=""
shots=""
while (($#)); do
  case "$1" in
    --program) program="$2"; shift 2 ;;
    --modpack) modpack="$2"; shift 2 ;;
    --shots) shots="$2"; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[[ -f "$program" && -d "$modpack/res_mods" ]] || { echo "usage: $0 --program PATH.exe --modpack DIR" >&2; exit 2; }
for tool in Xvfb xdotool xdpyinfo import wine winepath; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/windows-deps.sh" >&2; exit 77; }
done

export LC_ALL=C.UTF-8 WINEDEBUG=-all
work="$(mktemp -d)"
shots=${shots:-$work/shots}
mkdir -p "$shots"
xvfb_pid=""
app_pid=""
source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

start_virtual_display 140 || fail "no virtual display"
# A Wine of this prefix still running from programs started without a display (zarn-config) would
# take the window's start and show it nowhere: end it first.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true

game="$work/Games/World of Tanks"
mkdir -p "$game"
cp -r "$modpack/res_mods" "$game/"
mods="$game/res_mods/0.9.15.0.1/scripts/client/gui/mods"
windows_game="$(winepath -w "$game")\\"

wine "$program" >"$work/program.log" 2>&1 &
app_pid=$!
window=""
for _ in $(seq 120); do
  window="$(xdotool search --onlyvisible --name '^Настройка ZARN$' 2>/dev/null | head -n 1 || true)"
  [[ -n "$window" ]] && break
  sleep 0.5
done
[[ -n "$window" ]] || fail "the window did not show within a minute"
sleep 1
windows_now() { xdotool search --onlyvisible --name '.' 2>/dev/null | sort; }

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.4; }
shoot() { import -window "$window" "$shots/$1.png"; }
take_pages() {
  click 340 10 # the first tab
  click 140 26 # the game folder field
  xdotool key shift+Tab
  for page in 1 2 3 4 5 6 7 8; do
    shoot "$1-tab$page"
    xdotool key ctrl+Tab
    sleep 0.4
  done
}
# Answers the message box that an action brings up (Enter), and fails when none comes.
answer_box() {
  local before="$1" box=""
  for _ in $(seq 60); do
    box="$(comm -13 "$before" <(windows_now) | grep -vx "$window" | head -n 1 || true)"
    [[ -n "$box" ]] && break
    sleep 0.25
  done
  [[ -n "$box" ]] || fail "$2: no message box came"
  sleep 0.3
  import -window "$box" "$shots/$2-box.png" 2>/dev/null || true
  xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
  sleep 0.5
}

shoot start
click 140 26
xdotool key ctrl+a BackSpace
xdotool type --delay 80 "$windows_game"
click 160 84 # "Считать данные"
sleep 1
take_pages loaded

scroll_enable() { awk '/"scrollSensitivity": \{/ { getline; print; exit }' "$1" | tr -d '\r\t '; }
[[ "$(scroll_enable "$mods/mod_zarn.json")" == '"enable":true,' ]] || fail "the shipped file should have the wheel switch on"
click 340 10  # back to the first page
click 337 37  # the check box "Прокрутка колесиком мыши"
windows_now >"$work/before-save"
click 160 244 # "Сохранить изменения"
answer_box "$work/before-save" save
[[ "$(scroll_enable "$mods/mod_zarn.json")" == '"enable":false,' ]] || fail "the save did not turn the wheel switch off"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "zarn-settings.exe under Wine: read, eight pages, untick, save: all checks hold (pictures in $shots)"
