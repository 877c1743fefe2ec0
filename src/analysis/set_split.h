// Whether tile counts split wholly into sets (pungs and chows) with or
// without one pair: the question under every wait and every win of the
// standard form.
#pragma once

#include <array>
#include <cstdint>

namespace kokuhyo {

// Counts of the numbers 1..9 of one suit at indices 1..9 (index 0 unused).
using SuitCounts = std::array<std::int8_t, 10>;

// Which groups a run of counts may form: a declared chow's tiles only chows,
// a declared pung's or kong's only pungs, concealed tiles both. Honours never
// form chows.
struct SetRule {
  bool pungs = true;
  bool chows = true;
};

// Whether the counts, with one more tile of number plus (0 = none), split
// into sets only.
inline bool splits_into_sets(const SuitCounts& c, SetRule rule, int plus = 0);

// Whether the counts, with one more tile of number plus (0 = none), split
// into sets and exactly one pair.
inline bool splits_into_sets_and_pair(const SuitCounts& c, SetRule rule, int plus = 0);

// Defined here so that the wait search, which asks these for every
// candidate tile, can have them inlined.
namespace detail {

// Lowest number first: a decomposition that starts three chows at one number
// can take three pungs instead, so the chows starting at n are what the
// chows from n - 1 and n - 2 leave of n, modulo 3 (all of it when pungs are
// not allowed), and the split is forced. `minus` takes two tiles (the pair)
// off number pair_at.
inline bool take_sets(const SuitCounts& c, SetRule rule, int plus, int pair_at) {
  int from_one_below = 0;  // chows started at n - 1, still needing n
  int from_two_below = 0;  // chows started at n - 2, still needing n
  for (int n = 1; n <= 9; ++n) {
    const int left = c[n] + (n == plus) - 2 * (n == pair_at) - from_one_below - from_two_below;
    if (left < 0) return false;
    const int chows = rule.pungs ? left % 3 : left;
    if (chows > 0 && (!rule.chows || n > 7)) return false;
    from_two_below = from_one_below;
    from_one_below = chows;
  }
  return true;
}

}  // namespace detail

inline bool splits_into_sets(const SuitCounts& c, SetRule rule, int plus) {
  return detail::take_sets(c, rule, plus, 0);
}

inline bool splits_into_sets_and_pair(const SuitCounts& c, SetRule rule, int plus) {
  // Every set's numbers add up to a multiple of 3, so the pair's number p
  // satisfies 2p = sum (mod 3), that is p = 2 x sum (mod 3).
  int weighted = plus;
  for (int n = 1; n <= 9; ++n) weighted += n * c[n];
  const int pair_residue = (2 * weighted) % 3;
  for (int p = pair_residue == 0 ? 3 : pair_residue; p <= 9; p += 3) {
    if (c[p] + (p == plus) >= 2 && detail::take_sets(c, rule, plus, p)) return true;
  }
  return false;
}

}  // namespace kokuhyo
