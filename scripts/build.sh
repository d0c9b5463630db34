#!/usr/bin/env bash
# Builds the deliverables: the i686 Windows DLLs (build/win32/bin) and the
# native shared objects (build/linux/bin). Installs missing tools first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh build
jobs=${QB_JOBS:-$(nproc)}
for preset in win32 linux; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done
ls -l build/win32/bin/dealbridge.dll build/win32/bin/plotforge.dll build/win32/bin/velgate.dll
