/*
 * Checks discard_rule_seven_pairs for target 56, where the tile to throw comes from what is left
 * once the pairs are counted. The rows vary the number of pairs, the variant, the seen tiles and
 * the protected tiles, and compare the tile and case number. With four pairs the rule respects
 * protection, but with more it can reach protected tiles, so a last test checks that it restores
 * working_hand when it takes nothing.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/pattern_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::PatternCase;

// The variant is the flavour: 0 none, 1 all simples, 6 middle tiles.
const PatternCase kSevenPairsCases[] = {
    {"FourPairsLoneHonourFirst", {"11m 33m 55p 77p 1z 5s 9s", {}, 56, 0}, "1z", 200},
    {"FourPairsIsolatedEdgeTileFirst", {"11m 33m 55p 77p 2m 5s 9s", {}, 56, 0}, "9s", 210},
    {"FourPairsSeeOnlyFreeTiles", {"11m 33m 55p 77p 1z 5s", {}, 56, 0, "", "1z"}, "5s", 210},
    {"StrippedHandReachesProtectedTiles",
     {"11m 33m 55p 77p 99s 1z 5s", {}, 56, 0, "", "1z 5s"},
     "5s",
     910},
    {"DeadSingle", {"11m 33m 55p 77p 99s 1z 5s", {}, 56, 0, "555s"}, "5s", 0},
    {"ThirdCopyOfADeadPung", {"111m 33m 55p 77p 99s 2z", {}, 56, 0, "1m"}, "1m", 1},
    {"ThrowSetFirstAtEqualVisibility", {"22m 33m 44p 55p 66s 1z 5m", {}, 56, 1}, "1z", 21},
    {"SeenTwiceBeforeTheUnseenThrowSet",
     {"22m 33m 44p 55p 66s 1z 5m", {}, 56, 1, "55m"},
     "5m",
     121},
    {"MiddleFlavourThrowsASeven", {"22m 33m 44p 55p 66s 4m 7s", {}, 56, 6}, "7s", 26},
    {"LowerTilesFlavourFavoursNoFour", {"22m 33p 22s 33s 11p 1m 4p", {}, 56, 5}, "1m", 125},
    {"FivePairsOddCopyOfATriple", {"111m 33m 55p 7777p 1z 9s 2s", {}, 56, 0}, "1m", 10},
    {"MiddleRanksFirst", {"11m 33m 55p 77p 99s 22s 4m 1z", {}, 56, 0}, "4m", 910},
    {"HonoursAfterSuitTiles", {"11m 33m 55p 77p 99s 22s 1z 9m", {}, 56, 0}, "9m", 910},
    {"MostSeenFirst", {"11m 33m 55p 77p 99s 22s 1z 5m", {}, 56, 0, "11z"}, "1z", 901},
    {"AllPairsNothing", {"11m 33m 55p 77p 99s 22s 11z", {}, 56, 0}, "", 0},
};

// In the flavour cases the last digit repeats the variant: 21 and 121 for variant 1, 125 for 5 and
// 26 for 6. The row 111m 33m 55p 7777p has five pairs because 7777p counts as two, and the odd 1m
// goes at case 10.
class SevenPairsRule : public testing::TestWithParam<PatternCase> {};
// Protection shows the two stages. With four pairs a protected 1z is passed over and 5s goes at
// case 210. With 99s as a fifth pair, 5s goes at case 910 although both singles are protected.
TEST_P(SevenPairsRule, ThrowsALeftoverSingle) {
  test::expect_pattern_rule(discard_rule_seven_pairs, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, SevenPairsRule, testing::ValuesIn(kSevenPairsCases),
                         test::pattern_case_name);

TEST(SevenPairsRule, GivesTheStageHandBackWhenItTakesNothing) {
  auto g = test::com_game();
  // Seven pairs leave no single to throw, and the protected 11m makes the stage's hand differ from
  // the full one.
  test::prepare_pattern(*g, {"11m 33m 55p 77p 99s 22s 11z", {}, 56, 0, "", "11m"});
  const HandSlots entry = g->com.working_hand;
  discard_rule_seven_pairs(*g, test::kSeat);
  EXPECT_EQ(g->com.working_hand, entry);
}

}  // namespace
}  // namespace kokuhyo
