#!/usr/bin/env bash
# Drives the real window on a virtual display as a player would, on a game folder named in
# Cyrillic, along each path on which the player's work could be lost or a file written that the
# player did not ask for, and checks the boxes that come up (by their window roles; no error box)
# and the files' bytes afterwards:
#
#   install-refresh  after an install the window holds the installed file, not the one read before:
#                    a save with no edit leaves the pack's mod_zarn.json byte for byte, also when the
#                    file read was the player's own and its settings were not carried over, and the
#                    carried settings when they were
#   before-install   an install with unsaved edits asks first: Отмена (Escape) installs nothing and
#                    keeps the edits, Да saves them before the install, Нет installs and drops them
#   changed-on-disk  a save over a file another program changed since the read asks first: Нет
#                    (Enter, the default; Escape too) writes nothing and keeps the edits, Да writes
#   close            closing the window with unsaved edits asks first: Отмена (Escape) stays, Нет
#                    closes without writing, Да saves and closes; a read with no edit closes at once
#   remember         the next start shows the game folder of the last read, and the default folder
#                    once that folder is gone
#   browse-cancel    a folder dialog closed with Escape leaves the game folder field as the player
#                    typed it, and the read goes on from it
#   folder-switch    a document belongs to the folder it was read from: read folder A, paste folder
#                    B (other values), edit, then save, install and close with Да to every
#                    question; A gets only the edits, B never A's values
#   install-elsewhere an install into a folder without res_mods asks first; Нет (Enter, the
#                    default) makes nothing there
#
#   scripts/window-edits-check.sh --program PATH --modpack DIR [--case NAME] [--shots DIR]
#
# --program  the built zarn-settings
# --modpack  the mod pack tree the program carries (resources/modpack)
# --case     one of the paths above; all of them when not given
# --shots    where to keep a picture of the screen at each message box
# Exit status 0 when every check holds, 1 when one fails, 77 when the display tools are missing.
set -euo pipefail

program=""
modpack=""
cases=(install-refresh before-install changed-on-disk close remember browse-cancel folder-switch install-elsewhere)
shots=""
while (($#)); do
  case "$1" in
    --program) program="$2"; shift 2 ;;
    --modpack) modpack="$2"; shift 2 ;;
    --case) cases=("$2"); shift 2 ;;
    --shots) shots="$2"; mkdir -p "$shots"; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
names="install-refresh|before-install|changed-on-disk|close|remember|browse-cancel|folder-switch|install-elsewhere"
[[ -x "$program" && -d "$modpack/res_mods" && "${cases[0]}" =~ ^($names)$ ]] \
  || { echo "usage: $0 --program PATH --modpack DIR [--case $names] [--shots DIR]" >&2; exit 2; }
source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window-driver.sh"
require_display_tools python3 # sends the close message

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
trap end_window_run EXIT
start_virtual_display || fail "no virtual display"

shipped="$modpack/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json"
mods_tail="res_mods/0.9.15.0.1/scripts/client/gui/mods"

# Answers to the three-way question about unsaved edits (Да, Нет, Отмена; Да is the default
# button, Escape is Отмена) and to the yes/no question before writing over a changed file (Нет is
# the default button, Escape is Нет too). The box opens with the focus on its default button; Tab
# and Shift+Tab move it along the buttons, and Enter presses the one that has it.
yes_of_three=Return
no_of_three="Tab Return"
cancel_of_three=Escape
no_of_two=Return
yes_of_two="shift+Tab Return"

read_button() { click_control readButton; }          # "Считать данные"
save_button() { click_control saveButton; }          # "Сохранить изменения"
install_button() { click_control installButton; }    # "Установить Zarn"
browse_button() { click_control browseFolderButton; } # the folder picture beside the game folder field
scroll_switch() { click_control scrollSensitivity; }  # "Прокрутка колесиком мыши", first page

