/*
 * Runs the rules that break up pairs, or shapes with a pair in them, on one small hand each. The
 * three tables cover the count of pairs, two pairs on neighbouring ranks, and a single tile close
 * to a pair; all go through check_rule_case. An entry gives the set-up and then the tile, rule
 * number and case number expected, or ends after the set-up when the rule must leave the hand
 * alone.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/shape_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::RuleCase;

// Fixes the mode as a template argument, so that each mode is a plain function of game and seat
// that a table entry can name.
template <int Mode>
void pair_count(Game& g, int seat) {
  rule_pair_count(g, seat, Mode);
}

class PairRules : public testing::TestWithParam<RuleCase> {};

TEST_P(PairRules, BreakThePairWorthLeast) { test::check_rule_case(GetParam()); }

// Seat 1 is South and East prevails unless a line says otherwise.
const RuleCase kPairCountCases[] = {
    // Three pairs: without the tie filter, in every mode.
    {"MiddleOfThreePairsTwoRanksApart", pair_count<3>,
     {.free = "335577m 159p 258s", .worse = "5m"}, "5m", 20, 3120},
    {"LoneTerminalPairOfThree", pair_count<3>, {.free = "99m 11p 55s 47p 8s"}, "9m", 20, 3110},
    {"OuterOfTwoPairsTwoRanksApart", pair_count<0>, {.free = "5577m 22s 9p"}, "7m", 20, 131},
    {"OnlyHonourPairOfThree", pair_count<3>, {.free = "33m 77p 11z 5s 9s"}, "1z", 20, 3100},
    {"TwoPairsAreNotThree", pair_count<3>, {.free = "33m 77p 5s 1z"}},
    // Mode 2: a tile with two copies in view, paired or not.
    {"HalfDeadHonour", pair_count<2>, {.free = "33m 77p 5z 1s", .seen = "55z"}, "5z", 20, 2040},
    {"HalfDeadLoneTerminal", pair_count<2>, {.free = "1m 55p 77s 4s", .seen = "11m"}, "1m", 20,
     2041},
    {"HalfDeadTerminalFailingTheTieFilter", pair_count<2>,
     {.free = "1m 55p 77s 4s", .seen = "11m", .worse = "1m"}},
    {"HalfDeadNeedsTwoOrThreePairs", pair_count<2>,
     {.free = "1m 55p 77s 44s 66m", .seen = "11m"}},
    // Modes 1 and 0: the only honour pair, double winds kept.
    {"PrevalentWindPairNotDoubleIsBroken", pair_count<1>, {.free = "11z 55p 3m 7s 9s"}, "1z", 20,
     1003},
    {"HalfDeadOnlyHonourPairBeforeValueWinds", pair_count<1>,
     {.free = "11z 55p 3m 7s", .seen = "11z"}, "1z", 20, 1001},
    {"MidWithoutValueWindFirst", pair_count<0>, {.free = "44z 55p 3m 7s"}, "4z", 20, 0},
    {"DoubleWindPairStays", pair_count<1>,
     {.free = "11z 55p 3m 7s 9s", .dealer = 1}},
    {"ModeTwoLeavesTheHonourPair", pair_count<2>, {.free = "11z 55p 3m 7s 9s"}},
    // Mode 0: the pair list by known copies and rank.
    {"WithPungsAPairWithoutValueGoes", pair_count<0>,
     {.free = "11z 44z 3m 6p 9s", .pung_count = 1, .dealer = 1, .round_wind = 1}, "4z", 20, 1},
    {"WithoutPungsASeenHonourPairGoes", pair_count<0>,
     {.free = "11z 44z 3m 6p 9s", .seen = "44z", .dealer = 1, .round_wind = 1}, "4z", 20, 40},
    {"DeadPairBeforeTerminalPair", pair_count<0>, {.free = "55m 99p 3s", .seen = "55m"}, "5m",
     20, 12},
    {"DeadPairFailingTheTieFilterLetsTheNextGo", pair_count<0>,
     {.free = "55m 99p 3s", .seen = "55m", .worse = "5m"}, "9p", 20, 30},
    {"OuterPairBeforeInner", pair_count<0>, {.free = "55m 22p 3s"}, "2p", 20, 31},
    {"AnyPairLast", pair_count<0>, {.free = "55m 44p 9s"}, "5m", 20, 32},
    {"OnePairIsNotEnough", pair_count<0>, {.free = "55m 4p 9s"}},
};
// The thousands of the case number are the mode and a hundred marks the branch for three pairs:
// 3120 is mode 3 with three pairs, 131 the same branch in mode 0. Below that, mode 0 goes through
// the suit pairs in order: one with its other two copies in view (12), a terminal pair (30), an
// outer pair such as 22p (31), then whichever is left (32). A pair that fails the tie filter hands
// over to the next, as 55m does to 99p.
INSTANTIATE_TEST_SUITE_P(PairCount, PairRules, testing::ValuesIn(kPairCountCases),
                         test::rule_case_name);

// Case 10 means both pairs are equally seen; otherwise the more seen pair loses a tile, case 0 for
// the lower and 1 for the upper.
const RuleCase kAdjacentPairsCases[] = {
    {"EquallySeenThreeFourLosesAFour", rule_adjacent_pairs, {.free = "3344m 7p 19s 5z"}, "4m", 41,
     10},
    {"EquallySeenOneTwoLosesATwo", rule_adjacent_pairs, {.free = "1122m 9p 9s 5z 6z"}, "2m", 41,
     10},
    {"FewTerminalsGiveUpTheOne", rule_adjacent_pairs, {.free = "1122m 5p 5s 4z"}, "1m", 41, 10},
    // The melded 1s makes four terminals and honours.
    {"MeldedTerminalsCountForTheLoad", rule_adjacent_pairs,
     {.free = "1122m 5p 5s 4z", .melds = {test::chow_meld(21)}}, "2m", 41, 10},
    {"MoreSeenLowerPairGoes", rule_adjacent_pairs, {.free = "3344m 7p", .seen = "3m"}, "3m", 41,
     0},
    {"MoreSeenUpperPairGoes", rule_adjacent_pairs, {.free = "3344m 7p", .seen = "4m"}, "4m", 41,
     1},
    {"PairsInsideARunAreNotAdjacentPairs", rule_adjacent_pairs, {.free = "223344m 55p 77p"}},
    {"AdjacentPairsFailingTheTieFilter", rule_adjacent_pairs,
     {.free = "3344m 7p", .worse = "4m"}},
};
// For 1122m at equal sight the terminals and honours held decide. 1122m 5p 5s 4z has three (1m
// twice and 4z), so the 1m goes; a melded chow from 1s makes four, and the 2m goes instead.
INSTANTIATE_TEST_SUITE_P(AdjacentPairs, PairRules, testing::ValuesIn(kAdjacentPairsCases),
                         test::rule_case_name);

// Usually the pair gives up a tile and the single stays: 455m becomes 45m. The exception is the
// lone terminal of 122m, which is thrown itself as case 100.
const RuleCase kSingleBesidePairCases[] = {
    {"BesidePairWithTwoOrdinaryPairs", rule_single_beside_pair, {.free = "455m 99p 2s 7z"}, "5m",
     42, 0},
    {"NextToPairNeedsThreeOrdinaryPairs", rule_single_next_to_pair,
     {.free = "455m 99p 2s 7z"}},
    {"NextToPairWithThreeOrdinaryPairs", rule_single_next_to_pair,
     {.free = "455m 99p 22s 7z"}, "5m", 43, 0},
    {"LiveDragonPairIsEnough", rule_single_next_to_pair, {.free = "455m 55z"}, "5m", 43, 0},
    {"PairBelowTheSingle", rule_single_next_to_pair, {.free = "556m 99p 22s"}, "5m", 43, 1},
    {"GapPair", rule_single_gap_pair, {.free = "466m 99p 22s 7z"}, "6m", 44, 0},
    {"PairInsideARunIsNoPair", rule_single_beside_pair, {.free = "45566m 99p 22s"}},
    {"PureStraightKeepsItsPairs", rule_single_beside_pair,
     {.free = "455m 99p 2s 7z", .target = 49}},
    {"NextToPairRunsForAnyTarget", rule_single_next_to_pair,
     {.free = "455m 99p 22s 7z", .target = 49}, "5m", 43, 0},
    // No target, no honour, one terminal: the terminal beside a pair goes,
    // without the tie filter.
    {"LoneTerminalBesidePair", rule_single_beside_pair, {.free = "122m 5p 6p 8s", .worse = "1m"},
     "1m", 42, 100},
    {"BesidePairFailingTheTieFilter", rule_single_beside_pair,
     {.free = "455m 99p 2s 7z", .worse = "5m"}},
};
// The pair in the shape counts towards the pairs needed: 455m 99p has two, enough for rule 42 but
// not for 43, which wants a third such as 22s or else a live dragon pair. In rule 43 the last
// digit tells the side, 0 with the pair above the single (455m) and 1 with it below (556m). Target
// 49 stops rule 42 but not 43.
INSTANTIATE_TEST_SUITE_P(SingleBesidePair, PairRules, testing::ValuesIn(kSingleBesidePairCases),
                         test::rule_case_name);

}  // namespace
}  // namespace kokuhyo
