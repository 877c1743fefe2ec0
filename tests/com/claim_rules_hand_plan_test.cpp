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
using test::ClaimRuleCase;
using test::ClaimRules;
using test::pung_meld;

// Flush of characters (variant 0); Big Three Dragons; Big Four Winds.
INSTANTIATE_TEST_SUITE_P(
    Grouping, ClaimRules,
    testing::Values(
        ClaimRuleCase{"FlushOtherSuit", &claim_rule_full_flush, {55, 0, "4p 6p 123m 456m 789m 1z", {}, "5p"}, "-"},
        ClaimRuleCase{"FlushHonourPungWithoutPairs", &claim_rule_full_flush, {55, 0, "123m 456m 789m 55z 1p 2p", {}, "5z", false}, "pung"},
        ClaimRuleCase{"HalfFlushHonourPung", &claim_rule_half_flush, {31, 0, "123m 456m 789m 55z 1p 2p", {}, "5z", false}, "pung"},
        ClaimRuleCase{"FlushEdgeGapAtTwo", &claim_rule_full_flush, {55, 0, "1m 3m 6m 7m 9m 111p 55p 33z", {}, "2m"}, "chow2"},
        ClaimRuleCase{"FlushGapBesideARun", &claim_rule_half_flush, {31, 0, "4568m 111p 55z 123s 1z", {}, "7m"}, "chow2"},
        ClaimRuleCase{"FlushSplitCaseAfterTheDecomposition", &claim_rule_full_flush, {55, 0, "34m 8m 111z 222z 33z 4z 5z", {}, "5m"}, "chow1"},
        ClaimRuleCase{"FlushSuitPungNeedsASecondLoosePair", &claim_rule_full_flush, {55, 0, "55m 123m 789m 111p 1z 2z", {}, "5m", false}, "-"},
        ClaimRuleCase{"FlushSuitPungBesideALoosePair", &claim_rule_full_flush, {55, 0, "55m 88m 123m 111p 1z 2z 3z", {}, "5m", false}, "pung"},
        ClaimRuleCase{"FlushTripletInTheSplitIsKept", &claim_rule_half_flush, {31, 0, "555z 123m 456m 7m", {chow_meld(7)}, "5z", false}, "-"},
        ClaimRuleCase{"DragonsPungAtOnce", &claim_rule_big_three_dragons, {74, 0, "55z 12m 45p 78s 9s 1z", {chow_meld(21)}, "5z", false}, "pung"},
        ClaimRuleCase{"DragonsNoChowBesideDeclaredChow", &claim_rule_big_three_dragons, {74, 0, "55z 12m 45p 9s 1z", {chow_meld(21)}, "3m"}, "-"},
        ClaimRuleCase{"DragonsSplitCase", &claim_rule_big_three_dragons, {74, 0, "12m 666z 77z 9p 5s 1s", {pung_meld(35)}, "3m"}, "chow1"},
        ClaimRuleCase{"DragonsConcealedChowStops", &claim_rule_big_three_dragons, {74, 0, "12m 666z 123p 77z", {pung_meld(35)}, "3m"}, "-"},
        ClaimRuleCase{"DragonsLoosePairPung", &claim_rule_big_three_dragons, {74, 0, "55m 66z 99p 1s 3s 8s 4z", {pung_meld(35)}, "5m", false}, "pung"},
        ClaimRuleCase{"WindsVariantOneOnlyPungs", &claim_rule_big_four_winds, {73, 1, "12m 222z 77z 9p 5s 1s", {pung_meld(31)}, "3m"}, "-"},
        ClaimRuleCase{"WindsSplitBesideAWindPung", &claim_rule_big_four_winds, {73, 2, "12m 222z 77z 9p 5s 1s", {pung_meld(31)}, "3m"}, "chow1"},
        ClaimRuleCase{"WindsDragonPungInTheSplitStops", &claim_rule_big_four_winds, {73, 2, "12m 555z 77z 9p 5s 1s", {pung_meld(31)}, "3m"}, "-"}),
    test::claim_case_name);

