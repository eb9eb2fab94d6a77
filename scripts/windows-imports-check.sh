#!/usr/bin/env bash
# Checks that each Windows program imports only DLLs that Windows itself provides, so that the
# .exe runs alone: no Qt, libstdc++, libgcc or winpthread DLL may be needed beside it.
#   windows-imports-check.sh PROGRAM.exe...
set -euo pipefail
objdump=$(command -v x86_64-w64-mingw32-objdump || command -v objdump)
# The DLLs of Windows 10 and 11 that the programs may use.
system_dlls=" advapi32.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll d3d11.dll d3d12.dll \
d3d9.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll netapi32.dll ole32.dll \
oleaut32.dll setupapi.dll shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll \
version.dll winmm.dll ws2_32.dll wtsapi32.dll authz.dll mpr.dll ntdll.dll "
status=0
for program in "$@"; do
  imports=$("$objdump" -p "$program" | awk '/DLL Name:/ {print tolower($3)}' | sort -u)
  [ -n "$imports" ] || { echo "$program: no import table found"; status=1; continue; }
  for dll in $imports; do
    case $dll in
      api-ms-win-*) continue ;; # forwarders of Windows itself
    esac
    if [[ $system_dlls != *" $dll "* ]]; then
      echo "$program imports $dll, which Windows does not provide"
      status=1
    fi
  done
  echo "$(basename "$program"): $(echo $imports | tr ' ' ',')"
done
exit $status
