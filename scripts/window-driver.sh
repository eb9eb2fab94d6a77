# shellcheck shell=bash
# Sourced by the scripts that play the real window as a player would (after virtual-display.sh),
# the Linux program or the .exe under Wine: starting the program, finding its window and message
# boxes, clicking its controls by name, pasting the game folder, taking pictures of the pages,
# answering the boxes and closing the window as a title bar's close button does. start_window
# starts the Linux program; a script that starts the program otherwise sets `app_pid` and `window`
# itself and calls load_control_geometry.
#
# Nothing here waits by the clock for the window: each step waits for a state it can see (the window
# mapped, a box shown, given the keyboard or gone, the field copied out, the program ended), with a
# generous bound. The X server hands the program its input in order, so clicks need no pause between
# them; where a step must know that the window has handled what came before, settle waits for that.
#
# The caller sets `work` (a private folder for the run) and `shots` (empty, or where to keep the
# pictures), and may set `scale` (the display scaling the Linux program runs with, 1 when not set)
# and `pace` (seconds to let the window settle after its start and after each click, before the
# sourcing: the scripts that take pictures want the window drawn, and Wine takes its input late);
# the functions set and use `app_pid` and `window` (the running program and its main window) and
# `xvfb_pid` (the virtual display).

# What the program printed goes with a failure, since the run's folder is removed at the end.
fail() {
  echo "FAILED: $*" >&2
  if [[ -s "${work:-}/program.log" ]]; then
    echo "--- what the program printed (its last 40 lines):" >&2
    tail -n 40 "$work/program.log" >&2
  fi
  exit 1
}

# Exits with 77, which ctest counts as a skip, when a tool that drives the window, or one of the
# caller's TOOLS, is missing.
require_display_tools() {
  local tool
  for tool in Xvfb xdotool xprop xwininfo xdpyinfo import xclip "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 77; }
  done
}

# Ends what the run started and removes its folder; the callers' EXIT trap.
end_window_run() {
  [[ -n "${app_pid:-}" ]] && kill "$app_pid" 2>/dev/null || true
  stop_virtual_display
  if [[ -n "${KEEP_WORK:-}" ]]; then
    echo "kept $work" >&2
  else
    rm -rf "$work"
  fi
}

