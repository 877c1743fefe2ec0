#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test headless:
# once in a Release build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then checks in a Debug build that no symbol is
# defined twice and that all three builds play the same matches; then runs
# the fuzz targets for a few seconds each.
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

# An unoptimised build emits every inline function it calls out of line, so
# two functions of one name and signature meet at the link: the symbol check
# runs there (DWARF 4, whose file names nm reads right), with the table tests
# that depend on the link. Then Release, the sanitizer build and Debug must
# play the same clean matches.
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-gdwarf-4 \
  -DKOKUHYO_BENCH=OFF -DKOKUHYO_GUI=ON >/dev/null
cmake --build build/debug -j "$jobs" --target kokuhyo kokuhyo-tool table_tests
echo "== Symbols defined once (Debug build)"
scripts/check_symbols.sh build/debug kokuhyo kokuhyo-tool table_tests || status=1
echo "== Debug table tests"
KOKUHYO_ASSET_DIR=build/debug/assets build/debug/table_tests --gtest_brief=1 || status=1
echo "== Same play in every build"
scripts/compare_digests.sh build/release build/sanitize build/debug || status=1

# The fuzz targets, a few seconds each; skipped without clang and libFuzzer.
scripts/fuzz.sh 3 || status=1

exit $status
