/*
 * Runs the evaluators for dragons, winds, honours, terminals and thirteen orphans one at a time,
 * without the rest of the cascade. Small wrappers give each evaluator the single signature that
 * EvalCase can store, and one table pairs a wrapper with a hand and the target it must leave. The
 * wrapper named in a row therefore fixes the level or threshold under test.
 */
#include <gtest/gtest.h>

#include "com/discard_fixture.h"
#include "com/target/target_evaluators.h"
#include "com/target_eval_fixture.h"

namespace kokuhyo {
namespace {

using test::chow_meld;
using test::EvalCase;
using test::kEvalSeat;
using test::pung_meld;

// The level is a template argument because EvalCase::run is a plain function pointer and cannot
// carry a captured value. Levels are not nested: three pungs pass at 3 and 1 but fail at 2, while
// two pungs and a pair pass at both 3 and 2. In each accepted row the level comes back as the
// param.
template <int L>
void dragons(Game& g) { target_eval_big_three_dragons(g, kEvalSeat, L); }
// Here the param does not repeat the level: it is 0 with every wind concealed, 1 with East melded,
// and 2 with East and South melded. At levels 1 and 2 the table accepts ten wind tiles (3+3+2+2)
// and refuses eight (3+2+2+1).
template <int L>
void winds(Game& g) { target_eval_big_four_winds(g, kEvalSeat, L); }
// Param 0 is a hand already holding sets, param 1 one still collecting single honours. For the
// first, 44 55 66z in the river leave no 4 or 5 and a single 6, so none of the three can become a
// pung. The second is accepted with ten honours and refused with nine.
void honours(Game& g) { target_eval_all_honours(g, kEvalSeat); }
void terminals(Game& g) { target_eval_all_terminals(g, kEvalSeat, 0); }
// In the seven-pairs rows, one copy of 9m, 9p, 9s and 1z in the river leaves one more of each, so
// those pairs can still grow into pungs. Two copies leave none, and the target is refused.
void terminals_and_honours(Game& g) { target_eval_all_terminals_and_honours(g, kEvalSeat, 0); }
// The threshold of ten orphans is fixed and only K varies. The hand 1234567z 1479m 39p 2s holds
// ten orphans, yet is refused at K 11 and taken at K 14.
template <int K>
void orphans13(Game& g) { target_eval_thirteen_orphans(g, kEvalSeat, 10, K); }

class HonourTerminalEvaluators : public testing::TestWithParam<EvalCase> {};

TEST_P(HonourTerminalEvaluators, SetTheTargetTheHandSupports) { test::check_eval_case(GetParam()); }

// Rows leave distance, dealer and prior target at the EvalTable defaults, and an expected {} means
// that no target was set.
const EvalCase kCases[] = {
    // Big Three Dragons: three pungs pass level 3 and level 1, not level 2.
    {"DragonsThreePungsLevel3", {"555666777z 123m 11p"}, dragons<3>, {74, 3}},
    {"DragonsThreePungsLevel2", {"555666777z 123m 11p"}, dragons<2>, {}},
    {"DragonsThreePungsLevel1", {"555666777z 123m 11p"}, dragons<1>, {74, 1}},
    {"DragonsTwoPungsAPairLevel2", {"555666 77z 123m 456p"}, dragons<2>, {74, 2}},
    {"DragonsTwoPungsAPairLevel3", {"555666 77z 123m 456p"}, dragons<3>, {74, 3}},
    {"DragonsThreePairsLevel1", {"556677z 123m 456p 78s"}, dragons<1>, {74, 1}},
    {"DragonsThreePairsLevel2", {"556677z 123m 456p 78s"}, dragons<2>, {}},
    // Two dragons spent: every copy of both in sight or in hand.
    {"DragonsTwoSpent", {"556677z 123m 456p 78s", {}, "5566z"}, dragons<1>, {}},
    {"DragonsOneSpent", {"556677z 123m 456p 78s", {}, "55z"}, dragons<1>, {74, 1}},
    {"DragonsLevel0PungAndLivePair", {"555 66z 123m 456p 789s"}, dragons<0>, {74, 0}},
    {"DragonsLevel0PairSeenOnce", {"555 66z 123m 456p 789s", {}, "6z"}, dragons<0>, {74, 0}},
    {"DragonsLevel0PairSeenTwice", {"555 66z 123m 456p 789s", {}, "66z"}, dragons<0>, {}},
    {"DragonsThreeCopiesOfALoneDragonSeen", {"555 66z 7z 123m 456p 78s", {}, "777z"}, dragons<0>,
     {}},
    {"DragonsTwoOtherMelds", {"55566z 789s", {chow_meld(1), chow_meld(11)}}, dragons<0>,
     {74, 0}},
    {"DragonsThreeOtherMelds", {"55566z", {chow_meld(1), chow_meld(11), pung_meld(21)}},
     dragons<0>, {}},
    {"DragonsMeldedPungCounts", {"66z 777z 123m 456p", {pung_meld(35)}}, dragons<3>, {74, 3}},

    // Big Four Winds: the variant by the winds with two copies in sight.
    {"WindsFourPungs", {"111222333444z 55z"}, winds<3>, {73, 0}},
    {"WindsMeldedEastOnlyInSight", {"222333 44z 55z 1m", {pung_meld(31)}}, winds<3>, {73, 1}},
    {"WindsTwoMeldedInSight", {"333 44z 123m", {pung_meld(31), pung_meld(32)}}, winds<0>, {73, 2}},
    {"WindsAChow", {"111222333z 44z", {chow_meld(1)}}, winds<0>, {}},
    {"WindsAPungOfADragon", {"111222333z 44z", {pung_meld(35)}}, winds<0>, {}},
    {"WindsTwoPungsAPairLevel3", {"222333 44z 123m 456p"}, winds<3>, {}},
    {"WindsTwoPungsAPairLevel0", {"222333 44z 123m 456p"}, winds<0>, {73, 0}},
    {"WindsTooWeak", {"222333 4z 123m 456p 7s"}, winds<0>, {}},
    {"WindsLevel2NineTiles", {"111 222 33 44z 123m 4m"}, winds<2>, {73, 0}},
    {"WindsLevel2EightTiles", {"111 22 33 4z 123m 456p"}, winds<2>, {}},
    {"WindsLevel1", {"111 222 33 44z 123m 4m"}, winds<1>, {73, 0}},
    {"WindsLevel1ThreeWinds", {"111 22 33 4z 123m 456p"}, winds<1>, {}},

    // All Honours.
    {"HonoursSetsFound", {"111222333 44 55z 6z"}, honours, {70, 0}},
    {"HonoursThreeSpent", {"111222333 44 55z 6z", {}, "44 55 66z"}, honours, {}},
    {"HonoursTwoSpent", {"111222333 44 55z 6z", {}, "44 55z"}, honours, {70, 0}},
    {"HonoursCollecting", {"1112345677z 159m 9p"}, honours, {70, 1}},
    {"HonoursCollectingFifteenInSight", {"1112345677z 159m 9p", {}, "222333444555666z"},
     honours, {}},
    {"HonoursCollectingNineTiles", {"111234567z 159m 9p 1s"}, honours, {}},
    {"HonoursCollectingNeedsNoMeld", {"1234567z 77z", {pung_meld(31)}}, honours, {}},
    {"HonoursSuitMeld", {"111222333 44z", {chow_meld(1)}}, honours, {}},

    // All Terminals: five pairs with a simple among them aim elsewhere until a
    // claim is made.
    {"TerminalsFourSets", {"111999m 111999p 11s"}, terminals, {72, 0}},
    {"TerminalsFivePairsWithASimple", {"1199m 1199p 55p 111s 9s"}, terminals, {}},
    {"TerminalsFivePairsAfterAClaim", {"1199m 1199p 55p 1s", {pung_meld(29)}}, terminals, {72, 0}},
    {"TerminalsHonourPung", {"111999m 111p 777z 11s"}, terminals, {}},
    {"TerminalsChowMeld", {"111999m 111p 11s", {chow_meld(7)}}, terminals, {}},
    {"TerminalsTwoSpent", {"111p 99p 11s 5m", {pung_meld(1), pung_meld(9)}}, terminals, {72, 0}},
    {"TerminalsThreeSpent", {"111p 99p 11s 5m", {pung_meld(1), pung_meld(9)}, "99s"}, terminals,
     {}},
    {"TerminalsAndHonoursFourSets", {"111m 999p 111z 555z 77z"}, terminals_and_honours, {63, 0}},
    {"TerminalsAndHonoursSimplePung", {"111m 999p 111z 555m 77z"}, terminals_and_honours, {}},
    {"TerminalsAndHonoursPairsInSight", {"11m 99m 11p 99p 11s 99s 11z", {}, "9m 9p 9s 1z"},
     terminals_and_honours, {63, 0}},
    {"TerminalsAndHonoursPairsSeenTwice", {"11m 99m 11p 99p 11s 99s 11z", {}, "99m 99p 99s 11z"},
     terminals_and_honours, {}},

    // Thirteen Orphans: ten orphans, or nine and a pair; the layout with most
    // of its tiles held, the lowest one on a tie.
    {"OrphansTenDifferent", {"123589m 19p 19s 1234z"}, orphans13<11>, {77, 2}},
    {"OrphansNineAndAPair", {"11569m 19p 19s 123z"}, orphans13<11>, {77, 2}},
    {"OrphansNineWithoutAPair", {"19m 19p 19s 123z 2468m"}, orphans13<11>, {}},
    {"OrphansKnittedHandNearer", {"1234567z 1479m 39p 2s"}, orphans13<11>, {}},
    {"OrphansKnittedHandUnderItsThreshold", {"1234567z 1479m 39p 2s"}, orphans13<14>, {77, 1}},
    {"OrphansAllCopiesOfOneSeen", {"123589m 19p 19s 1234z", {}, "7777z"}, orphans13<11>, {}},
    {"OrphansAMeld", {"19m 19p 1234567z", {pung_meld(25)}}, orphans13<11>, {}},
};

// The row name becomes part of the test name, so it must be unique in the table and use only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, HonourTerminalEvaluators, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST may reuse this suite name because the parameterised one is registered under the
// prefix Cases. The hand is the one that gives {74, 3} in the first row of the table, so only the
// target set beforehand can stop the evaluator.
TEST(HonourTerminalEvaluators, KeepAHigherTarget) {
  // The prior target is the last field, so the default distances and dealer have to be spelled out
  // to reach it. Only the pattern is set in advance, which is why the expected param is 0.
  auto g = test::evaluator_game({"555666777z 123m 11p", {}, "", {3, 6, 13, 13}, 0, 77});
  dragons<3>(*g);
  EXPECT_EQ(test::target_of(*g), (test::Target{77, 0}));
}

}  // namespace
}  // namespace kokuhyo
