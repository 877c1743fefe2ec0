#!/usr/bin/env bash
# Runs scripts/check_symbols.sh over the fixture's programs: the one with shared inline and template definitions
# passes, and each program linking two definitions of one function fails
# naming it.
# usage: check_symbols_test.sh CHECK_SCRIPT FIXTURE_SOURCE BUILD_DIR
set -uo pipefail
check=$1
source_dir=$2
build=$3

cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-gdwarf-4 >/dev/null &&
  cmake --build "$build" >/dev/null || { echo "fixture build failed"; exit 1; }

failures=0
expect() {  # program, expected status, text the output must hold
  local out rc
  out=$("$check" "$build" "$1" 2>&1)
  rc=$?
  if [ "$rc" -ne "$2" ] || ! grep -qF -- "$3" <<<"$out"; then
    echo "FAIL $1: status $rc, wanted $2 and \"$3\" in:"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}
expect one_definition 0 "one definition of every symbol in one_definition"
expect strong_and_weak 1 "strong_and_weak: take(int&)"
expect two_inline 1 "two_inline: twice(int)"
exit $((failures > 0))
