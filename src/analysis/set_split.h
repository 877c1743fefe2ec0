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
bool splits_into_sets(const SuitCounts& c, SetRule rule, int plus = 0);

// Whether the counts, with one more tile of number plus (0 = none), split
// into sets and exactly one pair.
bool splits_into_sets_and_pair(const SuitCounts& c, SetRule rule, int plus = 0);

}  // namespace kokuhyo
