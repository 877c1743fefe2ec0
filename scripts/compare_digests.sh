#!/usr/bin/env bash
# Every build plays the same game: plays whole matches headless with the
# table's invariants checked in each given build and fails when a build
# reports a violation or when the play digests of the builds differ on a
# seed.
#
# usage: scripts/compare_digests.sh BUILD_DIR BUILD_DIR...
#   each BUILD_DIR holds a built kokuhyo-tool and its assets.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR BUILD_DIR..." >&2
  exit 2
fi
seeds=(1 11 802 5201 5205)
matches=10
jobs=${KOKUHYO_JOBS:-$(nproc)}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

n=0
for build in "$@"; do
  if [ ! -x "$build/kokuhyo-tool" ]; then
    echo "compare_digests: $build/kokuhyo-tool is not built" >&2
    exit 2
  fi
  for seed in "${seeds[@]}"; do
    printf '%s\0%s\0%s\0' "$build" "$seed" "$work/$n.$seed"
  done
  n=$((n + 1))
done | xargs -0 -n 3 -P "$jobs" sh -c \
  'KOKUHYO_ASSET_DIR="$1/assets" "$1/kokuhyo-tool" play --seed "$2" --matches '"$matches"' --check --no-draw >"$3" 2>&1 || true' sh

# The tool's last digest line: "digest D: N matches, F frames, V violations, ...".
status=0
width=24
for build in "$@"; do [ ${#build} -gt $width ] && width=${#build}; done
printf '%-6s' seed
for build in "$@"; do printf '  %-*s' "$width" "$build"; done
echo
for seed in "${seeds[@]}"; do
  printf '%-6s' "$seed"
  first=""
  n=0
  for build in "$@"; do
    line=$(grep '^digest ' "$work/$n.$seed" | tail -n 1 || true)
    digest=$(echo "$line" | sed -n 's/^digest \([0-9a-f]*\):.*/\1/p')
    [ -n "$digest" ] || digest=none
    note=""
    if ! echo "$line" | grep -q ' 0 violations'; then
      note=" (violation)"
      status=1
      { printf '%s: ' "$build"; grep -m 1 'violation:' "$work/$n.$seed" || echo "no clean digest line"; } \
        >"$work/violation.$n.$seed"
    fi
    [ -z "$first" ] && first=$digest
    if [ "$digest" != "$first" ]; then
      note="$note (differs)"
      status=1
    fi
    printf '  %-*s' "$width" "$digest$note"
    n=$((n + 1))
  done
  echo
done
for f in "$work"/violation.*; do
  [ -s "$f" ] && sed 's/^/  /' "$f"
done
if [ $status -ne 0 ]; then
  echo "compare_digests: the builds do not play the same clean game ($matches matches a seed, --check)"
fi
exit $status
