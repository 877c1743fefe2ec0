// Every split of a winning hand's 14 values, as the split search lists
// them, against a plain recursive search: the same splits in the same
// order (depth first, pung, chow, pair at the lowest value left). (The -1
// for more than 32 is out of reach: 14 tiles of at most four copies split
// ten ways at most.)
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "analysis/group_search.h"
#include "core/types.h"

namespace kokuhyo {
namespace {

using Values = std::map<int, int>;  // slot value -> copies left

// The ScoringGroupCode of the group of `test` starting at value v, or -1.
int take(Values& left, int v, GroupTest test) {
  const int mark = v / 100;
  const int tile = v % 100;
  switch (test) {
    case kTestPung: {
      if (left[v] < 3 || mark == kMeldChow) return -1;
      left[v] -= 3;
      constexpr int kKind[] = {kGroupConcealedPung, 0, kGroupMeldedPung, kGroupConcealedKong, kGroupMeldedKong};
      return kKind[mark] * 100 + tile;
    }
    case kTestChow:
      if (tile >= 30 || mark > kMeldChow || left[v + 1] == 0 || left[v + 2] == 0) return -1;
      --left[v], --left[v + 1], --left[v + 2];
      return (mark == 0 ? kGroupConcealedChow : kGroupMeldedChow) * 100 + tile;
    case kTestPair:
      if (left[v] < 2) return -1;
      left[v] -= 2;
      return tile;
  }
  return -1;
}

void put_back(Values& left, int v, GroupTest test) {
  if (test == kTestPung) left[v] += 3;
  if (test == kTestChow) ++left[v], ++left[v + 1], ++left[v + 2];
  if (test == kTestPair) left[v] += 2;
}

void reference_splits(Values& left, int level, GroupSplit& path, std::vector<GroupSplit>& out) {
  auto lowest = std::find_if(left.begin(), left.end(), [](const auto& e) { return e.second > 0; });
  if (level == kScoringGroups) {
    if (lowest == left.end()) out.push_back(path);
    return;
  }
  if (lowest == left.end()) return;
  const int v = lowest->first;
  for (GroupTest test : {kTestPung, kTestChow, kTestPair}) {
    const int code = take(left, v, test);
    if (code < 0) continue;
    path.tests[level] = static_cast<std::int8_t>(test);
    path.groups[level] = code;
    reference_splits(left, level + 1, path, out);
    put_back(left, v, test);
  }
}

// 14 values of few kinds, so that they split in many ways or none; now and
// then a declared chow or pung among them.
HandSlots crowded_values(std::mt19937& rng) {
  for (;;) {
    std::vector<int> v;
    std::map<int, int> copies;
    const int base = 10 * static_cast<int>(rng() % 4);
    const int kinds = 4 + static_cast<int>(rng() % 4);  // at least 16 tiles to draw from
    if (rng() % 4 == 0) {
      const bool chow = base < 30 && rng() % 2 == 0;
      const int t = base + 1 + static_cast<int>(rng() % 7);
      for (int k = 0; k < 3; ++k) v.push_back((chow ? kMeldChow : kMeldPung) * 100 + t + (chow ? k : 0));
    }
    while (v.size() < kHandSlots) {
      const int t = base + 1 + static_cast<int>(rng() % kinds);
      if (copies[t] == 4) continue;
      ++copies[t];
      v.push_back(t);
    }
    if (v.size() != kHandSlots) continue;
    std::sort(v.begin(), v.end());
    HandSlots h{};
    std::copy(v.begin(), v.end(), h.begin());
    return h;
  }
}

TEST(GroupSearch, ListsTheSplitsOfAPlainSearchInItsOrder) {
  std::mt19937 rng(5);
  int with_several = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    const HandSlots h = crowded_values(rng);
    Values left;
    for (int v : h) ++left[v];
    GroupSplit path{};
    std::vector<GroupSplit> expected;
    reference_splits(left, 0, path, expected);

    std::array<GroupSplit, kMaxSplits> splits{};
    const int count = GroupSearch(h).all_splits(splits);
    std::string hand;
    for (int v : h) hand += std::to_string(v) + " ";
    ASSERT_EQ(count, static_cast<int>(expected.size())) << hand;
    for (int s = 0; s < count; ++s) {
      ASSERT_EQ(splits[s].tests, expected[s].tests) << hand << "split " << s;
      ASSERT_EQ(splits[s].groups, expected[s].groups) << hand << "split " << s;
    }
    with_several += count > 1;
  }
  EXPECT_GT(with_several, 500);
}

}  // namespace
}  // namespace kokuhyo
