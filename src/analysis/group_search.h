// The split of a winning hand into four sets and a pair, searched in one of
// six fixed orders of the group tests.
#pragma once

#include <array>
#include <cstdint>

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

// One complete split: the test that took each level's group, and the groups.
struct GroupSplit {
  std::array<std::int8_t, kScoringGroups> tests;  // GroupTest by level
  std::array<int, kScoringGroups> groups;         // ScoringGroupCode by level
};
inline constexpr int kMaxSplits = 32;

// The 14 ascending slot values (meld marks kept) of one winning hand, ready
// to be split in any order.
class GroupSearch {
 public:
  explicit GroupSearch(const HandSlots& sorted_values);

  // The first split, in depth-first order of the tests of order, into four
  // sets and a pair, each group taken at the lowest tile left. groups gets
  // the ScoringGroupCode of each level; on false there is no split and
  // groups is all 0.
  bool split(int order, std::array<int, kScoringGroups>& groups) const;

  // Every split (up to kMaxSplits), in depth-first order of the tests pung,
  // chow, pair. Returns how many; -1 when there are more.
  int all_splits(std::array<GroupSplit, kMaxSplits>& out) const;

 private:
  struct Copies {
    std::array<std::int8_t, kHandSlots + 2> left{};
  };
  bool search_level(Copies& c, int lowest, int level, const std::array<GroupTest, 3>& tests,
                    std::array<int, kScoringGroups>& groups) const;
  int take_pung_group(Copies& c, int i) const;
  int take_chow_group(Copies& c, int i) const;
  int take_pair_group(Copies& c, int i) const;
  // Inlined into the searches, which call it for every test at every level.
  [[gnu::always_inline]] int take_scoring_group(Copies& c, int i, GroupTest test) const;
  void put_back(Copies& c, int i, GroupTest test) const;

  // The distinct values, ascending, and two entries of -1 past the last, so
  // that a chow's test can look two values on without a bounds check.
  std::array<int, kHandSlots + 2> value_{};
  Copies copies_;
  int distinct_ = 0;
};

// The split that order finds first among splits: depth-first search visits
// the splits in the order of their tests, level by level, ranked as order
// tries them. count > 0.
const GroupSplit& first_split_of_order(const std::array<GroupSplit, kMaxSplits>& splits, int count,
                                       int order);

}  // namespace kokuhyo
