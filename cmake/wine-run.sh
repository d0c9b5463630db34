#!/usr/bin/env bash
# Runs a Windows test binary under Wine with a prefix inside the build tree.
# QB_WINEDEBUG replaces the quiet default (e.g. "-all,warn+heap": Wine then
# checks the heap and fills freed blocks, so a use after free faults).
set -u
exe=$1; shift
dir=$(cd "$(dirname "$exe")/.." && pwd)
export WINEPREFIX="$dir/wineprefix" WINEDEBUG="${QB_WINEDEBUG:--all}" WINEDLLOVERRIDES="mscoree,mshtml="
wine=$(command -v wine || command -v wine-stable || echo /usr/lib/wine/wine)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  ( flock 9; [ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot -i >/dev/null 2>&1; ) 9>"$dir/wineprefix.lock"
fi
exec "$wine" "$exe" "$@"
