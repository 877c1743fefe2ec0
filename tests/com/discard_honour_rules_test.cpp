/*
 * Runs the rules that throw honours and isolated suit tiles, one rule per small hand. A table
 * entry holds a name, the rule, the set-up of the hand and then the tile expected to go with its
 * rule and case numbers; check_rule_case plays it through. An entry that stops after the set-up
 * expects the rule to throw nothing. Both tables feed the same parameterized test.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/shape_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::RuleCase;

// Binds the mode at compile time, because the tables store rules that take just a game and a seat.
template <int Mode>
void isolated_suit_tile(Game& g, int seat) {
  rule_isolated_suit_tile(g, seat, Mode);
}

class HonourAndIsolatedTileRules : public testing::TestWithParam<RuleCase> {};

TEST_P(HonourAndIsolatedTileRules, ThrowTheTileLeastUseful) { test::check_rule_case(GetParam()); }

// Seat 1 is South and East prevails unless a line says otherwise.
const RuleCase kHonourCases[] = {
    {"DeadHonour", rule_dead_honour, {.free = "7z 5m", .seen = "777z"}, "7z", 50, 0},
    {"DeadHonourFailingTheTieFilterLetsTheNextGo", rule_dead_honour,
     {.free = "6z 7z 5m", .seen = "666z 777z", .worse = "6z"}, "7z", 50, 0},
    {"TwoSeenIsNotDead", rule_dead_honour, {.free = "7z 5m", .seen = "77z"}},
    {"HonourHeldFour", rule_honour_held_four, {.free = "6666z 5m"}, "6z", 51, 0},
    {"SevenPairsKeepsFourOfAKind", rule_honour_held_four,
     {.free = "6666z 5m", .target = 56}},
    // No honour set: the visible count leads, so the seat wind seen twice
    // goes before a plain North seen once.
    {"LoneHonourMostSeenFirst", rule_single_honours, {.free = "2z 4z 5m", .seen = "4z 22z"},
     "2z", 52, 2},
    {"LonePlainWindFirstAtEqualSight", rule_single_honours, {.free = "1z 4z 5z 5m"}, "4z", 52, 0},
    {"LonePrevalentWindBeforeSeatWind", rule_single_honours, {.free = "1z 2z 5m"}, "1z", 52, 1},
    {"OneWindSetLeavesLoneDragons", rule_single_honours, {.free = "111z 5z 6z 3m"}},
    {"OneWindSetThrowsALoneWind", rule_single_honours, {.free = "111z 3z 5z 3m"}, "3z", 52, 10},
    {"TwoWindSetsThrowTheMostSeenDragon", rule_single_honours,
     {.free = "111z 222z 5z 7z 3m", .seen = "77z"}, "7z", 52, 20},
    {"TwoWindSetsAndADragonSetThrowNothing", rule_single_honours, {.free = "111z 222z 666z 5z"}},
    {"AHalfDeadPairIsNoSet", rule_single_honours, {.free = "11z 5z 3m", .seen = "11z"}, "5z", 52,
     1},
    {"SingleWindMostSeenDragon", rule_single_wind, {.free = "111z 5z 6z 3m", .seen = "6z"}, "6z",
     53, 1},
    {"SingleWindPlainWindFirst", rule_single_wind, {.free = "4z 5z 3m"}, "4z", 53, 0},
    {"SingleWindSightLeads", rule_single_wind, {.free = "4z 5z 3m", .seen = "5z"}, "5z", 53, 1},
    {"SingleWindKeptWindIsPassedOver", rule_single_wind, {.free = "5z 3m", .kept = "4z"}, "5z",
     53, 1},
    {"OnlyHonourPairBroken", rule_break_honour_pair, {.free = "55z 3m 6p", .worse = "5z"}, "5z",
     54, 0},
    {"LiveDoubleWindPairStays", rule_break_honour_pair,
     {.free = "11z 3m", .seen = "1z", .dealer = 1}},
    {"HalfDeadDoubleWindPairBroken", rule_break_honour_pair,
     {.free = "11z 3m", .seen = "11z", .dealer = 1}, "1z", 54, 0},
    {"HonourMeldKeepsThePair", rule_break_honour_pair,
     {.free = "55z 3m", .target = 27, .melds = {test::pung_meld(31)}}},
    {"OtherTargetsKeepThePair", rule_break_honour_pair, {.free = "55z 3m 6p", .target = 49}},
};
// Sets held decide which lone honours may go. With 111z alone, a lone 3z is thrown but lone
// dragons stay; with 111z and 222z the dragon most in view goes; a third set, 666z, stops the
// rule. For pairs, dealer 1 makes seat 1 East, so 11z counts as both its winds: it stays with one
// more copy in view and is broken with two, when all four are accounted for.
INSTANTIATE_TEST_SUITE_P(Honours, HonourAndIsolatedTileRules, testing::ValuesIn(kHonourCases),
                         test::rule_case_name);

// Ten tiles of one suit make the flush: 1m, 456789m and 999m are 1 + 6 + 3, so the 5p goes, while
// the nine tiles of 123456789m throw nothing in mode 1.
const RuleCase kIsolatedCases[] = {
    // Ten characters: the other suits' isolated tiles first.
    {"LeaningHandThrowsTheOtherSuit", isolated_suit_tile<1>, {.free = "1m 456789m 999m 5p"}, "5p",
     60, 1000},
    {"LeaningHandWithAMeldIsNoFlush", isolated_suit_tile<1>,
     {.free = "1m 456789m 999m 5p", .melds = {test::chow_meld(21)}}},
    {"MeldedHandThrowsTheIsolatedTerminal", rule_isolated_terminal,
     {.free = "1m 456789m 999m 5p", .melds = {test::chow_meld(21)}}, "1m", 61, 0},
    {"OnlyTheSuitOfTenIsTheFlush", isolated_suit_tile<1>, {.free = "1234567899m 1p 5p 88p"},
     "1p", 60, 1000},
    {"NineOfASuitIsNoFlush", isolated_suit_tile<1>, {.free = "123456789m 5p 1z"}},
    {"FourOfAKindIsIsolated", isolated_suit_tile<0>, {.free = "5555m 55p 888s"}, "5m", 60, 0},
    {"KeptNeighbourStillCountsForHeld", isolated_suit_tile<0>, {.free = "5m 3z", .kept = "6m"},
     "5m", 60, 10},
    {"KeptNeighbourWithoutTheTieFilter", isolated_suit_tile<0>,
     {.free = "5m 3z", .kept = "6m", .worse = "5m"}, "5m", 60, 10},
    {"IsolatedTwoIsNoTerminal", rule_isolated_terminal, {.free = "2m 5p 3z"}},
    {"IsolatedTwoIsAnEdgeTile", rule_isolated_edge_tile, {.free = "2m 5p 3z"}, "2m", 62, 0},
    {"IsolatedThreeIsNoEdgeTile", rule_isolated_edge_tile, {.free = "3m 7z"}},
    {"IsolatedThree", isolated_suit_tile<0>, {.free = "3m 7z"}, "3m", 60, 0},
    {"OneWithAThreeIsNotIsolated", rule_isolated_terminal, {.free = "1m 3m 7z"}},
};
// The three rules divide isolated tiles by rank: the terminal rule passes over a 2 that the edge
// rule throws, and the edge rule passes over a 3 that mode 0 throws. A tile two ranks away is
// enough to end isolation, as 1m with 3m shows. A kept 6m does not save the 5m but moves it to
// case 10, where the tie filter is not asked.
INSTANTIATE_TEST_SUITE_P(IsolatedTiles, HonourAndIsolatedTileRules,
                         testing::ValuesIn(kIsolatedCases), test::rule_case_name);

}  // namespace
}  // namespace kokuhyo
