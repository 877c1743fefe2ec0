#include "analysis/group_search.h"

#include "core/types.h"

namespace kokuhyo {

namespace {

// The hand as distinct ascending values with their copies left.
struct Remaining {
  std::array<int, kHandSlots> value{};
  std::array<int, kHandSlots> copies{};
  std::array<int, kHandSlots> plus_one{};  // index of value + 1, -1 none
  std::array<int, kHandSlots> plus_two{};  // index of value + 2, -1 none
  int distinct = 0;
};

Remaining tally(const HandSlots& sorted_values) {
  Remaining r;
  for (int v : sorted_values) {
    if (r.distinct > 0 && r.value[r.distinct - 1] == v) {
      ++r.copies[r.distinct - 1];
    } else {
      r.value[r.distinct] = v;
      r.copies[r.distinct] = 1;
      ++r.distinct;
    }
  }
  for (int i = 0; i < r.distinct; ++i) {
    r.plus_one[i] = r.plus_two[i] = -1;
    for (int j = i + 1; j < r.distinct && j <= i + 2; ++j) {
      if (r.value[j] == r.value[i] + 1) r.plus_one[i] = j;
      if (r.value[j] == r.value[i] + 2) r.plus_two[i] = j;
    }
  }
  return r;
}

// Each taker removes one group whose lowest tile is value i and gives its
// code, or changes nothing and gives -1; put_back undoes a taker.
int take_pung_group(Remaining& r, int i) {
  const int mark = r.value[i] / 100;
  if (r.copies[i] < 3 || mark == kMeldChow) return -1;
  r.copies[i] -= 3;
  constexpr std::array<int, 5> kind_by_mark = {kGroupConcealedPung, 0, kGroupMeldedPung,
                                               kGroupConcealedKong, kGroupMeldedKong};
  return kind_by_mark[mark] * 100 + r.value[i] % 100;
}

int take_chow_group(Remaining& r, int i) {
  const int mark = r.value[i] / 100;
  if (r.value[i] % 100 >= 30 || mark > kMeldChow) return -1;
  const int j = r.plus_one[i];
  const int k = r.plus_two[i];
  if (j < 0 || k < 0 || r.copies[j] == 0 || r.copies[k] == 0) return -1;
  --r.copies[i];
  --r.copies[j];
  --r.copies[k];
  return (mark == 0 ? kGroupConcealedChow : kGroupMeldedChow) * 100 + r.value[i] % 100;
}

int take_pair_group(Remaining& r, int i) {
  if (r.copies[i] < 2) return -1;
  r.copies[i] -= 2;
  return r.value[i] % 100;
}

int take_scoring_group(Remaining& r, int i, GroupTest test) {
  switch (test) {
    case kTestPung: return take_pung_group(r, i);
    case kTestChow: return take_chow_group(r, i);
    case kTestPair: return take_pair_group(r, i);
  }
  return -1;
}

void put_back(Remaining& r, int i, GroupTest test) {
  switch (test) {
    case kTestPung: r.copies[i] += 3; break;
    case kTestChow:
      ++r.copies[i];
      ++r.copies[r.plus_one[i]];
      ++r.copies[r.plus_two[i]];
      break;
    case kTestPair: r.copies[i] += 2; break;
  }
}

bool search_level(Remaining& r, int level, const std::array<GroupTest, 3>& tests,
                  std::array<int, kScoringGroups>& groups) {
  int lowest = 0;
  while (lowest < r.distinct && r.copies[lowest] == 0) ++lowest;
  if (level == kScoringGroups) return lowest == r.distinct;
  if (lowest == r.distinct) return false;
  for (GroupTest test : tests) {
    const int code = take_scoring_group(r, lowest, test);
    if (code < 0) continue;
    groups[level] = code;
    if (search_level(r, level + 1, tests, groups)) return true;
    put_back(r, lowest, test);
  }
  return false;
}

}  // namespace

bool split_into_groups(const HandSlots& sorted_values, int order,
                       std::array<int, kScoringGroups>& groups) {
  groups.fill(0);
  Remaining r = tally(sorted_values);
  if (search_level(r, 0, kSearchOrders[order], groups)) return true;
  groups.fill(0);
  return false;
}

}  // namespace kokuhyo
