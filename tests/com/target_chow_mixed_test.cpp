#include <gtest/gtest.h>

#include "com/chow_target_fixture.h"

namespace kokuhyo {
namespace {

using test::chow_meld;
using test::ChowCase;
using test::pung_meld;

class MixedChowPatterns : public testing::TestWithParam<ChowCase> {};

TEST_P(MixedChowPatterns, TakeTheirVariantInScanOrder) { test::check_chow_case(GetParam()); }

// Mixed Straight 35 and Mixed Shifted Chows 27 take (threshold, rerank,
// mode, two_per_chow), Mixed Triple Chow 33 also inner_runs_only.
const ChowCase kMixedStraightCases[] = {
    // Layouts 0 and 5 hold eight tiles each.
    ChowCase{"EqualCountsLowerLayoutFirst", {"123m 789m 456p 78s 12s 5z"},
             {{35, {8, 0, 0, 0}}, {35, {8, 1, 0, 0}}}, {{35, 0}, {{35, 5}}}},
    ChowCase{"NineTilesBeforeEightWhateverTheLayout", {"123m 789m 456p 78s 123s"},
             {{35, {8, 0, 0, 0}}}, {{35, 5}}},
    ChowCase{"DeclaredRunCountsForItsLayouts", {"123s 789m 55z 11z", {chow_meld(14)}},
             {{35, {9, 0, 0, 0}}}, {{35, 5}}},
    ChowCase{"DeclaredRunOutsideEveryLayoutIsAnOtherMeld",
             {"123m 456p 78s", {chow_meld(2), pung_meld(35)}}, {{35, {8, 0, 0, 0}}}, {}},
    ChowCase{"RerankSkipsShiftedChowsTargets", {"123m 789m 456p 78s 12s 5z"},
             {{35, {8, 1, 0, 0}}}, {{47, 3}}, {{47, 3}}},
    // Unlike Pure Straight, the rest's two pairs count as two.
    ChowCase{"TwoPairsShapeTheRest", {"123m 456p 78s 55z 66z 1z"}, {{35, {7, 0, 2, 1}}},
             {{35, 0}}},
};

INSTANTIATE_TEST_SUITE_P(MixedStraight, MixedChowPatterns, testing::ValuesIn(kMixedStraightCases),
                         [](const auto& info) { return test::chow_case_name(info.param); });

const ChowCase kMixedTripleChowCases[] = {
    ChowCase{"InnerRunsOnlySkipsTheEdgeRuns", {"123m 123p 123s 55z"},
             {{33, {9, 0, 0, 0, 1}}}, {}},
    ChowCase{"AllRunsTakeTheEdgeRun", {"123m 123p 123s 55z"}, {{33, {9, 0, 0, 0, 0}}},
             {{33, 1}}},
    ChowCase{"DeclaredRunCountsForItsNumber", {"345m 345p 55z 11z", {chow_meld(23)}},
             {{33, {9, 0, 0, 0, 0}}}, {{33, 3}}},
    ChowCase{"TwoDeclaredRunsOutsideRejectEveryNumber",
             {"345m 345p 34s", {chow_meld(2), chow_meld(16)}}, {{33, {8, 0, 0, 0, 0}}},
             {}},
    ChowCase{"DeadMissingTileRejects", {"345m 345p 34s 55z", {}, "5555s"},
             {{33, {8, 0, 0, 0, 0}}}, {}},
    ChowCase{"LowestNumberTargetOthersAlternatives", {"123m 123p 123s 234m"},
             {{33, {7, 0, 0, 0, 0}}, {33, {7, 1, 0, 0, 0}}}, {{33, 1}, {{33, 2}}}},
    // A pung in the rest sets the count of groups to one instead of
    // adding one, so a run and a pung are not nearly complete without a
    // pair (Pure Straight takes the same rest).
    ChowCase{"RunAndPungAreOneGroup", {"345m 345p 4s 789s 777z", {}, "", 1},
             {{33, {7, 0, 1, 0, 0}}}, {}},
    ChowCase{"RunAndPairAreNearlyComplete", {"345m 345p 4s 789s 77z", {}, "", 1},
             {{33, {7, 0, 1, 0, 0}}}, {{33, 3}, {}, 1}},
    ChowCase{"PureStraightCountsRunAndPungAsTwo", {"1234567m 789s 777z", {}, "", 1},
             {{49, {7, 0, 1, 0}}}, {{49, 0}, {}, 1}},
};

INSTANTIATE_TEST_SUITE_P(MixedTripleChow, MixedChowPatterns,
                         testing::ValuesIn(kMixedTripleChowCases),
                         [](const auto& info) { return test::chow_case_name(info.param); });

const ChowCase kMixedShiftedChowsCases[] = {
    ChowCase{"CharactersDotsBamboo", {"123m 234p 345s 55z"}, {{27, {9, 0, 0, 0}}},
             {{27, 1}}},
    ChowCase{"DotsBambooCharacters", {"456p 567s 678m 55z"}, {{27, {9, 0, 0, 0}}},
             {{27, 34}}},
    ChowCase{"MoreTilesBeforeLowerVariant", {"234m 345p 456s 1m"}, {{27, {7, 0, 0, 0}}},
             {{27, 2}}},
    // Seven-tile variants by arrangement, then lowest number.
    ChowCase{"RerankRecordsByCountThenOrder", {"234m 345p 456s 1m"}, {{27, {7, 1, 0, 0}}},
             {{27, 2}, {{27, 1}, {27, 11}, {27, 12}, {27, 22}}}, {{27, 2}}},
    // The rest's groups are counted among the suit tiles only.
    ChowCase{"HonourPungAndPairDoNotShapeTheRest", {"12m 23p 34s 777z 55z 9m"},
             {{27, {6, 0, 2, 0}}}, {}},
    ChowCase{"SuitPungAndPairShapeTheRest", {"12m 23p 34s 777s 55p 9m"},
             {{27, {6, 0, 2, 0}}}, {{27, 1}}},
};

INSTANTIATE_TEST_SUITE_P(MixedShiftedChows, MixedChowPatterns,
                         testing::ValuesIn(kMixedShiftedChowsCases),
                         [](const auto& info) { return test::chow_case_name(info.param); });

}  // namespace
}  // namespace kokuhyo
