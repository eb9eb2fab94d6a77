#!/usr/bin/env bash
# Two zarn-config.exe saves of different settings at once on one mod_zarn.json, under Wine, in a
# game folder named "Мир танков": the first one pauses between its check of the file and its
# rename, the second starts during that pause. In no round may both succeed while one change is
# missing: the second waits for the first one's lock, then sees its change and refuses, or both
# changes are in the file.
#
#   windows-two-writers-check.sh --program zarn-config.exe [--rounds N]
set -euo pipefail

program=""
rounds=6
while (($#)); do
  case $1 in
    --program) program=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[ -n "$program" ] || { echo "--program is required" >&2; exit 2; }

export LC_ALL=C.UTF-8 WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Мир танков/res_mods"
game="$(winepath -w "$work/Мир танков")\\"
wine "$program" --game-dir "$game" install >/dev/null 2>&1 </dev/null
config=$(find "$work/Мир танков/res_mods" -name mod_zarn.json | head -n 1)
[ -f "$config" ] || { echo "the install made no mod_zarn.json"; exit 1; }
pristine=$(mktemp)
cp "$config" "$pristine"

lost=0
refused=0
both_kept=0
for ((round = 1; round <= rounds; round++)); do
  cp "$pristine" "$config"
  first_status=0
  second_status=0
  ZARN_TEST_PAUSE_BEFORE_RENAME_MS=3000 wine "$program" --game-dir "$game" set battleChat=false \
    >"$work/first.out" 2>"$work/first.err" </dev/null &
  first=$!
  # Long enough for the first one to have started and be in its pause (a Wine start takes about a
  # second), short of its end.
  sleep 1.8
  wine "$program" --game-dir "$game" set 'arcadeDistance=[2,200]' >"$work/second.out" 2>"$work/second.err" \
    </dev/null || second_status=$?
  wait "$first" || first_status=$?
  chat_off=0
  distance_set=0
  grep -A2 '"battleChat"' "$config" | grep -q '"enable": false' && chat_off=1
  grep -q '"arcadeDistance": \[2, *200\]' "$config" && distance_set=1
  if ((first_status == 0 && second_status == 0)); then
    if ((chat_off && distance_set)); then
      both_kept=$((both_kept + 1))
    else
      lost=$((lost + 1))
      echo "round $round: both said they saved, yet battleChat off: $chat_off, arcadeDistance set: $distance_set"
      cat "$work/first.out" "$work/second.out"
    fi
  else
    refused=$((refused + 1))
    # The one that refused says why, in Russian, and the other's change is whole.
    if ((first_status == 0 && !chat_off)) || ((second_status == 0 && !distance_set)); then
      lost=$((lost + 1))
      echo "round $round: a save that succeeded is not in the file"
    fi
    if ! grep -qP '\p{Cyrillic}' "$work/first.err" "$work/second.err" "$work/first.out" "$work/second.out"; then
      lost=$((lost + 1))
      echo "round $round: a refused save gave no Russian message; statuses $first_status and $second_status:"
      cat "$work/first.out" "$work/first.err" "$work/second.out" "$work/second.err"
    fi
  fi
done
echo "two writers under Wine, $rounds rounds: $refused refused, $both_kept kept both, $lost with a fault"
((lost == 0))
