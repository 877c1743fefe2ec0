// The pattern protectors: each keeps the tiles its target pattern still
// needs out of reach of every later rule of the decision. All but the two
// honour protectors put their entry copy back when nothing throwable would
// stay free; the honour protectors act only while a tile of another kind is
// there to throw.
#include <algorithm>
#include <initializer_list>
#include <span>

#include "analysis/pattern_table.h"
#include "analysis/tile_tables.h"
#include "com/discard/discard_rules.h"
#include "com/discard/pattern_rule_support.h"
#include "com/target/chow_layouts.h"
#include "com/target/chow_target_runs.h"
#include "com/target/pattern_layouts.h"

namespace kokuhyo {

namespace {

// The seat's target is pattern.
bool aims_at(const Game& g, int seat, int pattern) { return g.com.target_pattern[seat] == pattern; }

// Runs keep on working_hand and puts the entry copy back when no tile 1..37
// would stay free; true when the keeping stands.
template <class Keep>
bool keep_unless_emptied(Game& g, Keep&& keep) {
  const HandSlots entry = g.com.working_hand;
  keep(g.com.working_hand);
  if (holds_throwable_tile(g.com.working_hand)) return true;
  g.com.working_hand = entry;
  return false;
}

// The trace of a protector whose keeping stands.
void record(Game& g, int seat, int pattern) {
  g.com.decision_records[seat].discard_pattern = pattern;
  g.com.decision_records[seat].discard_case = 0;
}

// A lowest tile b of a one-suit target, with room for runs or pungs up to
// b + span in its suit.
bool fits_in_suit(int b, int span) { return is_suit_tile(b) && b % 10 + span <= 9; }

// Up to three copies of each tile of tiles that the seat has not declared
// as a pung or kong; the trace only for traced.
void keep_pung_tiles(Game& g, int seat, int pattern, std::span<const int> tiles, bool traced) {
  const bool kept = keep_unless_emptied(g, [&](HandSlots& hand) {
    for (int t : tiles) {
      if (!has_pung_of(g.table.seat_melds[seat], t)) keep_copies(hand, t, 3);
    }
  });
  if (kept && traced) record(g, seat, pattern);
}

// Pungs of count numbers in a row from the variant's lowest tile b (Pure
// Shifted Pungs 3, Four Pure Shifted Pungs 4).
void keep_shifted_pungs(Game& g, int seat, int pattern, int count, bool traced) {
  if (!aims_at(g, seat, pattern)) return;
  const int b = g.com.target_param[seat];
  if (!fits_in_suit(b, count - 1)) return;
  const std::array<int, 4> tiles = {b, b + 1, b + 2, b + 3};
  keep_pung_tiles(g, seat, pattern, std::span(tiles.data(), count), traced);
}

// Runs from b repeated times (Pure Triple Chow 3, Quadruple Chow 4): as many
// copies of b, b+1, b+2 as declared chows are still missing.
void keep_repeated_run(Game& g, int seat, int pattern, int times, bool traced) {
  if (!aims_at(g, seat, pattern)) return;
  const int b = g.com.target_param[seat];
  if (!fits_in_suit(b, 2)) return;
  const int missing = times - declared_chows_from(g, seat, b);
  if (missing <= 0) return;
  const bool kept = keep_unless_emptied(g, [&](HandSlots& hand) {
    for (int d = 0; d < 3; ++d) keep_copies(hand, b + d, missing);
  });
  if (kept && traced) record(g, seat, pattern);
}

// One copy of each tile of the runs from the lowest tiles given that the
// seat has not declared, and of each extra tile.
template <class Runs>
bool keep_runs(Game& g, int seat, const Runs& run_starts, std::initializer_list<int> extra) {
  return keep_unless_emptied(g, [&](HandSlots& hand) {
    for (int b : run_starts) {
      if (declared_chows_from(g, seat, b) > 0) continue;
      for (int d = 0; d < 3; ++d) keep_copies(hand, b + d, 1);
    }
    for (int t : extra) keep_copies(hand, t, 1);
  });
}

// Every copy of the honours of a big honour set that the seat has neither
// declared as a pung nor holds all four of, while a tile other_kind accepts
// is left to throw.
template <class Honours>
void keep_honour_set(Game& g, int seat, int pattern, const Honours& honours,
                     bool (*other_kind)(int)) {
  if (!aims_at(g, seat, pattern)) return;
  HandSlots& hand = g.com.working_hand;
  if (std::none_of(hand.begin(), hand.end(), other_kind)) return;
  for (int t : honours) {
    if (!has_pung_of(g.table.seat_melds[seat], t) && g.analysis.own_tile_count[t] != 4) {
      keep_every(hand, [t](int x) { return x == t; });
    }
  }
  record(g, seat, pattern);
}

bool suit_tile_or_dragon(int t) { return is_suit_tile(t) || is_dragon(t); }
bool suit_tile_or_wind(int t) { return is_suit_tile(t) || is_wind(t); }

// The copies of each tile 1..29 that a Pure Shifted Chows plan (suit x 10 +
// template) needs for its runs not yet declared; nothing for a plan out of
// range.
using Needs = std::array<int, 30>;
Needs plan_needs(const Game& g, int seat, int plan) {
  Needs need{};
  const auto runs = chow_target_runs(pattern::pure_shifted_chows, plan);
  if (!runs) return need;
  for (int b : *runs) {
    if (declared_chows_from(g, seat, b) > 0) continue;
    for (int d = 0; d < 3; ++d) ++need[b + d];
  }
  return need;
}

}  // namespace

void protect_mixed_shifted_pungs(Game& g, int seat) {
  if (!aims_at(g, seat, pattern::mixed_shifted_pungs)) return;
  const int param = g.com.target_param[seat];
  const int row = param / 10;
  const int offset = param % 10;
  if (param < 0 || row >= static_cast<int>(shift_permutations.size()) || offset > 6) return;
  const auto& base = shift_permutations[row];
  const std::array<int, 3> tiles = {base[0] + offset, base[1] + offset, base[2] + offset};
  keep_pung_tiles(g, seat, pattern::mixed_shifted_pungs, tiles, true);
}

void protect_knitted_straight(Game& g, int seat) {
  if (!aims_at(g, seat, pattern::knitted_straight)) return;
  const int row = g.com.target_param[seat];
  if (row < 0 || row >= static_cast<int>(knitted_layouts.size())) return;
  HandSlots kept = g.com.working_hand;
  for (int k = 0; k < 9; ++k) keep_copies(kept, knitted_layouts[row][k], 1);
  // A flower left free is enough: the changes stand whenever any tile does.
  if (std::any_of(kept.begin(), kept.end(), [](int t) { return t != 0; }))
    g.com.working_hand = kept;
}

// Keeps the tiles of every Pure Shifted Chows plan of the seat (the target
// and the alternatives of the same pattern), each tile as many times as the
// most demanding plan needs it; with Pure Straight among the alternatives it
// also keeps one copy of each other tile of the target's suit and, close to
// ready, a pung beside an isolated two-sided partial in another suit.
void protect_pure_shifted_chows(Game& g, int seat) {
  if (!aims_at(g, seat, pattern::pure_shifted_chows)) return;
  const ComState& com = g.com;
  if (!chow_target_runs(pattern::pure_shifted_chows, com.target_param[seat])) return;
  const int suit = com.target_param[seat] / 10;
  Needs keep = plan_needs(g, seat, com.target_param[seat]);
  for (int k = 0; k < 5; ++k) {
    if (com.target_candidates[seat][k] != pattern::pure_shifted_chows) continue;
    const Needs need = plan_needs(g, seat, com.target_candidate_params[seat][k]);
    for (int t = 1; t <= 29; ++t) keep[t] = std::max(keep[t], need[t]);
  }
  const auto& alternatives = com.target_candidates[seat];
  const bool straight_too = std::find(alternatives.begin(), alternatives.end(),
                                      pattern::pure_straight) != alternatives.end();
  const TileCounts& own = g.analysis.own_tile_count;
  auto outside = [suit](int t) { return tile_suit(t) != suit; };

  const bool kept = keep_unless_emptied(g, [&](HandSlots& hand) {
    for (int t = 1; t <= 29; ++t) keep_copies(hand, t, keep[t]);
    if (!straight_too || first_slot(hand, outside) < 0) return;
    for (int rank = 1; rank <= 9; ++rank) {
      if (keep[10 * suit + rank] == 0) keep_copies(hand, 10 * suit + rank, 1);
    }
    if (com.decision_records[seat].best_distance[0] > 1 || com.chow_target_lock[seat] != 1) return;
    const bool lone_two_sided = first_slot(hand, [&](int t) {
                                  return is_suit_tile(t) && outside(t) && t % 10 >= 2 &&
                                         t % 10 <= 7 && count_near(own, t, -1) == 0 &&
                                         own[t] == 1 && count_near(own, t, 1) == 1 &&
                                         count_near(own, t, 2) == 0;
                                }) >= 0;
    if (!lone_two_sided) return;
    const int pung = first_slot(hand, [&](int t) { return outside(t) && own[t] == 3; });
    if (pung >= 0) keep_copies(hand, hand[pung], 2);
  });
  if (kept) record(g, seat, pattern::pure_shifted_chows);
}

void protect_three_suited_terminal_chows(Game& g, int seat) {
  if (!aims_at(g, seat, pattern::three_suited_terminal_chows)) return;
  const int row = g.com.target_param[seat];
  if (row < 0 || row >= static_cast<int>(terminal_chow_layouts.size())) return;
  const auto& layout = terminal_chow_layouts[row];
  keep_runs(g, seat, layout.runs, {layout.pair, layout.pair});
}

void protect_triple_pung(Game& g, int seat) {
  if (!aims_at(g, seat, pattern::triple_pung)) return;
  const int n = g.com.target_param[seat];
  if (n < 1 || n > 9) return;
  const std::array<int, 3> tiles = {n, 10 + n, 20 + n};
  keep_pung_tiles(g, seat, pattern::triple_pung, tiles, false);
}

void protect_three_concealed_pungs(Game& g, int seat) {
  if (!aims_at(g, seat, pattern::three_concealed_pungs)) return;
  const TileCounts& own = g.analysis.own_tile_count;
  keep_unless_emptied(
      g, [&](HandSlots& hand) { keep_every(hand, [&](int t) { return own[t] == 3; }); });
}

void protect_pure_triple_chow(Game& g, int seat) {
  keep_repeated_run(g, seat, pattern::pure_triple_chow, 3, true);
}

void protect_pure_shifted_pungs(Game& g, int seat) {
  keep_shifted_pungs(g, seat, pattern::pure_shifted_pungs, 3, true);
}

void protect_four_pure_shifted_chows(Game& g, int seat) {
  if (!aims_at(g, seat, pattern::four_pure_shifted_chows)) return;
  const int param = g.com.target_param[seat];
  const int suit = param / 10;
  const int row = param % 10;
  if (param < 0 || suit > 2 || row >= static_cast<int>(four_shifted_chow_templates.size())) return;
  std::array<int, 4> starts{};
  for (int k = 0; k < 4; ++k) starts[k] = 10 * suit + four_shifted_chow_templates[row][k];
  if (keep_runs(g, seat, starts, {})) record(g, seat, pattern::four_pure_shifted_chows);
}

void protect_quadruple_chow(Game& g, int seat) {
  keep_repeated_run(g, seat, pattern::quadruple_chow, 4, false);
}

void protect_four_pure_shifted_pungs(Game& g, int seat) {
  keep_shifted_pungs(g, seat, pattern::four_pure_shifted_pungs, 4, false);
}

void protect_big_four_winds(Game& g, int seat) {
  keep_honour_set(g, seat, pattern::big_four_winds, kWinds, suit_tile_or_dragon);
}

void protect_big_three_dragons(Game& g, int seat) {
  keep_honour_set(g, seat, pattern::big_three_dragons, kDragons, suit_tile_or_wind);
}

namespace {

constexpr Protector kPatternProtectors[] = {
    protect_mixed_shifted_pungs,
    protect_knitted_straight,
    protect_pure_shifted_chows,
    protect_three_suited_terminal_chows,
    protect_triple_pung,
    protect_three_concealed_pungs,
    protect_pure_triple_chow,
    protect_pure_shifted_pungs,
    protect_four_pure_shifted_chows,
    protect_quadruple_chow,
    protect_four_pure_shifted_pungs,
    protect_big_four_winds,
    protect_big_three_dragons,
};

}  // namespace

std::span<const Protector> pattern_protectors() { return kPatternProtectors; }

}  // namespace kokuhyo
