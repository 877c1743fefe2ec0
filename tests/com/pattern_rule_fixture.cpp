/*
 * Puts seat 1 into a written position, runs one rule on it and checks what the rule took and
 * recorded. Hand, melds and rivers are placed first because the tile counts are built from them.
 * The working hand is then derived from the seat's hand, and the protected copies are removed from
 * it last.
 */
#include "com/pattern_rule_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/analysis.h"
#include "com/discard/hand_sort.h"
#include "com/discard_fixture.h"
#include "com/target/target.h"
#include "support/hand_notation.h"

namespace kokuhyo::test {

void prepare_pattern(Game& g, const PatternSetup& setup) {
  set_hand(g, kSeat, setup.hand, setup.melds);
  set_river(g, 2, setup.seen);
  set_river(g, kSeat, setup.own_river);
  count_visible_tiles(g, kSeat);
  rebuild_own_tile_count(g, kSeat);
  g.com.target_pattern[kSeat] = setup.target;
  g.com.target_param[kSeat] = setup.param;
  for (int i = 0; i < kHandSlots; ++i) {
    const int v = g.table.seat_hands[kSeat][i];
    g.com.working_hand[i] = slot_is_concealed(v) ? v : 0;
  }
  sort_empty_last(g.com.working_hand);
  // Done after the sort, so a protected copy leaves a gap where it stood. A tile that is not in
  // the working hand is skipped.
  for (int t : tiles(setup.protect)) {
    const auto it = std::find(g.com.working_hand.begin(), g.com.working_hand.end(), t);
    if (it != g.com.working_hand.end()) *it = 0;
  }
  g.com.discard_candidates = {};
  g.com.discard_candidate_count = 0;
  // Cleared so that a pattern of 0 after the call shows that the rule recorded none.
  g.com.decision_records[kSeat].discard_pattern = 0;
  g.com.decision_records[kSeat].discard_case = 0;
}

void expect_pattern_rule(void (*rule)(Game&, int), const PatternCase& c, int recorded) {
  auto g = com_game();
  prepare_pattern(*g, c.setup);
  rule(*g, kSeat);
  // The expected tiles are parsed and written out again, so both sides have the same spelling
  // however the row groups them.
  EXPECT_EQ(candidates(*g), tiles_name(tiles(c.taken))) << c.name;
  const DecisionRecord& rec = g->com.decision_records[kSeat];
  if (g->com.discard_candidate_count == 0) {
    EXPECT_EQ(rec.discard_pattern, 0) << c.name;
    return;
  }
  EXPECT_EQ(rec.discard_pattern, recorded != 0 ? recorded : c.setup.target) << c.name;
  EXPECT_EQ(rec.discard_case, c.case_code) << c.name;
}

std::string candidates(const Game& g) {
  return tiles_name(
      std::vector<int>(g.com.discard_candidates.begin(),
                       g.com.discard_candidates.begin() + g.com.discard_candidate_count));
}

std::string working_tiles(const Game& g) { return tiles_name(concealed_tiles(g.com.working_hand)); }

}  // namespace kokuhyo::test
