#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test headless:
# once in a Release build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz targets for a few seconds each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$jobs"
echo "== Release tests"
ctest --test-dir build/release --output-on-failure -j "$jobs" || status=1

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKOKUHYO_SANITIZE=ON -DKOKUHYO_BENCH=OFF -DKOKUHYO_GUI=OFF >/dev/null
cmake --build build/sanitize -j "$jobs"
echo "== Sanitizer tests"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs" || status=1

# The fuzz targets, a few seconds each; skipped without clang and libFuzzer.
scripts/fuzz.sh 3 || status=1

exit $status
