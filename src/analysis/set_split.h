// Whether tile counts split wholly into sets (pungs and chows) with or
// without one pair: the question under every wait and every win of the
// standard form.
#pragma once

#include <array>
#include <bit>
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

// The numbers lo..hi outside which the counts hold no tile. The whole suit
// always serves.
struct NumberSpan {
  int lo = 1;
  int hi = 9;
};

// Whether the counts, with one more tile of number plus (0 = none), split
// into sets only. span covers the counts' tiles.
inline bool splits_into_sets(const SuitCounts& c, SetRule rule, int plus = 0, NumberSpan span = {});

// Whether the counts, with one more tile of number plus (0 = none), split
// into sets and exactly one pair.
inline bool splits_into_sets_and_pair(const SuitCounts& c, SetRule rule, int plus = 0, NumberSpan span = {});

// The same with the pair on one of the numbers of pair_mask (bit p for
// number p), which the caller has already narrowed to numbers that hold two
// tiles (plus included) and whose residue fits.
inline bool splits_into_sets_and_pair_among(const SuitCounts& c, SetRule rule, int plus, NumberSpan span,
                                            int pair_mask);

// Defined here so that the wait search, which asks these for every
// candidate tile, can have them inlined.
namespace detail {

// Lowest number first: a decomposition that starts three chows at one number
// can take three pungs instead, so the chows starting at n are what the
// chows from n - 1 and n - 2 leave of n, modulo 3 (all of it when pungs are
// not allowed), and the split is forced. Two tiles (the pair) come off
// number pair_at. Only lo..hi is walked, which must cover every tile, plus
// and the pair included: below it nothing starts, and past it no chow can
// still be pending.
inline bool take_sets(const SuitCounts& c, SetRule rule, int plus, int pair_at, NumberSpan span) {
  SuitCounts counts = c;  // a plus or pair_at of 0 (none) lands on index 0, never walked
  counts[plus] = static_cast<std::int8_t>(counts[plus] + 1);
  counts[pair_at] = static_cast<std::int8_t>(counts[pair_at] - 2);
  int from_one_below = 0;  // chows started at n - 1, still needing n
  int from_two_below = 0;  // chows started at n - 2, still needing n
  for (int n = span.lo; n <= span.hi; ++n) {
    const int left = counts[n] - from_one_below - from_two_below;
    if (left < 0) return false;
    const int chows = rule.pungs ? static_cast<int>(static_cast<unsigned>(left) % 3u) : left;
    if (chows > 0 && !rule.chows) return false;
    from_two_below = from_one_below;
    from_one_below = chows;
  }
  return from_one_below == 0 && from_two_below == 0;
}

inline NumberSpan span_with(NumberSpan s, int n) {
  if (n == 0) return s;
  return {s.lo < n ? s.lo : n, s.hi > n ? s.hi : n};
}

}  // namespace detail

inline bool splits_into_sets(const SuitCounts& c, SetRule rule, int plus, NumberSpan span) {
  return detail::take_sets(c, rule, plus, 0, detail::span_with(span, plus));
}

inline bool splits_into_sets_and_pair_among(const SuitCounts& c, SetRule rule, int plus, NumberSpan span,
                                            int pair_mask) {
  span = detail::span_with(span, plus);
  for (; pair_mask != 0; pair_mask &= pair_mask - 1) {
    if (detail::take_sets(c, rule, plus, std::countr_zero(static_cast<unsigned>(pair_mask)), span)) return true;
  }
  return false;
}

inline bool splits_into_sets_and_pair(const SuitCounts& c, SetRule rule, int plus, NumberSpan span) {
  // Every set's numbers add up to a multiple of 3, so the pair's number p
  // satisfies 2p = sum (mod 3), that is p = 2 x sum (mod 3).
  int weighted = plus;
  for (int n = 1; n <= 9; ++n) weighted += n * c[n];
  const int pair_residue = (2 * weighted) % 3;
  int pair_mask = 0;
  for (int p = pair_residue == 0 ? 3 : pair_residue; p <= 9; p += 3) {
    if (c[p] + (p == plus) >= 2) pair_mask |= 1 << p;
  }
  return splits_into_sets_and_pair_among(c, rule, plus, span, pair_mask);
}

}  // namespace kokuhyo
