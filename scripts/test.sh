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
    name=$(basename "$fuzzer")
    echo "--- $name"
    log=$(mktemp)
    if ! "$fuzzer" -max_total_time=10 -rss_limit_mb=2048 -print_final_stats=1 >"$log" 2>&1; then
      tail -n 40 "$log"
      exit 1
    fi
    tail -n 5 "$log"
    # The harness's own objects cannot cover more edges than they have
    # counters: a final figure above that shows the library cores it drives
    # are instrumented too.
    own=$(find build/linux-fuzz/fuzz -type d -name "$name.dir" -exec sh -c 'size -A "$1"/*.o' _ {} \; |
      awk '$1 == "__sancov_cntrs" { s += $2 } END { print s + 0 }')
    cov=$(grep -o 'DONE *cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$' || true)
    rm -f "$log"
    echo "$name: coverage ${cov:-0}, counters in the harness alone $own"
    if [ "${cov:-0}" -le "$own" ]; then
      echo "$name: coverage does not reach beyond its harness"
      exit 1
    fi
  done
fi
echo "all suites passed"
