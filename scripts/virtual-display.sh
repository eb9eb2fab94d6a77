# Sourced by the scripts that drive the window: starts Xvfb on a free display number of its own.
#
#   start_virtual_display FIRST_NUMBER [SCREEN]
#   stop_virtual_display
#
# start_virtual_display looks for a free display number from FIRST_NUMBER on, starts Xvfb there
# (SCREEN defaults to 1280x800x24), exports DISPLAY and sets xvfb_pid. Returns 1 when no display of
# its own answers within ten seconds. stop_virtual_display ends that Xvfb and waits until it is gone,
# so that its number is free again for the next start.
start_virtual_display() {
  local display=$1 screen=${2:-1280x800x24} attempt
  for attempt in 1 2 3 4 5; do
    while [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]]; do display=$((display + 1)); done
    Xvfb ":$display" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$display"
    for _ in $(seq 100); do
      # An Xvfb that finds the number taken after all (by a display still shutting down, or one
      # started at the same moment) ends at once; the answer then came from the other one.
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if xdpyinfo >/dev/null 2>&1; then
        kill -0 "$xvfb_pid" 2>/dev/null && return 0
        break
      fi
      sleep 0.1
    done
    stop_virtual_display
    display=$((display + 1))
  done
  echo "no virtual display of its own started" >&2
  return 1
}

stop_virtual_display() {
  if [[ -n "${xvfb_pid:-}" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
}
