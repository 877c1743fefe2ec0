/*
 * Checks the full flush and half flush discard rules, both of which take a third argument besides
 * the game and the seat. Small adapters fix that argument at 0 or 1, so each table row can carry
 * the rule to run together with its PatternCase. The full flush rows may expect several tiles from
 * one case, while the half flush rows expect at most one. A further test checks that reading the
 * suit out of a two-digit variant doesn't change the stored variant.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/pattern_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::PatternCase;

// The adapters fix the third argument so that the rule fits the two-argument pointer in FlushCase.
// The value changes the order: with 0, plain winds 3z and 4z go before off-suit 5p, while with 1
// the 5p goes first, at case 100. In the half flush, 1 lets the single 3z go, which 0 keeps.
void full_flush_early(Game& g, int seat) { discard_rule_full_flush(g, seat, 0); }
void full_flush_late(Game& g, int seat) { discard_rule_full_flush(g, seat, 1); }
void half_flush_early(Game& g, int seat) { discard_rule_half_flush(g, seat, 0); }
void half_flush_late(Game& g, int seat) { discard_rule_half_flush(g, seat, 1); }

struct FlushCase {
  void (*rule)(Game&, int);
  PatternCase c;
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the row's name instead of
// the raw bytes of the struct.
void PrintTo(const FlushCase& f, std::ostream* os) { *os << f.c.name; }

// Seat 1 sits South in an East round; the flush suit is characters unless
// said. Full Flush records 55 for all four of its targets.
const FlushCase kFullFlushCases[] = {
    {full_flush_early, {"HonourQuadsOneCopyEach", {"1111z 2222z 123m", {}, 55, 0}, "1z 2z", 0}},
    {full_flush_early, {"DeadSingleHonour", {"3z 123m 5p", {}, 55, 0, "333z"}, "3z", 1}},
    {full_flush_early, {"SingleHonourSeenTwice", {"3z 5z 123m 5p", {}, 55, 0, "55z"}, "5z", 2}},
    {full_flush_early, {"PlainWindsBeforeOffSuit", {"3z 4z 5p 123m", {}, 55, 0, "4z"}, "4z", 3}},
    {full_flush_early, {"SeatWindIsNoPlainWind", {"2z 5p 123m", {}, 55, 0}, "2z", 4}},
    {full_flush_late, {"LateHonoursAfterOffSuit", {"3z 5p 123m", {}, 55, 0}, "5p", 100}},
    {full_flush_late, {"LateHonoursLast", {"3z 123m", {}, 55, 0}, "3z", 21}},
    {full_flush_early, {"EveryLoneOffSuitTile", {"5p 9s 123m", {}, 55, 0}, "5p 9s", 100}},
    {full_flush_early,
     {"NoAdjacentUnlessGapsOnBothSides", {"3p 5p 7p 123m", {}, 55, 0}, "3p 7p", 110}},
    {full_flush_early, {"OpenOnOneSide", {"4p 5p 123m", {}, 55, 0}, "4p 5p", 120}},
    {full_flush_early, {"OffSuitPairBothCopies", {"55p 123m 456m", {}, 55, 0}, "5p 5p", 11}},
    {full_flush_early, {"LastTwoHonours", {"11z 123m 456m 789m", {}, 55, 0}, "1z", 23}},
    {full_flush_early,
     {"HonourMeldBlocksLastHonours", {"11z 123m", {test::pung_meld(32)}, 55, 0}, "", 0}},
    {full_flush_late, {"QuadrupleChowSuitInTensDigit", {"123p 123p 5m", {}, 65, 13}, "5m", 100}},
    {full_flush_late, {"FourShiftedPungsSuit", {"111s 222s 9p", {}, 66, 21}, "9p", 100}},
    {full_flush_early, {"HalfFlushIsNotServed", {"5p 123m", {}, 31, 0}, "", 0}},
};

// Off-suit tiles go as a set. In 3p 5p 7p the 5p has a gap on both sides and stays, while 3p and
// 7p go together at case 110. In 4p 5p each tile is open on one side, so both go at case 120.
class FullFlushRule : public testing::TestWithParam<FlushCase> {};
TEST_P(FullFlushRule, TakesEveryTileOfTheFirstCaseThatFinds) {
  // The explicit 55 matters for the rows set up with targets 65 and 66, where the recorded number
  // differs from the target.
  test::expect_pattern_rule(GetParam().rule, GetParam().c, 55);
}
INSTANTIATE_TEST_SUITE_P(Cases, FullFlushRule, testing::ValuesIn(kFullFlushCases),
                         [](const testing::TestParamInfo<FlushCase>& i) { return i.param.c.name; });

// Variant 13 means suit 1, dots, in the tens digit and 3 in the units. The rule has to work with
// suit 1 while target_param still reads 13 afterwards.
TEST(FullFlushRule, SuitFromTheTensDigitLeavesTheVariantAsItWas) {
  // The first hand has an off-suit 5m to throw and the second is all dots, so the variant is
  // checked both when a tile is found and when none is.
  for (const char* hand : {"123p 123p 5m", "123p 123p 456p"}) {
    auto g = test::com_game();
    test::prepare_pattern(*g, {hand, {}, 65, 13});
    discard_rule_full_flush(*g, test::kSeat, 0);
    EXPECT_EQ(g->com.target_param[test::kSeat], 13) << hand;
  }
}

const FlushCase kHalfFlushCases[] = {
    {half_flush_early, {"HonourQuad", {"1111z 123m", {}, 31, 0}, "1z", 0}},
    {half_flush_early, {"DeadHonourSingle", {"3z 123m", {}, 31, 0, "333z"}, "3z", 10}},
    {half_flush_early, {"LoneTwoBeforeNeighbouredOne", {"1p 2p 2s 123m", {}, 31, 0}, "2s", 50}},
    {half_flush_early, {"LoneEdgeRanksFirst", {"2p 9s 123m", {}, 31, 0}, "9s", 50}},
    {half_flush_early, {"AnyOffSuitEdgeRanksFirst", {"45p 123m", {}, 31, 0}, "4p", 51}},
    {half_flush_early, {"SingleHonourKeptWithoutLate", {"3z 123m 456m", {}, 31, 0}, "", 0}},
    {half_flush_late, {"LateSingleHonour", {"3z 123m", {}, 31, 0}, "3z", 31}},
    {half_flush_late, {"LateSeatWindAfterPlainWinds", {"2z 123m", {}, 31, 0}, "2z", 32}},
    {half_flush_early, {"LastTwoHonours", {"3z 5z 123m", {}, 31, 0}, "3z", 40}},
    {half_flush_early,
     {"HonourMeldBlocksLastHonours", {"3z 5z 123m", {test::pung_meld(31)}, 31, 0}, "", 0}},
    {half_flush_early, {"SuitOutOfRangeThrowsNoSuitTile", {"5p 123m", {}, 31, 3}, "", 0}},
};

// An off-suit tile with a neighbour is held back longer than a lone one: in 1p 2p 2s the 2s goes
// first at case 50. Among lone tiles the edge counts, so 9s goes before 2p. Variant 3 names no
// suit, and then even 5p stays.
class HalfFlushRule : public testing::TestWithParam<FlushCase> {};
TEST_P(HalfFlushRule, TakesByTheFirstCaseThatFinds) {
  test::expect_pattern_rule(GetParam().rule, GetParam().c);
}
INSTANTIATE_TEST_SUITE_P(Cases, HalfFlushRule, testing::ValuesIn(kHalfFlushCases),
                         [](const testing::TestParamInfo<FlushCase>& i) { return i.param.c.name; });

}  // namespace
}  // namespace kokuhyo
