# shellcheck shell=bash
# Sourced by the scripts that play the real Linux window as a player would (after
# virtual-display.sh): starting the program, finding its window and message boxes, clicking,
# typing the game folder and answering the boxes.
#
# The caller sets `work` (a private folder for the run) and `shots` (empty, or where to keep the
# pictures); the functions set and use `app_pid` and `window` (the running program and its main
# window) and `xvfb_pid` (the virtual display).

fail() { echo "FAILED: $*" >&2; exit 1; }

# Exits with 77, which ctest counts as a skip, when a tool that drives the window, or one of the
# caller's TOOLS, is missing.
require_display_tools() {
  local tool
  for tool in Xvfb xdotool xprop xdpyinfo import "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 77; }
  done
}

# Ends what the run started and removes its folder; the callers' EXIT trap.
end_window_run() {
  [[ -n "${app_pid:-}" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}

# Starts the program and waits for its window. HOME, TMPDIR and the runtime folder are private to
# the run, so that anything the program writes besides the game folder can be seen and nothing of
# the machine's own leaks in.
start_window() {
  local program="$1"
  mkdir -p "$work/home" "$work/tmp"
  mkdir -p -m 700 "$work/runtime"
  HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$program" >>"$work/program.log" 2>&1 &
  app_pid=$!
  window="$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)"
  [[ -n "$window" ]] || fail "the window did not show"
  sleep 0.5
}

# Window-relative places of the controls come from the window layout (the control table).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
other_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" || true; }

# The game folder, typed into its field with the backslash the folder dialog would add.
type_game_folder() {
  click 140 26
  xdotool key ctrl+a BackSpace
  # Typed slowly: xdotool drops Cyrillic letters typed in quick succession.
  xdotool type --delay 80 "$1\\"
}

# The line after "scrollSensitivity": { (its switch) without blanks: "enable":true, or false.
scroll_enable() { awk '/"scrollSensitivity": \{/ { getline; print; exit }' "$1" | tr -d '\r\t '; }

# Waits for the message boxes that an action brings up and answers them; returns once no box has
# shown for a second. Messages and errors are answered with Enter. Each question takes the next of
# KEYS (xdotool key names, several separated by blanks: "Tab Return" presses the button after the
# default one); a question beyond them is answered with Escape, the answer that changes nothing.
# Each box's window role goes to LOG, and a picture of the screen with the box over the window to
# the work folder (kept in the shots folder as NAME-boxN.png, NAME being LOG's name). The busy
# dialog of the install closes by itself.
boxes=0
answer_boxes() {
  local log="$1" quiet=0 deadline=$((SECONDS + 60)) box role keys
  shift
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
    import -window root "$work/box$boxes.png" 2>/dev/null || true
    [[ -n "$shots" ]] && cp "$work/box$boxes.png" "$shots/$(basename "$log" .txt)-box$boxes.png"
    echo "$role" >>"$log"
    if [[ "$role" == question ]]; then
      keys="${1:-Escape}"
      (($#)) && shift
      # shellcheck disable=SC2086 # each word is one key
      xdotool key --delay 150 $keys
    else
      xdotool key Return
    fi
    sleep 0.3
  done
}

# Fails unless the boxes that LOG recorded had exactly the ROLES, in that order (none when no
# role is given).
expect_messages() { # log expected-roles...
  local log="$1"
  shift
  local expected
  expected="$(printf '%s\n' "$@")"
  [[ "$(cat "$log")" == "$expected" ]] || fail "$(basename "$log" .txt): expected the boxes '$expected', saw '$(cat "$log")'"
}
