/*
 * Checks the evaluators that aim at hands built from pungs: All Pungs, All Even Pungs, the
 * concealed pung targets, Triple Pung and the shifted pung families. Rows come mostly in near
 * pairs, where one tile, meld, seen tile or level changes and the expected target appears or
 * vanishes. That contrast marks the border of each rule, so a row should be changed together with
 * its neighbour. As the tests share one check, a row differs only in its setup, the wrapper it
 * names and the expected pattern and param.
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
using test::melded_kong_meld;
using test::pung_meld;

// More pairs are not always better here: 555z 222m with the pairs 44p 66s gives {28, 0}, while the
// same pungs with four pairs, 44p 66s 11s 77p, expect no target.
void all_pungs(Game& g) { target_eval_all_pungs(g, kEvalSeat); }
// The number of pungs held is bounded above as well as below. 222m 444p with 66s 88m gives {58,
// 0}, but a third pung, 666s, beside 88m 22p expects nothing.
void all_even_pungs(Game& g) { target_eval_all_even_pungs(g, kEvalSeat); }
// Two concealed pungs and three pairs are enough, as in 111m 999p 55s 77s 33z. Two tiles of 33z
// seen elsewhere leave no copy to complete that pung, and the row then expects no target.
void four_concealed(Game& g) { target_eval_four_concealed_pungs(g, kEvalSeat); }
// Three concealed pungs give {51, 0}; adding a fourth, 444m, expects this evaluator to leave the
// target unset.
void three_concealed(Game& g) { target_eval_three_concealed_pungs(g, kEvalSeat); }
// The expected param is the number the pungs share: 5 for 555m 555p 55s, 1 for 11m 11p 11s. At
// level 6 three pairs of ones pass but three pairs of twos do not, and a pung with two fresh pairs
// needs level 7.
template <int L>
void triple_pung(Game& g) { target_eval_triple_pung(g, kEvalSeat, L); }
// The results fit a threshold on tiles held in the three sets: 222m 333p 44s is 3 + 3 + 2 = 8,
// which passes at 8 and fails at 9. The sum is not enough alone, since 22m 33p 44s reaches 6 and
// is still refused at 6 for want of a pung.
template <int T>
void mixed_shifted(Game& g) { target_eval_mixed_shifted_pungs(g, kEvalSeat, T); }
// The param is the tile code of the lowest set: 1 for 111m 222m 333m and 15 for 555p 66p 77p.
// Unlike Triple Pung, a higher level does not include the lower shapes, so three full pungs pass
// at 9 and fail at 8.
template <int L>
void pure_shifted(Game& g) { target_eval_pure_shifted_pungs(g, kEvalSeat, L); }
// One full pung is required: 222s 33s 44s 55s gives {66, 22}, where 22 is the code of the lowest
// tile, and 22s 33s 44s 55s gives nothing.
void four_pure_shifted(Game& g) { target_eval_four_pure_shifted_pungs(g, kEvalSeat); }

class PungEvaluators : public testing::TestWithParam<EvalCase> {};

TEST_P(PungEvaluators, SetTheTargetTheHandSupports) { test::check_eval_case(GetParam()); }

// Seat 1 is South; the prevalent wind is East.
const EvalCase kCases[] = {
    // All Pungs, shape: a concealed hand needs two unseen pairs, or two pairs
    // seen once between them.
    {"AllPungsConcealedUnseenPairs", {"555z 222m 44p 66s 13s 79p"}, all_pungs, {28, 0}},
    {"AllPungsConcealedOnePairSeenOnce", {"555z 222m 44p 66s 13s 79p", {}, "4p"}, all_pungs,
     {28, 0}},
    {"AllPungsConcealedBothPairsSeenOnce", {"555z 222m 44p 66s 13s 79p", {}, "4p 6s"}, all_pungs,
     {}},
    {"AllPungsThreeMeldsAPair", {"55m 19p 3s", {pung_meld(2), pung_meld(14), pung_meld(35)}},
     all_pungs, {28, 0}},
    {"AllPungsFourSetsNoPair", {"555m 19p", {pung_meld(2), pung_meld(14), pung_meld(35)}},
     all_pungs, {}},
    {"AllPungsAChow", {"555z 222m 44p 66s 1s", {chow_meld(11)}}, all_pungs, {}},
    {"AllPungsConcealedFourPairs", {"555z 222m 44p 66s 11s 77p"}, all_pungs, {}},
    // Value: all simples passes; a terminal pair among three suits scores 1.
    {"AllPungsAllSimples", {"666s 55m 77p", {pung_meld(2), pung_meld(14)}}, all_pungs, {28, 0}},
    {"AllPungsTerminalPairNoHonour", {"666s 55m 11p", {pung_meld(2), pung_meld(14)}}, all_pungs,
     {}},
    // Two pungs held pass at once; with a declared pung the seat needs value.
    {"AllPungsTwoPungsHeld", {"444z 333m 44p 66s 13s 79p"}, all_pungs, {28, 0}},
    {"AllPungsSeatWindMeld", {"333m 44p 66s 79s", {pung_meld(32)}}, all_pungs, {28, 0}},
    {"AllPungsOtherWindMeld", {"333m 44p 66s 79s", {pung_meld(34)}}, all_pungs, {}},
    {"AllPungsSameNumberInTwoSuits", {"333p 44p 66s 79s", {pung_meld(3)}}, all_pungs, {28, 0}},
    {"AllPungsConcealedKong", {"33m 44p 666s 1z", {concealed_kong_meld(8), pung_meld(12)}},
     all_pungs, {28, 0}},
    {"AllPungsTwoTerminalSets", {"44p 66s 5z", {pung_meld(1), pung_meld(19), pung_meld(3)}},
     all_pungs, {28, 0}},

    // All Even Pungs: declared pungs are not counted.
    {"EvenTwoPungsTwoPairs", {"222m 444p 66s 88m 13z 5z 9s"}, all_even_pungs, {58, 0}},
    {"EvenThreePungsTwoPairs", {"222m 444p 666s 88m 22p 1z"}, all_even_pungs, {}},
    {"EvenDeclaredPungNotCounted", {"222m 444p 66s 88m 1z", {pung_meld(28)}}, all_even_pungs,
     {58, 0}},
    {"EvenOddPungHeld", {"222m 444p 66s 88m 333s 1z"}, all_even_pungs, {}},
    {"EvenPairSeenTwice", {"222m 444p 66s 88m 13z 5z 9s", {}, "66s"}, all_even_pungs, {}},
    {"EvenAChow", {"222m 444p 66s 88m 1z", {chow_meld(22)}}, all_even_pungs, {}},

    {"FourConcealedTwoPungsThreePairs", {"111m 999p 55s 77s 33z 1z"}, four_concealed, {71, 0}},
    {"FourConcealedPairSeenTwice", {"111m 999p 55s 77s 33z 1z", {}, "33z"}, four_concealed, {}},
    {"FourConcealedAfterAMeld", {"111m 999p 55s 33z", {pung_meld(35)}}, four_concealed, {}},
    {"ThreeConcealedThree", {"111m 222p 333s 45m 67p 1z"}, three_concealed, {51, 0}},
    {"ThreeConcealedFour", {"111m 222p 333s 444m 1z 2z"}, three_concealed, {}},

    // Triple Pung: a higher level also takes the lower levels' shapes.
    {"TripleTwoPungsFreshPair", {"555m 555p 55s 123m 456p"}, triple_pung<9>, {50, 5}},
    {"TripleThreePungsLevel9", {"555m 555p 555s 12m 34p 6z"}, triple_pung<9>, {50, 5}},
    {"TripleThreePungsLevel8", {"555m 555p 555s 12m 34p 6z"}, triple_pung<8>, {}},
    {"TriplePairSeenOnce", {"555m 555p 55s 123m 456p", {}, "5s"}, triple_pung<8>, {50, 5}},
    {"TriplePairSeenTwice", {"555m 555p 55s 123m 456p", {}, "55s"}, triple_pung<8>, {}},
    {"TripleOnePungTwoFreshPairs", {"555m 55p 55s 123m 789p 1z"}, triple_pung<7>, {50, 5}},
    {"TripleOnePungTwoFreshPairsLevel6", {"555m 55p 55s 123m 789p 1z"}, triple_pung<6>, {}},
    {"TripleTerminalPairs", {"11m 11p 11s 234m 567p 8s 1z"}, triple_pung<6>, {50, 1}},
    {"TripleMiddlePairs", {"22m 22p 22s 345m 567p 8s 1z"}, triple_pung<6>, {}},
    {"TripleOneForeignMeld", {"555m 555p 55s 12p 3z", {chow_meld(1)}}, triple_pung<8>, {50, 5}},
    {"TripleTwoForeignMelds", {"555m 555p 55s", {chow_meld(1), chow_meld(11)}}, triple_pung<8>,
     {}},
    {"TripleMeldedPungsAreSets", {"55s 1m 2z", {pung_meld(5), melded_kong_meld(15)}},
     triple_pung<8>, {50, 5}},

    // Mixed Shifted Pungs: offsets outer, rows inner.
    {"MixedShiftedTwoPungsAPair", {"222m 333p 44s 159m 9p 67z"}, mixed_shifted<8>, {34, 1}},
    {"MixedShiftedThresholdNine", {"222m 333p 44s 159m 9p 67z"}, mixed_shifted<9>, {}},
    {"MixedShiftedPairSeenTwice", {"222m 333p 44s 159m 9p 67z", {}, "44s"}, mixed_shifted<8>, {}},
    {"MixedShiftedMeldedPung", {"333p 44s 159m 9p 67z", {pung_meld(2)}}, mixed_shifted<8>,
     {34, 1}},
    {"MixedShiftedNoPung", {"22m 33p 44s 159m 9p 67z 1s 5s"}, mixed_shifted<6>, {}},
    {"MixedShiftedLaterRow", {"777s 888m 99p 1234z"}, mixed_shifted<8>, {34, 46}},

    // Pure Shifted Pungs: each level takes only its own shape.
    {"PureShiftedThreePungsLevel9", {"111m 222m 333m 456p 78s"}, pure_shifted<9>, {54, 1}},
    {"PureShiftedThreePungsLevel8", {"111m 222m 333m 456p 78s"}, pure_shifted<8>, {}},
    {"PureShiftedOnePungTwoFreshPairs", {"555p 66p 77p 123m 456s 1z"}, pure_shifted<7>,
     {54, 15}},
    {"PureShiftedOneSeenPairLevel8", {"555p 666p 77p 123m 45s", {}, "7p"}, pure_shifted<8>,
     {54, 15}},
    {"PureShiftedOneSeenPairLevel7", {"555p 666p 77p 123m 45s", {}, "7p"}, pure_shifted<7>, {}},
    {"FourPureShiftedOnePung", {"222s 33s 44s 55s 1z 9m 9p"}, four_pure_shifted, {66, 22}},
    {"FourPureShiftedNoPung", {"22s 33s 44s 55s 19m 1z 9p"}, four_pure_shifted, {}},
    {"FourPureShiftedPairSeenTwice", {"222s 33s 44s 55s 1z 9m 9p", {}, "55s"}, four_pure_shifted,
     {}},
};

// Each row runs as a test of its own, so a failing hand does not hide the results of the rows
// after it.
INSTANTIATE_TEST_SUITE_P(Cases, PungEvaluators, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