# A game folder named in Cyrillic for one case, holding res_mods and the game's program as every
# game folder does; with "installed" it holds the mod pack as an install lays it out.
new_game_folder() {
  game="$work/$1/Мир танков"
  mods="$game/$mods_tail"
  mkdir -p "$game/res_mods"
  printf 'MZ' >"$game/WorldOfTanks.exe"
  [[ "${2:-}" == installed ]] && cp -r "$modpack/res_mods" "$game/"
  return 0
}

# Ends the program of a case that leaves it open.
end_program() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}


# What another program writes into mod_zarn.json: a setting the window does not touch here
# (the zoom indicator's switch) turned off, and a line of its own.
other_program_edit() {
  switch_off zoomIndicator "$1" >"$work/edited"
  printf '// изменено другой программой\n' >>"$work/edited"
  cmp -s "$work/edited" "$1" && fail "the other program's edit changed nothing"
  cat "$work/edited" >"$1"
}

case_install_refresh() {
  new_game_folder install-refresh
  start_window "$program"
  type_game_folder "$game"

  # Install into the empty folder, read, install again: the new file equals the one read, so no
  # question; the save writes what the window read after the second install.
  install_button
  answer_boxes "$work/refresh-install1.txt"
  expect_messages "$work/refresh-install1.txt" message
  read_button
  answer_boxes "$work/refresh-read1.txt"
  expect_messages "$work/refresh-read1.txt"
  install_button
  answer_boxes "$work/refresh-install2.txt"
  expect_messages "$work/refresh-install2.txt" message
  save_button
  answer_boxes "$work/refresh-save1.txt"
  expect_messages "$work/refresh-save1.txt" message
  cmp -s "$mods/mod_zarn.json" "$shipped" || fail "read, install and save did not leave the pack's mod_zarn.json"
  [[ ! -e "$mods/mod_zarn.json.bak" ]] || fail "an install over the pack's own file kept a backup"

  # The player's own file: the wheel switch off and a line of the player's. Read it, install
  # answering Нет to the carry-over, save: the pack's file, and the player's kept as the backup.
  local player="$work/player.json"
  switch_off scrollSensitivity "$shipped" >"$player"
  printf '// мои настройки\n' >>"$player"
  cp "$player" "$mods/mod_zarn.json"
  read_button
  answer_boxes "$work/refresh-read2.txt"
  expect_messages "$work/refresh-read2.txt"
  install_button
  answer_boxes "$work/refresh-install3.txt" Escape
  expect_messages "$work/refresh-install3.txt" question message
  save_button
  answer_boxes "$work/refresh-save2.txt"
  expect_messages "$work/refresh-save2.txt" message
  cmp -s "$mods/mod_zarn.json" "$shipped" || fail "the save after an install wrote the file read before it"
  cmp -s "$mods/mod_zarn.json.bak" "$player" || fail "mod_zarn.json.bak does not hold the player's file"

  # The same with Да: the window reads the carried settings, so a save leaves the file the
  # carry-over wrote (the wheel switch off, without the player's own line, which only a save of
  # the old document would bring back).
  cp "$player" "$mods/mod_zarn.json"
  read_button
  answer_boxes "$work/refresh-read3.txt"
  expect_messages "$work/refresh-read3.txt"
  install_button
  answer_boxes "$work/refresh-install4.txt" Return
  expect_messages "$work/refresh-install4.txt" question message
  local carried="$work/carried.json"
  cp "$mods/mod_zarn.json" "$carried"
  [[ "$(scroll_enable "$carried")" == '"enable":false,' ]] || fail "the carry-over did not keep the wheel switch off"
  save_button
  answer_boxes "$work/refresh-save3.txt"
  expect_messages "$work/refresh-save3.txt" message
  cmp -s "$mods/mod_zarn.json" "$carried" || fail "the save after carrying the settings over did not write the carried file"
  end_program
}

