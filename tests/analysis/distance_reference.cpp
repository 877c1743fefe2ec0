#include "analysis/distance_reference.h"

#include <algorithm>

#include "analysis/suit_table.h"
#include "analysis/tile_tables.h"

namespace kokuhyo::test {

namespace {

// Four blocks take sets and partial groups, a fifth only the head.
int decode(std::int32_t v, int melds) {
  int d = 8 - 2 * melds;
  int blocks = melds;
  const int sets = v / 10000 + v % 10000 / 1000;
  d -= 2 * sets;
  blocks += sets;
  for (int k = 0; k < v % 100 / 10 + v % 10; ++k) {
    if (blocks < 4) {
      --d;
      ++blocks;
    }
  }
  for (int k = 0; k < v % 1000 / 100; ++k) {
    if (blocks < 5) {
      --d;
      ++blocks;
    }
  }
  return d;
}

int four_sets(const TileCounts& cnt, int melds, std::span<const SuitRecord> table) {
  int best = 8;
  for (int head = 0; head <= 37; ++head) {
    if (head > 0 && cnt[head] < 2) continue;
    TileCounts c = cnt;
    std::int32_t v = 0;
    if (head > 0) {
      c[head] -= 2;
      v = 100;
    }
    for (int suit = 0; suit < 3; ++suit) {
      std::int32_t key = 0;
      for (int n = 1; n <= 9; ++n) key = key * 10 + c[suit * 10 + n];
      if (key > 0) v += suit_table_value(table, key);
    }
    for (int t = 31; t <= 37; ++t) {
      if (c[t] == 2) v += 100;
      if (c[t] >= 3) v += 10000;
    }
    best = std::min(best, decode(v, melds));
  }
  return best;
}

// First suit tile where c holds need[0..len) in a row inside one suit.
int find_run(const TileCounts& c, const int* need, int len) {
  for (int t = 1; t <= 29; ++t) {
    if (t % 10 == 0 || t % 10 + len - 1 > 9) continue;
    bool fits = true;
    for (int k = 0; k < len; ++k) fits = fits && c[t + k] >= need[k];
    if (fits) return t;
  }
  return 0;
}

bool take_run(TileCounts& c, const int* need, int len) {
  const int t = find_run(c, need, len);
  if (t == 0) return false;
  for (int k = 0; k < len; ++k) c[t + k] -= need[k];
  return true;
}

bool take_copies(TileCounts& c, int copies) {
  for (int t = 1; t <= 37; ++t) {
    if (c[t] >= copies) {
      c[t] -= copies;
      return true;
    }
  }
  return false;
}

int knitted_row(TileCounts c, const std::array<int, 16>& row, int melds) {
  static constexpr int kPairRun[] = {2, 1, 1, 1};
  static constexpr int kChow[] = {1, 1, 1};
  static constexpr int kAdjacent[] = {1, 1};
  static constexpr int kGapped[] = {1, 0, 1};
  int d = 11;
  for (int k = 0; k < 9; ++k) {
    if (c[row[k]] > 0) {
      --c[row[k]];
      --d;
    }
  }
  bool group = false;
  bool pair = false;
  if (melds == 1) {
    d -= 2;
    group = true;
  } else if (find_run(c, kPairRun, 4) != 0) {
    d -= 3;
    group = pair = true;
  } else if (take_run(c, kChow, 3) || take_copies(c, 3)) {
    d -= 2;
    group = true;
  }
  if (!pair && take_copies(c, 2)) --d;
  if (!group && (take_copies(c, 2) || take_run(c, kAdjacent, 2) || take_run(c, kGapped, 3))) --d;
  return d;
}

}  // namespace

std::array<int, 4> reference_hand_distance(const TileCounts& cnt, int melds,
                                           std::span<const SuitRecord> table) {
  std::array<int, 4> d{four_sets(cnt, melds, table), 6, 13, 13};
  if (melds <= 1) {
    for (const auto& row : knitted_layouts) d[0] = std::min(d[0], knitted_row(cnt, row, melds));
  }
  if (melds > 0) return d;
  for (int t = 1; t <= 37; ++t) {
    if (cnt[t] >= 2) --d[1];
    if (cnt[t] >= 4) --d[1];
  }
  bool pair_found = false;
  for (int t : orphans) {
    if (cnt[t] == 1) --d[2];
    if (cnt[t] >= 2) {
      d[2] -= pair_found ? 1 : 2;
      pair_found = true;
    }
  }
  for (int t = 31; t <= 37; ++t) d[3] -= cnt[t] > 0 ? 1 : 0;
  int most = 0;
  for (const auto& row : knitted_layouts) {
    int held = 0;
    for (int k = 0; k < 9; ++k) held += cnt[row[k]] > 0 ? 1 : 0;
    most = std::max(most, held);
  }
  d[3] = std::max(d[3] - most, -1);
  return d;
}

}  // namespace kokuhyo::test
