# Sourced by run.sh and windows-run.sh: the start-up stopwatch and the median of its times.
#
#   stopwatch_time TITLE PROGRAM [ARGUMENT...]
#
# Prints the microseconds from starting PROGRAM until the display maps its window titled TITLE,
# timed by time_to_map ($stopwatch); what the program writes goes to $work/start.log. A program that
# the display turned away (as Xvfb now and then does with a connection) is started again, at most
# twice; that start is not counted. Any other failure ends the script with the program's last words.
stopwatch_time() {
  local status attempt
  for attempt in 1 2 3; do
    status=0
    "$stopwatch" "$@" 2> "$work/start.log" || status=$?
    [ "$status" = 0 ] && return 0
    [ "$status" = 1 ] && grep -q 'could not connect to display' "$work/start.log" && [ "$attempt" != 3 ] && continue
    break
  done
  echo "${*:2} did not show its window (stopwatch status $status):" >&2
  tail -5 "$work/start.log" >&2
  exit 1
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }
