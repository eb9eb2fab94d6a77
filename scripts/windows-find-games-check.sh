#!/usr/bin/env bash
# zarn-config.exe find-games under Wine, on what installers and Steam really leave in the registry:
# game folders named in uninstall entries written by `wine reg add` (the machine's 64-bit and 32-bit
# views and the user's), an entry for another program, an entry pointing nowhere, and a Steam
# library named by libraryfolders.vdf below the Steam folder the registry names. Each game folder
# must be listed once with its source; the others not at all. The entries are removed again.
#
#   windows-find-games-check.sh --program zarn-config.exe
#
# WINEPREFIX names the prefix to use (the Windows tests' own).
set -euo pipefail

program=""
while (($#)); do
  case $1 in
    --program) program=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[ -n "$program" ] || { echo "usage: $0 --program zarn-config.exe" >&2; exit 2; }
command -v wine >/dev/null || { echo "wine is missing: run scripts/windows-deps.sh" >&2; exit 77; }

# Wine reads its arguments in the locale's encoding: the Cyrillic folder names need UTF-8.
export LC_ALL=C.UTF-8 WINEDEBUG=-all
work=$(mktemp -d)
uninstall='Software\Microsoft\Windows\CurrentVersion\Uninstall'
keys=()
cleanup() {
  local key
  for key in "${keys[@]}"; do
    wine reg delete "${key% *}" /f "${key##* }" >/dev/null 2>&1 || true
  done
  wine reg delete 'HKCU\Software\Valve\Steam' /v SteamPath /f >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }
windows_path() { winepath -w "$1"; }

# An uninstall entry: KEY (root\…\Uninstall\NAME), the view (/reg:64 or /reg:32), the name shown
# and the install location.
add_entry() {
  local key=$1 view=$2 name=$3 location=$4
  keys+=("$key $view")
  wine reg add "$key" /v DisplayName /t REG_SZ /d "$name" /f "$view" >/dev/null
  wine reg add "$key" /v InstallLocation /t REG_SZ /d "$location" /f "$view" >/dev/null
}

game() { mkdir -p "$work/$1/res_mods"; printf 'MZ' >"$work/$1/WorldOfTanks.exe"; windows_path "$work/$1"; }

machine64=$(game "machine64/Мир танков")
machine32=$(game "machine32/World_of_Tanks")
user=$(game "user/Танки")
other=$(game "other/Другая игра")
mkdir -p "$work/steam/steamapps" "$work/library/steamapps/common/World_of_Tanks/res_mods"
printf 'MZ' >"$work/library/steamapps/common/World_of_Tanks/WorldOfTanks.exe"
steam_game=$(windows_path "$work/library/steamapps/common/World_of_Tanks")
library=$(windows_path "$work/library")
printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"%s"\n\t}\n}\n' "${library//\\/\\\\}" \
  >"$work/steam/steamapps/libraryfolders.vdf"

add_entry "HKLM\\$uninstall\\ZarnCheckMachine64" /reg:64 "Мир танков" "$machine64"
add_entry "HKLM\\$uninstall\\ZarnCheckMachine32" /reg:32 "World of Tanks EU" "$machine32"
add_entry "HKCU\\$uninstall\\ZarnCheckUser" /reg:64 "МИР ТАНКОВ" "$user"
add_entry "HKCU\\$uninstall\\ZarnCheckOther" /reg:64 "Другая игра" "$other"
add_entry "HKCU\\$uninstall\\ZarnCheckStale" /reg:64 "World of Tanks" 'C:\Нет такой папки'
wine reg add 'HKCU\Software\Valve\Steam' /v SteamPath /t REG_SZ /d "$(windows_path "$work/steam")" /f >/dev/null

status=0
wine "$program" find-games >"$work/out" 2>"$work/err" </dev/null || status=$?
tr -d '\r' <"$work/out" >"$work/found"
echo "--- zarn-config.exe find-games printed:"
cat "$work/found"
((status == 0)) || fail "the exit status was $status: $(cat "$work/err")"

expect_line() { # folder source
  local line
  line="$(printf '%s\\\t%s\tgame' "$1" "$2")"
  [ "$(grep -cxF -- "$line" "$work/found")" = 1 ] || fail "not listed once: $line"
}
expect_line "$machine64" uninstall
expect_line "$machine32" uninstall
expect_line "$user" uninstall
expect_line "$steam_game" steam
grep -qF -- "$other" "$work/found" && fail "another program's folder was listed"
grep -qF -- 'Нет такой папки' "$work/found" && fail "an entry pointing nowhere was listed"
echo "find-games under Wine: every check holds"
