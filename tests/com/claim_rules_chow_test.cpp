#include <gtest/gtest.h>

#include "com/claim_fixture.h"
#include "com/discard_fixture.h"

namespace kokuhyo {
namespace {

using test::chow_meld;
using test::ClaimRuleCase;
using test::ClaimRules;
using test::pung_meld;

// Pure Triple Chow and Quadruple Chow of dots 3-4-5 (variant 13).
INSTANTIATE_TEST_SUITE_P(
    RepeatedRuns, ClaimRules,
    testing::Values(
        ClaimRuleCase{"TripleChowAddsACopy", &claim_rule_pure_triple_chow, {53, 13, "3p 44p 5p 1m 5m 9m 1s 5s 9s 1z 2z 3z", {}, "4p"}, "chow2"},
        ClaimRuleCase{"TripleChowLowest", &claim_rule_pure_triple_chow, {53, 13, "3p 44p 5p 1m 5m 9m 1s 5s 9s 1z 2z 3z", {}, "3p"}, "chow3"},
        ClaimRuleCase{"TripleChowDeclaredRunLowersTheNeed", &claim_rule_pure_triple_chow, {53, 13, "3p 44p 5p 1m 5m 9m 1z 2z 3z", {chow_meld(13)}, "4p"}, "-"},
        ClaimRuleCase{"QuadrupleChowNeedsOneMore", &claim_rule_quadruple_chow, {65, 13, "3p 44p 5p 1m 5m 9m 1z 2z 3z", {chow_meld(13)}, "4p"}, "chow2"},
        ClaimRuleCase{"RepeatedRunNotFromAcross", &claim_rule_pure_triple_chow, {53, 13, "3p 44p 5p 1m 5m 9m 1s 5s 9s 1z 2z 3z", {}, "4p", false}, "-"},
        ClaimRuleCase{"RepeatedRunNeverPungs", &claim_rule_pure_triple_chow, {53, 13, "3p 44p 1m 5m 9m 1s 5s 9s 1z 2z 3z 4z", {}, "4p", false}, "-"},
        ClaimRuleCase{"RepeatedRunOutsideTheRun", &claim_rule_pure_triple_chow, {53, 13, "3p 44p 5p 6p 5m 9m 1s 5s 9s 1z 2z 3z", {}, "6p"}, "-"}),
    test::claim_case_name);

// Mixed Triple Chow of 3-4-5 (variant 3) and Mixed Shifted Chows of 2-3-4
// characters, 3-4-5 dots, 4-5-6 bamboo (variant 2).
INSTANTIATE_TEST_SUITE_P(
    ParallelRuns, ClaimRules,
    testing::Values(
        ClaimRuleCase{"MissingRunTile", &claim_rule_mixed_triple_chow, {33, 3, "345m 345p 35s 77s 99s 1z", {}, "4s"}, "chow2"},
        ClaimRuleCase{"MissingRunTileNotFromAcross", &claim_rule_mixed_triple_chow, {33, 3, "345m 345p 35s 77s 99s 1z", {}, "4s", false}, "-"},
        ClaimRuleCase{"HeldRunTileGoesToTheSpareGroup", &claim_rule_mixed_triple_chow, {33, 3, "345m 345p 345s 44s 77s", {}, "4s"}, "pung"},
        ClaimRuleCase{"SparePairsPungFromAnySeat", &claim_rule_mixed_triple_chow, {33, 3, "345m 345p 345s 77s 99s", {}, "7s", false}, "pung"},
        ClaimRuleCase{"SparePungNeedsASecondPair", &claim_rule_mixed_triple_chow, {33, 3, "345m 345p 345s 77s 9s 1z", {}, "7s", false}, "-"},
        ClaimRuleCase{"SpareChowWithoutAPairToKeep", &claim_rule_mixed_triple_chow, {33, 3, "345m 345p 345s 6s 8s 9s 3z", {}, "7s"}, "chow3"},
        ClaimRuleCase{"SpareChowMustKeepThePair", &claim_rule_mixed_triple_chow, {33, 3, "345m 345p 345s 6s 88s 9s", {}, "7s"}, "-"},
        ClaimRuleCase{"SpareChowOfSixSevenLeavesNoPair", &claim_rule_mixed_triple_chow, {33, 3, "345m 345p 345s 6s 77s 1z", {}, "8s"}, "-"},
        ClaimRuleCase{"DeclaredTargetRunCounts", &claim_rule_mixed_triple_chow, {33, 3, "345m 345s 44s 77s", {chow_meld(13)}, "4s", false}, "pung"},
        ClaimRuleCase{"DeclaredOtherRunBlocksTheSpareGroup", &claim_rule_mixed_triple_chow, {33, 3, "345m 345s 44s 77s", {chow_meld(14)}, "4s", false}, "-"},
        ClaimRuleCase{"ConcealedRunWithOneTileBlocksTheSpareGroup", &claim_rule_mixed_triple_chow, {33, 3, "345m 345p 3s 77s 99s 11z", {}, "7s", false}, "-"},
        ClaimRuleCase{"ConcealedRunWithOneTileStillGetsItsMissingTile", &claim_rule_mixed_triple_chow, {33, 3, "345m 35p 3s 77s 99s 11z 6m", {}, "4p"}, "chow2"},
        ClaimRuleCase{"SpareTripletIsAFinishedSet", &claim_rule_mixed_triple_chow, {33, 3, "34p 345s 111z 22z", {chow_meld(3)}, "2z", false}, "-"},
        ClaimRuleCase{"SparePairsWithoutTheTriplet", &claim_rule_mixed_triple_chow, {33, 3, "34p 345s 11z 22z 3z", {chow_meld(3)}, "2z", false}, "pung"},
        ClaimRuleCase{"ShiftedMissingRunTile", &claim_rule_mixed_shifted_chows, {27, 2, "234m 35p 456s 77s 99p 1z", {}, "4p"}, "chow2"},
        ClaimRuleCase{"ShiftedPungsADragon", &claim_rule_mixed_shifted_chows, {27, 2, "234m 345p 456s 55z 11s", {}, "5z", false}, "pung"},
        ClaimRuleCase{"ShiftedNoPungOfAnotherWind", &claim_rule_mixed_shifted_chows, {27, 2, "234m 345p 456s 22z 11s", {}, "2z", false}, "-"},
        ClaimRuleCase{"ShiftedPungsTheSeatWind", &claim_rule_mixed_shifted_chows, {27, 2, "234m 345p 456s 33z 11s", {}, "3z", false}, "pung"},
        ClaimRuleCase{"ShiftedTerminalWithoutHonourPair", &claim_rule_mixed_shifted_chows, {27, 2, "234m 345p 456s 11s 99p", {}, "1s", false}, "pung"},
        ClaimRuleCase{"ShiftedNoTerminalBesideHonourPair", &claim_rule_mixed_shifted_chows, {27, 2, "234m 345p 456s 55z 11s", {}, "1s", false}, "-"},
        ClaimRuleCase{"ShiftedSimpleForAllSimples", &claim_rule_mixed_shifted_chows, {27, 2, "234m 345p 456s 77s 88p", {}, "7s", false}, "pung"},
        ClaimRuleCase{"ShiftedOffsetOneIsNoAllSimples", &claim_rule_mixed_shifted_chows, {27, 1, "123m 234p 345s 77s 88p", {}, "7s", false}, "-"},
        ClaimRuleCase{"ShiftedVariantOutOfRange", &claim_rule_mixed_shifted_chows, {27, 6, "234m 35p 456s 77s 99p 1z", {}, "4p"}, "-"}),
    test::claim_case_name);

// Pure Shifted Chows of dots 1-2-3, 2-3-4, 3-4-5 (variant 10); Four Pure
// Shifted Chows of bamboo 2-3-4 .. 5-6-7 (variant 21); the straights.
INSTANTIATE_TEST_SUITE_P(
    FixedRuns, ClaimRules,
    testing::Values(
        ClaimRuleCase{"ShiftedMiddleOfTheFirstRun", &claim_rule_pure_shifted_chows, {47, 10, "1p 33p 5m 7m 9m 1s 3s 5s 7s 9s 1z 2z", {}, "2p"}, "chow2"},
        ClaimRuleCase{"ShiftedLowestBeforeInnerMiddle", &claim_rule_pure_shifted_chows, {47, 10, "2p 4p 5p 5m 7m 9m 1s 3s 5s 7s 9s 1z", {}, "3p"}, "chow3"},
        ClaimRuleCase{"ShiftedNoMoreCopiesNeeded", &claim_rule_pure_shifted_chows, {47, 10, "2p 333p 4p 5p 7m 9m 1s 3s 5s 7s 9s", {}, "3p"}, "-"},
        ClaimRuleCase{"ShiftedDeclaredRunStillNeedsItsTwin", &claim_rule_pure_shifted_chows, {47, 10, "3p 4p 5p 7m 9m 1s 3s 5s 7s 9s", {chow_meld(11)}, "2p"}, "chow3"},
        ClaimRuleCase{"ShiftedNotFromAcross", &claim_rule_pure_shifted_chows, {47, 10, "1p 33p 5m 7m 9m 1s 3s 5s 7s 9s 1z 2z", {}, "2p", false}, "-"},
        ClaimRuleCase{"FourShiftedLowestOfTheLastRun", &claim_rule_four_pure_shifted_chows, {62, 21, "3s 4s 6s 7s 1m 5m 9m 1p 5p 9p 1z 2z 3z", {}, "5s"}, "chow3"},
        ClaimRuleCase{"FourShiftedHighestOfTheSecondRun", &claim_rule_four_pure_shifted_chows, {62, 21, "3s 4s 1m 5m 9m 1p 5p 9p 1z 2z 3z 4z 5z", {}, "5s"}, "chow1"},
        ClaimRuleCase{"FourShiftedMiddleOfTheThirdRun", &claim_rule_four_pure_shifted_chows, {62, 21, "4s 6s 1m 5m 9m 1p 5p 9p 1z 2z 3z 4z 5z", {}, "5s"}, "chow2"},
        ClaimRuleCase{"FourShiftedThreeHeldAreEnough", &claim_rule_four_pure_shifted_chows, {62, 21, "3s 4s 555s 6s 7s 1m 5m 9m 1p 5p", {}, "5s"}, "-"},
        ClaimRuleCase{"PureStraightMissingTile", &claim_rule_pure_straight, {49, 1, "123p 4p 6p 789p 1z 2z 3z 5m", {}, "5p"}, "chow2"},
        ClaimRuleCase{"PureStraightHeldTileToSpareGroup", &claim_rule_pure_straight, {49, 1, "123p 456p 789p 55p 11z", {}, "5p", false}, "pung"},
        ClaimRuleCase{"MixedStraightMissingTile", &claim_rule_mixed_straight, {35, 3, "123p 456s 7m 9m 11z 22z 3z", {}, "8m"}, "chow2"},
        ClaimRuleCase{"MixedStraightOtherTileToSpareGroup", &claim_rule_mixed_straight, {35, 3, "123p 456s 789m 4m 6m 11z", {}, "5m"}, "chow2"},
        ClaimRuleCase{"MixedStraightSpareGroupPungs", &claim_rule_mixed_straight, {35, 3, "123p 456s 789m 55m 11z", {}, "5m", false}, "pung"}),
    test::claim_case_name);

// Three-Suited Terminal Chows, layout 0 (1-2-3 and 7-8-9 of characters and
// dots, the pair of 5 bamboo); Pure Terminal Chows of dots; Knitted
// Straight, layout 0 (1-4-7 characters, 2-5-8 dots, 3-6-9 bamboo).
INSTANTIATE_TEST_SUITE_P(
    TerminalAndKnitted, ClaimRules,
    testing::Values(
        ClaimRuleCase{"TerminalChowsMissingTile", &claim_rule_three_suited_terminal_chows, {48, 0, "123m 789m 1p 3p 789p 5s", {}, "2p"}, "chow2"},
        ClaimRuleCase{"TerminalChowsNeverThePair", &claim_rule_three_suited_terminal_chows, {48, 0, "123m 789m 123p 7p 9p 55s", {}, "5s", false}, "-"},
        ClaimRuleCase{"TerminalChowsDeclaredRunIsHeld", &claim_rule_three_suited_terminal_chows, {48, 0, "123m 789m 789p 5s", {chow_meld(11)}, "2p"}, "-"},
        ClaimRuleCase{"TerminalChowsNotFromAcross", &claim_rule_three_suited_terminal_chows, {48, 0, "123m 789m 1p 3p 789p 5s", {}, "2p", false}, "-"},
        ClaimRuleCase{"PureTerminalSecondCopy", &claim_rule_pure_terminal_chows, {68, 1, "1p 22p 3p 789p 789p 55p", {}, "1p"}, "chow3"},
        ClaimRuleCase{"PureTerminalDeclaredRunLeavesOneCopy", &claim_rule_pure_terminal_chows, {68, 1, "1p 22p 3p 789p 55p 1z", {chow_meld(11)}, "1p"}, "-"},
        ClaimRuleCase{"PureTerminalNeverTheFives", &claim_rule_pure_terminal_chows, {68, 1, "123p 46p 789p 789p 1z", {}, "5p"}, "-"},
        ClaimRuleCase{"PureTerminalNotFromAcross", &claim_rule_pure_terminal_chows, {68, 1, "1p 22p 3p 789p 789p 55p", {}, "1p", false}, "-"},
        ClaimRuleCase{"KnittedPungsASparePair", &claim_rule_knitted_straight, {43, 0, "147m 258p 369s 33z 55z", {}, "3z", false}, "pung"},
        ClaimRuleCase{"KnittedPungNeedsASecondPair", &claim_rule_knitted_straight, {43, 0, "147m 258p 369s 33z 5z 6z", {}, "3z", false}, "-"},
        ClaimRuleCase{"KnittedSpareSetFinished", &claim_rule_knitted_straight, {43, 0, "147m 258p 369s 333z 5z", {}, "5z", false}, "-"},
        ClaimRuleCase{"KnittedChowTakesAKnittedTile", &claim_rule_knitted_straight, {43, 0, "147m 258p 369s 12s 33z", {}, "3s"}, "chow1"},
        ClaimRuleCase{"KnittedPairsBesideAPartialStraight", &claim_rule_knitted_straight, {43, 0, "147m 258p 36s 11z 22z 3z", {}, "1z", false}, "pung"},
        ClaimRuleCase{"KnittedOnlyAsTheFirstClaim", &claim_rule_knitted_straight, {43, 0, "147m 258p 11z 22z", {pung_meld(33)}, "1z", false}, "-"}),
    test::claim_case_name);

}  // namespace
}  // namespace kokuhyo
