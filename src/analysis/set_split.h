// Whether tile counts split wholly into sets (pungs and chows) with or
// without one pair: the question under every wait and every win of the
// standard form.
#pragma once

#include <array>

namespace kokuhyo {

// Counts of the numbers 1..9 of one suit at indices 1..9 (0, 10 and 11 stay
// 0 so that a chow test may look two numbers past 9).
using SuitCounts = std::array<int, 12>;

// Which groups a run of counts may form: a declared chow's tiles only chows,
// a declared pung's or kong's only pungs, concealed tiles both. Honours never
// form chows.
struct SetRule {
  bool pungs = true;
  bool chows = true;
};

// Whether the counts split into sets only.
bool splits_into_sets(const SuitCounts& c, SetRule rule);

// Whether the counts split into sets and exactly one pair.
bool splits_into_sets_and_pair(const SuitCounts& c, SetRule rule);

}  // namespace kokuhyo