case_before_install() {
  new_game_folder before-install installed
  start_window "$program"
  type_game_folder "$game"

  # Read, untick, install: the question comes first, and Отмена installs nothing.
  read_button
  answer_boxes "$work/before-read1.txt"
  expect_messages "$work/before-read1.txt"
  scroll_switch
  cp -a "$game" "$work/before-snapshot"
  install_button
  answer_boxes "$work/before-install-cancel.txt" "$cancel_of_three"
  expect_messages "$work/before-install-cancel.txt" question
  diff -r "$work/before-snapshot" "$game" >/dev/null || fail "Отмена at the question before the install changed the game folder"
  # The edit is still in the window: a save writes it.
  save_button
  answer_boxes "$work/before-save1.txt"
  expect_messages "$work/before-save1.txt" message
  [[ "$(scroll_enable "$mods/mod_zarn.json")" == '"enable":false,' ]] || fail "the edit was lost at Отмена"

  # Read, tick it again, install, Да: saved, installed, and the saved file differs from the
  # pack's, so the carry-over is offered (Нет): the pack's file, the saved one as the backup.
  read_button
  answer_boxes "$work/before-read2.txt"
  expect_messages "$work/before-read2.txt"
  scroll_switch # ticked again
  save_button
  answer_boxes "$work/before-save2.txt"
  expect_messages "$work/before-save2.txt" message
  cmp -s "$mods/mod_zarn.json" "$shipped" || fail "ticking the switch again did not give the pack's file back"
  read_button
  answer_boxes "$work/before-read3.txt"
  expect_messages "$work/before-read3.txt"
  scroll_switch
  install_button
  answer_boxes "$work/before-install-yes.txt" "$yes_of_three" Escape
  expect_messages "$work/before-install-yes.txt" question question message
  cmp -s "$mods/mod_zarn.json" "$shipped" || fail "the install after Да did not renew mod_zarn.json"
  [[ "$(scroll_enable "$mods/mod_zarn.json.bak")" == '"enable":false,' ]] || fail "Да did not save the edit before the install"

  # Read, untick, install, Нет: installed without saving (the file on disk is the pack's, so
  # nothing to carry over), and the window holds the installed file: a save writes the pack's.
  read_button
  answer_boxes "$work/before-read4.txt"
  expect_messages "$work/before-read4.txt"
  scroll_switch
  install_button
  answer_boxes "$work/before-install-no.txt" "$no_of_three"
  expect_messages "$work/before-install-no.txt" question message
  save_button
  answer_boxes "$work/before-save3.txt"
  expect_messages "$work/before-save3.txt" message
  cmp -s "$mods/mod_zarn.json" "$shipped" || fail "the edit dropped with Нет came back at the save after the install"
  end_program
}

case_changed_on_disk() {
  new_game_folder changed-on-disk installed
  start_window "$program"
  type_game_folder "$game"

  read_button
  answer_boxes "$work/changed-read.txt"
  expect_messages "$work/changed-read.txt"
  other_program_edit "$mods/mod_zarn.json"
  local theirs="$work/theirs.json"
  cp "$mods/mod_zarn.json" "$theirs"
  scroll_switch

  # Enter answers Нет, the default: nothing written, no "saved" box.
  save_button
  answer_boxes "$work/changed-save-enter.txt" "$no_of_two"
  expect_messages "$work/changed-save-enter.txt" question
  cmp -s "$mods/mod_zarn.json" "$theirs" || fail "Нет at the question wrote over the other program's file"
  # The edits stay and the save button with them: it asks again; Escape is Нет too.
  save_button
  answer_boxes "$work/changed-save-escape.txt" Escape
  expect_messages "$work/changed-save-escape.txt" question
  cmp -s "$mods/mod_zarn.json" "$theirs" || fail "Escape at the question wrote over the other program's file"
  # Да writes the window's document: the player's edit, and the other program's change gone.
  save_button
  answer_boxes "$work/changed-save-yes.txt" "$yes_of_two"
  expect_messages "$work/changed-save-yes.txt" question message
  local expected="$work/expected.json"
  switch_off scrollSensitivity "$shipped" >"$expected"
  cmp -s "$mods/mod_zarn.json" "$expected" || fail "Да did not write the window's edits over the other program's file"
  end_program
}

