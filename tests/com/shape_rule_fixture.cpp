/*
 * Builds a discard decision for seat 1 from a table, runs one rule on it and checks the rule's
 * contract. rule_game fills the table first, then the counts, the working hand, the distances and
 * the targets. run_rule compares the state before and after the call, and check_rule_case joins
 * the two and adds the expected tile and codes.
 */
#include "com/shape_rule_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/analysis.h"
#include "com/discard/hand_sort.h"
#include "com/discard_fixture.h"
#include "com/target/target.h"
#include "support/hand_notation.h"

namespace kokuhyo::test {

std::unique_ptr<Game> rule_game(const RuleTable& table) {
  auto g = com_game();
  g->table.dealer_seat = table.dealer;
  g->table.round_wind = table.round_wind;
  // Free and kept tiles are dealt as one hand, so the counts include both; the kept ones are
  // emptied only in the working hand.
  set_hand(*g, kRuleSeat, std::string(table.free) + " " + table.kept, table.melds);
  set_river(*g, 2, table.seen);
  count_visible_tiles(*g, kRuleSeat);
  rebuild_own_tile_count(*g, kRuleSeat);
  ComState& com = g->com;
  for (int i = 0; i < kHandSlots; ++i) {
    const int v = g->table.seat_hands[kRuleSeat][i];
    // Meld tiles are stored from 100 upwards, as 114 for a 4p in a chow, and become empty slots
    // here.
    com.working_hand[i] = v < 100 ? v : 0;
  }
  sort_empty_last(com.working_hand);
  // One copy goes for each kept tile: with 55m free and 5m kept, two of the three 5m stay free.
  for (int t : tiles(table.kept)) {
    *std::find(com.working_hand.begin(), com.working_hand.end(), t) = 0;
  }
  set_flat_distance(*g, kRuleSeat, 2);
  // Must follow the flat distance: these throws lead to 3 instead of 2 and so fail the tie filter.
  for (int t : tiles(table.worse)) com.decision_records[kRuleSeat].distance_after_discard[t] = 3;
  com.target_pattern[kRuleSeat] = table.target;
  com.target_param[kRuleSeat] = table.target_param;
  // Each pair is a pattern and its param. The checked at() stops a table that lists more
  // alternatives than there is room for.
  for (size_t k = 0; k < table.alternatives.size(); ++k) {
    com.target_candidates[kRuleSeat].at(k) = table.alternatives[k].first;
    com.target_candidate_params[kRuleSeat].at(k) = table.alternatives[k].second;
  }
  com.pung_count = table.pung_count;
  com.discard_candidates = {};
  com.discard_candidate_count = 0;
  return g;
}

RuleOutcome run_rule(Game& g, void (*rule)(Game&, int)) {
  // A full copy, because the rule changes the working hand and the decision record in place.
  const ComState before = g.com;
  rule(g, kRuleSeat);
  const ComState& com = g.com;
  const DecisionRecord& rec = com.decision_records[kRuleSeat];
  if (com.discard_candidate_count == 0) {
    EXPECT_EQ(com.working_hand, before.working_hand) << "a rule that takes nothing changes nothing";
    EXPECT_EQ(rec.discard_rule, before.decision_records[kRuleSeat].discard_rule);
    EXPECT_EQ(rec.discard_case, before.decision_records[kRuleSeat].discard_case);
    return {};
  }
  EXPECT_EQ(com.discard_candidate_count, 1);
  const int t = com.discard_candidates[0];
  const auto copies = [t](const HandSlots& h) { return std::count(h.begin(), h.end(), t); };
  // Exactly one copy may go: a rule that throws a 5m from 555m must leave two behind.
  EXPECT_EQ(copies(com.working_hand), copies(before.working_hand) - 1) << "the slot is emptied";
  return {t, rec.discard_rule, rec.discard_case};
}

void check_rule_case(const RuleCase& c) {
  auto g = rule_game(c.table);
  const RuleOutcome out = run_rule(*g, c.rule);
  // No throw comes back as tile 0, which is why a null thrown is compared with the name "0". The
  // codes are left unchecked in that case.
  EXPECT_EQ(tile_name(out.tile), c.thrown ? c.thrown : "0");
  if (c.thrown) {
    EXPECT_EQ(out.rule, c.rule_code);
    EXPECT_EQ(out.case_code, c.case_code);
  }
}

std::string rule_case_name(const testing::TestParamInfo<RuleCase>& info) {
  return info.param.name;
}

std::string free_tiles(const Game& g) {
  return tiles_name(concealed_tiles(g.com.working_hand));
}

}  // namespace kokuhyo::test
