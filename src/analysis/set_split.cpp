#include "analysis/set_split.h"

namespace kokuhyo {

namespace {

// Lowest number first: a decomposition that starts three chows at one number
// can take three pungs instead, so the chows starting at n are the count of n
// modulo 3 (all of it when pungs are not allowed) and the split is forced.
bool take_sets(SuitCounts c, SetRule rule) {
  for (int n = 1; n <= 9; ++n) {
    const int chows = rule.pungs ? c[n] % 3 : c[n];
    if (chows == 0) continue;
    if (!rule.chows || c[n + 1] < chows || c[n + 2] < chows) return false;
    c[n + 1] -= chows;
    c[n + 2] -= chows;
  }
  return true;
}

}  // namespace

bool splits_into_sets(const SuitCounts& c, SetRule rule) { return take_sets(c, rule); }

bool splits_into_sets_and_pair(const SuitCounts& c, SetRule rule) {
  // Every set's numbers add up to a multiple of 3, so the pair's number p
  // satisfies 2p = sum (mod 3), that is p = 2 x sum (mod 3).
  int weighted = 0;
  for (int n = 1; n <= 9; ++n) weighted += n * c[n];
  const int pair_residue = (2 * weighted) % 3;
  for (int p = 1; p <= 9; ++p) {
    if (c[p] < 2 || p % 3 != pair_residue) continue;
    SuitCounts rest = c;
    rest[p] -= 2;
    if (take_sets(rest, rule)) return true;
  }
  return false;
}

}  // namespace kokuhyo
