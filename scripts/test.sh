#!/usr/bin/env bash
# Builds every configuration and runs every suite: native, native under
# ASan+UBSan and under ThreadSanitizer, the i686 DLLs under Wine, and a short
# fuzzing run. Stops at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=${QB_JOBS:-$(nproc)}

run_preset() {
  local preset=$1
  echo "=== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
}

run_preset linux
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_preset linux-asan
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 run_preset linux-tsan
run_preset win32
bash scripts/check-dlls.sh build/win32/bin

if command -v clang++ >/dev/null; then
  echo "=== linux-fuzz"
  cmake --preset linux-fuzz >/dev/null
  cmake --build --preset linux-fuzz -j "$jobs"
  shopt -s nullglob
  for fuzzer in build/linux-fuzz/bin/fuzz_*; do
    [ -x "$fuzzer" ] || continue
    echo "--- $fuzzer"
    "$fuzzer" -max_total_time=20 -rss_limit_mb=2048 -print_final_stats=1 2>&1 | tail -n 5
  done
fi
echo "all suites passed"
