#!/usr/bin/env bash
# scripts/fuzz.sh SECONDS: builds the libFuzzer targets with clang (build/fuzz,
# with AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for
# SECONDS from its seed corpus in fuzz/corpus, all at once. Exits 1 when a
# target crashed (its input is kept under build/fuzz/artifacts); without
# clang or its libFuzzer runtime it says so and exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ] || ! [[ $1 =~ ^[0-9]+$ ]] || [ "$1" -eq 0 ]; then
  echo "usage: scripts/fuzz.sh SECONDS   (per target)" >&2
  exit 2
fi
seconds=$1
targets=(option_dat rule_yaku_dat save_dat win_xy_dat score_line waits_line distance_line)

clang=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$clang" ] || ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, long) { return 0; }' |
    "$clang" -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  echo "== Fuzz targets skipped: no clang with libFuzzer (scripts/setup.sh installs clang and libclang-rt-14-dev)"
  exit 0
fi

jobs=$(nproc)
jobs=$(( jobs < 8 ? jobs : 8 ))
CXX="$clang" cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOKUHYO_SANITIZE=ON \
  -DKOKUHYO_FUZZ=ON -DKOKUHYO_GUI=OFF -DKOKUHYO_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$jobs" >/dev/null

echo "== Fuzz targets, $seconds s each"
work=build/fuzz/work
rm -rf "$work"
mkdir -p "$work" build/fuzz/artifacts
pids=()
for t in "${targets[@]}"; do
  # New inputs go to the work folder; the corpus in the repo stays as it is.
  mkdir -p "$work/$t"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build/fuzz/fuzz_$t" "$work/$t" "fuzz/corpus/$t" -max_total_time="$seconds" -timeout=60 \
    -rss_limit_mb=4096 -max_len=8192 -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$t-" \
    >"$work/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz_$t: ok, $runs runs"
  else
    status=1
    echo "fuzz_$t: FAILED (log $work/$t.log)"
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$work/$t.log" | head -8 | sed 's/^/  /'
  fi
done
exit $status
