#!/usr/bin/env bash
# Drives the real program's window on a virtual display as a player would, on a game folder named
# in Cyrillic, and checks the boxes that come up (by their window roles; no error box) and the
# files' bytes afterwards. The paths on which the player's work could be lost are played through the
# same window in process (tests/ui); these runs show that the program as a whole does the same:
#
#   read-save-close  start, read, untick a switch, save; read, tick it again and close: the
#                    question, Отмена (Escape) stays, Да saves and closes; the next start shows the
#                    game folder read, and a read with no edit closes at once
#   scaled           with --scale: the window at that display scaling takes the clicks on its
#                    controls where it lays them out: read, untick, save, close
#
#   scripts/window-edits-check.sh --program PATH --modpack DIR [--case NAME] [--scale FACTOR] [--shots DIR]
#
# --program  the built zarn-settings
# --modpack  the mod pack tree the program carries (resources/modpack)
# --case     one of the paths above; read-save-close when not given
# --scale    the display scaling to run the window with (QT_SCALE_FACTOR); 1 when not given
# --shots    where to keep a picture of the screen at each message box
# Exit status 0 when every check holds, 1 when one fails, 77 when the display tools are missing.
set -euo pipefail

program=""
modpack=""
case_name=read-save-close
scale=1
shots=""
while (($#)); do
  case "$1" in
    --program) program="$2"; shift 2 ;;
    --modpack) modpack="$2"; shift 2 ;;
    --case) case_name="$2"; shift 2 ;;
    --scale) scale="$2"; shift 2 ;;
    --shots) shots="$2"; mkdir -p "$shots"; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
names="read-save-close|scaled"
[[ -x "$program" && -d "$modpack/res_mods" && "$case_name" =~ ^($names)$ && "$scale" =~ ^[0-9]+(\.[0-9]+)?$ ]] \
  || { echo "usage: $0 --program PATH --modpack DIR [--case $names] [--scale FACTOR] [--shots DIR]" >&2; exit 2; }
source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window-driver.sh"
require_display_tools python3 # sends the close message

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
trap end_window_run EXIT
# A screen that holds the window at one and a half times its size too.
start_virtual_display 1920x1080x24 || fail "no virtual display"

shipped="$modpack/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json"
mods_tail="res_mods/0.9.15.0.1/scripts/client/gui/mods"

# Answers to the three-way question about unsaved edits (Да, Нет, Отмена): Да is the default button,
# which Enter presses, and Escape is Отмена.
yes_of_three=Return
cancel_of_three=Escape

read_button() { click_control readButton; }          # "Считать данные"
save_button() { click_control saveButton; }          # "Сохранить изменения"
scroll_switch() { click_control scrollSensitivity; }  # "Прокрутка колесиком мыши", first page

# How both cases begin: a game folder named in Cyrillic for the case, holding res_mods and the
# game's program as every game folder does and the mod pack as an install lays it out; the window
# started on it reads it, unticks the mouse-wheel switch and saves, which brings one message (its
# pictures named NAME).
read_untick_save() { # case name
  game="$work/$1/Мир танков"
  mods="$game/$mods_tail"
  mkdir -p "$game/res_mods"
  printf 'MZ' >"$game/WorldOfTanks.exe"
  cp -r "$modpack/res_mods" "$game/"
  start_window "$program"
  type_game_folder "$game"
  read_button
  settle
  scroll_switch
  save_button
  expect_boxes "$2" message
}

case_read_save_close() {
  read_untick_save read-save-close save
  [[ "$(scroll_enable "$mods/mod_zarn.json")" == '"enable":false,' ]] || fail "the save did not write the edit"

  # A save leaves the window unread. Read, tick it again, close: the question; Отмена stays (the
  # second close asks again), Да saves and closes.
  read_button
  settle
  scroll_switch
  close_window
  expect_boxes close-cancel question="$cancel_of_three"
  close_window
  expect_boxes --ends close-yes question="$yes_of_three" message
  cmp -s "$mods/mod_zarn.json" "$shipped" || fail "Да at the question did not save the edit"

  # The next start shows the folder of the read, kept in normal form: typed with a backslash at the
  # end, Linux takes '/'. A read with no edit closes without a question.
  start_window "$program"
  [[ "$(game_folder_field)" == "$game/" ]] || fail "the next start does not show the folder read: '$(game_folder_field)'"
  read_button
  settle
  close_window
  expect_boxes --ends close-unedited
  cmp -s "$mods/mod_zarn.json" "$shipped" || fail "closing after a read wrote mod_zarn.json"
}

case_scaled() {
  [[ "$scale" != 1 ]] || fail "the scaled run needs --scale"
  read_untick_save scaled "scaled-$scale-save"
  local expected="$work/scaled-expected.json"
  switch_off scrollSensitivity "$shipped" >"$expected"
  cmp -s "$mods/mod_zarn.json" "$expected" || fail "at scale $scale the clicks did not untick the wheel switch and save"
  close_window
  expect_boxes --ends "scaled-$scale-close"
}

"case_${case_name//-/_}"
[[ -z "$(ls -A "$work/tmp")" ]] || fail "left in the temporary folder: $(ls -A "$work/tmp")"
echo "$case_name: all checks hold"
