#include <gtest/gtest.h>

#include "com/discard/discard.h"
#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/shape_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::RuleCase;

class PartialChowRules : public testing::TestWithParam<RuleCase> {};

TEST_P(PartialChowRules, ThrowTheWeakEndOfTheShape) { test::check_rule_case(GetParam()); }

const RuleCase kEdgeAndClosedCases[] = {
    // The edge partial whose 3 is most seen goes first, whatever the slot order.
    {"EdgePartialMostSeenWaitFirst", rule_edge_partial_chow,
     {.free = "12m 12p 7z", .seen = "333p"}, "1p", 10, 0},
    {"EdgePartialNextToAFourWaitsForTheSecondPass", rule_edge_partial_chow,
     {.free = "124m 7z"}, "1m", 10, 10},
    {"EdgePartialFailingTheTieFilterIsPassedOver", rule_edge_partial_chow,
     {.free = "12m 89p", .worse = "1m"}, "9p", 10, 1},
    {"EdgePartialIsNotARun", rule_edge_partial_chow, {.free = "123m 7z"}},
    {"EdgeClosedMostSeenMiddleFirst", rule_edge_closed_wait,
     {.free = "13m 79p 7z", .seen = "88p"}, "9p", 11, 1},
    {"EdgeClosedNeedsTheMiddleMissing", rule_edge_closed_wait, {.free = "123m 7z"}},
    {"ClosedFourSixLosesItsFour", rule_closed_wait, {.free = "46m 7z"}, "4m", 12, 0},
    {"ClosedFiveSevenLosesItsSeven", rule_closed_wait, {.free = "57m 7z"}, "7m", 12, 1},
    {"ClosedTwoFourLosesItsTwo", rule_closed_wait, {.free = "24m 7z"}, "2m", 12, 0},
    // Every 5p known: that partial goes first although 1_3 comes earlier.
    {"ClosedWithADeadMiddleFirst", rule_closed_wait, {.free = "13m 46p", .seen = "5555p"}, "4p",
     12, 0},
    {"ClosedWithMoreBeyondWaitsForTheSecondPass", rule_closed_wait, {.free = "466m"}, "4m", 12,
     10},
    {"ClosedFailingTheTieFilterIsPassedOver", rule_closed_wait, {.free = "46m", .worse = "4m 6m"}},
};
INSTANTIATE_TEST_SUITE_P(EdgeAndClosed, PartialChowRules, testing::ValuesIn(kEdgeAndClosedCases),
                         test::rule_case_name);

const RuleCase kTwoSidedCases[] = {
    {"FiveSixLosesItsSix", rule_two_sided, {.free = "56m 7z"}, "6m", 30, 1},
    {"FourFiveLosesItsFour", rule_two_sided, {.free = "45m 7z"}, "4m", 30, 0},
    {"TwoThreeWithNoFourLosesItsTwo", rule_two_sided, {.free = "23m 7z"}, "2m", 30, 0},
    // A protected 4 still counts as held: the 3 goes instead, at the far end
    // of the sweep.
    {"TwoThreeWithAKeptFourLosesItsThree", rule_two_sided, {.free = "23m 7z", .kept = "4m"}, "3m",
     30, 1},
    {"HeldTilesOnBothSidesWaitForTheSecondPass", rule_two_sided,
     {.free = "23m 7z", .kept = "14m"}, "2m", 30, 10},
    // The kept 6 holds the 7-8 back until the far end of the sweep, so the
    // 4-5 goes first.
    {"KeptTileBelowDelaysTheRunToTheFarEnd", rule_two_sided,
     {.free = "78m 45p 7z", .kept = "6m"}, "4p", 30, 0},
    {"ARunLosesItsEndOnlyInTheSecondPass", rule_two_sided, {.free = "234m 7z"}, "2m", 30, 10},
    {"TwoSidedFailingTheTieFilter", rule_two_sided, {.free = "45m 7z", .worse = "4m 5m"}},
};
INSTANTIATE_TEST_SUITE_P(TwoSided, PartialChowRules, testing::ValuesIn(kTwoSidedCases),
                         test::rule_case_name);

const RuleCase kGapShapeCases[] = {
    {"SingleGapRun", rule_gap_shape, {.free = "134m 7z"}, "1m", 31, 0},
    {"SingleGapRunIsNotFarPair", rule_gap_shape_far_pair, {.free = "134m 7z"}},
    {"SingleGapRunFarPair", rule_gap_shape_far_pair, {.free = "1344m 7z"}, "1m", 32, 0},
    {"FarPairIsNotThePlainShape", rule_gap_shape, {.free = "1344m 7z"}},
    {"FarPairIsNotNearPair", rule_gap_shape_near_pair, {.free = "1344m 7z"}},
    {"SingleGapRunNearPair", rule_gap_shape_near_pair, {.free = "1334m 7z"}, "1m", 33, 0},
    {"NearPairIsNotFarPair", rule_gap_shape_far_pair, {.free = "1334m 7z"}},
    {"FiveBelowSevenEight", rule_gap_shape, {.free = "578m"}, "5m", 31, 0},
    {"FiveAboveTwoThree", rule_gap_shape, {.free = "235m"}, "5m", 31, 1},
    // The 1p two ranks past the 9m belongs to another suit.
    {"ShapeAtTheTopOfASuitEndsThere", rule_gap_shape, {.free = "679m 1p 7z"}, "9m", 31, 1},
    {"ARunBeyondSpoilsTheShape", rule_gap_shape, {.free = "1345m"}},
    {"GapShapeFailingTheTieFilter", rule_gap_shape, {.free = "134m", .worse = "1m"}},
};
INSTANTIATE_TEST_SUITE_P(GapShapes, PartialChowRules, testing::ValuesIn(kGapShapeCases),
                         test::rule_case_name);

// Through the whole chooser: nothing at stage 0, where the late shape rules
// are held back; stage 1 keeps the two-sided blocks and the edge partial 1-2
// goes.
TEST(PartialChowRulesInTheChooser, WaitForStageOne) {
  auto g = test::com_game();
  test::set_hand(*g, 1, "12m 45m 78m 23p 56p 89p 11s");
  // Every 3m and 1p in view: no straight or other run pattern is aimed at,
  // so the generic rules decide.
  test::set_river(*g, 3, "3333m 1111p");
  test::set_flat_distance(*g, 1, 3);
  choose_discard(*g, 1, 2);
  ASSERT_EQ(g->com.discard_candidate_count, 1);
  const DecisionRecord& rec = g->com.decision_records[1];
  EXPECT_EQ(rec.decided_stage, 1);
  EXPECT_EQ(rec.discard_rule, 10);
  EXPECT_EQ(rec.discard_case, 0);
  EXPECT_EQ(g->com.discard_candidates[0], 1);
}

}  // namespace
}  // namespace kokuhyo
