// The chow-target rules: with a chow-built target, once the protectors have
// set aside what the target and the best split need and six or seven loose
// tiles remain, they throw the loose tile that spoils the remaining shape
// least. None of them uses the tie filter.
#include <utility>

#include "com/discard/discard_rules.h"
#include "com/discard/shape_support.h"

namespace kokuhyo {

namespace {

constexpr int kTwoPairsRule = 500;
constexpr int kPartialRule = 520;
constexpr int kSplitRule = 530;
constexpr int kSevenRule = 540;
constexpr int kBlocksRule = 550;

constexpr auto kAnyTile = [](int, const ShapeCase&) { return true; };

// The loose tiles when the seat aims at a chow-built target and exactly
// `loose` of them remain; nothing otherwise.
std::optional<ShapeCounts> loose_tiles(const Game& g, int seat, int loose) {
  if (!is_chow_family_target(g.com.target_pattern[seat])) return std::nullopt;
  if (count_playing_tiles(g.com.working_hand) != loose) return std::nullopt;
  return shape_counts(g);
}

bool take_shape(Game& g, int seat, int rule, const std::optional<ShapeMatch>& m) {
  if (m) take_candidate(g, seat, m->slot, rule, m->code);
  return m.has_value();
}

// A single one gap from a pair-and-single block: below it (case 0) or above
// it (case 10), each block both ways round.
constexpr ShapeCase kSingleAcrossGap[] = {
    {.code = 0, .rank_lo = 4, .rank_hi = 9, .free = {-4, "012010"}},
    {.code = 0, .rank_lo = 4, .rank_hi = 9, .free = {-4, "021010"}},
    {.code = 10, .rank_lo = 1, .rank_hi = 6, .free = {-1, "010120"}},
    {.code = 10, .rank_lo = 1, .rank_hi = 6, .free = {-1, "010210"}},
};

// The end single of four tiles on three ranks with one rank doubled: the
// low end (case 0), then the high end (case 1).
constexpr ShapeCase kClusterEnd[] = {
    {.code = 0, .rank_lo = 1, .rank_hi = 7, .free = {-1, "01120"}},
    {.code = 0, .rank_lo = 1, .rank_hi = 7, .free = {-1, "01210"}},
    {.code = 1, .rank_lo = 3, .rank_hi = 9, .free = {-3, "01210"}},
    {.code = 1, .rank_lo = 3, .rank_hi = 9, .free = {-3, "02110"}},
};

// Some isolated two-sided partial of ranks 2..7 with at most four of its
// winning tiles in view.
bool live_two_sided_partial(const ShapeCounts& c) {
  for (int base : {0, 10, 20}) {
    for (int r = 2; r <= 7; ++r) {
      const int t = base + r;
      if (fits(c.free, t, {-1, "0110"}) && c.visible[t - 1] + c.visible[t + 2] <= 4) return true;
    }
  }
  return false;
}

// A set and a pair taken out in the attempt's order; what is left.
enum class Removal { kChow, kPair, kPung };
struct SplitAttempt {
  int code;
  Removal first;
  Removal second;
};
constexpr SplitAttempt kSplitAttempts[] = {
    {0, Removal::kChow, Removal::kPair},
    {10, Removal::kPair, Removal::kChow},
    {20, Removal::kPung, Removal::kPair},
};

bool remove(TileCounts& c, Removal what) {
  switch (what) {
    case Removal::kChow:
      return remove_chow(c, false);
    case Removal::kPair:
      return remove_copies(c, 2);
    case Removal::kPung:
      return remove_copies(c, 3);
  }
  return false;
}

// How many tile codes c holds at least `at_least` times and at most
// `at_most` times.
int codes_held(const TileCounts& c, int at_least, int at_most) {
  int n = 0;
  for (int t = 1; t <= 37; ++t) n += c[t] >= at_least && c[t] <= at_most;
  return n;
}

// The blocks of three tiles on two ranks: adjacent ones counted as they
// stand, gapped ones struck out as they are found.
bool adjacent_block(const TileCounts& c, int t) {
  return fits(c, t, {-1, "0120"}) || fits(c, t, {-1, "0210"});
}
bool gapped_block(const TileCounts& c, int t) {
  return fits(c, t, {-1, "01020"}) || fits(c, t, {-1, "02010"});
}

int count_blocks(TileCounts c) {
  int blocks = 0;
  for (int base : {0, 10, 20}) {
    for (int r = 1; r <= 8; ++r) blocks += adjacent_block(c, base + r);
  }
  for (int base : {0, 10, 20}) {
    for (int r = 1; r <= 7; ++r) {
      const int t = base + r;
      if (!gapped_block(c, t)) continue;
      ++blocks;
      c[t] = c[t + 2] = 0;
    }
  }
  return blocks;
}

// The single of a block, terminal shapes first (each line one scan in slot
// order), then the general gapped and adjacent shapes edge first.
constexpr ShapeCase kTerminalSingleBesidePair[] = {
    {.code = 0, .rank_lo = 1, .rank_hi = 1, .free = {0, "120"}},
    {.code = 1, .rank_lo = 9, .rank_hi = 9, .free = {-2, "021"}},
};
constexpr ShapeCase kTerminalSingleAcrossGap[] = {
    {.code = 100, .rank_lo = 1, .rank_hi = 1, .free = {0, "1020"}},
    {.code = 101, .rank_lo = 9, .rank_hi = 9, .free = {-3, "0201"}},
};
constexpr ShapeCase kSingleBesideTerminalPair[] = {
    {.code = 200, .rank_lo = 2, .rank_hi = 2, .free = {-1, "210"}},
    {.code = 201, .rank_lo = 8, .rank_hi = 8, .free = {-1, "012"}},
};
constexpr ShapeCase kSingleAcrossGapFromTerminalPair[] = {
    {.code = 300, .rank_lo = 3, .rank_hi = 3, .free = {-2, "2010"}},
    {.code = 301, .rank_lo = 7, .rank_hi = 7, .free = {-1, "0102"}},
};
constexpr ShapeCase kGappedBlockSingle[] = {
    {.code = 400, .rank_lo = 1, .rank_hi = 7, .free = {-1, "01020"}},
    {.code = 401, .rank_lo = 3, .rank_hi = 9, .free = {-3, "02010"}},
};
constexpr ShapeCase kAdjacentBlockSingle[] = {
    {.code = 500, .rank_lo = 1, .rank_hi = 8, .free = {-1, "0120"}},
    {.code = 501, .rank_lo = 2, .rank_hi = 9, .free = {-2, "0210"}},
};

}  // namespace

void rule_chow_target_two_pairs(Game& g, int seat) {
  const auto c = loose_tiles(g, seat, 6);
  if (!c || codes_held(c->free, 2, 2) != 2) return;
  take_shape(g, seat, kTwoPairsRule, find_shape_in_slot_order(g, *c, kSingleAcrossGap, kAnyTile));
}

void rule_chow_target_partial(Game& g, int seat) {
  if (g.com.target_pattern[seat] == pattern::mixed_shifted_pungs) return;
  const auto c = loose_tiles(g, seat, 6);
  if (!c || !live_two_sided_partial(*c)) return;
  take_shape(g, seat, kPartialRule, find_shape_in_slot_order(g, *c, kClusterEnd, kAnyTile));
}

void rule_chow_target_split(Game& g, int seat) {
  const auto c = loose_tiles(g, seat, 6);
  if (!c) return;
  for (const SplitAttempt& a : kSplitAttempts) {
    TileCounts left = c->free;
    if (!remove(left, a.first) || !remove(left, a.second)) continue;
    const int slot = first_slot(g.com.working_hand, [&](int t) { return left[t] == 1; });
    if (slot >= 0) return take_candidate(g, seat, slot, kSplitRule, a.code);
  }
}

void rule_chow_target_seven(Game& g, int seat) {
  const auto c = loose_tiles(g, seat, 7);
  if (!c) return;
  constexpr std::pair<int, Removal> kAttempts[] = {{0, Removal::kChow}, {100, Removal::kPung}};
  for (const auto& [code, removal] : kAttempts) {
    TileCounts left = c->free;
    if (!remove(left, removal) || codes_held(left, 2, 4) != 2) continue;
    const int slot = sweep_edge_first(g.com.working_hand, 4, true,
                                      [&](int, int t, int) { return left[t] == 2; });
    if (slot >= 0) return take_candidate(g, seat, slot, kSevenRule, code);
  }
}

void rule_chow_target_blocks(Game& g, int seat) {
  const auto c = loose_tiles(g, seat, 6);
  if (!c || count_blocks(c->free) != 2) return;
  const std::span<const ShapeCase> lines[] = {kTerminalSingleBesidePair, kTerminalSingleAcrossGap,
                                              kSingleBesideTerminalPair,
                                              kSingleAcrossGapFromTerminalPair};
  for (auto line : lines) {
    if (take_shape(g, seat, kBlocksRule, find_shape_in_slot_order(g, *c, line, kAnyTile))) return;
  }
  const std::span<const ShapeCase> sweeps[] = {kGappedBlockSingle, kAdjacentBlockSingle};
  for (auto sweep : sweeps) {
    if (take_shape(g, seat, kBlocksRule, find_shape_edge_first(g, *c, 4, sweep, kAnyTile))) return;
  }
}

}  // namespace kokuhyo
