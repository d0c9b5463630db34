#!/usr/bin/env bash
# Checks the i686 deliverables: PE32 DLLs that stand alone (no MinGW runtime
# DLL imported) and export plain, undecorated names (velgate's exported
# client class is the one C++ interface and keeps its member names).
set -euo pipefail
dir=${1:-build/win32/bin}
objdump=i686-w64-mingw32-objdump
status=0
for lib in dealbridge plotforge velgate; do
  dll="$dir/$lib.dll"
  file "$dll" | grep -q 'PE32 executable (DLL).*Intel 80386' || { echo "$dll: not an i686 DLL"; status=1; continue; }
  imports=$($objdump -p "$dll" | sed -n 's/^\tDLL Name: //p')
  if echo "$imports" | grep -Eiq 'libstdc|libgcc|winpthread'; then
    echo "$dll imports a MinGW runtime DLL:"; echo "$imports"; status=1
  fi
  exports=$($objdump -p "$dll" | awk '/\[Ordinal\/Name Pointer\] Table/{t=1;next} t&&/^\t\[/{print $2} t&&/^$/{t=0}')
  bad=$(echo "$exports" | grep -E '[@?]|^_Z' | grep -Ev '^_ZN5QBLib' || true)
  if [ -n "$bad" ]; then echo "$dll exports decorated names:"; echo "$bad"; status=1; fi
  echo "$lib.dll: $(echo "$exports" | grep -c . || true) exports"
done
exit $status
