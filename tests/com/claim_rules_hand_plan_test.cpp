// The claim rules that read the shape of the whole hand: the flush and
// honour rules over the best split, All Types and Outside Hand, the generic
// policy and Chicken Hand. Seat 2 sits West in an East round unless the case
// makes it dealer (East).
#include <gtest/gtest.h>

#include "com/claim_fixture.h"
#include "com/discard_fixture.h"

namespace kokuhyo {
namespace {

using test::chow_meld;
using test::concealed_kong_meld;
using test::pung_meld;

struct PlanCase {
  const char* name;
  ClaimRule rule;
  test::ClaimTable table;
  const char* expected;
};

class HandPlanClaimRules : public testing::TestWithParam<PlanCase> {};

TEST_P(HandPlanClaimRules, ClaimWhatTheHandsShapeWants) {
  const PlanCase& c = GetParam();
  auto g = test::com_game();
  test::set_claim_table(*g, c.table);
  EXPECT_EQ(test::run_claim_rule(*g, c.rule), c.expected);
}

auto case_name = [](const auto& info) { return std::string(info.param.name); };

// Flush of characters (variant 0); Big Three Dragons; Big Four Winds.
INSTANTIATE_TEST_SUITE_P(
    Grouping, HandPlanClaimRules,
    testing::Values(
        PlanCase{"FlushOtherSuit", &claim_rule_full_flush, {55, 0, "4p 6p 123m 456m 789m 1z", {}, "5p"}, "-"},
        PlanCase{"FlushHonourPungWithoutPairs", &claim_rule_full_flush, {55, 0, "123m 456m 789m 55z 1p 2p", {}, "5z", false}, "pung"},
        PlanCase{"HalfFlushHonourPung", &claim_rule_half_flush, {31, 0, "123m 456m 789m 55z 1p 2p", {}, "5z", false}, "pung"},
        PlanCase{"FlushEdgeGapAtTwo", &claim_rule_full_flush, {55, 0, "1m 3m 6m 7m 9m 111p 55p 33z", {}, "2m"}, "chow2"},
        PlanCase{"FlushGapBesideARun", &claim_rule_half_flush, {31, 0, "4568m 111p 55z 123s 1z", {}, "7m"}, "chow2"},
        PlanCase{"FlushSplitCaseAfterTheDecomposition", &claim_rule_full_flush, {55, 0, "34m 8m 111z 222z 33z 4z 5z", {}, "5m"}, "chow1"},
        PlanCase{"FlushSuitPungNeedsASecondLoosePair", &claim_rule_full_flush, {55, 0, "55m 123m 789m 111p 1z 2z", {}, "5m", false}, "-"},
        PlanCase{"FlushSuitPungBesideALoosePair", &claim_rule_full_flush, {55, 0, "55m 88m 123m 111p 1z 2z 3z", {}, "5m", false}, "pung"},
        PlanCase{"FlushTripletInTheSplitIsKept", &claim_rule_half_flush, {31, 0, "555z 123m 456m 7m", {chow_meld(7)}, "5z", false}, "-"},
        PlanCase{"DragonsPungAtOnce", &claim_rule_big_three_dragons, {74, 0, "55z 12m 45p 78s 9s 1z", {chow_meld(21)}, "5z", false}, "pung"},
        PlanCase{"DragonsNoChowBesideDeclaredChow", &claim_rule_big_three_dragons, {74, 0, "55z 12m 45p 9s 1z", {chow_meld(21)}, "3m"}, "-"},
        PlanCase{"DragonsSplitCase", &claim_rule_big_three_dragons, {74, 0, "12m 666z 77z 9p 5s 1s", {pung_meld(35)}, "3m"}, "chow1"},
        PlanCase{"DragonsConcealedChowStops", &claim_rule_big_three_dragons, {74, 0, "12m 666z 123p 77z", {pung_meld(35)}, "3m"}, "-"},
        PlanCase{"DragonsLoosePairPung", &claim_rule_big_three_dragons, {74, 0, "55m 66z 99p 1s 3s 8s 4z", {pung_meld(35)}, "5m", false}, "pung"},
        PlanCase{"WindsVariantOneOnlyPungs", &claim_rule_big_four_winds, {73, 1, "12m 222z 77z 9p 5s 1s", {pung_meld(31)}, "3m"}, "-"},
        PlanCase{"WindsSplitBesideAWindPung", &claim_rule_big_four_winds, {73, 2, "12m 222z 77z 9p 5s 1s", {pung_meld(31)}, "3m"}, "chow1"},
        PlanCase{"WindsDragonPungInTheSplitStops", &claim_rule_big_four_winds, {73, 2, "12m 555z 77z 9p 5s 1s", {pung_meld(31)}, "3m"}, "-"}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    AllTypesAndOutside, HandPlanClaimRules,
    testing::Values(
        PlanCase{"AllTypesDragonPungFirst", &claim_rule_all_types, {30, 0, "77z 123m 456p 78s 9s 1z 2z", {}, "7z", false}, "pung"},
        PlanCase{"AllTypesNoSimplePungFirst", &claim_rule_all_types, {30, 0, "55m 123p 456s 78s 1z 2z 3z", {}, "5m", false}, "-"},
        PlanCase{"AllTypesKongOfAnyHonour", &claim_rule_all_types, {30, 0, "222z 123m 456p 78s 9s 1z", {}, "2z", false}, "kong"},
        PlanCase{"AllTypesPungOfNinesIsASource", &claim_rule_all_types, {30, 0, "55m 66p 77s 12p 3z 4z", {pung_meld(9)}, "5m", false}, "pung"},
        PlanCase{"AllTypesPungOfGreensIsNoSource", &claim_rule_all_types, {30, 0, "55m 66p 77s 12p 3z 4z", {pung_meld(36)}, "5m", false}, "-"},
        PlanCase{"AllTypesChowInASuitWithoutASet", &claim_rule_all_types, {30, 0, "46s 234m 55p 7p 1z", {pung_meld(1)}, "5s"}, "chow2"},
        PlanCase{"AllTypesNoChowBesideAConcealedRun", &claim_rule_all_types, {30, 0, "46s 789s 55p 7p 1z", {pung_meld(1)}, "5s"}, "-"},
        PlanCase{"AllTypesThreeCopiesOnceASourceStands", &claim_rule_all_types, {30, 0, "555s 78s 55p 7p 1z", {pung_meld(1)}, "5s", false}, "-"},
        PlanCase{"AllTypesLiveSeatWindPair", &claim_rule_all_types, {30, 0, "33z 46s 123m 55p 7p 1z", {}, "5s"}, "chow2"},
        PlanCase{"AllTypesSeatWindPairSeenTwice", &claim_rule_all_types, {30, 0, "33z 46s 123m 55p 7p 1z", {}, "5s", true, "33z"}, "-"},
        PlanCase{"OutsideVariantZero", &claim_rule_outside_hand, {23, 0, "11223m 789p 99s 1z 2z", {}, "3m"}, "-"},
        PlanCase{"OutsideMiddleRank", &claim_rule_outside_hand, {23, 1, "4m 6m 123p 789p 99s 1z", {}, "5m"}, "-"},
        PlanCase{"OutsideStrippedRunLeavesPartners", &claim_rule_outside_hand, {23, 1, "11223m 789p 99s 1z 2z 3z", {}, "3m"}, "chow1"},
        PlanCase{"OutsideNoChowFromAcross", &claim_rule_outside_hand, {23, 1, "11223m 789p 99s 1z 2z 3z", {}, "3m", false}, "-"},
        PlanCase{"OutsideBreaksAPairBesideAnotherPairEnd", &claim_rule_outside_hand, {23, 1, "112m 99p 789s 123p 1z 4z", {}, "3m"}, "chow1"},
        PlanCase{"OutsideKeepsTheOnlyPairEnd", &claim_rule_outside_hand, {23, 1, "112m 9p 789s 123p 1z 4z 5z", {}, "3m"}, "-"},
        PlanCase{"OutsideDoubleWindWithTwoPairs", &claim_rule_outside_hand, {23, 1, "11z 123m 99p 789s 12p 3z", {}, "1z", false, "", 2}, "pung"},
        PlanCase{"OutsideDoubleWindNeedsASecondPair", &claim_rule_outside_hand, {23, 1, "11z 123m 9p 789s 12p 3z 4z", {}, "1z", false, "", 2}, "-"},
        PlanCase{"OutsideSeatWindAloneIsNoDoubleWind", &claim_rule_outside_hand, {23, 1, "33z 99p 11s 123m 456p 7z", {}, "3z", false}, "-"},
        PlanCase{"OutsidePungModeDoubleWindAtOnce", &claim_rule_outside_hand, {23, 2, "11z 123m 9p 789s 12p 3z 4z", {}, "1z", false, "", 2}, "pung"},
        PlanCase{"OutsidePungModeKeepsTheNines", &claim_rule_outside_hand, {23, 2, "78999m 123p 1z 2z 3z 4z 5z", {}, "9m"}, "chow1"},
        PlanCase{"OutsidePungModeNeverPungsATwo", &claim_rule_outside_hand, {23, 2, "22m 123p 789s 99p 1z 2z", {}, "2m", false}, "-"},
        PlanCase{"OutsidePungModeTerminalPung", &claim_rule_outside_hand, {23, 2, "11m 99p 11s 22z 123p 4z 5z", {}, "1m", false}, "pung"},
        PlanCase{"OutsidePungModeTerminalPungNeedsThreePairs", &claim_rule_outside_hand, {23, 2, "11m 99p 1s 2z 7z 123p 4z 5z 6z", {}, "1m", false}, "-"}),
    case_name);

// The open-hand plan (target 25), no target, and Chicken Hand template 0
// (pairs 2-3 characters, 4-5 dots, 6-7 bamboo).
INSTANTIATE_TEST_SUITE_P(
    GenericAndChicken, HandPlanClaimRules,
    testing::Values(
        PlanCase{"NoTargetNothingDeclared", &claim_rule_generic, {0, 0, "11z 123m 456p 789s 5z", {}, "1z", false}, "-"},
        PlanCase{"NoTargetClaimedMeld", &claim_rule_generic, {0, 0, "11z 123m 456p 5z", {pung_meld(9)}, "1z", false}, "-"},
        PlanCase{"NoTargetOwnKongPungsAnHonour", &claim_rule_generic, {0, 0, "11z 123p 456s 7z", {concealed_kong_meld(5)}, "1z", false}, "pung"},
        PlanCase{"NoTargetOwnKongKongsASimple", &claim_rule_generic, {0, 0, "777m 123p 456s 7z", {concealed_kong_meld(5)}, "7m", false}, "kong"},
        PlanCase{"PlanTwoNoTerminalChow", &claim_rule_generic, {25, 2, "23m 456p 11z 5z", {pung_meld(29)}, "1m"}, "-"},
        PlanCase{"PlanTwoNoChowReachingNine", &claim_rule_generic, {25, 2, "78m 456p 11z 5z", {pung_meld(29)}, "9m"}, "-"},
        PlanCase{"PlanOneNoSuitPung", &claim_rule_generic, {25, 1, "55m 123p 7z 1z", {pung_meld(29)}, "5m", false}, "-"},
        PlanCase{"PlanZeroSuitPung", &claim_rule_generic, {25, 0, "55m 123p 7z 1z", {pung_meld(29)}, "5m", false}, "pung"},
        PlanCase{"LadderFallsToTheLastTier", &claim_rule_generic, {25, 0, "3467m 1z", {pung_meld(29)}, "5m"}, "chow3"},
        PlanCase{"LadderMiddleRunClearBelow", &claim_rule_generic, {25, 0, "4m 6m 1z 2z 3z", {pung_meld(29)}, "5m"}, "chow2"},
        PlanCase{"TwoGreensAnyPlan", &claim_rule_generic, {25, 1, "66z 123p 7z 1z", {pung_meld(29)}, "6z", false}, "pung"},
        PlanCase{"TwoNorthsNeedPlanZero", &claim_rule_generic, {25, 1, "44z 123p 7z 1z", {pung_meld(29)}, "4z", false}, "-"},
        PlanCase{"TwoNorthsPlanZero", &claim_rule_generic, {25, 0, "44z 123p 7z 1z", {pung_meld(29)}, "4z", false}, "pung"},
        PlanCase{"ThreeNorthsKong", &claim_rule_generic, {25, 1, "444z 123p 7z", {pung_meld(29)}, "4z", false}, "kong"},
        PlanCase{"ChickenNoHonour", &claim_rule_chicken_hand, {40, 0, "555z 23m 45p 67s 8m 9m", {}, "5z"}, "-"},
        PlanCase{"ChickenCompletesAPairFromAbove", &claim_rule_chicken_hand, {40, 0, "23m 45p 67s 789m 12p 9s", {}, "4m"}, "chow1"},
        PlanCase{"ChickenDeclaredChowCoversThePair", &claim_rule_chicken_hand, {40, 0, "23m 45p 67s 9p 5z", {chow_meld(2)}, "4m"}, "-"},
        PlanCase{"ChickenCompletesAPairFromBelow", &claim_rule_chicken_hand, {40, 0, "23m 45p 67s 789m 12s 9s", {}, "3p"}, "chow3"},
        PlanCase{"ChickenPungOfATemplateTile", &claim_rule_chicken_hand, {40, 0, "555m 23m 45p 67s 1z 2z", {}, "5m", false}, "pung"},
        PlanCase{"ChickenNoPungOnceDeclared", &claim_rule_chicken_hand, {40, 0, "555m 45p 67s 1z", {chow_meld(1)}, "5m", false}, "-"}),
    case_name);

}  // namespace
}  // namespace kokuhyo
