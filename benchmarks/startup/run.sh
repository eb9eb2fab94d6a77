#!/usr/bin/env bash
# Start-up of the window under Xvfb, against a minimal Qt Widgets window of the same size, and the
# window's peak memory after a read of the shipped mod pack.
#
# Usage: benchmarks/startup/run.sh [BUILD_DIR] [RUNS]
#   BUILD_DIR  a build with ZARN_BUILD_BENCHMARKS=ON (default: build/bench)
#   RUNS       start-ups measured per program (default: 20)
#
# "Shown" is the moment the program quits by itself when started with ZARN_EXIT_AFTER_SHOW=1; a
# program that does not honour it is timed until xdotool sees its window mapped.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/bench}
runs=${2:-20}
settings=$build/src/app/zarn-settings
minimal=$build/benchmarks/startup/minimal_window
for program in "$settings" "$minimal"; do
  [ -x "$program" ] || { echo "missing $program: build the bench preset first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
[ -n "${ZARN_STARTUP_DEBUG:-}" ] && set -x

source scripts/virtual-display.sh
start_virtual_display 90 1280x1024x24 || exit 1
unset QT_QPA_PLATFORM

now() { date +%s%N; }

# Microseconds from start to the window shown. The tight polling of xdotool now and then leaves a
# starting program no room to connect to the display; such a start is taken again (at most twice)
# and not counted.
time_to_show() { # program title mode [argument]
  local program=$1 title=$2 mode=$3 start end pid started attempt
  shift 3
  for attempt in 1 2 3; do
    start=$(now)
    if [ "$mode" = exit ]; then
      ZARN_EXIT_AFTER_SHOW=1 "$program" "$@" > /dev/null 2>&1
      break
    fi
    : > "$work/start.log"
    "$program" "$@" > "$work/start.log" 2>&1 &
    pid=$!
    started=$pid
    until xdotool search --onlyvisible --name "^$title\$" > /dev/null 2>&1; do
      if ! kill -0 "$pid" 2> /dev/null || [ $(($(now) - start)) -gt 20000000000 ]; then
        pid=
        break
      fi
    done
    end=$(now)
    cat "$work/start.log" >> "$work/program.log"
    [ -n "$pid" ] && break
    kill "$started" 2> /dev/null || true
    wait "$started" 2> /dev/null || true
    if [ "$attempt" = 3 ] || ! grep -q 'Could not load the Qt platform plugin' "$work/start.log"; then
      echo "$program did not show its window; its output:" >&2
      tail -5 "$work/start.log" >&2
      exit 1
    fi
  done
  [ "$mode" = exit ] && end=$(now)
  if [ "$mode" != exit ]; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
  echo $(((end - start) / 1000))
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }

# Whether a program quits by itself after the first show.
mode_of() {
  if ZARN_EXIT_AFTER_SHOW=1 timeout 10 "$1" > /dev/null 2>&1; then echo exit; else echo poll; fi
}
settings_mode=$(mode_of "$settings")
minimal_mode=$(mode_of "$minimal")
if [ "$settings_mode" != "$minimal_mode" ]; then minimal_mode=poll; settings_mode=poll; fi

for _ in 1 2; do # warm the caches
  time_to_show "$settings" "Настройка ZARN" "$settings_mode" > /dev/null
  time_to_show "$minimal" "minimal window" "$minimal_mode" > /dev/null
done
: > "$work/settings.times"
: > "$work/minimal.times"
: > "$work/caption.times"
for _ in $(seq "$runs"); do
  time_to_show "$settings" "Настройка ZARN" "$settings_mode" >> "$work/settings.times"
  time_to_show "$minimal" "minimal window" "$minimal_mode" >> "$work/minimal.times"
  time_to_show "$minimal" "minimal window" "$minimal_mode" --caption >> "$work/caption.times"
done
settings_median=$(median < "$work/settings.times")
minimal_median=$(median < "$work/minimal.times")
caption_median=$(median < "$work/caption.times")
echo "start-up to window shown ($settings_mode, $runs runs each, medians):"
echo "  zarn-settings                $settings_median us"
echo "  minimal window               $minimal_median us"
echo "  minimal window, one caption  $caption_median us"
awk -v a="$settings_median" -v b="$minimal_median" 'BEGIN { printf "  ratio to the minimal window  %.2f\n", a / b }'
awk -v a="$settings_median" -v b="$caption_median" 'BEGIN { printf "  ratio to the one caption     %.2f\n", a / b }'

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
