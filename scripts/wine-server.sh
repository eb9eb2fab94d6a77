#!/usr/bin/env bash
# The Windows tests' Wine server: started once before them and ended after them (a ctest fixture).
#
#   scripts/wine-server.sh start|stop
#
# ctest counts a test as running until every process holding its output has ended. The first Wine
# program of a prefix starts the prefix's server and Wine's own services, which inherit that
# program's output and stay while later programs run; the test that happened to start them would be
# charged with the time of every Wine test after it. Started here, with their streams on /dev/null,
# they hold no test's output, and the server stays (-p) until `stop`, so each test's time is its own.
# WINEPREFIX names the prefix (the tests' own).
set -euo pipefail

command -v wineserver >/dev/null || exit 0 # each test reports the missing Wine itself

case ${1:-} in
  start)
    # A server of this prefix left from an earlier run would hold that run's output still.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    setsid wineserver -p </dev/null >/dev/null 2>&1
    # The services start with the first program.
    setsid wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
    ;;
  stop)
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    ;;
  *)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
