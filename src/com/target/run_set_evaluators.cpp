// The run-set evaluators: patterns of a fixed set of runs, judged by the
// tiles held and by what the declared melds and the visible tiles leave
// possible, without a look at the rest of the hand.
#include <algorithm>
#include <array>

#include "analysis/pattern_table.h"
#include "com/target/chow_frame.h"
#include "com/target/chow_layouts.h"
#include "com/target/evaluator_reads.h"
#include "com/target/shifted_runs.h"
#include "com/target/target_evaluators.h"

namespace kokuhyo {

namespace {

using namespace pattern;

// Declared chows of the seat starting on tile t.
int declared_runs_at(const SeatMelds& melds, int t) {
  int n = 0;
  for (const SeatMeld& m : melds) n += m.kind == kMeldChow && m.tile == t;
  return n;
}

bool declares_pung_or_kong(const SeatMelds& melds) {
  for (const SeatMeld& m : melds) {
    if (m.kind != kMeldChow) return true;
  }
  return false;
}

// Pure Triple Chow: a declared copy of the run is needed, and the other two
// copies must still be there to be had.
bool triple_run_live(const Game& g, int run, int declared) {
  const TileCounts& own = g.analysis.own_tile_count;
  const TileCounts& visible = g.analysis.visible_tile_count;
  for (int k = 0; k < 3; ++k) {
    const int t = run + k;
    if (declared == 2 && own[t] == 0 && visible[t] >= 4) return false;
    if (declared == 1 && own[t] < 2 && visible[t] >= 3) return false;
  }
  return declared >= 1;
}

}  // namespace

void target_eval_pure_triple_chow(Game& g, int seat, int threshold) {
  if (!target_points_allow(g, seat, pure_triple_chow)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  const TileCounts& own = g.analysis.own_tile_count;
  for (int suit = 0; suit < 3; ++suit) {
    for (int r = 1; r <= 7; ++r) {
      const int run = 10 * suit + r;
      const int declared = declared_runs_at(melds, run);
      if (melds.count - declared >= 2) continue;
      int count = 3 * declared;
      for (int k = 0; k < 3; ++k) count += std::min(own[run + k], 3 - declared);
      if (count >= threshold && triple_run_live(g, run, declared)) {
        set_target(g, seat, pure_triple_chow, run);
        return;
      }
    }
  }
}

void target_eval_quadruple_chow(Game& g, int seat, int threshold) {
  if (!target_points_allow(g, seat, quadruple_chow)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  const TileCounts& own = g.analysis.own_tile_count;
  const TileCounts& visible = g.analysis.visible_tile_count;
  for (int suit = 0; suit < 3; ++suit) {
    for (int r = 1; r <= 7; ++r) {
      const int run = 10 * suit + r;
      const int declared = declared_runs_at(melds, run);
      if (declared != melds.count) continue;
      int count = 3 * declared;
      bool live = true;
      for (int k = 0; k < 3; ++k) {
        count += own[run + k];
        live = live && visible[run + k] - declared == 0;
      }
      if (count >= threshold && live) {
        set_target(g, seat, quadruple_chow, run);
        return;
      }
    }
  }
}

void target_eval_four_pure_shifted_chows(Game& g, int seat, const ChowHand& hand, int threshold) {
  if (!target_points_allow(g, seat, four_pure_shifted_chows)) return;
  for (int suit = 0; suit < 3; ++suit) {
    for (int t = 0; t < static_cast<int>(four_shifted_chow_templates.size()); ++t) {
      const auto& runs = four_shifted_chow_templates[t];
      if (shifted_runs_most(hand, suit, runs) < threshold ||
          shifted_runs_count(hand, suit, runs) < threshold) {
        continue;
      }
      const ShiftedRuns s = fill_shifted_runs(hand, suit, runs);
      if (s.matched_melds != hand.melds.count || shifted_runs_dead(g, s)) continue;
      // At the lower threshold a step-one template needs two of the three
      // copies of each of its two middle numbers already.
      bool thin_middle = false;
      for (int n = 1; n <= 9 && threshold == 10 && t <= 3; ++n) {
        thin_middle = thin_middle || (s.need[n] == 3 && s.filled[n] < 2);
      }
      if (thin_middle) continue;
      set_target(g, seat, four_pure_shifted_chows, 10 * suit + t);
      return;
    }
  }
}

void target_eval_three_suited_terminal_chows(Game& g, int seat, int threshold) {
  if (!target_points_allow(g, seat, three_suited_terminal_chows)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  if (declares_pung_or_kong(melds)) return;
  const TileCounts held = target_reads::slot_tile_counts(g, seat);
  const TileCounts& visible = g.analysis.visible_tile_count;
  int best_layout = 0;
  int best_count = -1;
  for (int layout = 0; layout < static_cast<int>(terminal_chow_layouts.size()); ++layout) {
    const TerminalChowLayout& l = terminal_chow_layouts[layout];
    int count = std::min(held[l.pair], 2);
    bool rejected = visible[l.pair] >= 3;
    int matched = 0;
    for (int run : l.runs) {
      const int declared = declared_runs_at(melds, run);
      matched += declared;
      rejected = rejected || declared >= 2;
      for (int k = 0; k < 3; ++k) {
        count += held[run + k] > 0;
        rejected = rejected || (declared == 0 && visible[run + k] == 4);
      }
    }
    // Every declared meld is a chow here; each must be one of the runs.
    rejected = rejected || matched != melds.count;
    if (rejected) count = 0;
    if (count > best_count) best_count = count, best_layout = layout;
  }
  if (best_count >= threshold) set_target(g, seat, three_suited_terminal_chows, best_layout);
}

void target_eval_pure_terminal_chows(Game& g, int seat, int threshold) {
  if (!target_points_allow(g, seat, pure_terminal_chows)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  if (declares_pung_or_kong(melds)) return;
  constexpr std::array<int, 7> kNumbers = {1, 2, 3, 5, 7, 8, 9};
  const TileCounts held = target_reads::slot_tile_counts(g, seat);
  const TileCounts& visible = g.analysis.visible_tile_count;
  int best_suit = 0;
  int best_count = -1;
  for (int suit = 0; suit < 3; ++suit) {
    const int low = declared_runs_at(melds, 10 * suit + 1);
    const int high = declared_runs_at(melds, 10 * suit + 7);
    bool rejected = low + high != melds.count || low >= 3 || high >= 3;
    int count = 0;
    for (int n : kNumbers) {
      const int t = 10 * suit + n;
      count += std::min(held[t], 2);
      const int in_chows = n <= 3 ? low : n >= 7 ? high : 0;
      rejected = rejected || (in_chows == 0 && visible[t] >= 3) ||
                 (in_chows == 1 && visible[t] == 4);
    }
    if (rejected) count = 0;
    if (count > best_count) best_count = count, best_suit = suit;
  }
  // At the lower threshold the hand must already hold the 5 and, for each
  // side not declared, four tiles towards its two runs.
  if (threshold <= 10) {
    const TileCounts& own = g.analysis.own_tile_count;
    if (own[10 * best_suit + 5] < 1) return;
    for (int side : {1, 7}) {
      const int run = 10 * best_suit + side;
      if (declared_runs_at(melds, run) > 0) continue;
      int toward = 0;
      for (int k = 0; k < 3; ++k) toward += std::min(own[run + k], 2);
      if (toward < 4) return;
    }
  }
  if (best_count >= threshold) set_target(g, seat, pure_terminal_chows, best_suit);
}

}  // namespace kokuhyo
