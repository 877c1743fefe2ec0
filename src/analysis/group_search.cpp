#include "analysis/group_search.h"

#include "analysis/tile_lookup.h"
#include "core/types.h"

namespace kokuhyo {

GroupSearch::GroupSearch(const HandSlots& sorted_values) {
  value_.fill(-1);
  for (int v : sorted_values) {
    if (distinct_ > 0 && value_[distinct_ - 1] == v) {
      ++copies_.left[distinct_ - 1];
    } else {
      value_[distinct_] = v;
      copies_.left[distinct_] = 1;
      ++distinct_;
    }
  }
}

// Each taker removes one group whose lowest tile is value i and gives its
// code, or changes nothing and gives -1; put_back undoes a taker. Marks and
// tiles come by table (values are slot values, below kSlotValues).
int GroupSearch::take_pung_group(Copies& c, int i) const {
  const SlotFacts& f = kSlotFacts[value_[i]];
  if (c.left[i] < 3 || f.mark == kMeldChow) return -1;
  c.left[i] -= 3;
  constexpr std::array<int, 5> kind_by_mark = {kGroupConcealedPung, 0, kGroupMeldedPung,
                                               kGroupConcealedKong, kGroupMeldedKong};
  return kind_by_mark[f.mark] * 100 + f.code;
}

// The values are distinct and ascending, so a chow's value + 1 can only be
// the next one and value + 2 the one after that.
int GroupSearch::take_chow_group(Copies& c, int i) const {
  const SlotFacts& f = kSlotFacts[value_[i]];
  if (f.code >= 30 || f.mark > kMeldChow) return -1;
  if (value_[i + 1] != value_[i] + 1 || value_[i + 2] != value_[i] + 2) return -1;
  if (c.left[i + 1] == 0 || c.left[i + 2] == 0) return -1;
  --c.left[i];
  --c.left[i + 1];
  --c.left[i + 2];
  return (f.mark == 0 ? kGroupConcealedChow : kGroupMeldedChow) * 100 + f.code;
}

int GroupSearch::take_pair_group(Copies& c, int i) const {
  if (c.left[i] < 2) return -1;
  c.left[i] -= 2;
  return kSlotFacts[value_[i]].code;
}

inline int GroupSearch::take_scoring_group(Copies& c, int i, GroupTest test) const {
  switch (test) {
    case kTestPung: return take_pung_group(c, i);
    case kTestChow: return take_chow_group(c, i);
    case kTestPair: return take_pair_group(c, i);
  }
  return -1;
}

void GroupSearch::put_back(Copies& c, int i, GroupTest test) const {
  switch (test) {
    case kTestPung: c.left[i] += 3; break;
    case kTestChow:
      ++c.left[i];
      ++c.left[i + 1];
      ++c.left[i + 2];
      break;
    case kTestPair: c.left[i] += 2; break;
  }
}

bool GroupSearch::search_level(Copies& c, int lowest, int level, const std::array<GroupTest, 3>& tests,
                               std::array<int, kScoringGroups>& groups) const {
  while (lowest < distinct_ && c.left[lowest] == 0) ++lowest;
  // Nothing counts the pairs: five groups of two or three tiles use up 14 slots only as four sets
  // and one pair.
  if (level == kScoringGroups) return lowest == distinct_;
  if (lowest == distinct_) return false;
  for (GroupTest test : tests) {
    const int code = take_scoring_group(c, lowest, test);
    if (code < 0) continue;
    groups[level] = code;
    if (search_level(c, lowest, level + 1, tests, groups)) return true;
    // Restores the counts for the next test, so a failed level hands c back as it got it.
    put_back(c, lowest, test);
  }
  return false;
}

// Depth first without recursion: test[level] is the test whose group the
// level holds (-1 before the first), and each pass over a level puts that
// group back and takes the next test's. The splits come out in the order of
// the tests pung, chow, pair at each level.
int GroupSearch::all_splits(std::array<GroupSplit, kMaxSplits>& out) const {
  if (distinct_ == 0) return 0;
  Copies c = copies_;
  c.left[distinct_] = 1;  // the sentinel that ends the scans for the lowest value left
  GroupSplit path{};
  std::array<int, kScoringGroups> lowest{};  // value index each level's group starts at
  std::array<int, kScoringGroups> test{};
  test[0] = -1;
  int count = 0;
  int level = 0;
  while (level >= 0) {
    const int i = lowest[level];
    int code = -1;
    switch (test[level]) {  // put back the group held, then try the tests after it
      case -1:
        code = take_pung_group(c, i);
        if (code >= 0) {
          test[level] = kTestPung;
          break;
        }
        [[fallthrough]];
      case kTestPung:
        if (test[level] == kTestPung) put_back(c, i, kTestPung);
        code = take_chow_group(c, i);
        if (code >= 0) {
          test[level] = kTestChow;
          break;
        }
        [[fallthrough]];
      case kTestChow:
        if (test[level] == kTestChow) put_back(c, i, kTestChow);
        code = take_pair_group(c, i);
        if (code >= 0) {
          test[level] = kTestPair;
          break;
        }
        [[fallthrough]];
      default:
        if (test[level] == kTestPair) put_back(c, i, kTestPair);
        --level;  // every test tried
        continue;
    }
    path.tests[level] = static_cast<std::int8_t>(test[level]);
    path.groups[level] = code;
    int next = i;
    while (c.left[next] == 0) ++next;
    if (level + 1 == kScoringGroups) {
      if (next != distinct_) continue;
      if (count == kMaxSplits) return -1;
      out[count++] = path;
      continue;
    }
    if (next == distinct_) continue;
    ++level;
    lowest[level] = next;
    test[level] = -1;
  }
  return count;
}

const GroupSplit& first_split_of_order(const std::array<GroupSplit, kMaxSplits>& splits, int count,
                                       int order) {
  std::array<std::int8_t, 3> rank{};
  // Inverts the order into a rank per test: order 2 (chow, pung, pair) ranks pung 1, chow 0, pair
  // 2.
  for (int i = 0; i < 3; ++i) rank[kSearchOrders[order][i]] = static_cast<std::int8_t>(i);
  int first = 0;
  for (int s = 1; s < count; ++s) {
    for (int level = 0; level < kScoringGroups; ++level) {
      const int mine = rank[splits[s].tests[level]];
      const int theirs = rank[splits[first].tests[level]];
      // The first level that differs decides, so under order 2 a split opening with a chow beats
      // one opening with a pung.
      if (mine != theirs) {
        if (mine < theirs) first = s;
        break;
      }
    }
  }
  return splits[first];
}

bool GroupSearch::split(int order, std::array<int, kScoringGroups>& groups) const {
  groups.fill(0);
  Copies c = copies_;
  if (search_level(c, 0, 0, kSearchOrders[order], groups)) return true;
  // Abandoned branches leave their codes in groups.
  groups.fill(0);
  return false;
}

}  // namespace kokuhyo
