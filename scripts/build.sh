#!/usr/bin/env bash
# Builds the deliverables: the i686 Windows DLLs (build/win32/bin) and the
# native shared objects (build/linux/bin), installing missing tools first;
# then runs the example host against both builds (the i686 one under Wine).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build
jobs=${QB_JOBS:-$(nproc)}
for preset in win32 linux; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done
ls -l build/win32/bin/dealbridge.dll build/win32/bin/plotforge.dll build/win32/bin/velgate.dll

echo "=== terminal_host, native"
build/linux/bin/terminal_host --out build/linux/terminal_host_out
echo "=== terminal_host, i686 under Wine"
cmake/wine-run.sh build/win32/bin/terminal_host.exe --out build/win32/terminal_host_out