case_close() {
  new_game_folder close installed

  # Read, untick, close: the question; Escape stays with nothing written; Нет closes without writing.
  start_window "$program"
  type_game_folder "$game"
  read_button
  answer_boxes "$work/close-read1.txt"
  expect_messages "$work/close-read1.txt"
  scroll_switch
  close_window
  answer_boxes "$work/close-cancel.txt" "$cancel_of_three"
  expect_messages "$work/close-cancel.txt" question
  sleep 0.5
  window_shows || fail "Отмена at the question closed the window"
  cmp -s "$mods/mod_zarn.json" "$shipped" || fail "Отмена at the question wrote mod_zarn.json"
  close_window
  answer_boxes "$work/close-no.txt" "$no_of_three"
  expect_messages "$work/close-no.txt" question
  expect_program_end
  cmp -s "$mods/mod_zarn.json" "$shipped" || fail "Нет at the question wrote mod_zarn.json"

  # A read with no edit closes without a question.
  start_window "$program"
  type_game_folder "$game"
  read_button
  answer_boxes "$work/close-read2.txt"
  expect_messages "$work/close-read2.txt"
  close_window
  answer_boxes "$work/close-unedited.txt"
  expect_messages "$work/close-unedited.txt"
  expect_program_end
  cmp -s "$mods/mod_zarn.json" "$shipped" || fail "closing after a read wrote mod_zarn.json"

  # Read, untick, close, Да: saved ("Данные перезаписаны.") and closed.
  start_window "$program"
  type_game_folder "$game"
  read_button
  answer_boxes "$work/close-read3.txt"
  expect_messages "$work/close-read3.txt"
  scroll_switch
  close_window
  answer_boxes "$work/close-yes.txt" "$yes_of_three"
  expect_messages "$work/close-yes.txt" question message
  expect_program_end
  [[ "$(scroll_enable "$mods/mod_zarn.json")" == '"enable":false,' ]] || fail "Да at the question did not save the edit"
}

case_remember() {
  new_game_folder remember installed
  # A first start: what earlier cases' reads left remembered would stand in for the default.
  rm -rf "$work/home/.config"

  # The folder of a read is the next start's; a kept folder that is gone gives the default again.
  start_window "$program"
  local default_folder
  default_folder="$(game_folder_field)"
  type_game_folder "$game"
  read_button
  answer_boxes "$work/remember-read.txt"
  expect_messages "$work/remember-read.txt"
  close_window
  expect_program_end
  start_window "$program"
  # Kept in normal form: the folder was typed with a backslash at the end, Linux takes '/'.
  [[ "$(game_folder_field)" == "$game/" ]] || fail "the next start does not show the folder read: '$(game_folder_field)'"
  end_program
  rm -rf "$work/remember"
  start_window "$program"
  [[ "$(game_folder_field)" == "$default_folder" ]] || fail "a kept folder that is gone did not give the default"
  end_program
}

case_browse_cancel() {
  new_game_folder browse-cancel installed
  start_window "$program"
  type_game_folder "$game"
  browse_button
  wait_for_dialog 100 || fail "the folder dialog did not open"
  sleep 1
  import -window root "$work/browse.png" 2>/dev/null || true
  [[ -n "$shots" ]] && cp "$work/browse.png" "$shots/browse-dialog.png"
  xdotool key Escape
  wait_for_dialog gone 50 || fail "Escape did not close the folder dialog"
  [[ "$(game_folder_field)" == "$game\\" ]] || fail "the cancelled dialog changed the field to '$(game_folder_field)'"
  read_button
  answer_boxes "$work/browse-read.txt"
  expect_messages "$work/browse-read.txt"
  end_program
}

