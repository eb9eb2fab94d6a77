#!/usr/bin/env bash
# Start-up of the window under Xvfb, against a minimal Qt Widgets window of the same size (bare, and
# with one caption), and the window's peak memory after a read of the shipped mod pack.
#
# Usage: benchmarks/startup/run.sh [BUILD_DIR] [RUNS]
#   BUILD_DIR  a build with ZARN_BUILD_BENCHMARKS=ON (default: build/bench)
#   RUNS       start-ups measured per program (default: 20)
#
# Each start is timed by time_to_map, from starting the program until the display maps its window.
# The stopwatch sleeps on the display's events: a stopwatch that polls (xdotool in a loop) keeps one
# of two cores and the X server busy and makes every start it times two to three times slower, which buries
# the difference between the programs in its own cost.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/bench}
runs=${2:-20}
settings=$build/src/app/zarn-settings
minimal=$build/benchmarks/startup/minimal_window
stopwatch=$build/benchmarks/startup/time_to_map
for program in "$settings" "$minimal" "$stopwatch"; do
  [ -x "$program" ] || { echo "missing $program: build the bench preset first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
source scripts/virtual-display.sh
source benchmarks/startup/stopwatch.sh
cleanup() {
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT

start_virtual_display 1280x1024x24 || exit 1
unset QT_QPA_PLATFORM

for _ in 1 2; do # warm the caches
  stopwatch_time "Настройка ZARN" "$settings" > /dev/null
  stopwatch_time "minimal window" "$minimal" > /dev/null
done
: > "$work/settings.times"
: > "$work/minimal.times"
: > "$work/caption.times"
for _ in $(seq "$runs"); do
  stopwatch_time "Настройка ZARN" "$settings" >> "$work/settings.times"
  stopwatch_time "minimal window" "$minimal" >> "$work/minimal.times"
  stopwatch_time "minimal window" "$minimal" --caption >> "$work/caption.times"
done
settings_median=$(median < "$work/settings.times")
minimal_median=$(median < "$work/minimal.times")
caption_median=$(median < "$work/caption.times")
echo "start-up to window mapped ($runs runs each, medians):"
echo "  zarn-settings                $settings_median us"
echo "  minimal window               $minimal_median us"
echo "  minimal window, one caption  $caption_median us"
awk -v a="$settings_median" -v b="$minimal_median" 'BEGIN { printf "  ratio to the minimal window  %.2f\n", a / b }'
awk -v a="$settings_median" -v b="$caption_median" 'BEGIN { printf "  ratio to the one caption     %.2f\n", a / b }'
awk -v a="$caption_median" -v b="$minimal_median" 'BEGIN { printf "  one caption to the minimal   %.2f  (what starting the font system costs)\n", a / b }'

# Peak memory after a read: the default game folder is C:\Games\World_of_Tanks\, which is the
# Wine prefix's drive C, so a prefix holding the shipped mod pack serves.
export WINEPREFIX=$work/prefix
mkdir -p "$WINEPREFIX/drive_c/Games/World_of_Tanks"
cp -a resources/modpack/res_mods "$WINEPREFIX/drive_c/Games/World_of_Tanks/"
"$settings" > "$work/settings.out" 2>&1 &
pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Настройка ZARN$' 2> /dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
rss_before=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
# "Считать данные" lies at 8,72 with a size of 305 x 25.
xdotool mousemove --window "$window" 160 84 click 1
sleep 2
refused=$(xdotool search --onlyvisible --name . 2> /dev/null | wc -l)
peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
rss_after=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2> /dev/null || true
echo "memory of zarn-settings (KiB): resident after show $rss_before, after the read $rss_after, peak $peak"
[ "$refused" -le 1 ] || echo "  note: another window was open after the click (a message box?)"
