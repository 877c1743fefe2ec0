#include <gtest/gtest.h>

#include "com/target/target.h"
#include "com/chow_target_fixture.h"

namespace kokuhyo {
namespace {

using test::chow_meld;
using test::ChowCase;
using test::pung_meld;

class PureStraight : public testing::TestWithParam<ChowCase> {};

TEST_P(PureStraight, TakesTheFirstSuitThatCanStillBeCompleted) {
  test::check_chow_case(GetParam());
}

// Calls as (threshold, rerank, mode, two_per_chow).
const ChowCase kPureStraightCases[] = {
    // Nine tiles are never "nearly complete": no lock, nothing cleared.
    ChowCase{"NineTilesTakeItWithoutLock", {"123456789p 55z 234s", {}, "", 0},
             {{49, {9, 0, 0, 0}}}, {{49, 1}, {{27, 12}}, 0}, {{0, 0}, {{27, 12}}, 0}},
    ChowCase{"LowerSuitFirstTheOtherAsAlternative",
             {"1234567m 1234p", {chow_meld(17)}},
             {{49, {7, 0, 0, 0}}, {49, {7, 1, 0, 0}}},
             {{49, 0}, {{49, 1}}, 0}},
    ChowCase{"DeadMissingTileRejects", {"12345678m 55z 234p 1s", {}, "9999m"},
             {{49, {8, 0, 0, 0}}, {49, {6, 0, 0, 0}}}, {}},
    ChowCase{"LastCopyLeftIsNotNearlyComplete", {"12345678m 55z 234p 1s", {}, "999m", 0},
             {{49, {8, 0, 1, 0}}}, {}},
    ChowCase{"LastCopyLeftStillTakenByAPlainPass",
             {"12345678m 55z 234p 1s", {}, "999m", 0}, {{49, {8, 0, 0, 0}}}, {{49, 0}}},
    // The lock drops the alternatives; the re-rank pass then finds its
    // own suit as the target and records nothing.
    ChowCase{"NearlyCompleteLocksAndDropsAlternatives",
             {"12345678m 55z 234p 1s", {}, "99m", 0},
             {{49, {8, 0, 1, 0}}, {49, {8, 1, 1, 0}}}, {{49, 0}, {}, 1},
             {{0, 0}, {{27, 12}, {33, 3}}, 0}},
    // With eight tiles and a hand further from ready a pair and a partial
    // run are enough; three draws away nothing is nearly complete.
    ChowCase{"EightTilesOneDrawFurther", {"12345678m 55z 13p 9s", {}, "", 1},
             {{49, {8, 0, 1, 0}}}, {{49, 0}, {}, 1}},
    ChowCase{"EightTilesThreeDrawsAway", {"12345678m 55z 13p 9s", {}, "", 3},
             {{49, {8, 0, 1, 0}}}, {}},
    ChowCase{"TwoOtherMeldsReject", {"12345678m", {pung_meld(11), pung_meld(22)}},
             {{49, {8, 0, 0, 0}}}, {}},
    ChowCase{"OneOtherMeldAllowed", {"12345678m 55z", {pung_meld(11)}},
             {{49, {8, 0, 0, 0}}}, {{49, 0}}},
    ChowCase{"DeclaredRunOfTheStraightCounts", {"123456m 55z 12p", {chow_meld(7)}},
             {{49, {9, 0, 0, 0}}}, {{49, 0}}},
    ChowCase{"DeclaredRunOffTheStraightDoesNot", {"156789m 55z 12p", {chow_meld(2)}},
             {{49, {7, 0, 0, 0}}}, {}},
    ChowCase{"SixWithAThirdMissing", {"123456m 55z 234p 11s"}, {{49, {6, 0, 0, 0}}}, {}},
    ChowCase{"SixSpreadOverAllThirds", {"12345m 7m 55z 234p 11s"}, {{49, {6, 0, 0, 0}}},
             {{49, 0}}},
    ChowCase{"SixWithOneDeclaredRunAndASingle", {"45m 7m 55z 234p 11s", {chow_meld(1)}},
             {{49, {6, 0, 0, 0}}}, {}},
    ChowCase{"SixWithOneDeclaredRunAndTwoPairsOfTiles",
             {"45m 78m 55z 234p 1s", {chow_meld(1)}}, {{49, {6, 0, 0, 0}}}, {{49, 0}}},
    ChowCase{"TwoPerRunHeld", {"1234567m 9m 55z 234p"}, {{49, {7, 0, 0, 1}}}, {{49, 0}}},
    ChowCase{"TwoPerRunMissed", {"1234567m 55z 234p 1s"}, {{49, {7, 0, 0, 1}}}, {}},
    // Mode 2: the rest must already hold its waits (seven) or groups (six).
    ChowCase{"SevenWithPairAndPartial", {"1234567m 9m 55z 12p 6z"}, {{49, {7, 0, 2, 1}}},
             {{49, 0}}},
    ChowCase{"SevenWithTwoPairsCountsOnePair", {"1234567m 9m 55z 66z 1p"},
             {{49, {7, 0, 2, 1}}}, {}},
    ChowCase{"SixWithRunAndPair", {"12345m 7m 234p 55z 9s"}, {{49, {6, 0, 2, 0}}},
             {{49, 0}}},
    ChowCase{"SixWithRunOnly", {"12345m 7m 234p 5z 19s"}, {{49, {6, 0, 2, 0}}}, {}},
    // Entry tests.
    ChowCase{"InnerMixedTripleChowKeepsItsTarget", {"12345678m 55z 234p"},
             {{49, {8, 0, 0, 0}}}, {{33, 3}}, {{33, 3}}},
    ChowCase{"OuterMixedTripleChowIsReplaced", {"12345678m 55z 234p"},
             {{49, {8, 0, 0, 0}}}, {{49, 0}}, {{33, 1}}},
    ChowCase{"EqualPointsKeepTheTarget", {"12345678m 55z 234p"}, {{49, {8, 0, 0, 0}}},
             {{47, 3}}, {{47, 3}}},
    ChowCase{"LockStopsThePrimaryPass", {"12345678m 55z 234p"}, {{49, {8, 0, 0, 0}}},
             {{33, 1}, {}, 1}, {{33, 1}, {}, 1}},
    ChowCase{"RerankRecordsBesideShiftedChows", {"12345678m 55z 234p"},
             {{49, {8, 1, 0, 0}}}, {{47, 3}, {{49, 0}}}, {{47, 3}}},
    ChowCase{"RerankIgnoresOtherTargets", {"12345678m 55z 234p"}, {{49, {8, 1, 0, 0}}},
             {{55, 0}}, {{55, 0}}},
    ChowCase{"RerankDropsASixthAlternative", {"12345678m 55z 234p"},
             {{49, {8, 1, 0, 0}}},
             {{27, 1}, {{27, 2}, {27, 3}, {33, 4}, {35, 1}, {35, 2}}},
             {{27, 1}, {{27, 2}, {27, 3}, {33, 4}, {35, 1}, {35, 2}}}},
};

INSTANTIATE_TEST_SUITE_P(Hands, PureStraight, testing::ValuesIn(kPureStraightCases),
                         [](const auto& info) { return test::chow_case_name(info.param); });

// The whole cascade on dots 1 to 8, the bamboo run 1-2-3 and a pair of East:
// close to ready it aims at the straight and locks it; further away only
// the shifted runs pass their nearly-complete test, the lower one taken.
TEST(ChowCascade, DotsOneToEightByDistance) {
  struct Case {
    int distance;
    test::ChowTargetState after;
  };
  for (const Case& c : {Case{0, {{49, 1}, {}, 1}}, Case{3, {{47, 15}, {{47, 16}}, 1}}}) {
    auto g = test::chow_game({"12345678p 123s 11z", {}, "", c.distance});
    select_target_pattern(*g, test::kEvalSeat);
    EXPECT_EQ(test::chow_target_state(*g), c.after) << "distance " << c.distance;
  }
}

// Characters 1 to 9 with 2, 6 and 9 doubled and a lone dots 1, one from
// ready: the rest beside the straight (22m 6m 9m 1p) holds a pair and no
// partial run, since the characters 9 and the dots 1 are of different suits,
// so the straight is never nearly complete and the flush is aimed at.
TEST(ChowCascade, NoPartialRunAcrossSuitsLocksTheStraight) {
  auto g = test::chow_game({"122234667899m 1p", {}, "", 1});
  select_target_pattern(*g, test::kEvalSeat);
  EXPECT_EQ(test::chow_target_state(*g).target.first, 55);
  EXPECT_EQ(test::chow_target_state(*g).lock, 0);
}

}  // namespace
}  // namespace kokuhyo
