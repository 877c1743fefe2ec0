/*
 * Feeds hands built on repeated, shifted or mirrored runs to target selection and checks the
 * pattern and variant it leaves. A row gives the hand with its declared melds and river, the calls
 * as pattern and threshold, the expected target and, where needed, a target set beforehand. Many
 * rows differ from a neighbour in one tile, meld or threshold, so that a single rule decides the
 * result; an edit to a hand should keep its count on the same side of the threshold.
 */
#include <gtest/gtest.h>

#include "com/chow_target_fixture.h"

namespace kokuhyo {
namespace {

using test::chow_meld;
using test::ChowCase;
using test::pung_meld;

// Stays empty because a row carries its whole table, so no case depends on another having run.
class RunSets : public testing::TestWithParam<ChowCase> {};

TEST_P(RunSets, TakeTheirVariantOrNothing) { test::check_chow_case(GetParam()); }

// Each takes (threshold).
const ChowCase kPureTripleChowCases[] = {
    ChowCase{"NeverWithoutADeclaredRun", {"123p 123p 123p 55z"}, {{53, {9}}}, {}},
    ChowCase{"OneDeclaredRunTwoHeld", {"112233p 55z 11s", {chow_meld(11)}}, {{53, {9}}},
             {{53, 11}}},
    // A third 1 is no copy of the two runs still to make.
    ChowCase{"CopiesBeyondTheRunsNotCounted", {"111233p", {chow_meld(11)}}, {{53, {9}}},
             {}},
    ChowCase{"CappedCountAtTheLowerThreshold", {"111233p", {chow_meld(11)}}, {{53, {8}}},
             {{53, 11}}},
    ChowCase{"OneDeclaredTileHeldOnceWithThreeInView",
             {"111233p", {chow_meld(11)}, "22p"}, {{53, {8}}}, {}},
    ChowCase{"TwoDeclaredMissingTileAllInView",
             {"13p 55z 11s", {chow_meld(11), chow_meld(11)}, "22p"}, {{53, {8}}}, {}},
    ChowCase{"TwoDeclaredMissingTileLive", {"13p 55z 11s", {chow_meld(11), chow_meld(11)}},
             {{53, {8}}}, {{53, 11}}},
    ChowCase{"OneOtherMeldAllowed", {"112233p 11s", {chow_meld(11), pung_meld(35)}},
             {{53, {9}}}, {{53, 11}}},
    ChowCase{"TwoOtherMeldsReject",
             {"11223p", {chow_meld(11), pung_meld(35), pung_meld(36)}}, {{53, {8}}}, {}},
    ChowCase{"EqualPointsKeepTheTarget", {"112233p 55z 11s", {chow_meld(11)}},
             {{53, {9}}}, {{55, 1}}, {{55, 1}}},
};

// In the rows above, 111233p beside a declared 1-2-3 counts two 1s, one 2, two 3s and the three
// declared tiles: 8, refused at threshold 9 and taken at 8. With 22p in the river, the declared 2,
// the held 2 and those two make four, so the second 2 still needed cannot come.
INSTANTIATE_TEST_SUITE_P(PureTripleChow, RunSets, testing::ValuesIn(kPureTripleChowCases),
                         [](const auto& info) { return test::chow_case_name(info.param); });

// In the last row eight held tiles and the declared run make 11, which meets the threshold, so the
// dragon pung alone causes the refusal.
const ChowCase kQuadrupleChowCases[] = {
    ChowCase{"FourRunsConcealed", {"111122223333p 55z"}, {{65, {11}}}, {{65, 11}}},
    ChowCase{"ACopyInViewRejects", {"111122223333p 55z", {}, "2p"}, {{65, {11}}}, {}},
    // The declared runs' own tiles are the only copies allowed in view.
    ChowCase{"DeclaredRunsAreNoCopiesInView",
             {"112233p 55z", {chow_meld(11), chow_meld(11)}}, {{65, {11}}}, {{65, 11}}},
    ChowCase{"DeclaredRunsAndACopyInView",
             {"112233p 55z", {chow_meld(11), chow_meld(11)}, "2p"}, {{65, {11}}}, {}},
    ChowCase{"AnotherMeldRejects", {"112233p 23p", {chow_meld(11), pung_meld(35)}},
             {{65, {11}}}, {}},
};

INSTANTIATE_TEST_SUITE_P(QuadrupleChow, RunSets, testing::ValuesIn(kQuadrupleChowCases),
                         [](const auto& info) { return test::chow_case_name(info.param); });

// Param 10 is 1-2-3 to 4-5-6 in dots, which needs 1, 22, 333, 444, 55 and 6. The thin row holds
// ten of these twelve, as many as the accepted row at threshold 10, but only one 3, and that is
// what refuses it.
const ChowCase kFourPureShiftedChowsCases[] = {
    ChowCase{"ElevenOfTheTwelve", {"12233344455p 1z"}, {{62, {11}}}, {{62, 10}}},
    ChowCase{"TenAtTheLowerThreshold", {"1223334445p 55z"}, {{62, {10}}}, {{62, 10}}},
    ChowCase{"DeclaredPungRejects", {"1223334445p", {pung_meld(35)}}, {{62, {10}}}, {}},
    // 1-2-3 and 2-3-4 declared show two 3s of the template's own: with
    // one more in view, the 3 is still to be had.
    ChowCase{"OwnDeclaredRunsNotInView",
             {"344556p 55z", {chow_meld(11), chow_meld(12)}, "3p"}, {{62, {11}}},
             {{62, 10}}},
    ChowCase{"MissingTileAllInViewRejects", {"12233344455p 1z", {}, "6666p"}, {{62, {11}}}, {}},
    // At the lower threshold each middle number needs two of its three.
    ChowCase{"ThinMiddleAtTheLowerThreshold", {"1223444556p 55z"}, {{62, {10}}}, {}},
};

INSTANTIATE_TEST_SUITE_P(FourPureShiftedChows, RunSets,
                         testing::ValuesIn(kFourPureShiftedChowsCases),
                         [](const auto& info) { return test::chow_case_name(info.param); });

// In the tie row 123789m gives 6 to both layouts. Layout 0 adds 127p and the 5s, layout 1 adds
// 127s and the 5p, so each reaches 10. Three 5s in the river then rule out layout 0's pair and
// layout 1 is taken. The last three rows all reach 11 tiles, so their melds decide.
const ChowCase kThreeSuitedTerminalChowsCases[] = {
    ChowCase{"HeldOrDeclaredTilesCount", {"789m 1237p 55s 1z", {chow_meld(1)}}, {{48, {11}}},
             {{48, 0}}},
    ChowCase{"TieGoesToTheLowerLayout", {"123789m 127p 5p 127s 5s"}, {{48, {10}}},
             {{48, 0}}},
    ChowCase{"PairTileInViewRejectsItsLayout", {"123789m 127p 5p 127s 5s", {}, "555s"},
             {{48, {10}}}, {{48, 1}}},
    ChowCase{"RunTileAllInViewRejects", {"123789m 12378p 55s", {}, "9999p"}, {{48, {11}}},
             {}},
    ChowCase{"SameRunDeclaredTwiceRejects", {"789m 1237p 5s", {chow_meld(1), chow_meld(1)}},
             {{48, {11}}}, {}},
    ChowCase{"DeclaredRunOutsideTheLayoutRejects",
             {"123789m 1237p 5s", {chow_meld(12)}}, {{48, {11}}}, {}},
    ChowCase{"DeclaredPungStopsIt", {"123789m 1237p 5s", {pung_meld(35)}}, {{48, {11}}},
             {}},
};

INSTANTIATE_TEST_SUITE_P(ThreeSuitedTerminalChows, RunSets,
                         testing::ValuesIn(kThreeSuitedTerminalChowsCases),
                         [](const auto& info) { return test::chow_case_name(info.param); });

// The lower threshold is the stricter one about shape: 12 tiles without a 5, or 11 with 1-2-3 held
// only once, pass at 11 and fail at 10. A declared 1-2-3 lifts the demand on that side.
const ChowCase kPureTerminalChowsCases[] = {
    ChowCase{"FullHand", {"11223355778899p"}, {{68, {10}}}, {{68, 1}}},
    ChowCase{"NoFiveHeldAtTheHigherThreshold", {"112233778899p 12z"}, {{68, {11}}},
             {{68, 1}}},
    ChowCase{"NoFiveHeldAtTheLowerThreshold", {"112233778899p 12z"}, {{68, {10}}}, {}},
    ChowCase{"ThinSideAtTheLowerThreshold", {"12355778899p"}, {{68, {10}}}, {}},
    ChowCase{"ThinSideAtTheHigherThreshold", {"12355778899p"}, {{68, {11}}}, {{68, 1}}},
    ChowCase{"DeclaredSideNeedsNoTiles", {"55778899p 12z", {chow_meld(11)}}, {{68, {10}}},
             {{68, 1}}},
    ChowCase{"BetterSuitWins", {"1123m 1122557789p"}, {{68, {10}}}, {{68, 1}}},
    ChowCase{"DeclaredPungStopsIt", {"11223355778p", {pung_meld(35)}}, {{68, {11}}}, {}},
    ChowCase{"DeclaredRunOffTheSidesRejects", {"11223355778p", {chow_meld(12)}},
             {{68, {11}}}, {}},
    ChowCase{"ThreeDeclaredOnOneSideReject",
             {"55789p", {chow_meld(11), chow_meld(11), chow_meld(11)}}, {{68, {10}}}, {}},
    ChowCase{"NeededTileWithThreeInView", {"11223355778899p", {}, "555p"}, {{68, {10}}},
             {}},
    ChowCase{"DeclaredTileWithAllInView", {"2355778899p", {chow_meld(11)}, "111p"},
             {{68, {10}}}, {}},
};

// In the last row the declared 1 and three in the river are all four copies, so the second 1-2-3
// cannot be finished although 13 tiles count.
INSTANTIATE_TEST_SUITE_P(PureTerminalChows, RunSets, testing::ValuesIn(kPureTerminalChowsCases),
                         [](const auto& info) { return test::chow_case_name(info.param); });

}  // namespace
}  // namespace kokuhyo
