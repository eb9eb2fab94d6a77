#!/usr/bin/env bash
# Plays the Windows program as a player would, under Wine on a virtual display: start
# zarn-settings.exe, give it a game folder named in Cyrillic as Windows shows it
# (Z:\...\Мир танков\), read it, take a picture of each of the eight pages, untick the mouse-wheel
# switch, save, and check the file; then read again, change a switch without saving and install,
# answering Да to both questions (save the edit, carry the settings over), and check the two files;
# then put a second game folder into the field and save, install and close, checking that each
# folder's file holds its own values. The window is driven by scripts/window-driver.sh as on Linux:
# each control is clicked where the .exe itself lists it (--control-geometry, laid out by this Wine
# on this display), and the folder is pasted through the clipboard, which Wine shares with the
# display. Typed, its letters would arrive wrong: xdotool types a letter the keyboard map lacks
# through a remapped key, and Wine reads the keyboard map once at its start.
#
#   scripts/windows-window-check.sh --program zarn-settings.exe --modpack DIR [--shots DIR]
#
# Exit status 0 when every check holds, 1 when one fails, 2 when an argument is wrong, 77 when Wine
# or the display tools are missing.
set -Eeuo pipefail
# A command that stops the check without its own words says which it was.
trap 'echo "stopped at ${BASH_SOURCE[0]##*/}:$LINENO by: $BASH_COMMAND" >&2' ERR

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
[[ -f "$program" && -d "$modpack/res_mods" ]] \
  || { echo "usage: $0 --program PATH.exe --modpack DIR [--shots DIR]" >&2; exit 2; }
for tool in wine winepath wineserver; do
  command -v "$tool" >/dev/null \
    || { echo "$tool is missing: run scripts/windows-deps.sh" >&2; exit 77; }
done
source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"
# Wine takes its input late: each click is let settle before the next.
pace=0.3
source "$(dirname "${BASH_SOURCE[0]}")/window-driver.sh"
require_display_tools

export LC_ALL=C.UTF-8 WINEDEBUG=-all
work="$(mktemp -d)"
shots=${shots:-$work/shots}
mkdir -p "$shots"
xvfb_pid=""
app_pid=""
# Wine's server outlives the program for a while: it ends with the run, before its display goes,
# and takes the program with it.
end_wine_run() {
  wineserver -k 2>/dev/null || true
  end_window_run
}
trap end_wine_run EXIT

start_virtual_display || fail "no virtual display"
# A Wine of this prefix still running from programs started without a display (zarn-config) would
# take the window's start and show it nowhere: end it first.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true

game="$work/Games/Мир танков"
mkdir -p "$game"
cp -r "$modpack/res_mods" "$game/"
printf 'MZ' >"$game/WorldOfTanks.exe"
mods="$game/res_mods/0.9.15.0.1/scripts/client/gui/mods"
windows_game="$(winepath -w "$game")"
[[ "$windows_game" == Z:\\*\\Мир\ танков ]] || fail "winepath named the game folder '$windows_game'"

# Where the controls lie, then the window itself. The program's own X windows carry the process
# number of the wine started here; while it starts, Wine shows and takes away windows of its own,
# which a search may meet as they go, so the search is repeated until the main window answers.
load_control_geometry wine "$program"
wine "$program" >>"$work/program.log" 2>&1 &
app_pid=$!
disown "$app_pid" # ended by wineserver -k, which the shell need not report
# A window is taken for the main one once the same one has answered five times in a row, a second
# in all: one of Wine's passing windows of that name is gone by then, and a busy machine only
# makes the wait longer, never the pick wrong.
window=""
steady=0
for _ in $(seq 600); do
  found="$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Настройка ZARN$' 2>/dev/null \
    | head -n 1 || true)"
  if [[ -n "$found" && "$found" == "$window" ]] && xwininfo -id "$found" >/dev/null 2>&1; then
    steady=$((steady + 1))
  else
    steady=0
  fi
  window="$found"
  ((steady >= 5)) && break
  sleep 0.2
done
((steady >= 5)) || fail "the window did not show within two minutes"

shoot start
type_game_folder "$windows_game"
click_control readButton # "Считать данные"
answer_boxes "$work/read.txt"
expect_messages "$work/read.txt"
take_pages loaded

[[ "$(scroll_enable "$mods/mod_zarn.json")" == '"enable":true,' ]] \
  || fail "the shipped file should have the wheel switch on"
