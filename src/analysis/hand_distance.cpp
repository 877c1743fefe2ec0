#include "analysis/hand_distance.h"

#include <algorithm>
#include <array>

#include "analysis/analysis.h"
#include "analysis/suit_table.h"
#include "analysis/tile_tables.h"

namespace kokuhyo {

namespace {

constexpr int kStandardCeiling = 8;
constexpr int kKnittedCeiling = 11;
constexpr int kSevenPairsCeiling = 6;
constexpr int kSpecialCeiling = 13;
constexpr int kFirstHonour = 31;
constexpr int kLastHonour = 37;
constexpr int kSuits = 3;
constexpr int kKnittedTiles = 9;  // the suit tiles of a knitted_layouts row

constexpr std::int32_t kPairValue = pack_split({.pairs = 1});
constexpr std::int32_t kPungValue = pack_split({.pungs = 1});

// The distance of a split of the whole hand (the digit sum of its suits'
// values) next to melds declared melds. At most four blocks take sets and
// partial groups, and a fifth only a pair, the head.
int decode_split(std::int32_t value, int melds) {
  const SuitSplit s = unpack_split(value);
  int d = kStandardCeiling - 2 * melds;
  int blocks = melds + s.sets();
  d -= 2 * s.sets();
  for (int k = 0; k < s.partials(); ++k) {
    if (blocks < 4) {
      --d;
      ++blocks;
    }
  }
  for (int k = 0; k < s.pairs; ++k) {
    if (blocks < 5) {
      --d;
      ++blocks;
    }
  }
  return d;
}

// Honours form no runs: two copies are a pair, three or four a pung.
std::int32_t honour_value(int copies) {
  if (copies == 2) return kPairValue;
  return copies >= 3 ? kPungValue : 0;
}

std::int32_t lookup(std::span<const SuitRecord> table, std::int32_t key) {
  return key > 0 ? suit_table_value(table, key) : 0;
}

// The key of one suit of cnt.
std::int32_t suit_key_of(const TileCounts& cnt, int suit) {
  SuitShape shape{};
  for (int n = 1; n <= kSuitNumbers; ++n) shape[n - 1] = cnt[suit * 10 + n];
  return suit_key(shape);
}

// First suit tile t, lowest code first, with c[t + k] >= need[k] for every k
// and the whole run inside t's suit; 0 when there is none.
template <size_t N>
int find_run(const TileCounts& c, const std::array<int, N>& need) {
  for (int suit = 0; suit < kSuits; ++suit) {
    for (int t = suit * 10 + 1; t + static_cast<int>(N) - 1 <= suit * 10 + kSuitNumbers; ++t) {
      bool fits = true;
      for (size_t k = 0; k < N && fits; ++k) fits = c[t + k] >= need[k];
      if (fits) return t;
    }
  }
  return 0;
}

// Takes the run need found at t out of c; false when there is none.
template <size_t N>
bool take_run(TileCounts& c, const std::array<int, N>& need) {
  const int t = find_run(c, need);
  if (t == 0) return false;
  for (size_t k = 0; k < N; ++k) c[t + k] -= need[k];
  return true;
}

// Takes copies of the first code 1..37 held at least that often.
bool take_copies(TileCounts& c, int copies) {
  for (int t = 1; t <= kLastHonour; ++t) {
    if (c[t] >= copies) {
      c[t] -= copies;
      return true;
    }
  }
  return false;
}

constexpr std::array<int, 4> kPairWithRun = {2, 1, 1, 1};
constexpr std::array<int, 3> kChow = {1, 1, 1};
constexpr std::array<int, 2> kAdjacent = {1, 1};
constexpr std::array<int, 3> kGapped = {1, 0, 1};

// The straight's tiles of row held in c (at least once each).
int knitted_tiles_held(const TileCounts& c, const std::array<int, 16>& row) {
  int held = 0;
  for (int k = 0; k < kKnittedTiles; ++k) held += c[row[k]] > 0 ? 1 : 0;
  return held;
}

// What a row can gain beyond its straight's tiles: a group and a pair.
constexpr int kMostKnittedGain = 3;

// One knitted_layouts row: the straight's tiles taken first, then greedily a
// group and a pair from what is left.
int knitted_row_distance(TileCounts c, const std::array<int, 16>& row, int melds) {
  int d = kKnittedCeiling - knitted_tiles_held(c, row);
  for (int k = 0; k < kKnittedTiles; ++k) {
    if (c[row[k]] > 0) --c[row[k]];
  }
  bool group = false;
  bool pair = false;
  if (melds == 1) {
    d -= 2;
    group = true;
  } else if (find_run(c, kPairWithRun) != 0) {
    d -= 3;
    group = pair = true;
  } else if (take_run(c, kChow) || take_copies(c, 3)) {
    d -= 2;
    group = true;
  }
  if (!pair && take_copies(c, 2)) --d;
  if (!group && (take_copies(c, 2) || take_run(c, kAdjacent) || take_run(c, kGapped))) --d;
  return d;
}

}  // namespace

// Every head option changes one suit or one honour only, so each suit is
// looked up once and a head's own suit once more.
int four_sets_distance(const TileCounts& cnt, int melds, std::span<const SuitRecord> table) {
  std::array<std::int32_t, kSuits> key{};
  std::array<std::int32_t, kSuits> value{};
  std::int32_t whole = 0;
  for (int suit = 0; suit < kSuits; ++suit) {
    key[suit] = suit_key_of(cnt, suit);
    value[suit] = lookup(table, key[suit]);
    whole += value[suit];
  }
  for (int t = kFirstHonour; t <= kLastHonour; ++t) whole += honour_value(cnt[t]);

  int best = decode_split(whole, melds);
  for (int head = 1; head <= kLastHonour; ++head) {
    if (cnt[head] < 2) continue;
    std::int32_t rest = whole;
    if (is_honour(head)) {
      rest += honour_value(cnt[head] - 2) - honour_value(cnt[head]);
    } else {
      const int suit = tile_suit(head);
      rest += lookup(table, key[suit] - 2 * suit_key_weight(tile_number(head))) - value[suit];
    }
    best = std::min(best, decode_split(kPairValue + rest, melds));
  }
  return best;
}

int knitted_straight_distance(const TileCounts& cnt, int melds, int ceiling) {
  int best = ceiling;
  for (const auto& row : knitted_layouts) {
    // A row too short to go below the best so far is not worth walking.
    if (kKnittedCeiling - knitted_tiles_held(cnt, row) - kMostKnittedGain >= best) continue;
    best = std::min(best, knitted_row_distance(cnt, row, melds));
  }
  return best;
}

int standard_distance(const TileCounts& cnt, int melds, std::span<const SuitRecord> table) {
  const int sets = four_sets_distance(cnt, melds, table);
  if (melds > 1) return sets;
  return knitted_straight_distance(cnt, melds, sets);
}

int seven_pairs_distance(const TileCounts& cnt, int melds) {
  int d = kSevenPairsCeiling;
  if (melds > 0) return d;
  for (int t = 1; t <= kLastHonour; ++t) {
    if (cnt[t] >= 2) --d;
    if (cnt[t] >= 4) --d;
  }
  return d;
}

int thirteen_orphans_distance(const TileCounts& cnt, int melds) {
  int d = kSpecialCeiling;
  if (melds > 0) return d;
  bool pair_found = false;
  for (int t : orphans) {
    if (cnt[t] == 1) --d;
    if (cnt[t] >= 2) {
      d -= pair_found ? 1 : 2;
      pair_found = true;
    }
  }
  return d;
}

int honours_and_knitted_distance(const TileCounts& cnt, int melds) {
  int d = kSpecialCeiling;
  if (melds > 0) return d;
  for (int t = kFirstHonour; t <= kLastHonour; ++t) {
    if (cnt[t] > 0) --d;
  }
  int most = 0;
  for (const auto& row : knitted_layouts) most = std::max(most, knitted_tiles_held(cnt, row));
  return std::max(d - most, -1);
}

void compute_hand_distance(Game& g, int seat, int slot) {
  auto& out = g.analysis.hand_distance;
  out[kDistanceStandard] = kStandardCeiling;
  const Assets& assets = *g.assets;
  // The halving search is laid out for the complete table only.
  if (!assets.suit_table_loaded || assets.suit_pattern_table.size() != kSuitTableRecords) return;
  TileCounts cnt{};
  const HandSlots& hand = g.table.seat_hands[seat];
  for (int i = 0; i < kHandSlots; ++i) {
    if (i != slot && is_playing_tile(hand[i])) ++cnt[hand[i]];
  }
  const int melds = static_cast<int>(std::count_if(g.table.seat_melds[seat].begin(),
                                                   g.table.seat_melds[seat].end(),
                                                   [](MeldCode m) { return m != 0; }));
  out[kDistanceStandard] = standard_distance(cnt, melds, assets.suit_pattern_table);
  out[kDistanceSevenPairs] = seven_pairs_distance(cnt, melds);
  out[kDistanceThirteenOrphans] = thirteen_orphans_distance(cnt, melds);
  out[kDistanceHonoursAndKnitted] = honours_and_knitted_distance(cnt, melds);
}

}  // namespace kokuhyo