// All Types is target 30, Outside Hand target 23 with variants 0 to 2. Several rows differ in one
// fact, so change them together. With 33z held, the 5s makes chow2; two more 3z in seat 3's river
// account for all four copies, and the claim is dropped. The 5m pung stands beside a pung of 9m
// (code 9) but not beside one of 6z (code 36). Dealer 2 makes 1z both seat and round wind: variant
// 1 then wants a second pair such as 99p, while variant 2 pungs the same hand holding a single 9p.
INSTANTIATE_TEST_SUITE_P(
    AllTypesAndOutside, ClaimRules,
    testing::Values(
        ClaimRuleCase{"AllTypesDragonPungFirst", &claim_rule_all_types, {30, 0, "77z 123m 456p 78s 9s 1z 2z", {}, "7z", false}, "pung"},
        ClaimRuleCase{"AllTypesNoSimplePungFirst", &claim_rule_all_types, {30, 0, "55m 123p 456s 78s 1z 2z 3z", {}, "5m", false}, "-"},
        ClaimRuleCase{"AllTypesKongOfAnyHonour", &claim_rule_all_types, {30, 0, "222z 123m 456p 78s 9s 1z", {}, "2z", false}, "kong"},
        ClaimRuleCase{"AllTypesPungOfNinesIsASource", &claim_rule_all_types, {30, 0, "55m 66p 77s 12p 3z 4z", {pung_meld(9)}, "5m", false}, "pung"},
        ClaimRuleCase{"AllTypesPungOfGreensIsNoSource", &claim_rule_all_types, {30, 0, "55m 66p 77s 12p 3z 4z", {pung_meld(36)}, "5m", false}, "-"},
        ClaimRuleCase{"AllTypesChowInASuitWithoutASet", &claim_rule_all_types, {30, 0, "46s 234m 55p 7p 1z", {pung_meld(1)}, "5s"}, "chow2"},
        ClaimRuleCase{"AllTypesNoChowBesideAConcealedRun", &claim_rule_all_types, {30, 0, "46s 789s 55p 7p 1z", {pung_meld(1)}, "5s"}, "-"},
        ClaimRuleCase{"AllTypesThreeCopiesOnceASourceStands", &claim_rule_all_types, {30, 0, "555s 78s 55p 7p 1z", {pung_meld(1)}, "5s", false}, "-"},
        ClaimRuleCase{"AllTypesLiveSeatWindPair", &claim_rule_all_types, {30, 0, "33z 46s 123m 55p 7p 1z", {}, "5s"}, "chow2"},
        ClaimRuleCase{"AllTypesSeatWindPairSeenTwice", &claim_rule_all_types, {30, 0, "33z 46s 123m 55p 7p 1z", {}, "5s", true, "33z"}, "-"},
        ClaimRuleCase{"OutsideVariantZero", &claim_rule_outside_hand, {23, 0, "11223m 789p 99s 1z 2z", {}, "3m"}, "-"},
        ClaimRuleCase{"OutsideMiddleRank", &claim_rule_outside_hand, {23, 1, "4m 6m 123p 789p 99s 1z", {}, "5m"}, "-"},
        ClaimRuleCase{"OutsideStrippedRunLeavesPartners", &claim_rule_outside_hand, {23, 1, "11223m 789p 99s 1z 2z 3z", {}, "3m"}, "chow1"},
        ClaimRuleCase{"OutsideNoChowFromAcross", &claim_rule_outside_hand, {23, 1, "11223m 789p 99s 1z 2z 3z", {}, "3m", false}, "-"},
        ClaimRuleCase{"OutsideBreaksAPairBesideAnotherPairEnd", &claim_rule_outside_hand, {23, 1, "112m 99p 789s 123p 1z 4z", {}, "3m"}, "chow1"},
        ClaimRuleCase{"OutsideKeepsTheOnlyPairEnd", &claim_rule_outside_hand, {23, 1, "112m 9p 789s 123p 1z 4z 5z", {}, "3m"}, "-"},
        ClaimRuleCase{"OutsideDoubleWindWithTwoPairs", &claim_rule_outside_hand, {23, 1, "11z 123m 99p 789s 12p 3z", {}, "1z", false, "", 2}, "pung"},
        ClaimRuleCase{"OutsideDoubleWindNeedsASecondPair", &claim_rule_outside_hand, {23, 1, "11z 123m 9p 789s 12p 3z 4z", {}, "1z", false, "", 2}, "-"},
        ClaimRuleCase{"OutsideSeatWindAloneIsNoDoubleWind", &claim_rule_outside_hand, {23, 1, "33z 99p 11s 123m 456p 7z", {}, "3z", false}, "-"},
        ClaimRuleCase{"OutsidePungModeDoubleWindAtOnce", &claim_rule_outside_hand, {23, 2, "11z 123m 9p 789s 12p 3z 4z", {}, "1z", false, "", 2}, "pung"},
        ClaimRuleCase{"OutsidePungModeKeepsTheNines", &claim_rule_outside_hand, {23, 2, "78999m 123p 1z 2z 3z 4z 5z", {}, "9m"}, "chow1"},
        ClaimRuleCase{"OutsidePungModeNeverPungsATwo", &claim_rule_outside_hand, {23, 2, "22m 123p 789s 99p 1z 2z", {}, "2m", false}, "-"},
        ClaimRuleCase{"OutsidePungModeTerminalPung", &claim_rule_outside_hand, {23, 2, "11m 99p 11s 22z 123p 4z 5z", {}, "1m", false}, "pung"},
        ClaimRuleCase{"OutsidePungModeTerminalPungNeedsThreePairs", &claim_rule_outside_hand, {23, 2, "11m 99p 1s 2z 7z 123p 4z 5z 6z", {}, "1m", false}, "-"}),
    test::claim_case_name);

