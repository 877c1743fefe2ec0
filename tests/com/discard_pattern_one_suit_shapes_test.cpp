/*
 * Checks three discard rules whose targets are built in one suit: seven shifted pairs (75), nine
 * gates (79) and pure terminal chows (68). Each has its own table of hands, run through
 * expect_pattern_rule for the tile and case number. The rows put tiles that can't belong to the
 * pattern first and copies beyond what the pattern needs later. Each table also has a hand that
 * fits, from which nothing may be taken.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/pattern_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::PatternCase;

// Variant 12: dots, the window of ranks 2 to 8.
const PatternCase kSevenShiftedPairsCases[] = {
    {"DeadSingleFirstEvenInTheWindow", {"5p 1z 22p", {}, 75, 12, "555p"}, "5p", 0},
    {"SingleHonour", {"3m 1p 1z 22p", {}, 75, 12}, "1z", 10},
    {"SingleOfAnotherSuit", {"3m 1p 22p", {}, 75, 12}, "3m", 11},
    {"SingleOutOfTheWindow", {"5p 9p 22p", {}, 75, 12}, "9p", 12},
    {"ThirdCopyInTheWindow", {"555p 33p", {}, 75, 12}, "5p", 23},
    {"QuadOfAnotherSuitBeforeItsPair", {"33m 4444s", {}, 75, 12}, "4s", 31},
    {"PairOfAnotherSuitLast", {"33m 44p", {}, 75, 12}, "3m", 41},
    {"WindowSinglesAndPairsStay", {"5p 33p 44p", {}, 75, 12}, "", 0},
};

// From case 10 on, the tens digit follows the count: 1 for a single, 2 for a third copy, 3 for a
// quad, 4 for a pair. The units digit gives the class: 0 honour, 1 another suit, 2 outside the
// window, 3 inside it. So 4444s is case 31 and goes before the pair 33m at case 41.
class SevenShiftedPairsRule : public testing::TestWithParam<PatternCase> {};
TEST_P(SevenShiftedPairsRule, TakesByCountThenClass) {
  test::expect_pattern_rule(discard_rule_seven_shifted_pairs, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, SevenShiftedPairsRule, testing::ValuesIn(kSevenShiftedPairsCases),
                         test::pattern_case_name);

// Target suit characters.
const PatternCase kNineGatesCases[] = {
    {"SingleHonourMostSeen", {"1z 2z 111m 999m", {}, 79, 0, "22z"}, "2z", 0},
    {"OffSuitSinglesFirst", {"5p 66s 111m", {}, 79, 0}, "5p", 10},
    {"HonourPairIsOffSuit", {"11z 111m 999m", {}, 79, 0}, "1z", 10},
    {"OffSuitQuadStaysHonourQuadGoes", {"5555p 1111z 111m", {}, 79, 0}, "1z", 1},
    {"FourteenthTileFive", {"1112345678999m 5m", {}, 79, 0}, "5m", 20},
    {"FourteenthTileOne", {"11112345678999m", {}, 79, 0}, "1m", 20},
    {"NothingOutsideTheGates", {"1112345678999m", {}, 79, 0}, "", 0},
};

// The gates take three 1s, three 9s and one of each rank from 2 to 8, thirteen tiles. A fourteenth
// tile is the surplus copy: the second 5m or the fourth 1m, both at case 20.
class NineGatesRule : public testing::TestWithParam<PatternCase> {};
TEST_P(NineGatesRule, TakesByTheFirstCaseThatFinds) {
  test::expect_pattern_rule(discard_rule_nine_gates, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, NineGatesRule, testing::ValuesIn(kNineGatesCases),
                         test::pattern_case_name);

TEST(NineGatesRule, GivesTheGatesBackWhenItTakesNothing) {
  auto g = test::com_game();
  test::prepare_pattern(*g, {"1112345678999m", {}, 79, 0});
  discard_rule_nine_gates(*g, test::kSeat);
  // Spells out all thirteen tiles, so a gate tile that the rule set aside and didn't return shows
  // by name in the failure.
  EXPECT_EQ(test::working_tiles(*g), "1m 1m 1m 2m 3m 4m 5m 6m 7m 8m 9m 9m 9m");
}

// The pattern uses 1-2-3 and 7-8-9 twice each and a pair of 5s, so no rank is needed more than
// twice and 4 and 6 not at all. The third 1m in 111m is surplus at case 3, a 4m goes at case 4,
// and the two 2s of 1223m stay.
const PatternCase kPureTerminalChowsCases[] = {
    {"SingleHonour", {"1z 5p 123m", {}, 68, 0}, "1z", 0},
    {"OffSuitByCount", {"5p 66s 123m 55m", {}, 68, 0}, "5p", 1},
    {"HonourQuad", {"1111z 123m", {}, 68, 0}, "1z", 2},
    {"SurplusCopies", {"111m 23m 55m", {}, 68, 0}, "1m", 3},
    {"FourOrSix", {"123m 4m 55m", {}, 68, 0}, "4m", 4},
    {"PatternRanksStay", {"1223m 789m 55m", {}, 68, 0}, "", 0},
};

class PureTerminalChowsRule : public testing::TestWithParam<PatternCase> {};
TEST_P(PureTerminalChowsRule, TakesByTheFirstCaseThatFinds) {
  test::expect_pattern_rule(discard_rule_pure_terminal_chows, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, PureTerminalChowsRule, testing::ValuesIn(kPureTerminalChowsCases),
                         test::pattern_case_name);

}  // namespace
}  // namespace kokuhyo
