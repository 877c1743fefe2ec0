#!/usr/bin/env bash
# PNGs of the table in the states worth looking at, each from a seeded match
# that the automatic player of `kokuhyo-tool play` plays through the input
# handlers until the table reaches the state: the deal (its backs, then the
# hands dealt), the first turn, the middle of a hand with melds on three
# sides, a win display with a long pattern list, a hand result, an
# exhaustive draw, the wall panel (key X), the open COM hands (key Z), the
# call window and the target strip with the tiles of the target under the
# pointer; with TABLE_SHOTS_ALL_SIDES set also melds on all four sides.
#
# The support options are on (discard advice of the first character, the
# target strip, the score plate with flowers, grey discards from the draw,
# the knitted-straight label). For each state the seeds are tried in turn
# until one reaches it; the seed used is printed.
#
# usage: scripts/table_shots.sh [OUT_DIR]   (after a build into build/)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/kokuhyo-shots}
tool=${KOKUHYO_TOOL:-build/kokuhyo-tool}
export KOKUHYO_ASSET_DIR=${KOKUHYO_ASSET_DIR:-$PWD/build/assets}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# option.dat: the 19 options in file order, little-endian int32.
options=(0 0 0 1 0 2 1 1 1 1 1 1 0 0 2 0 1 2 1)
python3 -c 'import struct, sys; sys.stdout.buffer.write(struct.pack("<19i", *map(int, sys.argv[1:])))' \
  "${options[@]}" >"$work/option.dat"

# shot NAME UNTIL [AFTER-SCRIPT-TEXT] [MAX-FRAMES] [SEEDS]: the state holds
# after a frame whose step may have entered it; one more frame draws it as
# its own scene does.
shot() {
  local name=$1 until=$2 after=${3:-} frames=${4:-200000} seeds=${5:-$(seq 1 12)} seed
  printf '%s\nframes 1\n' "$after" >"$work/after.txt"
  for seed in $seeds; do
    rm -rf "$work/data"
    mkdir -p "$work/data"
    cp "$work/option.dat" "$work/data/"
    if "$tool" shot --seed "$seed" --data "$work/data" --play --until "$until" --max-frames "$frames" \
      --after "$work/after.txt" --out "$out/$name.png" 2>/dev/null; then
      echo "$name: seed $seed ($until)"
      return 0
    fi
  done
  echo "$name: no seed reached $until" >&2
  return 1
}

status=0
# Twenty frames into the deal: six groups of four dealt, every tile a back.
shot dealing "scene=40,tick=40" "frames 20" || status=1
shot deal "scene=50" || status=1
shot first-turn "scene=210" || status=1
shot mid-hand "meldseats=3,river=8" || status=1
shot win-display "scene=710,tick=50,patterns=8" "" 600000 || status=1
shot hand-result "scene=700" || status=1
shot exhaustive-draw "scene=600,tick=30" "" 600000 || status=1
shot wall-panel "river=8" "key X" || status=1
shot open-hands "river=8" "key Z" || status=1
shot call-window "scene=560" $'move 400 450\nright' || status=1
shot target-strip-hover "scene=210,hover=1,popup=0" "move 140 625" 100000 "1 2 3" || status=1
# Melds on all four sides at once are rare: one seed known to reach them
# (about a minute of play).
if [ -n "${TABLE_SHOTS_ALL_SIDES:-}" ]; then
  shot melds-on-every-side "melds=1" "" 1500000 61 || status=1
fi
exit $status