// The open-hand plan (target 25), no target, and Chicken Hand template 0
// (pairs 2-3 characters, 4-5 dots, 6-7 bamboo).
INSTANTIATE_TEST_SUITE_P(
    GenericAndChicken, ClaimRules,
    testing::Values(
        ClaimRuleCase{"NoTargetNothingDeclared", &claim_rule_generic, {0, 0, "11z 123m 456p 789s 5z", {}, "1z", false}, "-"},
        ClaimRuleCase{"NoTargetClaimedMeld", &claim_rule_generic, {0, 0, "11z 123m 456p 5z", {pung_meld(9)}, "1z", false}, "-"},
        ClaimRuleCase{"NoTargetOwnKongPungsAnHonour", &claim_rule_generic, {0, 0, "11z 123p 456s 7z", {concealed_kong_meld(5)}, "1z", false}, "pung"},
        ClaimRuleCase{"NoTargetOwnKongKongsASimple", &claim_rule_generic, {0, 0, "777m 123p 456s 7z", {concealed_kong_meld(5)}, "7m", false}, "kong"},
        ClaimRuleCase{"PlanTwoNoTerminalChow", &claim_rule_generic, {25, 2, "23m 456p 11z 5z", {pung_meld(29)}, "1m"}, "-"},
        ClaimRuleCase{"PlanTwoNoChowReachingNine", &claim_rule_generic, {25, 2, "78m 456p 11z 5z", {pung_meld(29)}, "9m"}, "-"},
        ClaimRuleCase{"PlanOneNoSuitPung", &claim_rule_generic, {25, 1, "55m 123p 7z 1z", {pung_meld(29)}, "5m", false}, "-"},
        ClaimRuleCase{"PlanZeroSuitPung", &claim_rule_generic, {25, 0, "55m 123p 7z 1z", {pung_meld(29)}, "5m", false}, "pung"},
        ClaimRuleCase{"LadderFallsToTheLastTier", &claim_rule_generic, {25, 0, "3467m 1z", {pung_meld(29)}, "5m"}, "chow3"},
        ClaimRuleCase{"LadderMiddleRunClearBelow", &claim_rule_generic, {25, 0, "4m 6m 1z 2z 3z", {pung_meld(29)}, "5m"}, "chow2"},
        ClaimRuleCase{"TwoGreensAnyPlan", &claim_rule_generic, {25, 1, "66z 123p 7z 1z", {pung_meld(29)}, "6z", false}, "pung"},
        ClaimRuleCase{"TwoNorthsNeedPlanZero", &claim_rule_generic, {25, 1, "44z 123p 7z 1z", {pung_meld(29)}, "4z", false}, "-"},
        ClaimRuleCase{"TwoNorthsPlanZero", &claim_rule_generic, {25, 0, "44z 123p 7z 1z", {pung_meld(29)}, "4z", false}, "pung"},
        ClaimRuleCase{"ThreeNorthsKong", &claim_rule_generic, {25, 1, "444z 123p 7z", {pung_meld(29)}, "4z", false}, "kong"},
        ClaimRuleCase{"ChickenNoHonour", &claim_rule_chicken_hand, {40, 0, "555z 23m 45p 67s 8m 9m", {}, "5z"}, "-"},
        ClaimRuleCase{"ChickenCompletesAPairFromAbove", &claim_rule_chicken_hand, {40, 0, "23m 45p 67s 789m 12p 9s", {}, "4m"}, "chow1"},
        ClaimRuleCase{"ChickenDeclaredChowCoversThePair", &claim_rule_chicken_hand, {40, 0, "23m 45p 67s 9p 5z", {chow_meld(2)}, "4m"}, "-"},
        ClaimRuleCase{"ChickenCompletesAPairFromBelow", &claim_rule_chicken_hand, {40, 0, "23m 45p 67s 789m 12s 9s", {}, "3p"}, "chow3"},
        ClaimRuleCase{"ChickenPungOfATemplateTile", &claim_rule_chicken_hand, {40, 0, "555m 23m 45p 67s 1z 2z", {}, "5m", false}, "pung"},
        ClaimRuleCase{"ChickenNoPungOnceDeclared", &claim_rule_chicken_hand, {40, 0, "555m 45p 67s 1z", {chow_meld(1)}, "5m", false}, "-"}),
    test::claim_case_name);

}  // namespace
}  // namespace kokuhyo
