#!/usr/bin/env bash
# scripts/soak.sh N: plays N whole matches with every check on in the Release
# build and again in the sanitizer build, spread over the machine's cores in
# chunks of seeds, and prints the totals of each build: matches, frames,
# violations (a crash or a sanitizer report counts as one) and the slowest
# hand frame. Exits 1 when anything was found.
#   SOAK_SEED    first seed (default 1); chunk k plays seed SOAK_SEED + k
#   SOAK_CHUNK   matches per run of the tool (default 20)
#   SOAK_BUILDS  which builds (default "release sanitize")
#   SOAK_JOBS    parallel runs (default nproc)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ] || ! [[ $1 =~ ^[0-9]+$ ]] || [ "$1" -eq 0 ]; then
  echo "usage: scripts/soak.sh N   (N matches in each build)" >&2
  exit 2
fi
total=$1
first_seed=${SOAK_SEED:-1}
chunk=${SOAK_CHUNK:-20}
builds=${SOAK_BUILDS:-release sanitize}
jobs=${SOAK_JOBS:-$(nproc)}
build_jobs=$(( jobs < 8 ? jobs : 8 ))

build() {
  case $1 in
    release)
      cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null ;;
    sanitize)
      cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKOKUHYO_SANITIZE=ON -DKOKUHYO_BENCH=OFF -DKOKUHYO_GUI=OFF >/dev/null ;;
    *) echo "soak: unknown build $1" >&2; exit 2 ;;
  esac
  cmake --build "build/$1" -j "$build_jobs" --target kokuhyo-tool >/dev/null
}

# The chunks: "seed matches" per line.
chunks() {
  local left=$total seed=$first_seed n
  while [ "$left" -gt 0 ]; do
    n=$(( left < chunk ? left : chunk ))
    echo "$seed $n"
    seed=$(( seed + 1 ))
    left=$(( left - n ))
  done
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
echo "soak: $total matches per build, $jobs runs at a time, $chunk matches per run, seeds from $first_seed"
for b in $builds; do
  build "$b"
  tool="build/$b/kokuhyo-tool"
  mkdir -p "$work/$b"
  started=$(date +%s)
  # Each run writes its output and exit status beside the others.
  chunks | ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    xargs -P "$jobs" -L 1 sh -c '
      "$0" play --seed "$2" --matches "$3" --check --no-draw --timing >"$1/$2.out" 2>"$1/$2.err"
      echo $? >"$1/$2.rc"' "$tool" "$work/$b"
  seconds=$(( $(date +%s) - started ))
  # Totals; a run that exits badly without a violation line crashed.
  summary=$(for rc in "$work/$b"/*.rc; do
      seed=$(basename "$rc" .rc)
      printf 'run %s %s\n' "$seed" "$(cat "$rc")"
      sed "s/^/out $seed /" "$work/$b/$seed.out"
    done | awk -v build="$b" -v seconds="$seconds" '
      function scene(field, seed) { gsub(/[^0-9]/, "", field); return "(scene " field ", seed " seed ")" }
      $1 == "run" { rc[$2] = $3 }
      $1 == "out" && $3 == "match" { matches++ }
      $1 == "out" && $3 == "violation:" { violations++; found[$2] = 1; if (shown++ < 5) { $1 = ""; $2 = ""; first = first "\n  " substr($0, 3) } }
      $1 == "out" && $3 == "digest" { for (i = 4; i < NF; i++) if ($(i + 1) == "frames,") frames += $i }
      $1 == "out" && $3 == "worst" && $4 == "hand" { us = $6 + 0; if (us > wall) { wall = us; wall_at = scene($9, $2) } }
      $1 == "out" && $3 == "thread" { us = $8 + 0; if (us > cpu) { cpu = us; cpu_at = scene($11, $2) } }
      END {
        for (s in rc) if (rc[s] != 0 && !(s in found)) { violations++; crashes = crashes " " s }
        printf "%-8s matches %d, frames %d, violations %d, worst frame %d us wall %s, %d us thread cpu %s, %d s\n",
               build ":", matches, frames, violations, wall, wall_at, cpu, cpu_at, seconds
        if (first != "") printf "  first violations:%s\n", first
        if (crashes != "") printf "  runs that failed without a violation (seeds):%s\n", crashes
        exit violations > 0 ? 1 : 0
      }') || status=1
  echo "$summary"
  if [ "$status" -ne 0 ]; then
    shown=0
    for err in "$work/$b"/*.err; do
      [ -s "$err" ] && [ $shown -lt 3 ] || continue
      shown=$((shown + 1))
      echo "  stderr of seed $(basename "$err" .err):"
      head -20 "$err" | sed 's/^/    /'
    done
  fi
done
exit $status
