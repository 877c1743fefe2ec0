/*
 * Checks discard_rule_all_types for target 30 with two tables, one in which honours decide and one
 * in which the suits decide. Each row goes through expect_pattern_rule, which compares the tile
 * taken and its case number. Many rows differ from a neighbour in one respect, such as a seen tile
 * or the size of a suit, so a wrong order of cases shows up as a different tile or number.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/pattern_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::PatternCase;

// Seat 1 sits South (2z) in an East round (1z): West and North are plain.
const PatternCase kHonourCases[] = {
    {"QuadFirst", {"1111m 5p 3z", {}, 30}, "1m", 0},
    {"ProtectedQuadPassedOver", {"1111m 3z 5p", {}, 30, 0, "", "1111m"}, "3z", 10},
    {"StrayPlainWind", {"1z 3z 123m", {}, 30}, "3z", 10},
    {"SeatWindSingleAfterPlainWinds", {"2z 123m 55z", {}, 30}, "2z", 11},
    {"ThreeWindPairsLoseOneSeenTwice", {"11z 22z 33z 123m", {}, 30, 0, "33z"}, "3z", 20},
    {"ThreeDragonPairsLoseOneSeenTwice", {"55z 66z 77z 123m", {}, 30, 0, "66z"}, "6z", 21},
    {"WindPairBesideAWindPung", {"111z 33z 123m", {}, 30}, "3z", 30},
    {"LiveSeatWindPairKeptOverOtherWinds", {"22z 33z 123m", {}, 30}, "3z", 40},
    {"LiveRoundWindPairKept", {"11z 33z 123m", {}, 30}, "3z", 41},
    {"SeatWindPairSeenOnce", {"22z 33z 123m", {}, 30, 0, "2z"}, "3z", 42},
    {"WindPairSeenTwiceIsKept", {"33z 44z 123m", {}, 30, 0, "44z"}, "3z", 50},
    {"DragonPairSeenOnceIsKept", {"55z 66z 123m", {}, 30, 0, "6z"}, "5z", 51},
};

// Honours in pairs of one group each, so that the suit cases decide.
const PatternCase kSuitCases[] = {
    {"ClaimedSuitFirst", {"45m 123p 78s 11z 55z", {test::chow_meld(1)}, 30}, "4m", 60},
    {"LoneOneInASuitOfFour", {"1m 567m 123p 11z 55z", {}, 30}, "1m", 91},
    {"LoneNine", {"9p 456p 123m 11z 55z", {}, 30}, "9p", 99},
    {"LoneTwo", {"2m 678m 123p 11z 55z", {}, 30}, "2m", 92},
    {"SmallSuitLoneTileIsALooseSingle", {"1m 56m 123p 11z 55z", {}, 30}, "1m", 61},
    {"LooseSingleBesideAGap", {"3m 5m 67m 123p 11z 55z", {}, 30}, "3m", 62},
    {"TilesBesideAPung", {"111m 4m 123p 11z 55z", {}, 30}, "4m", 63},
    {"TilesBesideARun", {"1234m 123p 11z 55z", {}, 30}, "4m", 64},
    {"TilesBesideAPairInATwoSided", {"223m 78m 123p 11z 55z", {}, 30}, "7m", 65},
    {"TilesBesideAPairInAGap", {"22m 45m 123p 11z 55z", {}, 30}, "5m", 66},
    {"TilesBesideAPair", {"22m 55m 123p 11z 55z", {}, 30}, "5m", 70},
    {"TilesBesideAPartial", {"23m 67m 123p 11z 55z", {}, 30}, "6m", 71},
    {"OneGroupPerSuitNothing", {"123m 456p 789s 11z 55z", {}, 30}, "", 0},
};

// Lone edge tiles record 90 plus their rank: 1m gives 91, 2m gives 92 and 9p gives 99. This needs
// enough tiles in the suit: 1m beside 567m is case 91, but 1m beside 56m, three tiles in all,
// falls to case 61.
class AllTypesRule : public testing::TestWithParam<PatternCase> {};
TEST_P(AllTypesRule, TakesByTheFirstCaseThatFinds) {
  test::expect_pattern_rule(discard_rule_all_types, GetParam());
}
// Seen tiles change the honour choice. With three wind pairs, seeing 33z twice makes 3z go at case
// 20. With 33z beside 44z it is the reverse: 44z seen twice is kept and 3z goes at case 50.
INSTANTIATE_TEST_SUITE_P(Honours, AllTypesRule, testing::ValuesIn(kHonourCases),
                         test::pattern_case_name);
// GoogleTest needs a different prefix for each instantiation of one suite, so Honours and Suits
// keep the two tables apart.
INSTANTIATE_TEST_SUITE_P(Suits, AllTypesRule, testing::ValuesIn(kSuitCases),
                         test::pattern_case_name);

}  // namespace
}  // namespace kokuhyo
