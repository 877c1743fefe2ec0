/*
 * Checks when the evaluators for targets 40 and 41 accept a hand and which target they set. Each
 * row holds a hand, with melds, tiles in view and distances where they matter, plus the evaluator
 * to run and the pair expected from it. Empty braces as the expected pair mean that no target is
 * set. Accepted and refused rows often differ in one detail, which shows the condition that
 * decides.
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

// Fixes the seat, so that a row can store the evaluator as a plain function of the game.
void chicken(Game& g) { target_eval_chicken_hand(g, kEvalSeat); }
// The level is a template argument because a row has no field for it; reversible<0> and
// reversible<1> then have the same signature as chicken.
template <int L>
void reversible(Game& g) { target_eval_reversible_tiles(g, kEvalSeat, L); }

class ChickenReversibleEvaluators : public testing::TestWithParam<EvalCase> {};

TEST_P(ChickenReversibleEvaluators, SetTheTargetTheHandSupports) {
  test::check_eval_case(GetParam());
}

// Only the first of the four distances varies between rows; the others stay at 6, 13 and 13.
constexpr std::array<int, 4> distance(int standard) { return {standard, 6, 13, 13}; }

// For target 40 the second expected number is the template: a chow of 3-4-5 dots still fits
// template 0, one of 6-7-8 dots gives template 2, and 7-8-9 dots fits none. For target 41 the
// distance can decide. With 1234m in the hand, level 0 accepts at distance 3 but not at 2. Without
// such tiles it accepts at 2, where level 1 refuses and needs the distance of 1 from the row
// before.
const EvalCase kCases[] = {
    // Chicken Hand: template 0 holds 2-3 of characters, 4-5 of dots, 6-7 of
    // bamboo and the 5 of characters among its pung tiles.
    {"ChickenTemplate0", {"23m 45p 67s 11z 555m"}, chicken, {40, 0}},
    {"ChickenNoHonourPair", {"23m 45p 67s 1z 555m 2z"}, chicken, {}},
    {"ChickenPungOfNineBamboo", {"23m 45p 67s 11z", {pung_meld(29)}}, chicken, {}},
    {"ChickenConcealedKong", {"23m 45p 67s 11z", {concealed_kong_meld(5)}}, chicken, {}},
    {"ChickenMeldedKong", {"23m 45p 67s 11z", {melded_kong_meld(5)}}, chicken, {}},
    {"ChickenPungMeldOfATemplateTile", {"23m 45p 67s 11z", {pung_meld(5)}}, chicken, {40, 0}},
    // Template 0's dots block takes a chow from 3 or 4 of dots; 6-7-8 of dots
    // first fits template 2.
    {"ChickenChowMeldOnTheBlock", {"23m 67s 11z 555m", {chow_meld(13)}}, chicken, {40, 0}},
    {"ChickenChowMeldOfLaterTemplate", {"23m 45s 11z 555m", {chow_meld(16)}}, chicken, {40, 2}},
    // A meld no block of the template takes.
    {"ChickenUnmatchedMeld", {"23m 45p 67s 11z 555m", {chow_meld(17)}}, chicken, {}},
    // The partial 2-3 of characters with every 1 and 4 in sight.
    {"ChickenPartialWithoutEnds", {"23m 45p 67s 11z 555m", {}, "1111m 4444m"}, chicken, {}},
    {"ChickenPartialWithAHeldEnd", {"234m 45p 67s 11z 555m", {}, "1111m 444m"}, chicken, {40, 0}},

    // Reversible Tiles: claims count as sets.
    {"ReversibleAllowedChowMelds", {"111p 22s 88s 5z", {chow_meld(13), chow_meld(24)}},
     reversible<0>, {41, 0}},
    {"ReversibleChowOf456Dots", {"111p 22s 88s 5z", {chow_meld(14), chow_meld(24)}},
     reversible<0>, {}},
    {"ReversiblePungOfAnOtherTile", {"111p 22s 88s 5z", {pung_meld(17), chow_meld(24)}},
     reversible<0>, {}},
    {"ReversibleFourOthersDistanceThree", {"1234m 123p 222s 88s 55z", {}, "", distance(3)},
     reversible<0>, {41, 0}},
    {"ReversibleFourOthersDistanceTwo", {"1234m 123p 222s 88s 55z", {}, "", distance(2)},
     reversible<0>, {}},
    {"ReversibleLevel1Ready", {"111p 222s 888s 123p 55z", {}, "", distance(1)}, reversible<1>,
     {41, 0}},
    {"ReversibleLevel1Far", {"111p 222s 888s 123p 55z", {}, "", distance(2)}, reversible<1>, {}},
    {"ReversibleLevel0Far", {"111p 222s 888s 123p 55z", {}, "", distance(2)}, reversible<0>,
     {41, 0}},
    {"ReversiblePairSeenTwice", {"1234m 123p 222s 88s 55z", {}, "55z", distance(3)}, reversible<0>,
     {}},
    {"ReversiblePartialsCount", {"1234m 123p 222s 45s 35p", {}, "", distance(3)}, reversible<0>,
     {41, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ChickenReversibleEvaluators, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
