/*
 * Runs discard_rule_all_fives on small hands set up for target 52 and checks, through
 * expect_pattern_rule, the tile it takes and the case number that took it. The rows follow the
 * order in which the rule looks for a tile, from stray honours down to breaking up partial groups.
 * A separate test calls the rule directly to check what it leaves in working_hand when it takes
 * nothing.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/pattern_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::PatternCase;

// In 334455m 67m both copies of the run 3-4-5 must be set aside before 6-7 is broken at case 30.
// Clearing the run once would leave 3m 4m 5m in front of the expected 6m.
const PatternCase kAllFivesCases[] = {
    {"SingleHonour", {"1z 345m", {}, 52}, "1z", 0},
    {"LoneOne", {"1p 345m 22z", {}, 52}, "1p", 1},
    {"LoneNine", {"9m 345m 22z", {}, 52}, "9m", 2},
    {"LoneTwo", {"2p 345m 22z", {}, 52}, "2p", 3},
    {"LoneEight", {"8p 345m 22z", {}, 52}, "8p", 4},
    {"HonourPairAfterLoneTiles", {"22z 345m", {}, 52}, "2z", 10},
    {"AnyOneOrNineBeforeTwoOrEight", {"12m 89p 345s", {}, 52}, "1m", 11},
    {"SweepOneTakesWhatNoGroupCovers", {"345m 7m", {}, 52}, "7m", 40},
    {"SweepOneFiveLast", {"345m 5p", {}, 52}, "5p", 41},
    {"QuadOfFives", {"5555m", {}, 52}, "5m", 41},
    {"SweepTwoBreaksAFivePair", {"55m 345p 567s", {}, 52}, "5m", 51},
    {"SweepThreeBreaksAFivePung", {"555m 345p", {}, 52}, "5m", 21},
    {"SweepFourBreaksAPartial", {"34m 345p", {}, 52}, "3m", 30},
    {"RunClearedAsOftenAsHeld", {"334455m 67m", {}, 52}, "6m", 30},
    {"RunsOnlyNothing", {"345m 345p", {}, 52}, "", 0},
};

class AllFivesRule : public testing::TestWithParam<PatternCase> {};
TEST_P(AllFivesRule, TakesByTheFirstCaseThatFinds) {
  test::expect_pattern_rule(discard_rule_all_fives, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, AllFivesRule, testing::ValuesIn(kAllFivesCases),
                         test::pattern_case_name);

TEST(AllFivesRule, GivesTheHandBackWhenItTakesNothing) {
  auto g = test::com_game();
  // The two runs cover six tiles and the seventh, 9s, is listed as protected, so no tile is left
  // to take.
  test::prepare_pattern(*g, {"345m 345p 9s", {}, 52, 0, "", "9s"});
  // Copied after the setup, so that it holds the hand as the protection left it and not the full
  // hand.
  const HandSlots entry = g->com.working_hand;
  discard_rule_all_fives(*g, test::kSeat);
  EXPECT_EQ(g->com.discard_candidate_count, 0);
  EXPECT_EQ(g->com.working_hand, entry);
}

}  // namespace
}  // namespace kokuhyo
