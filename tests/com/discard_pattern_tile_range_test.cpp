/*
 * Checks the tile that the rules for targets 61, 59, 60, 78 and 41 give up, from hands written out
 * row by row. The first table mixes three rules, so its rows carry the function to call, while the
 * other two tables serve one rule each. Every row runs through expect_pattern_rule on a new game,
 * so no row depends on another.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/pattern_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::PatternCase;

struct RangeCase {
  void (*rule)(Game&, int);
  PatternCase c;
};

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// RangeCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const RangeCase& r, std::ostream* os) { *os << r.c.name; }

// The target in a row must be the pattern its rule records, because expect_pattern_rule expects
// that target by default. Honours go first as case 0, then suit tiles by rank as case 1: 5m 9p 8s
// 1m gives up the 9p for target 61, and 3m 2p 8m 4s gives up the 8m for target 60.
const RangeCase kRangeCases[] = {
    {discard_rule_lower_tiles, {"LowerSingleHonourBeforePair", {"22z 1z 9m 1m", {}, 61}, "1z", 0}},
    {discard_rule_lower_tiles, {"LowerHonoursBeforeSuitTiles", {"22z 9m", {}, 61}, "2z", 0}},
    {discard_rule_lower_tiles, {"LowerNineFirst", {"5m 9p 8s 1m", {}, 61}, "9p", 1}},
    {discard_rule_lower_tiles, {"LowerNeverThrowsAFour", {"1234m 1234p", {}, 61}, "", 0}},
    {discard_rule_upper_tiles, {"UpperOneFirst", {"3m 1p 6s", {}, 59}, "1p", 1}},
    {discard_rule_upper_tiles, {"UpperFiveBeforeNothing", {"5m 6789p", {}, 59}, "5m", 1}},
    {discard_rule_upper_tiles, {"UpperNeverThrowsASix", {"6789m 6789p", {}, 59}, "", 0}},
    {discard_rule_middle_tiles, {"MiddleCharacterNineBeforeDotOne", {"9m 1p 2s", {}, 60}, "9m", 1}},
    {discard_rule_middle_tiles, {"MiddleEightBeforeThree", {"3m 2p 8m 4s", {}, 60}, "8m", 1}},
    {discard_rule_middle_tiles, {"MiddleKeepsFourToSix", {"456m 456p", {}, 60}, "", 0}},
};

class TileRangeRules : public testing::TestWithParam<RangeCase> {};
TEST_P(TileRangeRules, ThrowHonoursThenRanksInTheirOrder) {
  test::expect_pattern_rule(GetParam().rule, GetParam().c);
}
// pattern_case_name takes a PatternCase, so the name has to be reached through the wrapped case
// here.
INSTANTIATE_TEST_SUITE_P(Cases, TileRangeRules, testing::ValuesIn(kRangeCases),
                         [](const testing::TestParamInfo<RangeCase>& i) { return i.param.c.name; });

// A pair of 7z waits behind characters but goes ahead of bamboo: 77z 1m gives up the 1m as case
// 20, and 77z 5s gives up the 7z as case 30. A quad of 6s loses a tile before the 1m does, while
// 2222s stays whole and the 1m goes.
const PatternCase kAllGreenCases[] = {
    {"GreenQuad", {"6666s 1m", {}, 78}, "6s", 0},
    {"QuadOfTwoStays", {"2222s 1m", {}, 78}, "1m", 20},
    {"SingleRedAtOnce", {"11m 7z", {}, 78}, "7z", 10},
    {"RedPairAfterCharacters", {"77z 1m", {}, 78}, "1m", 20},
    {"RedPairBeforeBamboo", {"77z 5s", {}, 78}, "7z", 30},
    {"NonGreenBamboo", {"5s 22s 66z", {}, 78}, "5s", 40},
    {"GreenTilesStay", {"234s 66s 888s 66z", {}, 78}, "", 0},
};

class AllGreenRule : public testing::TestWithParam<PatternCase> {};
TEST_P(AllGreenRule, ThrowsOnlyTilesThatAreNotGreen) {
  test::expect_pattern_rule(discard_rule_all_green, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, AllGreenRule, testing::ValuesIn(kAllGreenCases),
                         test::pattern_case_name);

// The same tile can leave at different stages. A 1s beside a 5s goes as case 20, but next to a 2s
// it waits until case 30. From 11p 2p 4p 5p the 2p goes as case 41, unless two more 1p are in
// view: all four copies are then accounted for and nothing is taken.
const PatternCase kReversibleCases[] = {
    {"ReversibleQuad", {"8888p 1m", {}, 41}, "8p", 0},
    {"QuadOfDotOneStays", {"1111p 1m", {}, 41}, "1m", 11},
    {"SingleHonour", {"1m 1z", {}, 41}, "1z", 10},
    {"CharactersByCount", {"22m 1m 22z", {}, 41}, "1m", 11},
    {"OtherHonoursByCount", {"22z 11p", {}, 41}, "2z", 12},
    {"LoneBambooOne", {"1s 5s", {}, 41}, "1s", 20},
    {"BambooOneBesideATwoLater", {"1s 2s 5p", {}, 41}, "1s", 30},
    {"BambooSevenAlone", {"7s 5p", {}, 41}, "7s", 21},
    {"BambooSevenBesideSixAndEightLater", {"6s 7s 8s 5p", {}, 41}, "7s", 30},
    {"SingleWhite", {"5z 5p", {}, 41}, "5z", 22},
    {"SingleBambooTwo", {"2s 4s 5p", {}, 41}, "2s", 40},
    {"DotsOneOneTwoBesideFourFive", {"11p 2p 4p 5p", {}, 41}, "2p", 41},
    {"DotsOneOneTwoWithOnesSeen", {"11p 2p 4p 5p", {}, 41, 0, "11p"}, "", 0},
    {"DotsOneTwoTwoBesideFourFive", {"1p 22p 4p 5p", {}, 41}, "1p", 42},
    {"OtherReversibleTilesStay", {"123p 88p 456s 99s 55z", {}, 41}, "", 0},
};

class ReversibleTilesRule : public testing::TestWithParam<PatternCase> {};
TEST_P(ReversibleTilesRule, TakesByTheFirstCaseThatFinds) {
  test::expect_pattern_rule(discard_rule_reversible_tiles, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, ReversibleTilesRule, testing::ValuesIn(kReversibleCases),
                         test::pattern_case_name);

}  // namespace
}  // namespace kokuhyo
