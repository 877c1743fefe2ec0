// The chow-target protectors: before the relaxation stages they keep the
// runs a chow-built target and its alternatives still need, and a few
// chow-rich shapes of six or seven loose tiles. Each gives its zeroing back
// when it would leave no throwable tile.
#include <algorithm>
#include <array>

#include "com/discard/discard_rules.h"
#include "com/discard/shape_support.h"
#include "com/target/chow_target_runs.h"

namespace kokuhyo {

namespace {

// The targets whose three runs are kept.
constexpr bool keeps_target_runs(int target) {
  return target == pattern::mixed_shifted_chows || target == pattern::mixed_triple_chow ||
         target == pattern::mixed_straight || target == pattern::pure_straight;
}

void mark_runs(const Game& g, int seat, int target, int param, std::array<bool, 38>& needed) {
  if (!keeps_target_runs(target)) return;
  const auto runs = chow_target_runs(target, param);
  if (!runs) return;
  for (int lowest : *runs) {
    if (has_chow_from(g.table.seat_melds[seat], lowest)) continue;
    for (int k = 0; k < 3; ++k) needed[lowest + k] = true;
  }
}

// What the runs protector must leave: a throwable tile, and more than a
// lone pair.
bool leaves_a_choice(const HandSlots& hand) {
  const int n = count_playing_tiles(hand);
  if (n == 0) return false;
  if (n != 2) return true;
  const TileCounts c = count_tiles(hand);
  return std::find(c.begin(), c.end(), 2) == c.end();
}

// One copy of each tile of the undeclared runs of the target (and, with
// alternatives, of its chow alternatives) kept back; true when enough is
// left to choose from.
bool keep_runs(Game& g, int seat, bool with_alternatives) {
  const ComState& com = g.com;
  std::array<bool, 38> needed{};
  mark_runs(g, seat, com.target_pattern[seat], com.target_param[seat], needed);
  for (int k = 0; with_alternatives && k < 5; ++k) {
    mark_runs(g, seat, com.target_candidates[seat][k], com.target_candidate_params[seat][k],
              needed);
  }
  for (int t = 1; t <= 37; ++t) {
    if (needed[t]) keep_copies(g.com.working_hand, t, 1);
  }
  return leaves_a_choice(g.com.working_hand);
}

// The shape protectors serve a chow-built target, or a hand whose target
// list still has room for a chow alternative.
bool shape_protectors_apply(const Game& g, int seat) {
  const auto& alternatives = g.com.target_candidates[seat];
  return is_chow_family_target(g.com.target_pattern[seat]) ||
         std::find(alternatives.begin(), alternatives.end(), 0) != alternatives.end();
}

// A shape protector keeps its trace over the one it found.
void record_shape_trace(Game& g, int seat, int code) {
  DecisionRecord& rec = g.com.decision_records[seat];
  rec.discard_case = rec.discard_pattern;
  rec.discard_pattern = code;
}

// A shape of loose tiles around a suit tile t of rank rank_lo..rank_hi, with
// at most four copies known of the tiles at known_a and known_b from t; the
// offsets of `kept` are kept back, one slot each.
struct KeptShape {
  int rank_lo;
  int rank_hi;
  Window loose;
  int known_a;
  int known_b;
  std::array<int, 4> kept;
};

// Three ranks with the outer one doubled, below t (the doubled tile) or
// above it.
constexpr KeptShape kOuterRankDoubled[] = {
    {4, 9, {-3, "011200"}, -3, 0, {-2, -1, 0, 0}},
    {1, 6, {-2, "002110"}, 0, 3, {2, 1, 0, 0}},
};
// Four ranks in a row, each held once, clear of anything within two ranks.
constexpr KeptShape kFourRanksInARow[] = {
    {1, 6, {-2, "00111100"}, 0, 3, {0, 1, 2, 3}},
};

void protect_kept_shape(Game& g, int seat, int code, std::span<const KeptShape> shapes) {
  HandSlots& hand = g.com.working_hand;
  const TileCounts loose = count_tiles(hand);
  const TileCounts& known = g.analysis.known_tile_count;
  for (int i = 0; i < kHandSlots; ++i) {
    const int t = hand[i];
    if (!is_suit_tile(t)) continue;
    for (const KeptShape& s : shapes) {
      const int r = t % 10;
      if (r < s.rank_lo || r > s.rank_hi || !fits(loose, t, s.loose) ||
          count_at(known, t, s.known_a) + count_at(known, t, s.known_b) > 4) {
        continue;
      }
      const HandSlots entry = hand;
      for (int d : s.kept) keep_copies(hand, t + d, 1);
      if (holds_throwable_tile(hand)) {
        record_shape_trace(g, seat, code);
      } else {
        hand = entry;
      }
      return;
    }
  }
}

// Chows counted as the runs protector's search takes them: per suit, from
// the lowest start up, one chow per start.
int count_chows(TileCounts c) {
  int n = 0;
  for (int t = 1; t <= 29; ++t) {
    if (chow_at(c, t)) {
      --c[t], --c[t + 1], --c[t + 2];
      ++n;
    }
  }
  return n;
}

// Four tiles on three ranks with t doubled: at the low end, in the middle,
// at the high end.
constexpr ShapeCase kDoubledRun[] = {
    {.code = 0, .rank_lo = 1, .rank_hi = 7, .free = {0, "211"}},
    {.code = 1, .rank_lo = 2, .rank_hi = 8, .free = {-1, "121"}},
    {.code = 2, .rank_lo = 3, .rank_hi = 9, .free = {-2, "112"}},
};

constexpr int kShape90 = 90;
constexpr int kShape91 = 91;
constexpr int kShape93 = 93;

}  // namespace

void protect_chow_target_runs(Game& g, int seat) {
  if (!keeps_target_runs(g.com.target_pattern[seat])) return;
  const HandSlots entry = g.com.working_hand;
  for (bool with_alternatives : {true, false}) {
    if (keep_runs(g, seat, with_alternatives)) {
      g.com.decision_records[seat].discard_pattern = g.com.target_pattern[seat];
      return;
    }
    g.com.working_hand = entry;
  }
}

void protect_chow_shape_90(Game& g, int seat) {
  if (!shape_protectors_apply(g, seat)) return;
  const TileCounts loose = count_tiles(g.com.working_hand);
  int doubled = 0;
  for (int t = 1; t <= 37; ++t) doubled += loose[t] >= 2;
  if (count_playing_tiles(g.com.working_hand) != 6 || doubled >= 2) return;
  protect_kept_shape(g, seat, kShape90, kOuterRankDoubled);
}

void protect_chow_shape_91(Game& g, int seat) {
  if (!shape_protectors_apply(g, seat)) return;
  const TileCounts loose = count_tiles(g.com.working_hand);
  if (count_playing_tiles(g.com.working_hand) != 6 ||
      std::any_of(loose.begin(), loose.end(), [](int n) { return n >= 2; })) {
    return;
  }
  protect_kept_shape(g, seat, kShape91, kFourRanksInARow);
}

void protect_chow_shape_93(Game& g, int seat) {
  if (!shape_protectors_apply(g, seat)) return;
  HandSlots& hand = g.com.working_hand;
  const TileCounts loose = count_tiles(hand);
  if (count_playing_tiles(hand) != 7 || count_chows(loose) != 2) return;
  const HandSlots entry = hand;
  // The lowest chow set aside, then the highest, then none.
  for (int attempt = 0; attempt < 3; ++attempt) {
    TileCounts c = loose;
    if (attempt < 2) remove_chow(c, attempt == 1);
    const ShapeCounts counts{c, g.analysis.own_tile_count, g.analysis.visible_tile_count,
                             g.analysis.known_tile_count};
    const auto found = find_shape_in_slot_order(g, counts, kDoubledRun,
                                                [](int, const ShapeCase&) { return true; });
    if (!found) continue;
    const int t = hand[found->slot];
    for (int& v : hand) {
      if (v == t) v = 0;
    }
    if (holds_throwable_tile(hand)) return record_shape_trace(g, seat, kShape93);
    hand = entry;
  }
}

}  // namespace kokuhyo
