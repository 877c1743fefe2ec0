// The split of a winning hand into four sets and a pair, searched in one of
// six fixed orders of the group tests.
#pragma once

#include <array>

#include "core/analysis_state.h"

namespace kokuhyo {

enum GroupTest : int { kTestPung = 0, kTestChow = 1, kTestPair = 2 };

// The order of the three group tests at each level, by search order 0..5.
inline constexpr std::array<std::array<GroupTest, 3>, 6> kSearchOrders = {{
    {kTestPung, kTestPair, kTestChow},
    {kTestPung, kTestChow, kTestPair},
    {kTestChow, kTestPung, kTestPair},
    {kTestChow, kTestPair, kTestPung},
    {kTestPair, kTestPung, kTestChow},
    {kTestPair, kTestChow, kTestPung},
}};
inline constexpr int kSearchOrderCount = 6;

// The first split, in depth-first order of the tests of order, of the 14
// ascending slot values (meld marks kept) into four sets and a pair, each
// set taken at the lowest tile left. groups gets the ScoringGroupCode of
// each level; on false there is no split and groups is all 0.
bool split_into_groups(const HandSlots& sorted_values, int order,
                       std::array<int, kScoringGroups>& groups);

}  // namespace kokuhyo
