#!/usr/bin/env bash
# Checks the players' download: at most 25 MB, and the two programs, the read-me, the licence and
# the third-party notices in one folder named after the package.
#   windows-package-check.sh build/windows/zarn-settings-<version>-windows-x64.zip
set -euo pipefail
zip=$1
limit=$((25 * 1024 * 1024))
size=$(stat -c %s "$zip")
((size <= limit)) || { echo "$zip is $size bytes, more than 25 MB"; exit 1; }
folder=$(basename "$zip" .zip)
listing=$(unzip -Z1 "$zip" | sort)
expected=$(for f in LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt zarn-config.exe zarn-settings.exe; do echo "$folder/$f"; done | sort)
[[ $listing == "$expected" ]] || { printf 'unexpected content:\n%s\n' "$listing"; exit 1; }
readme=$(unzip -p "$zip" "$folder/README.txt")
[[ $readme == *zarn-settings.exe* ]] || { echo "the read-me does not name the program"; exit 1; }
notices=$(unzip -p "$zip" "$folder/THIRD-PARTY-NOTICES.txt")
[[ $notices == *"GNU LESSER GENERAL PUBLIC LICENSE"* ]] || { echo "the notices lack the LGPL"; exit 1; }
echo "$(basename "$zip"): $size bytes, $(echo "$listing" | wc -l) files"