case_folder_switch() {
  new_game_folder folder-switch installed
  local folder_a="$game" mods_a="$mods"
  new_game_folder folder-switch-b installed
  local folder_b="$game" mods_b="$mods"
  # Folder B's own settings: the zoom indicator off.
  switch_off zoomIndicator "$shipped" >"$mods_b/mod_zarn.json"
  local b_before="$work/b-before.json"
  cp "$mods_b/mod_zarn.json" "$b_before"
  start_window "$program"

  # Save: the edit goes into A, B stays as it was; one box, no question about another program.
  type_game_folder "$folder_a"
  read_button
  answer_boxes "$work/switch-read1.txt"
  expect_messages "$work/switch-read1.txt"
  type_game_folder "$folder_b"
  scroll_switch
  save_button
  answer_boxes "$work/switch-save.txt" "$yes_of_two" "$yes_of_two"
  expect_messages "$work/switch-save.txt" message
  cmp -s "$mods_b/mod_zarn.json" "$b_before" || fail "the save after switching folders wrote folder B's file"
  local expected="$work/switch-expected.json"
  switch_off scrollSensitivity "$shipped" >"$expected"
  cmp -s "$mods_a/mod_zarn.json" "$expected" || fail "the save after switching folders did not write the edit into folder A"

  # Install: the question about the unsaved edit (Да saves it into A), then the install into B,
  # whose own settings are carried over (Да).
  type_game_folder "$folder_a"
  read_button
  answer_boxes "$work/switch-read2.txt"
  expect_messages "$work/switch-read2.txt"
  type_game_folder "$folder_b"
  scroll_switch # on again
  install_button
  answer_boxes "$work/switch-install.txt" "$yes_of_three" Return
  expect_messages "$work/switch-install.txt" question question message
  cmp -s "$mods_a/mod_zarn.json" "$shipped" || fail "the install's save did not write the edit into folder A"
  [[ ! -e "$mods_a/mod_zarn.json.bak" ]] || fail "the install went into folder A"
  cmp -s "$mods_b/mod_zarn.json.bak" "$b_before" || fail "folder B's backup is not B's own file"
  [[ "$(switch_line zoomIndicator "$mods_b/mod_zarn.json")" == '"enable":false' ]] \
    || fail "folder B lost its own settings at the install"
  [[ "$(scroll_enable "$mods_b/mod_zarn.json")" == '"enable":true,' ]] || fail "folder B got folder A's edit"
  local b_installed="$work/b-installed.json"
  cp "$mods_b/mod_zarn.json" "$b_installed"

  # Close: the question about the unsaved edit, Да saves it into A and the window closes.
  type_game_folder "$folder_a"
  read_button
  answer_boxes "$work/switch-read3.txt"
  expect_messages "$work/switch-read3.txt"
  type_game_folder "$folder_b"
  scroll_switch
  close_window
  answer_boxes "$work/switch-close.txt" "$yes_of_three" "$yes_of_two"
  expect_messages "$work/switch-close.txt" question message
  expect_program_end
  cmp -s "$mods_a/mod_zarn.json" "$expected" || fail "closing after switching folders did not save the edit into folder A"
  cmp -s "$mods_b/mod_zarn.json" "$b_installed" || fail "closing after switching folders wrote folder B's file"
}

case_install_elsewhere() {
  local elsewhere="$work/install-elsewhere/Рабочий стол"
  mkdir -p "$elsewhere"
  start_window "$program"
  type_game_folder "$elsewhere"
  install_button
  answer_boxes "$work/elsewhere-install.txt" "$no_of_two"
  expect_messages "$work/elsewhere-install.txt" question
  [[ -z "$(ls -A "$elsewhere")" ]] || fail "Нет at the question made something in the folder: $(ls -A "$elsewhere")"
  end_program
}

for name in "${cases[@]}"; do
  "case_${name//-/_}"
  [[ -z "$(ls -A "$work/tmp")" ]] || fail "left in the temporary folder: $(ls -A "$work/tmp")"
  echo "$name: all checks hold"
done
