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
for tool in Xvfb xdotool xprop xdpyinfo import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 77; }
done

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"
start_virtual_display 120 || fail "no virtual display"

# The player's game folder, and private homes for everything the program may write besides it.
game="$work/Мир танков"
mkdir -p "$game" "$work/home" "$work/tmp"
mods="$game/res_mods/0.9.15.0.1/scripts/client/gui/mods"
shipped_mods="$modpack/res_mods/0.9.15.0.1/scripts/client/gui/mods"

mkdir -p -m 700 "$work/runtime"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app_pid=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)"
[[ -n "$window" ]] || fail "the window did not show"
sleep 0.5

# Window-relative places of the controls (from the window layout).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
other_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" || true; }

# Waits for the message boxes that an action brings up and answers each with Enter (the question
# whether to carry the settings over with Enter for yes, Escape for no); returns once no box has
# shown for a second. Each box's role goes to the log, and its picture to the work folder (kept
# with --shots). The busy dialog of the install closes by itself.
boxes=0
answer_boxes() {
  local log="$1" quiet=0 deadline=$((SECONDS + 60)) box role
  : >"$log"
  while ((quiet < 10)); do
    ((SECONDS < deadline)) || fail "a message box did not go away"
    box="$(other_windows | head -n 1)"
    if [[ -z "$box" ]]; then
      quiet=$((quiet + 1))
      sleep 0.1
      continue
    fi
    quiet=0
    role="$(xprop -id "$box" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p')"
    if [[ "$role" == busy ]]; then
      sleep 0.1
      continue
    fi
    sleep 0.3
    boxes=$((boxes + 1))
    import -window "$box" "$work/box$boxes.png" 2>/dev/null || true
    [[ -n "$shots" ]] && cp "$work/box$boxes.png" "$shots/$(basename "$log" .txt)-box$boxes.png"
    echo "$role" >>"$log"
    if [[ "$role" == question && "$carry" == no ]]; then
      xdotool key Escape
    else
      xdotool key Return
    fi
    sleep 0.3
  done
}

expect_messages() { # log expected-roles...
  local log="$1"
  shift
  local expected
  expected="$(printf '%s\n' "$@")"
  [[ "$(cat "$log")" == "$expected" ]] || fail "$(basename "$log" .txt): expected the boxes '$expected', saw '$(cat "$log")'"
}

# The game folder, typed into its field with the backslash the folder dialog would add.
click 140 26
xdotool key ctrl+a BackSpace
# Typed slowly: xdotool drops Cyrillic letters typed in quick succession.
xdotool type --delay 80 "$game\\"

# 1. Install into the empty folder.
click 244 52 # "Установить Zarn"
answer_boxes "$work/install1.txt"
expect_messages "$work/install1.txt" message
diff -r "$modpack/res_mods" "$game/res_mods" >/dev/null || fail "the first install did not lay out the mod pack"

# 2. Read, untick the mouse-wheel switch of the first page, save.
click 160 84 # "Считать данные"
answer_boxes "$work/read.txt"
expect_messages "$work/read.txt"
scroll_enable() { awk '/"scrollSensitivity": \{/ { getline; print; exit }' "$1" | tr -d '\r\t '; }
[[ "$(scroll_enable "$mods/mod_zarn.json")" == '"enable":true,' ]] || fail "the shipped file should have the wheel switch on"
click 337 37 # the check box "Прокрутка колесиком мыши"
click 160 244 # "Сохранить изменения"
answer_boxes "$work/save.txt"
expect_messages "$work/save.txt" message
saved="$work/saved.json"
cp "$mods/mod_zarn.json" "$saved"
[[ "$(scroll_enable "$saved")" == '"enable":false,' ]] || fail "the save did not turn the wheel switch off"

# 3. A file of the player's own beside the mod, then install again: the new version's file differs
# from the saved one, so the window asks whether to carry the settings over.
printf 'mine\n' >"$game/res_mods/player.txt"
click 244 52
answer_boxes "$work/install2.txt"
if [[ "$carry" == yes ]]; then
  # Installed, the question, and how many settings were carried.
  expect_messages "$work/install2.txt" message question message
  # The new file took the saved value through the same handlers: it reads as the player's save.
  cmp -s "$mods/mod_zarn.json" "$saved" || fail "the carried settings are not in the new mod_zarn.json"
else
  expect_messages "$work/install2.txt" message question
  cmp -s "$mods/mod_zarn.json" "$shipped_mods/mod_zarn.json" || fail "the second install did not renew mod_zarn.json"
fi
cmp -s "$mods/mod_zarn.json.bak" "$saved" || fail "mod_zarn.json.bak does not hold the saved settings"
[[ "$(cat "$game/res_mods/player.txt")" == mine ]] || fail "the player's own file changed"
# With the settings carried over, mod_zarn.json differs from the pack's (compared above).
extra="$(diff -rq "$modpack/res_mods" "$game/res_mods" | grep -v -e 'mod_zarn.json.bak$' -e 'player.txt$' \
  -e "$([[ "$carry" == yes ]] && echo '/mod_zarn.json differ$' || echo '^$')" || true)"
[[ -z "$extra" ]] || fail "the installed tree differs from the mod pack: $extra"
[[ -z "$(ls -A "$work/tmp")" ]] || fail "left in the temporary folder: $(ls -A "$work/tmp")"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "install, read, save and install again through the window (carry over: $carry): all checks hold"
