/*
 * Checks which loose tile each of five chow-target discard rules throws, and when a rule declines.
 * Each table row pairs a rule function with a position; gtest turns the rows into separate tests,
 * and the body hands each one to the shared fixture check. Rows that stop after the position
 * expect nothing to be taken.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/shape_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::RuleCase;

class ChowTargetRules : public testing::TestWithParam<RuleCase> {};

TEST_P(ChowTargetRules, ThrowTheLooseTileThatSpoilsLeast) { test::check_rule_case(GetParam()); }

// Pure Straight, Mixed Shifted Pungs: the targets the lines use.
constexpr int kStraight = 49;
// Used by one row, which repeats the 34p 6788m hand that loses its 6m under kStraight and expects
// no throw, so the target alone makes the difference.
constexpr int kShiftedPungs = 34;

// After the tile come the rule number and the case code, which tells apart the ways a rule can
// match: for rule 530, 123559m is 123 + 55 and gives 0, 112348m is 11 + 234 and gives 10, 333447m
// is 333 + 44 and gives 20. The designated fields must keep the order free, seen, target, since
// C++ rejects them out of declaration order.
const RuleCase kCases[] = {
    {"TwoPairsSingleAboveTheBlock", rule_chow_target_two_pairs,
     {.free = "2335m 44z", .target = kStraight}, "5m", 500, 0},
    {"TwoPairsSingleBelowTheBlock", rule_chow_target_two_pairs,
     {.free = "5788m 44z", .target = kStraight}, "5m", 500, 10},
    {"TwoPairsNeedAChowTarget", rule_chow_target_two_pairs, {.free = "2335m 44z"}},
    {"TwoPairsNeedSixLooseTiles", rule_chow_target_two_pairs,
     {.free = "2335m 44z 9s", .target = kStraight}},
    {"TwoPairsNeedExactlyTwoPairs", rule_chow_target_two_pairs,
     {.free = "2335m 4z 9s", .target = kStraight}},
    // A live 3-4 of dots beside a four-tile cluster of characters.
    {"PartialBesideAClusterLosesTheClustersEnd", rule_chow_target_partial,
     {.free = "34p 6788m", .target = kStraight}, "6m", 520, 0},
    {"ClusterWithItsDoubleBelowLosesTheTopEnd", rule_chow_target_partial,
     {.free = "34p 6678m", .target = kStraight}, "8m", 520, 1},
    {"PartialWithFiveWaitsSeenIsNotLive", rule_chow_target_partial,
     {.free = "34p 6788m", .seen = "222p 55p", .target = kStraight}},
    {"PartialRuleIgnoresMixedShiftedPungs", rule_chow_target_partial,
     {.free = "34p 6788m", .target = kShiftedPungs}},
    {"SplitChowAndPairLeaveTheNine", rule_chow_target_split,
     {.free = "123559m", .target = kStraight}, "9m", 530, 0},
    {"SplitPairThenChow", rule_chow_target_split, {.free = "112348m", .target = kStraight}, "8m",
     530, 10},
    {"SplitPungAndPairLeaveTheSeven", rule_chow_target_split,
     {.free = "333447m", .target = kStraight}, "7m", 530, 20},
    {"SplitNeedsASetAndAPair", rule_chow_target_split, {.free = "135799m", .target = kStraight}},
    {"SevenLooseLoseAPairNearestTheEdge", rule_chow_target_seven,
     {.free = "1233355p", .target = kStraight}, "3p", 540, 0},
    {"SevenLooseTerminalPairFirst", rule_chow_target_seven,
     {.free = "11567p 88s", .target = kStraight}, "1p", 540, 0},
    // An honour pair stands at the edge of every sweep.
    {"SevenLooseHonourPairBeforeAnInnerPair", rule_chow_target_seven,
     {.free = "55p 11z 567s", .target = kStraight}, "1z", 540, 0},
    {"SevenLooseOnePairLeftIsNotEnough", rule_chow_target_seven,
     {.free = "11234p 88s", .target = kStraight}},
    {"SevenLoosePungThenTwoPairs", rule_chow_target_seven,
     {.free = "222m 55p 99s", .target = kStraight}, "9s", 540, 100},
    {"BlocksTerminalSingleBesideItsPair", rule_chow_target_blocks,
     {.free = "122m 557m", .target = kStraight}, "1m", 550, 0},
    {"BlocksGappedSingleEdgeFirst", rule_chow_target_blocks,
     {.free = "355m 788p", .target = kStraight}, "3m", 550, 400},
    // 1 1 _ 3 is one gapped block, and its 3 is not also the start of 3 _ 5 5.
    {"OverlappingGappedBlocksCountOnce", rule_chow_target_blocks,
     {.free = "11355m 9p", .target = kStraight}},
    {"BlocksNeedTwoBlocks", rule_chow_target_blocks, {.free = "233m 56m 4z", .target = kStraight}},
};
// The name generator must give each row a different name made of letters, digits and underscores,
// or gtest rejects the suite.
INSTANTIATE_TEST_SUITE_P(Rules, ChowTargetRules, testing::ValuesIn(kCases), test::rule_case_name);

}  // namespace
}  // namespace kokuhyo
