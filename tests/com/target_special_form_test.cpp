/*
 * Checks the evaluators for hands outside the usual four sets and a pair: Seven Pairs, Seven
 * Shifted Pairs, Knitted Straight, and Greater Honours and Knitted Tiles. The wrappers fix the
 * seat and threshold, and each row states the pattern and param that its hand should leave. The
 * param matters more here than in a plain yes or no test, as it tells which flavour, starting tile
 * or layout was chosen.
 */
#include <gtest/gtest.h>

#include "com/discard_fixture.h"
#include "com/target/target_evaluators.h"
#include "com/target_eval_fixture.h"

namespace kokuhyo {
namespace {

using test::EvalCase;
using test::kEvalSeat;
using test::pung_meld;

// The 5 agrees with the fewest pair entries accepted: 11m 22m 33m 55p 777s makes five and passes,
// while four pairs do not. 1111m 22p 33p 55s 77s makes 2 + 4 = 6.
void seven_pairs(Game& g) { target_eval_seven_pairs(g, kEvalSeat, 5); }
// The param is the code of the window's first tile, 12 for pairs from 2p to 8p. In 3344556678s the
// windows from 2s and from 3s both hold ten tiles, and 22 is expected, so the order in which
// windows are tried matters.
void shifted_pairs(Game& g) { target_eval_seven_shifted_pairs(g, kEvalSeat, 10); }
// The missing tile must still be obtainable: 147m 258p 36s passes at 8, but not once all four 9s
// are seen. The param tells the layouts apart, 0 for 147m 258p 369s and 4 for 147s 258m 369p.
template <int T>
void knitted(Game& g) { target_eval_knitted_straight(g, kEvalSeat, T); }
// Repeated tiles do not count: 11223344567z 14m 1m is seven honours plus 1m and 4m, nine in all. A
// threshold of 99 is out of reach for a hand, so in those rows the last of the four counts
// decides, with 4 accepted and 5 refused.
template <int T>
void honours_knitted(Game& g) { target_eval_greater_honours_and_knitted_tiles(g, kEvalSeat, T); }

class SpecialFormEvaluators : public testing::TestWithParam<EvalCase> {};

TEST_P(SpecialFormEvaluators, SetTheTargetTheHandSupports) { test::check_eval_case(GetParam()); }

// The last entry, 2, is below the first, 4, and the row using it refuses Knitted Straight although
// all nine knitted tiles are held.
constexpr std::array<int, 4> kHonoursKnittedNear = {4, 6, 13, 2};

// Setup values are positional, so a row that needs an earlier target must also write out the seen
// tiles, the four counts and the 0 before it. In 112233445566m 11z the honour pair is the seventh
// entry, which is why it does not affect the flavour.
const EvalCase kCases[] = {
    // Seven Pairs: a tile held four times gives two entries, three times one.
    {"PairsFourOfAKind", {"1111m 22p 33p 55s 77s 1z 9m"}, seven_pairs, {56, 0}},
    {"PairsFourAndAPung", {"11m 22m 33m 55p 777s 19p 1z"}, seven_pairs, {56, 0}},
    {"PairsOnlyFour", {"11m 22m 33m 55p 13579s 1z"}, seven_pairs, {}},
    {"PairsAMeld", {"11m 22m 33m 55p 77s", {pung_meld(35)}}, seven_pairs, {}},
    // Flavours: the first that fits the six lowest entries, narrowest first.
    {"PairsLowNumbers", {"11m 22m 33m 11p 33p 5s 9s 1z 2z"}, seven_pairs, {56, 5}},
    {"PairsAllSimples", {"22m 33m 44m 22p 88p 1z 9s 5p 7s"}, seven_pairs, {56, 1}},
    {"PairsSeventhNotJudged", {"112233445566m 11z"}, seven_pairs, {56, 11}},
    {"PairsTerminalsAndHonours", {"11m 99p 11z 55z 77z 3m 4m 5m 6m"}, seven_pairs, {56, 2}},
    {"PairsBambooAndHonours", {"22s 66s 99s 33z 77z 1m 5p 8m 9m"}, seven_pairs, {56, 10}},
    {"PairsUpperNumbers", {"66m 77p 99s 88s 66p 1z 2z 3z 4z"}, seven_pairs, {56, 4}},
    {"PairsMixed", {"11m 55p 99s 11z 33s 2m 4m 6m 8m"}, seven_pairs, {56, 0}},
    // Seven Pairs also takes over a target of equal points.
    {"PairsOverHonoursAndKnitted", {"1111m 22p 33p 55s 77s 1z 9m", {}, "", {3, 6, 13, 13}, 0, 57},
     seven_pairs, {56, 0}},
    {"PairsUnderFullFlush", {"1111m 22p 33p 55s 77s 1z 9m", {}, "", {3, 6, 13, 13}, 0, 55},
     seven_pairs, {55, 0}},

    // Seven Shifted Pairs: the last passing window wins.
    {"ShiftedPairsTwoToEight", {"22334455667788p"}, shifted_pairs, {75, 12}},
    {"ShiftedPairsLowerSumAfterBest", {"33445566778899p"}, shifted_pairs, {75, 13}},
    {"ShiftedPairsDeadFiveUnheld", {"223344667788p 1z 9s", {}, "555p"}, shifted_pairs, {}},
    {"ShiftedPairsDeadFiveSeenTwice", {"223344667788p 1z 9s", {}, "55p"}, shifted_pairs, {75, 12}},
    {"ShiftedPairsEqualSumsStartTwoLast", {"1122m 3344556678s"}, shifted_pairs, {75, 22}},
    {"ShiftedPairsAMeld", {"22334455667p", {pung_meld(35)}}, shifted_pairs, {}},

    // Knitted Straight.
    {"KnittedNineWithAPung", {"147m 258p 369s 12z", {pung_meld(35)}}, knitted<9>, {43, 0}},
    {"KnittedTwoMelds", {"147m 258p 36s", {pung_meld(35), pung_meld(36)}}, knitted<8>, {}},
    {"KnittedOtherLayout", {"147s 258m 369p 1234z"}, knitted<9>, {43, 4}},
    {"KnittedHonoursFormNearer", {"147m 258p 369s 12z", {}, "", kHonoursKnittedNear}, knitted<8>,
     {}},
    {"KnittedEight", {"147m 258p 36s 123z 9m"}, knitted<8>, {43, 0}},
    {"KnittedEightMissingTileAllSeen", {"147m 258p 36s 123z 9m", {}, "9999s"}, knitted<8>, {}},

    // Greater Honours and Knitted Tiles: seven honours lower the threshold
    // to 9.
    {"HonoursKnittedSevenHonours", {"11223344567z 14m 1m"}, honours_knitted<11>, {57, 0}},
    {"HonoursKnittedSixHonoursTen", {"11223344 56z 147m 2p"}, honours_knitted<11>, {}},
    {"HonoursKnittedSixHonoursEleven", {"1234 56z 147m 258p"}, honours_knitted<11>, {57, 0}},
    {"HonoursKnittedTwoHonours", {"12z 147m 258p 369s 9m"}, honours_knitted<9>, {}},
    {"HonoursKnittedAMeld", {"1234567z 147m 2p", {pung_meld(9)}}, honours_knitted<9>, {}},
    {"HonoursKnittedLateNear", {"123456z 147m 25p 9m", {}, "", {3, 6, 13, 4}},
     honours_knitted<99>, {57, 0}},
    {"HonoursKnittedLateFar", {"123456z 147m 25p 9m", {}, "", {3, 6, 13, 5}}, honours_knitted<99>,
     {}},
    {"HonoursKnittedThreeTilesAllSeen", {"1234567z 147m 2p", {}, "5555p 8888p 9999s"},
     honours_knitted<9>, {57, 1}},
};

// The instantiation name Cases can recur in other test files because the suite name after it
// differs.
INSTANTIATE_TEST_SUITE_P(Cases, SpecialFormEvaluators, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
