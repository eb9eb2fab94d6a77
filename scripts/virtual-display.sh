# Sourced by the scripts that drive the window: starts Xvfb on a free display number of its own.
#
#   start_virtual_display [SCREEN]
#   stop_virtual_display
#
# start_virtual_display starts Xvfb (SCREEN defaults to 1280x800x24) on a display number that the
# server itself finds free and reports (-displayfd), so that displays started at the same moment, by
# tests running side by side, never share a number; it exports DISPLAY and sets xvfb_pid. Returns 1
# when no display of its own answers within ten seconds. stop_virtual_display ends that Xvfb and
# waits until it is gone.
start_virtual_display() {
  local screen=${1:-1280x800x24} attempt number reported
  reported=$(mktemp)
  for attempt in 1 2 3; do
    : >"$reported"
    Xvfb -displayfd 9 -screen 0 "$screen" -nolisten tcp 9>"$reported" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      number=$(head -n 1 "$reported")
      if [[ $number =~ ^[0-9]+$ ]]; then
        export DISPLAY=":$number"
        if xdpyinfo >/dev/null 2>&1; then
          rm -f "$reported"
          return 0
        fi
      fi
      sleep 0.1
    done
    stop_virtual_display
  done
  rm -f "$reported"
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
