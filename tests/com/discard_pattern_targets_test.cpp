/*
 * Checks that a pattern rule acts for the targets it serves and does nothing for the rest. A table
 * lists 23 rules with their targets, and one loose hand is given to each rule under every target
 * in the table and under 0. A rule serving the target must add at least one candidate, while any
 * other must leave both the candidates and working_hand untouched. In both cases the stored
 * variant must not change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/pattern_rule_fixture.h"

namespace kokuhyo {
namespace {

// Fixes the third argument at 1, so that both flush rules fit the two-argument pointer in the
// table.
void half_flush(Game& g, int seat) { discard_rule_half_flush(g, seat, 1); }
void full_flush(Game& g, int seat) { discard_rule_full_flush(g, seat, 1); }

// Every pattern rule with the targets it serves.
struct Served {
  void (*rule)(Game&, int);
  std::vector<int> targets;
};

const Served kRules[] = {
    {discard_rule_outside_hand, {23}},
    {discard_rule_all_pungs, {28}},
    {discard_rule_all_types, {30}},
    {half_flush, {31}},
    {discard_rule_chicken_hand, {40}},
    {discard_rule_reversible_tiles, {41}},
    {discard_rule_all_fives, {52}},
    {full_flush, {55, 62, 65, 66}},
    {discard_rule_seven_pairs, {56}},
    {discard_rule_greater_honours_and_knitted_tiles, {57}},
    {discard_rule_all_even_pungs, {58}},
    {discard_rule_upper_tiles, {59}},
    {discard_rule_middle_tiles, {60}},
    {discard_rule_lower_tiles, {61}},
    {discard_rule_all_terminals_and_honours, {63}},
    {discard_rule_pure_terminal_chows, {68}},
    {discard_rule_all_honours, {70}},
    {discard_rule_four_concealed_pungs, {71}},
    {discard_rule_all_terminals, {72}},
    {discard_rule_seven_shifted_pairs, {75}},
    {discard_rule_thirteen_orphans, {77}},
    {discard_rule_all_green, {78}},
    {discard_rule_nine_gates, {79}},
};

// A hand every rule would throw from, for its own target.
constexpr const char* kLooseHand = "1111m 5p 9s 2s 1z 2z 33z 468s";

TEST(PatternRules, EachActsOnlyForItsOwnTargets) {
  // Starts with 0, the state without a target, in which no rule may act. With the 26 targets from
  // the table, each rule is run 27 times.
  std::vector<int> targets = {0};
  for (const Served& s : kRules) targets.insert(targets.end(), s.targets.begin(), s.targets.end());
  for (size_t r = 0; r < std::size(kRules); ++r) {
    for (int target : targets) {
      const auto& own = kRules[r].targets;
      const bool serves = std::find(own.begin(), own.end(), target) != own.end();
      // A new game for each pair, because a rule that acts changes the candidates and may change
      // working_hand, which would spoil the next check.
      auto g = test::com_game();
      test::prepare_pattern(*g, {kLooseHand, {}, target, target == 0 ? 0 : 1});
      const HandSlots entry = g->com.working_hand;
      kRules[r].rule(*g, test::kSeat);
      if (serves) {
        // At least one and not exactly one, since the full flush rule takes every tile of the case
        // that matches.
        EXPECT_GE(g->com.discard_candidate_count, 1) << "rule " << r << " target " << target;
      } else {
        EXPECT_EQ(g->com.discard_candidate_count, 0) << "rule " << r << " target " << target;
        EXPECT_EQ(g->com.working_hand, entry) << "rule " << r << " target " << target;
      }
      // Stands outside the branches because a serving rule must leave the variant alone too, even
      // one that works out a suit from it.
      EXPECT_EQ(g->com.target_param[test::kSeat], target == 0 ? 0 : 1);
    }
  }
}

}  // namespace
}  // namespace kokuhyo
