#!/usr/bin/env bash
# Drives the real window on a virtual display as a new player would: install the mod pack into an
# empty game folder, read it, tick a switch, save, then install again over it and answer the
# question whether to carry the previous settings over. Checks that each step brings up the
# expected message boxes and no error box (their texts are tested without a display; with --shots
# the pictures of the boxes are kept to look at), and what ends up on disk: the mod's files fresh,
# the player's settings in the new mod_zarn.json (yes) or not (no), the player's own file untouched,
# the saved settings kept as mod_zarn.json.bak, and no temporary file or folder left behind.
#
#   scripts/window-install-check.sh --program PATH --modpack DIR [--carry yes|no] [--shots DIR]
#
# --program  the built zarn-settings
# --modpack  the mod pack tree the program carries (resources/modpack)
# --carry    the answer to the carry-over question: yes (Enter, the default button) or no (Escape);
#            no when not given
# --shots    where to keep a picture of each message box
# Exit status 0 when every check holds, 1 when one fails, 77 when the display tools are missing.
set -euo pipefail

program=""
modpack=""
carry=no
shots=""
while (($#)); do
  case "$1" in
    --program) program="$2"; shift 2 ;;
    --modpack) modpack="$2"; shift 2 ;;
    --carry) carry="$2"; shift 2 ;;
    --shots) shots="$2"; mkdir -p "$shots"; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[[ -x "$program" && -d "$modpack/res_mods" && "$carry" =~ ^(yes|no)$ ]] \
  || { echo "usage: $0 --program PATH --modpack DIR [--carry yes|no]" >&2; exit 2; }
source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/window-driver.sh"
require_display_tools
# The carry-over question: Enter answers yes (the default button), Escape no.
carry_key=$([[ "$carry" == yes ]] && echo Return || echo Escape)

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
trap end_window_run EXIT
start_virtual_display || fail "no virtual display"

# The player's game folder; the program's other homes are private to the run.
game="$work/Мир танков"
mkdir -p "$game/res_mods" # a game folder before the mod
printf 'MZ' >"$game/WorldOfTanks.exe"
mods="$game/res_mods/0.9.15.0.1/scripts/client/gui/mods"
shipped_mods="$modpack/res_mods/0.9.15.0.1/scripts/client/gui/mods"

start_window "$program"
type_game_folder "$game"

# 1. Install into the empty folder.
click_control installButton
expect_boxes install1 message
diff -r "$modpack/res_mods" "$game/res_mods" >/dev/null || fail "the first install did not lay out the mod pack"

# 2. Read, untick the mouse-wheel switch of the first page, save.
click_control readButton
settle
[[ "$(scroll_enable "$mods/mod_zarn.json")" == '"enable":true,' ]] || fail "the shipped file should have the wheel switch on"
click_control scrollSensitivity # "Прокрутка колесиком мыши"
click_control saveButton
expect_boxes save message
saved="$work/saved.json"
cp "$mods/mod_zarn.json" "$saved"
[[ "$(scroll_enable "$saved")" == '"enable":false,' ]] || fail "the save did not turn the wheel switch off"

# 3. A file of the player's own beside the mod, then install again: the new version's file differs
# from the saved one, so the window asks whether to carry the settings over.
printf 'mine\n' >"$game/res_mods/player.txt"
click_control installButton
# The question, then one message: installed (and how many settings were carried).
expect_boxes install2 question="$carry_key" message
if [[ "$carry" == yes ]]; then
  # The new file took the saved value through the same handlers: it reads as the player's save.
  cmp -s "$mods/mod_zarn.json" "$saved" || fail "the carried settings are not in the new mod_zarn.json"
else
  cmp -s "$mods/mod_zarn.json" "$shipped_mods/mod_zarn.json" || fail "the second install did not renew mod_zarn.json"
fi
cmp -s "$mods/mod_zarn.json.bak" "$saved" || fail "mod_zarn.json.bak does not hold the saved settings"
[[ "$(cat "$game/res_mods/player.txt")" == mine ]] || fail "the player's own file changed"
# With the settings carried over, mod_zarn.json differs from the pack's (compared above).
extra="$(diff -rq "$modpack/res_mods" "$game/res_mods" | grep -v -e 'mod_zarn.json.bak$' -e 'player.txt$' \
  -e '\.json\.original\.bak$' -e '\.json\.[0-9_-]*\.bak$' \
  -e "$([[ "$carry" == yes ]] && echo '/mod_zarn.json differ$' || echo '^$')" || true)"
[[ -z "$extra" ]] || fail "the installed tree differs from the mod pack: $extra"
[[ -z "$(ls -A "$work/tmp")" ]] || fail "left in the temporary folder: $(ls -A "$work/tmp")"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "install, read, save and install again through the window (carry over: $carry): all checks hold"