# Starts the program and waits for its window. HOME, the settings the program remembers, TMPDIR and
# the runtime folder are private to the run, so that anything the program writes besides the game
# folder can be seen. The program gets only the environment named here (and the sanitizers'
# options), so that nothing of the machine's own leaks in: no desktop session bus, no Qt settings.
start_window() {
  local program="$1" name
  mkdir -p "$work/home" "$work/tmp"
  [[ -d "$work/runtime" ]] || mkdir -m 700 "$work/runtime"
  local environment=(PATH="$PATH" DISPLAY="$DISPLAY" LANG=C.UTF-8 HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
    TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="${scale:-1}")
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    if [[ -n "${!name:-}" ]]; then environment+=("$name=${!name}"); fi
  done
  env -i "${environment[@]}" "$program" >>"$work/program.log" 2>&1 &
  app_pid=$!
  window="$(timeout 60 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)"
  [[ -n "$window" ]] || fail "the window did not show"
  [[ "$(xdotool getwindowname "$window")" == "Настройка ZARN" ]] || fail "the window's title is '$(xdotool getwindowname "$window")'"
  [[ "$pace" == 0 ]] || sleep 0.5
  ((${#control_at[@]})) || load_control_geometry env -i "${environment[@]}" "$program"
}

# Where each control lies in the window, as the program itself lays out its control table on this
# display: the centre of each, by the control's name. COMMAND is how the run starts the program
# (with its environment, or through wine); it is run once more with --control-geometry, which lists
# NAME, X, Y, width and height a line each, in the window's own units, which the display scaling
# turns into pixels. A Windows program ends its lines with CR LF.
declare -A control_at=()
load_control_geometry() { # command...
  local name at
  while IFS=$'\t' read -r name at; do
    control_at[$name]="$at"
  done < <("$@" --control-geometry 2>/dev/null | tr -d '\r' \
    | awk -F '\t' -v scale="${scale:-1}" -v OFS='\t' '{ printf "%s\t%d %d\n", $1, ($2 + $4 / 2) * scale, ($3 + $5 / 2) * scale }')
  [[ -n "${control_at[readButton]:-}" ]] || fail "the program did not list where its controls lie"
}

# Under Wine the main window's X window can be made anew while the program runs; the driver then
# takes the program's largest window on the screen, which is the main one (the boxes are smaller).
refresh_window() {
  [[ -n "$window" ]] && xwininfo -id "$window" >/dev/null 2>&1 && return 0
  local id best="" area best_area=0 w h
  for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    read -r w h < <(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w+0, h+0}')
    area=$((w * h))
    ((area > best_area)) && { best=$id; best_area=$area; }
  done
  [[ -n "$best" ]] && window=$best
  return 0
}

# Window-relative clicks: at a place, or on a control by its name.
pace=${pace:-0}
click() {
  refresh_window
  xdotool mousemove --window "$window" "$1" "$2" click 1
  [[ "$pace" == 0 ]] || sleep "$pace"
}
click_control() {
  [[ -n "${control_at[$1]:-}" ]] || fail "no control named $1"
  # shellcheck disable=SC2086 # the two words are the coordinates
  click ${control_at[$1]}
}
other_windows() {
  refresh_window
  xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" || true
}
# A box's window role; a box without one (as under Wine) goes by its title.
window_role() {
  local role
  role="$(xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p')"
  [[ -n "$role" ]] || role="$(xdotool getwindowname "$1" 2>/dev/null || true)"
  printf '%s' "$role"
}
# Waits up to TENTHS tenths of a second for a window of the program besides the main one (a dialog)
# to show, or with "gone" for every such window to go; returns 1 when the wait runs out.
wait_for_dialog() { # [gone] tenths
  local want=shown
  [[ "$1" == gone ]] && { want=gone; shift; }
  for _ in $(seq "$1"); do
    if [[ -n "$(other_windows)" ]]; then
      [[ $want == shown ]] && return 0
    else
      [[ $want == gone ]] && return 0
    fi
    sleep 0.1
  done
  return 1
}

# What the game folder field holds, copied out through the clipboard. The clipboard first gets a
# mark of the run's own, and the copy is awaited until the mark is gone: the program takes the
# clipboard a moment after the keys (under Wine later still), and until then the clipboard holds
# what was pasted, which would read as the field. An empty field copies nothing and reads as empty
# once the wait of half a minute ends. The program handles the copy only after all input sent
# before it, so the copy also tells that the window has done with that input; with --no-box, a box
# that shows meanwhile (which would take the keys) fails the run at once.
game_folder_field() { # [--no-box]
  local mark="window-driver-mark-$$" copied box
  printf '%s' "$mark" | xclip -i -selection clipboard >/dev/null 2>&1
  click_control gameFolderEdit
  xdotool key ctrl+a ctrl+c End
  for _ in $(seq 600); do
    copied="$(timeout 10 xclip -o -selection clipboard 2>/dev/null || true)"
    if [[ -n "$copied" && "$copied" != "$mark" ]]; then
      printf '%s' "$copied"
      return 0
    fi
    if [[ "${1:-}" == --no-box ]]; then
      box="$(other_windows | head -n 1)"
      [[ -z "$box" ]] || fail "a box came up that was not expected: $(window_role "$box")"
    fi
    sleep 0.05
  done
}

# Waits until the window has handled every input sent so far, and fails if a box comes up meanwhile.
settle() { [[ -n "$(game_folder_field --no-box)" ]] || fail "the window did not answer"; }

# The game folder with the backslash the folder dialog would add, pasted into its field through the
# clipboard: xdotool types a letter the keyboard map lacks (every Cyrillic one) by remapping a spare
# key for the moment, and on a busy machine the program may read the key after the map changed
# again. Nothing non-Latin is typed; the field is read back to make sure.
type_game_folder() {
  local typed=""
  for _ in 1 2 3; do
    printf '%s' "$1\\" | xclip -i -selection clipboard >/dev/null 2>&1
    click_control gameFolderEdit
    xdotool key ctrl+a ctrl+v
    typed="$(game_folder_field)"
    [[ "$typed" == "$1\\" ]] && return 0
    echo "the game folder field held '$typed': pasted again" >&2
  done
  fail "the game folder could not be pasted"
}

# A picture of the main window, kept in the shots folder as NAME.png.
shoot() {
  [[ -n "$shots" ]] || fail "no folder for the pictures"
  refresh_window
  import -window "$window" "$shots/$1.png"
}

# A picture of each of the eight pages, PREFIX-tab1.png to PREFIX-tab8.png, brought to the front as
# a user does: the focus goes into the page control (Shift+Tab from the game folder field), then
# Ctrl+Tab turns to the next page. The first page is in front again at the end.
take_pages() { # prefix
  local page
  click_control zoomPage
  click_control gameFolderEdit
  xdotool key shift+Tab
  for page in 1 2 3 4 5 6 7 8; do
    shoot "$1-tab$page"
    xdotool key ctrl+Tab
    sleep 0.4
  done
}

# The line after "KEY": { (the switch of section KEY) in FILE, without blanks: "enable":true, or
# false, with the comma when another line follows in the section.
switch_line() { awk -v key="\"$1\": {" 'index($0, key) { getline; print; exit }' "$2" | tr -d '\r\t '; }
# The mouse-wheel switch, the one the runs tick most.
scroll_enable() { switch_line scrollSensitivity "$1"; }
# FILE with the switch of section KEY turned off.
switch_off() { awk -v key="\"$1\": {" 'index($0, key) { print; getline; sub(/true/, "false") } { print }' "$2"; }

# The boxes an action brings up, in order, each given as ROLE or ROLE=KEYS (xdotool key names,
# several separated by blanks: "Tab Return" presses the button after the default one; Enter when
# none are given): waits for each box to show (one of another role fails the run at once), answers
# it once it has the keyboard, and waits until it has gone. The busy dialog of the install closes by
# itself. Then waits until the window has handled everything (settle), so that a box beyond the last
# fails the run too; with --ends first, waits for the program to end with status 0 instead. With a
# shots folder, a picture of the screen with each box over the window is kept there as NAME-boxN.png.
expect_boxes() { # [--ends] name [role[=keys]]...
  local ends="" name expected role keys box seen
  [[ "$1" == --ends ]] && { ends=yes; shift; }
  name="$1"
  shift
  for expected in "$@"; do
    role="${expected%%=*}"
    keys=Return
    [[ "$expected" == *=* ]] && keys="${expected#*=}"
    box=""
    for _ in $(seq 1200); do
      for box in $(other_windows); do
        seen="$(window_role "$box")"
        [[ "$seen" == busy ]] || break
        box=""
      done
      [[ -n "$box" ]] && break
      program_ended && fail "$name: the program ended before the $role box"
      sleep 0.05
    done
    [[ -n "$box" ]] || fail "$name: no $role box came within a minute"
    [[ "$seen" == "$role" ]] || fail "$name: expected a $role box, saw '$seen'"
    for _ in $(seq 200); do
      [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$box" ]] && break
      sleep 0.05
    done
    boxes=$((boxes + 1))
    [[ -n "$shots" ]] && import -window root "$shots/$name-box$boxes.png"
    # shellcheck disable=SC2086 # each word is one key
    xdotool key $keys
    for _ in $(seq 200); do
      other_windows | grep -qx "$box" || break
      sleep 0.05
    done
    other_windows | grep -qx "$box" && fail "$name: the $role box did not take the keys $keys"
  done
  if [[ -n "$ends" ]]; then
    expect_program_end
  else
    settle
  fi
}

# Waits for the message boxes that an action brings up and answers them; returns once no box has
# shown for a second (the Wine run, whose boxes carry no role and linger after their answer). Messages and errors are answered with Enter. Each question takes the next of
# KEYS (xdotool key names, several separated by blanks: "Tab Return" presses the button after the
# default one); a question beyond them is answered with Escape, the answer that changes nothing.
# Each box's window role goes to LOG (a box without one, as under Wine, by its title), and a
# picture of the screen with the box over the window to the work folder (kept in the shots folder as
# NAME-boxN.png, NAME being LOG's name). The busy dialog of the install closes by itself.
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
    role="$(window_role "$box")"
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
    # The answered box is let go before the next is looked for: under Wine its window stays on the
    # screen for a second or two after the answer. A box still there after five seconds did not
    # take the answer and is counted again.
    for _ in $(seq 50); do
      other_windows | grep -qx "$box" || break
      sleep 0.1
    done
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

# Asks the window to close as the close button of its title bar does: the window manager's
# WM_DELETE_WINDOW message, sent by hand since the virtual display runs no window manager.
close_window() {
  python3 - "$window" <<'EOF'
import ctypes
import sys

xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):  # XEvent: every event is padded to 24 longs
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]


display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("no display")
event = Event()
event.message.type = 33  # ClientMessage
event.message.window = int(sys.argv[1])
event.message.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.message.format = 32
event.message.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
if not xlib.XSendEvent(display, event.message.window, 0, 0, ctypes.byref(event)):
    sys.exit("the close message was not sent")
xlib.XFlush(display)
xlib.XCloseDisplay(display)
EOF
}

# Whether the program has ended: its process is gone, or a zombie nobody has waited for yet.
program_ended() { [[ "$(awk '{ print $3 }' "/proc/$app_pid/stat" 2>/dev/null)" =~ ^(Z|X|)$ ]]; }

# Waits up to a minute for the program to end and fails unless it ended with status 0; a box that
# comes up meanwhile fails the run at once.
expect_program_end() {
  local status=0 box
  for _ in $(seq 1200); do
    program_ended && break
    box="$(other_windows | head -n 1)"
    [[ -z "$box" ]] || fail "a box came up instead of the end: $(window_role "$box")"
    sleep 0.05
  done
  program_ended || fail "the program did not end"
  wait "$app_pid" || status=$?
  app_pid=""
  ((status == 0)) || fail "the program ended with status $status"
}
