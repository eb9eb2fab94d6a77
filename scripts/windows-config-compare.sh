#!/usr/bin/env bash
# Runs zarn-config.exe under Wine and the Linux zarn-config side by side on the same game trees,
# in folders named "Мир танков", and checks that both give the same output, exit status and files:
# install into an empty folder; show and set at both levels, the settings' names (show, set) and the
# controls' (controls show, controls set: one of each kind of control), each with a refused value;
# install again over the player's changes; and a folder without the mod.
#
#   windows-config-compare.sh --windows-program zarn-config.exe [--linux-program zarn-config]
#
# Without --linux-program the Linux program of the `release` or `debug` build is taken, and built
# with the `release` preset when there is none. The skin
# list is compared as a set: each system lists folders in its own order.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
windows_program=""
linux_program=""
while (($#)); do
  case $1 in
    --windows-program) windows_program=$2; shift 2 ;;
    --linux-program) linux_program=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[ -n "$windows_program" ] || { echo "--windows-program is required" >&2; exit 2; }
if [ -z "$linux_program" ]; then
  for build in release debug; do
    if [ -x "$top/build/$build/src/app/zarn-config" ]; then
      # Brought up to date first: an older build would be compared with today's Windows program.
      cmake --build "$top/build/$build" --target zarn-config >/dev/null
      linux_program=$top/build/$build/src/app/zarn-config
      break
    fi
  done
fi
if [ -z "$linux_program" ]; then
  linux_program=$top/build/release/src/app/zarn-config
  (cd "$top" && cmake --preset release >/dev/null && cmake --build --preset release --target zarn-config >/dev/null)
fi

export LC_ALL=C.UTF-8 WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/linux/Мир танков/res_mods" "$work/windows/Мир танков/res_mods"
linux_game="$work/linux/Мир танков/"
windows_game="$(winepath -w "$work/windows/Мир танков")\\"

failures=0
step=0

# Runs one command on both systems and compares what they printed and their exit statuses. The
# game folder's own path is written as <GAME> so that the two can be compared.
compare() {
  step=$((step + 1))
  local linux_status=0 windows_status=0
  "$linux_program" --game-dir "$linux_game" "$@" >"$work/l.out" 2>"$work/l.err" || linux_status=$?
  wine "$windows_program" --game-dir "$windows_game" "$@" >"$work/w.out" 2>"$work/w.err" </dev/null ||
    windows_status=$?
  for stream in out err; do
    normalise "$linux_game" <"$work/l.$stream" >"$work/l.$stream.n"
    normalise "$windows_game" <"$work/w.$stream" >"$work/w.$stream.n"
    if ! cmp -s "$work/l.$stream.n" "$work/w.$stream.n"; then
      echo "step $step ($*): standard $stream differs (Linux, then Windows)"
      diff "$work/l.$stream.n" "$work/w.$stream.n" | head -n 20 || true
      failures=$((failures + 1))
    fi
  done
  if [ "$linux_status" != "$windows_status" ]; then
    echo "step $step ($*): exit status $linux_status on Linux, $windows_status on Windows"
    failures=$((failures + 1))
  fi
  compare_trees "step $step ($*)"
  echo "step $step: $* -> exit $linux_status"
}

normalise() {
  local game=$1
  GAME=$game python3 -c '
import os, re, sys
game = os.environ["GAME"]
text = sys.stdin.read().replace(game, "<GAME>")
# A path below the game folder in a message, in either kind of separator.
text = re.sub(r"<GAME>[^»\n]*", lambda path: path.group(0).replace("\\", "/"), text)
for line in text.split("\n"):
    fields = line.split("\t")
    if fields[0] == "skinLoader" and len(fields) == 4:
        fields[3] = "|".join(sorted(fields[3].split("|")))
    print("\t".join(fields))'
}

# Every file of both game folders, by relative path and content hash.
compare_trees() {
  # The copies saves keep are named by the time of the save, which differs between the two runs.
  local unstamped='s/\.json\.[0-9]\{4\}-[0-9_-]*\.bak$/.json.<TIME>.bak/'
  (cd "$work/linux/Мир танков" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum | sed "$unstamped") \
    >"$work/l.tree"
  (cd "$work/windows/Мир танков" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum | sed "$unstamped") \
    >"$work/w.tree"
  if ! cmp -s "$work/l.tree" "$work/w.tree"; then
    echo "$1: the game folders differ (Linux, then Windows)"
    diff "$work/l.tree" "$work/w.tree" | head -n 20 || true
    failures=$((failures + 1))
  fi
}

compare show                      # no mod yet: the message and status 1
compare controls show
compare install
compare show
compare controls show
compare controls set battleChat=false arcadeDistanceMin=3 arcadeDistanceMax=120 hourOffset=5 zoomXSteps1=3 \
  playersPanelState=medium2 skinLoader=Halcyon
compare controls set hourOffset=99   # refused: no such list item
compare set cleaner=false artilleryDistance=[20,390] sixthSenseDuration=3.5 skin=Juniper
compare set hourOffset=99         # refused: the list has no such hour
compare show arcadeDistance skin
compare export                    # the settings profile on standard output
compare show
compare controls show
# A file of the player's own and a changed setting, then the pack again over them.
printf 'player notes\r\n' >"$work/linux/Мир танков/мои заметки.txt"
printf 'player notes\r\n' >"$work/windows/Мир танков/мои заметки.txt"
compare install
compare show
compare controls show
compare --help

# On a console (a terminal here, cmd.exe or PowerShell on Windows) the program writes through the
# console itself; the Russian message must arrive whole, not as the bytes of another code page.
rm -rf "$work/windows/Мир танков"/*
console_output=$(script -qec "wine '$windows_program' --game-dir '$windows_game' show" /dev/null </dev/null | tr -d '\r' || true)
if [[ $console_output != *"Модификация не найдена. Проверьте правильность пути."* ]]; then
  echo "on a console the message did not read correctly: $console_output"
  failures=$((failures + 1))
fi


if ((failures)); then
  echo "$failures difference(s) between the Linux and the Windows program"
  exit 1
fi
echo "zarn-config.exe under Wine and zarn-config on Linux agree on $step commands"
