/*
 * Checks which tile the discard rules for targets 72, 63 and 70 give up and which case code they
 * record. Each table row is a seat set up afresh: expect_pattern_rule builds a game, runs the rule
 * once and compares the candidates and the decision record. Many rows hold tiles that several
 * cases could take, so they pin down which case comes first. The last test reads the working hand
 * instead, which the tables do not compare.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/pattern_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::PatternCase;

// The inner braces give hand, melds, target, param and tiles in view; the tile taken and the case
// code follow. In DeadSingleBeforeSimples the held 9s and the three in view make all four copies,
// so it goes as case 1, ahead of the 5p. An empty tile string means no candidate, and the case
// code is then not compared.
const PatternCase kAllTerminalsCases[] = {
    {"QuadFirst", {"1111m 5p 9s", {}, 72}, "1m", 0},
    {"DeadSingleBeforeSimples", {"5p 9s 111m 99p", {}, 72, 0, "999s"}, "9s", 1},
    {"SimpleSingles", {"5p 1z 9s 111m", {}, 72}, "5p", 10},
    {"HonourSinglesBeforeTerminals", {"1z 9s 111m 99p", {}, 72}, "1z", 11},
    {"TerminalSingles", {"9s 1p 111m 99p", {}, 72}, "1p", 12},
    {"SimplePairs", {"55p 11z 111m 99s", {}, 72}, "5p", 20},
    {"HonourPairs", {"11z 99s 111m", {}, 72}, "1z", 21},
    {"TerminalPairsMostSeenFirst", {"99s 11p 111m", {}, 72, 0, "99s"}, "9s", 22},
    {"PungsOnlyGiveNothing", {"111m 999p 111s", {}, 72}, "", 0},
};

// Two pungs and four pairs in the first two cases.
const PatternCase kAllTerminalsAndHonoursCases[] = {
    {"SimpleEvenFromAPung", {"555m 111p 99p 11s 11z 22z", {}, 63}, "5m", 10},
    {"PungsKeptOnceSimplesAreProtected",
     {"555m 111p 99p 11s 11z 22z", {}, 63, 0, "22z", "555m"},
     "2z",
     11},
    {"DeadTileFirst", {"5m 1z 111p 99s", {}, 63, 0, "111z"}, "1z", 20},
    {"SimpleSingleBeforeOthers", {"1z 5m 111p 99s", {}, 63}, "5m", 21},
    {"OtherSingleMostSeen", {"1z 9m 111p 99s", {}, 63, 0, "9m"}, "9m", 22},
};

// The param after the target picks the plan, 1 for collecting and 0 for pungs. With pairs of 3z,
// 5z, 6z and 7z beside two pungs, a 1z is taken out of its pung; with 4z in place of 7z, a 5z goes
// instead. Both are recorded as case 22.
const PatternCase kAllHonoursCases[] = {
    // The collecting plan.
    {"CollectingDeadTileFirst", {"1m 3z 11z", {}, 70, 1, "333z"}, "3z", 0},
    {"CollectingSuitTile", {"111z 22z 5m 3z", {}, 70, 1}, "5m", 1},
    {"CollectingThirdCopyThrowable", {"111z 22z 33z 44z 55z 66z", {}, 70, 1}, "1z", 2},
    {"CollectingSevenPairsNothing", {"11m 22m 11z 22z 33z 44z 55z", {}, 70, 1}, "", 0},
    // The pung plan.
    {"QuadKeptWithoutAMeld", {"1111z 2z 3z 55z", {}, 70, 0}, "2z", 43},
    {"QuadBrokenWithAMeld", {"1111z 2z 3z", {test::pung_meld(35)}, 70, 0}, "1z", 10},
    {"TwoPungsFourPairsSuitTileFirst", {"111z 222z 33z 44z 55z 99m", {}, 70, 0}, "9m", 20},
    {"TwoPungsFourPairsDeadPair", {"111z 222z 33z 44z 55z 66z", {}, 70, 0, "66z"}, "6z", 21},
    {"AllDragonPairsThrowAWind", {"111z 222z 33z 55z 66z 77z", {}, 70, 0}, "1z", 22},
    {"OtherwiseADragon", {"111z 222z 33z 44z 55z 66z", {}, 70, 0}, "5z", 22},
    {"SetsKeptSuitTileSeenTwice", {"111z 22z 5m 7p", {}, 70, 0, "77p"}, "7p", 40},
    {"SetsKeptDeadTile", {"111z 22z 5m 3z", {}, 70, 0, "333z"}, "3z", 30},
};

class AllTerminalsRule : public testing::TestWithParam<PatternCase> {};
TEST_P(AllTerminalsRule, TakesByTheFirstCaseThatFinds) {
  test::expect_pattern_rule(discard_rule_all_terminals, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, AllTerminalsRule, testing::ValuesIn(kAllTerminalsCases),
                         test::pattern_case_name);

class AllTerminalsAndHonoursRule : public testing::TestWithParam<PatternCase> {};
TEST_P(AllTerminalsAndHonoursRule, TakesByTheFirstCaseThatFinds) {
  test::expect_pattern_rule(discard_rule_all_terminals_and_honours, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, AllTerminalsAndHonoursRule,
                         testing::ValuesIn(kAllTerminalsAndHonoursCases), test::pattern_case_name);

class AllHonoursRule : public testing::TestWithParam<PatternCase> {};
TEST_P(AllHonoursRule, TakesByTheFirstCaseThatFinds) {
  test::expect_pattern_rule(discard_rule_all_honours, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, AllHonoursRule, testing::ValuesIn(kAllHonoursCases),
                         test::pattern_case_name);

// Uses the hand of CollectingSevenPairsNothing for an effect the table cannot show: the rule adds
// no candidate, yet it empties the whole working hand, so rules reading it afterwards find no free
// tile. The suite name may match the parameterised class because those tests are registered under
// the prefix Cases/.
TEST(AllHonoursRule, CollectingPlanLeavesThePairsKeptForTheLaterRules) {
  auto g = test::com_game();
  test::prepare_pattern(*g, {"11m 22m 11z 22z 33z 44z 55z", {}, 70, 1});
  discard_rule_all_honours(*g, test::kSeat);
  EXPECT_EQ(test::working_tiles(*g), "");
}

}  // namespace
}  // namespace kokuhyo
