/*
 * Checks three target evaluators (All Types, Outside Hand and the open-hand fallback) against a
 * table of hands. Each row carries a hand, optionally melds, tiles already seen, four counts and
 * an earlier target, then the function to run and the expected pair of target pattern and param.
 * An empty pair stands for a hand that must not get the target. The small wrappers fix the seat
 * and level, so that evaluators with different parameters fit the one function type a row can
 * hold.
 */
#include <gtest/gtest.h>

#include "com/discard_fixture.h"
#include "com/target/target_evaluators.h"
#include "com/target_eval_fixture.h"

namespace kokuhyo {
namespace {

using test::chow_meld;
using test::concealed_kong_meld;
using test::EvalCase;
using test::kEvalSeat;
using test::pung_meld;

// The level is a template argument because a row holds a plain function of Game&: all_types<2> and
// all_types<0> are separate functions. The hand 111z 55z 19m 19p 19s 3z 4z expects {30, 0} from
// the first and nothing from the second.
template <int L>
void all_types(Game& g) { target_eval_all_types(g, kEvalSeat, L); }
// With the same hand, the chows 123m and 789p (codes 1 and 17, the lowest tile of each) are
// accepted at level 2 and refused at level 3.
template <int L>
void outside(Game& g) { target_eval_outside_hand(g, kEvalSeat, L); }
// An earlier target has to survive this call: 234p 567s 22s 66m with a 345m chow gives {25, 2},
// but stays at {31, 0} when 31 was set before.
void open_hand(Game& g) { target_eval_open_hand_fallback(g, kEvalSeat); }

class PlanEvaluators : public testing::TestWithParam<EvalCase> {};

TEST_P(PlanEvaluators, SetTheTargetTheHandSupports) { test::check_eval_case(GetParam()); }

// Next to the {3, 6, 13, 13} written in other rows, only the last entry is lower. Its row repeats
// the hand of the first row, which takes {30, 0} at the same level.
constexpr std::array<int, 4> kKnittedNear = {3, 6, 13, 3};
// The third entry, 4, is below the first, 5. That row expects no target although 111z and 55z
// supply the wind and dragon blocks.
constexpr std::array<int, 4> kOrphansNearer = {5, 6, 4, 13};

// Seat 1 is South and the prevalent wind East unless the dealer is seat 1.
const EvalCase kCases[] = {
    // All Types, level 3: sets in four groups, or in three with a block.
    {"TypesSetsInFourGroups", {"123m 456p 789s 111z 55z"}, all_types<3>, {30, 0}},
    {"TypesNoHonour", {"123m 456p 789s 123m 11p"}, all_types<3>, {}},
    {"TypesThreeSetsAndBlocks", {"123m 456p 79s 111z 55z 1s"}, all_types<3>, {30, 0}},
    {"TypesThreeSetsNoBlock", {"123m 456p 159s 111z 5z"}, all_types<3>, {}},
    {"TypesHonoursKnittedNear", {"123m 456p 789s 111z 55z", {}, "", kKnittedNear}, all_types<3>,
     {}},
    {"TypesOrphansNearer", {"123m 456p 789s 111z 55z", {}, "", kOrphansNearer}, all_types<2>, {}},
    {"TypesTwoMeldsInAGroup", {"456p 7s 55z 11z", {chow_meld(1), chow_meld(4)}}, all_types<2>,
     {}},
    // Levels 2, 0 and 1: a wind and a dragon block; 0 and 1 also blocks in
    // two suits; 1 also a value promise.
    {"TypesWindPungDragonPairLevel2", {"111z 55z 19m 19p 19s 3z 4z"}, all_types<2>, {30, 0}},
    {"TypesWindPungDragonPairLevel0", {"111z 55z 19m 19p 19s 3z 4z"}, all_types<0>, {}},
    {"TypesTwoSuitBlocksLevel0", {"111z 55z 123m 456p 19s"}, all_types<0>, {30, 0}},
    {"TypesPrevalentWindLevel1", {"111z 55z 123m 456p 19s"}, all_types<1>, {30, 0}},
    {"TypesOtherWindLevel1", {"333z 55z 123m 456p 19s"}, all_types<1>, {}},
    {"TypesOtherWindLevel0", {"333z 55z 123m 456p 19s"}, all_types<0>, {30, 0}},
    {"TypesDragonPairSeenTwice", {"333z 55z 123m 456p 19s", {}, "55z"}, all_types<0>, {}},
    // A live value pair lets a seen pair of the other honours count.
    {"TypesValuePairAllowsASeenWindPair", {"33z 66z 123m 456p 19s 1z", {}, "33z"}, all_types<0>,
     {30, 0}},

    // Outside Hand.
    {"OutsideTerminalChows", {"123p 78s 11s 9m", {chow_meld(1), chow_meld(17)}}, outside<2>,
     {23, 1}},
    {"OutsideTwoClaimsAtLevel3", {"123p 78s 11s 9m", {chow_meld(1), chow_meld(17)}}, outside<3>,
     {}},
    {"OutsideChowOf234", {"123p 78s 11s 9m", {chow_meld(2), chow_meld(17)}}, outside<2>, {}},
    {"OutsidePartialWaitAllKnown", {"123p 78s 11s 9m", {chow_meld(1), chow_meld(17)}, "9999s"},
     outside<2>, {}},
    {"OutsideConcealedTerminalPung", {"111m 123p 789s 999p 55z"}, outside<0>, {23, 0}},
    {"OutsideDoubleWindPung", {"111z 123m 789p 11s 99s 5z", {}, "", {3, 6, 13, 13}, 1}, outside<0>,
     {23, 2}},
    {"OutsideDoubleWindPair", {"11z 123m 789p 11s 99s 5z 9m", {}, "", {3, 6, 13, 13}, 1},
     outside<0>, {23, 2}},
    {"OutsidePrevalentWindOnly", {"111z 123m 789p 11s 99s 5z"}, outside<0>, {23, 0}},
    {"OutsideSimplePung", {"111z 123m 789p 11s", {pung_meld(5)}}, outside<0>, {}},
    {"OutsideOpenWithoutDoubleWind", {"111z 123m 11s 99s 5z", {pung_meld(19)}}, outside<1>, {}},

    // Open-hand plan: only for a seat with declared melds and no concealed kong.
    {"OpenConcealedSeat", {"123m 456p 789s 22s 1z"}, open_hand, {}},
    {"OpenOnlyAConcealedKong", {"456p 789s 22s 123s", {concealed_kong_meld(37)}}, open_hand, {}},
    {"OpenRedDragonPung", {"123m 456p 789s 12s", {pung_meld(37)}}, open_hand, {25, 0}},
    {"OpenAllSimplesPlan", {"234p 567s 22s 66m", {chow_meld(3)}}, open_hand, {25, 2}},
    {"OpenAllChowsPlan", {"234p 567s 99s", {chow_meld(1), chow_meld(4)}}, open_hand, {25, 1}},
    {"OpenHonourPairNoPlan", {"234p 567s 11z", {chow_meld(1), chow_meld(4)}}, open_hand, {}},
    {"OpenFivesInTwoSuits", {"234s 678s 11z", {pung_meld(5), pung_meld(15)}}, open_hand, {25, 0}},
    {"OpenFivesInThreeSuits", {"234s 11z", {pung_meld(5), pung_meld(15), pung_meld(25)}},
     open_hand, {}},
    {"OpenPungInsideAChowShape", {"234s 11z 9m", {pung_meld(15), chow_meld(13)}}, open_hand,
     {25, 0}},
    {"OpenVoidSuit", {"234m 567m 88m", {chow_meld(12)}}, open_hand, {25, 0}},
    {"OpenKeepsAnEarlierTarget", {"234p 567s 22s 66m", {chow_meld(3)}, "", {3, 6, 13, 13}, 0, 31},
     open_hand, {31, 0}},
};

// The row name becomes part of the test name, so googletest needs it unique in this table and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlanEvaluators, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
