#!/usr/bin/env bash
# Start-up of zarn-settings.exe under Wine on a virtual display, against a bare static Qt window
# .exe of the same size (minimal_window.exe, built by the windows preset with the same Qt and the
# same link settings): the two are started by turns, each timed from the start of `wine` until its
# window is mapped, and the medians and their ratio are printed.
#
# Usage: benchmarks/startup/windows-run.sh [BUILD_DIR] [RUNS]
#   BUILD_DIR  the windows build (default: build/windows)
#   RUNS       start-ups measured per program (default: 15)
#
# The stopwatch is run.sh's, time_to_map, from the Linux bench build (ZARN_STOPWATCH names another):
# it sleeps on the display's events rather than polling, which would slow what it times.
#
# One wineserver is kept running for all runs, as it is on a player's machine while Windows runs, so
# that neither program pays for starting Wine itself; the first starts of each are not counted.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/windows}
runs=${2:-15}
settings=$build/src/app/zarn-settings.exe
minimal=$build/benchmarks/startup/minimal_window.exe
stopwatch=${ZARN_STOPWATCH:-build/bench/benchmarks/startup/time_to_map}
for program in "$settings" "$minimal"; do
  [ -f "$program" ] || { echo "missing $program: build the windows preset first" >&2; exit 1; }
done
[ -x "$stopwatch" ] || { echo "missing $stopwatch: build the bench preset first" >&2; exit 1; }
for tool in Xvfb xdotool xdpyinfo wine wineserver; do
  command -v "$tool" > /dev/null || { echo "$tool is missing: run scripts/windows-deps.sh" >&2; exit 1; }
done

cache=${ZARN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zarn-windows}
export WINEPREFIX=${WINEPREFIX:-$cache/wine} WINEDEBUG=-all LC_ALL=C.UTF-8
work=$(mktemp -d)
xvfb_pid=
server_pid=
source scripts/virtual-display.sh
source benchmarks/startup/stopwatch.sh
cleanup() {
  wineserver -k 2> /dev/null || true
  [ -n "$server_pid" ] && wait "$server_pid" 2> /dev/null || true
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT

start_virtual_display 1280x1024x24 || exit 1
# A Wine of this prefix left from runs without a display would show the windows nowhere.
wineserver -k 2> /dev/null || true
wineserver -w 2> /dev/null || true
wineserver -p &
server_pid=$!
# The prefix's own services (explorer for the desktop, the device manager) start with the first
# program; a program that ends at once brings them up before anything is timed.
wine cmd /c exit > /dev/null 2>&1 || true

# Microseconds from `wine PROGRAM` to its window mapped; the program is then ended.
time_to_show() { # program title
  stopwatch_time "$2" wine "$1"
  # The next start begins with no window of the last one left.
  while xdotool search --onlyvisible --name "^$2\$" > /dev/null 2>&1; do sleep 0.05; done
}

for _ in 1 2; do # the first starts read the programs and fonts from disk
  time_to_show "$settings" "Настройка ZARN" > /dev/null
  time_to_show "$minimal" "minimal window" > /dev/null
done
: > "$work/settings.times"
: > "$work/minimal.times"
for _ in $(seq "$runs"); do
  time_to_show "$settings" "Настройка ZARN" >> "$work/settings.times"
  time_to_show "$minimal" "minimal window" >> "$work/minimal.times"
done
settings_median=$(median < "$work/settings.times")
minimal_median=$(median < "$work/minimal.times")
printf 'start-up under Wine to window mapped (%s runs each, medians):\n' "$runs"
printf '  zarn-settings.exe            %s us  (%s bytes)\n' "$settings_median" "$(stat -c %s "$settings")"
printf '  minimal_window.exe           %s us  (%s bytes)\n' "$minimal_median" "$(stat -c %s "$minimal")"
awk -v a="$settings_median" -v b="$minimal_median" 'BEGIN { printf "  ratio to the minimal window  %.2f\n", a / b }'
