# Sourced by the scripts that drive the window: starts Xvfb on a free display number of its own.
#
#   start_virtual_display FIRST_NUMBER [SCREEN]
#
# Looks for a free display number from FIRST_NUMBER on, starts Xvfb there (SCREEN defaults to
# 1280x800x24), exports DISPLAY and sets xvfb_pid (the caller stops it). Returns 1 when the display
# does not answer within ten seconds.
start_virtual_display() {
  local display=$1 screen=${2:-1280x800x24}
  while [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "the virtual display $DISPLAY did not start" >&2
  return 1
}