click_control scrollSensitivity # "Прокрутка колесиком мыши", on the first page
click_control saveButton        # "Сохранить изменения"
# The box of a save under Wine takes a moment; one box, by its title, since Wine's carry no role.
wait_for_dialog 150 || fail "the save brought up no message box"
answer_boxes "$work/save.txt"
expect_messages "$work/save.txt" "Настройка ZARN"
[[ "$(scroll_enable "$mods/mod_zarn.json")" == '"enable":false,' ]] \
  || fail "the save did not turn the wheel switch off"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"

# An install with an edit not yet saved, answered Да at both questions: the edit is saved first
# (no box of its own), the install keeps that file as its backup and asks whether to carry the
# settings into the new one, and one message closes it; the window then shows the installed file.
click_control readButton
answer_boxes "$work/read2.txt"
expect_messages "$work/read2.txt"
click_control zoomDistance # "Отдаление камеры в бою", an edit not saved yet
click_control installButton
answer_boxes "$work/install.txt" Return Return
# The boxes are not counted here: Wine draws a question in two steps, which the driver may meet as
# two boxes. The pictures in the shots folder show them; the files tell what the answers did.
[[ "$(switch_line zoomDistance "$mods/mod_zarn.json.bak")" == '"enable":false,' ]] || fail "Да did not save the edit before the install"
[[ "$(scroll_enable "$mods/mod_zarn.json")" == '"enable":false,' ]] \
  || fail "Да did not carry the saved settings into the installed file"
shoot installed
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"

# A second game folder, B, whose own settings differ (the zoom indicator off). With the document
# of the first folder, A, in the window and B in the field, a save, an install and closing, each
# answered Да at every question, write A's edits into A only, and never A's values into B.
game_b="$work/Games/Мир танков 2"
mods_b="$game_b/res_mods/0.9.15.0.1/scripts/client/gui/mods"
mkdir -p "$game_b"
cp -r "$modpack/res_mods" "$game_b/"
switch_off zoomIndicator "$modpack/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json" >"$mods_b/mod_zarn.json"
cp "$mods_b/mod_zarn.json" "$work/b-before.json"
windows_game_b="$(winepath -w "$game_b")"

type_game_folder "$windows_game_b"
click_control scrollSensitivity # the wheel switch on again, in A's document
click_control saveButton
wait_for_dialog 150 || fail "the save after switching folders brought up no message box"
answer_boxes "$work/switch-save.txt"
cmp -s "$mods_b/mod_zarn.json" "$work/b-before.json" || fail "the save after switching folders wrote folder B's file"
[[ "$(scroll_enable "$mods/mod_zarn.json")" == '"enable":true,' ]] \
  || fail "the save after switching folders did not write the edit into folder A"

type_game_folder "$windows_game"
click_control readButton
answer_boxes "$work/switch-read.txt"
type_game_folder "$windows_game_b"
click_control scrollSensitivity # off, not saved yet
click_control installButton
answer_boxes "$work/switch-install.txt" Return Return
[[ "$(scroll_enable "$mods/mod_zarn.json")" == '"enable":false,' ]] \
  || fail "the install's save did not write the edit into folder A"
cmp -s "$mods_b/mod_zarn.json.bak" "$work/b-before.json" || fail "folder B's backup is not B's own file"
[[ "$(switch_line zoomIndicator "$mods_b/mod_zarn.json")" == '"enable":false' ]] \
  || fail "folder B lost its own settings at the install"
[[ "$(scroll_enable "$mods_b/mod_zarn.json")" == '"enable":true,' ]] || fail "folder B got folder A's edit"
cp "$mods_b/mod_zarn.json" "$work/b-installed.json"

type_game_folder "$windows_game"
click_control readButton
answer_boxes "$work/switch-read2.txt"
type_game_folder "$windows_game_b"
click_control scrollSensitivity # on, not saved yet
close_window
answer_boxes "$work/switch-close.txt" Return
for _ in $(seq 150); do
  program_ended && break
  sleep 0.1
done
program_ended || fail "Да at the close question did not close the window"
[[ "$(scroll_enable "$mods/mod_zarn.json")" == '"enable":true,' ]] \
  || fail "closing after switching folders did not save the edit into folder A"
cmp -s "$mods_b/mod_zarn.json" "$work/b-installed.json" || fail "closing after switching folders wrote folder B's file"

echo "zarn-settings.exe under Wine: paste, read, eight pages, untick, save, install with the" \
  "settings carried, and a second folder in the field through save, install and close: all" \
  "checks hold (pictures in $shots)"

