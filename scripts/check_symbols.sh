#!/usr/bin/env bash
# Fails when one program of a build links two different definitions of one
# symbol with external linkage. The linker does not always say so: a symbol
# defined strongly in one object and weakly in another (an inline function
# emitted out of line, a template instantiation) resolves silently to the
# strong one, and of two weak definitions it keeps whichever it met first,
# so a call may land in a function of the same name and signature from
# another file.
#
# usage: scripts/check_symbols.sh BUILD_DIR [PROGRAM...]
#   BUILD_DIR  a Ninja build with debug information, best unoptimised (-O0),
#              where every inline function that is called is emitted out of
#              line; PROGRAM the executables to check (default: every
#              executable of the build that has been linked).
#
# For each program, over the objects it is linked from (its own and those of
# the static libraries it links, as Ninja lists them), a symbol is in
# conflict when it is defined strongly in two objects, strongly in one and
# weakly in another, or weakly at two different source lines (two inline
# definitions of one name). Weak definitions from the same line are one
# inline definition seen in several objects and are fine. Programs are
# checked one by one: two programs may each have their own main.
set -euo pipefail

if [ $# -lt 1 ] || [ ! -f "$1/build.ninja" ]; then
  echo "usage: $0 BUILD_DIR [PROGRAM...] (a Ninja build directory)" >&2
  exit 2
fi
build=$1
shift

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  while IFS= read -r p; do
    [ -f "$build/$p" ] && programs+=("$p")
  done < <(ninja -C "$build" -t targets all | sed -n 's/^\([^/: ]*\): CXX_EXECUTABLE_LINKER__.*/\1/p' | sort -u)
fi
if [ ${#programs[@]} -eq 0 ]; then
  echo "check_symbols: no linked program in $build" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What each program is linked from, relative to the build directory: its own
# objects (the link's explicit inputs) and the project's static libraries
# among its implicit ones, read from Ninja.
for p in "${programs[@]}"; do
  if [ ! -f "$build/$p" ]; then
    echo "check_symbols: $build/$p is not built" >&2
    exit 2
  fi
  ninja -C "$build" -t query "$p" | awk '
    /^  input:/ { on = 1; next }
    /^  [a-z]/ { on = 0 }
    on && $1 !~ /^\|/ && $1 ~ /\.o$/ { print $1 }
    on && $1 == "|" && $2 ~ /^[^\/].*\.a$/ { print $2 }' | sort -u >"$work/inputs.$p"
done

# The source lines come from the debug information, which must be there;
# nm reads the file names of DWARF 5 line tables wrongly (a header's inline
# function shows up at the same line of the including .cpp), so that two
# weak definitions of one inline function would look like two.
first=$(head -n 1 "$work/inputs.${programs[0]}")
dwarf=$(readelf --debug-dump=info "$build/$first" 2>/dev/null | sed -n 's/^ *Version: *\([0-9]*\)$/\1/p' | head -n 1)
if [ -z "$dwarf" ] || [ "$dwarf" -ge 5 ]; then
  echo "check_symbols: $build needs DWARF 4 debug information (configure it with -g -gdwarf-4)" >&2
  exit 2
fi

# One nm pass over every input: "input<TAB>object<TAB>kind<TAB>symbol<TAB>
# file:line" for the defined symbols with external linkage (strong: T D B R G
# S C i; weak: W V u). An archive's object reads "lib.a:member.o".
sort -u "$work"/inputs.* >"$work/all_inputs"
(cd "$build" && xargs -r nm -A -l --defined-only <"$work/all_inputs") |
  awk '{
    split($0, f, "\t"); loc = (2 in f) ? f[2] : "?"
    n = split(f[1], w, " "); if (n < 3) next
    type = w[n - 1]; sym = w[n]
    obj = w[1]; sub(/:[0-9a-f]*$/, "", obj)
    input = obj; sub(/\.a:.*/, ".a", input)
    if (type ~ /^[TDBRGSCi]$/) kind = "strong"; else if (type ~ /^[WVu]$/) kind = "weak"; else next
    print input "\t" obj "\t" kind "\t" sym "\t" loc
  }' >"$work/definitions"

status=0
for p in "${programs[@]}"; do
  awk -F'\t' -v program="$p" '
    NR == FNR { linked[$1] = 1; next }
    !($1 in linked) { next }
    {
      obj = $2; kind = $3; sym = $4; loc = $5
      # One entry per strong object, one per weak source line.
      if (kind == "strong") { strong[sym] += 1; seen[sym, "strong " loc, obj] = obj }
      else if (loc != "?") {
        if (!((sym, "weak " loc, "") in seen)) weak_lines[sym] += 1
        seen[sym, "weak " loc, ""] = obj
      } else weak_unknown[sym] += 1
    }
    END {
      for (key in seen) {
        split(key, k, SUBSEP); sym = k[1]
        s = strong[sym] + 0; w = weak_lines[sym] + weak_unknown[sym]
        if (s >= 2 || (s >= 1 && w >= 1) || weak_lines[sym] >= 2)
          print program "\t" sym "\t" k[2] "\t" seen[key]
      }
    }' "$work/inputs.$p" "$work/definitions" | sort >>"$work/conflicts"
done

if [ -s "$work/conflicts" ]; then
  status=1
  echo "check_symbols: symbols defined more than once in one program:"
  # program, demangled symbol, then each definition with one object holding it.
  paste "$work/conflicts" <(cut -f2 "$work/conflicts" | c++filt) |
    awk -F'\t' '{
      head = $1 ": " $5
      if (head != last) { print head; last = head }
      print "    " $3 "  (" $4 ")"
    }'
else
  echo "check_symbols: one definition of every symbol in ${programs[*]}"
fi
exit $status
