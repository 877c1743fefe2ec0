/*
 * Checks the evaluators whose targets limit which tiles may appear: flushes, the Lower, Middle and
 * Upper bands, Nine Gates, All Green and All Fives. Most wrappers take a threshold T, and rows
 * place a hand exactly on it or one short. Other rows set T far below what the hand holds, so that
 * a refusal must come from a forbidden meld, run or seen tile and not from the count. The param,
 * where it varies, identifies the suit.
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

// T is the number of tiles wanted in one suit. 12345678999m holds eleven, so it passes at 11 and
// fails at 12. A dots pung or kong adds three to 1234567p, giving ten either way, and the param is
// 0 for characters and 1 for dots.
template <int T>
void full_flush(Game& g) { target_eval_full_flush(g, kEvalSeat, T); }
// Honours in a group count with the suit: 12345678m 55z makes 8 + 2 = 10. 111222z 123456m has only
// twelve such tiles but passes a T of 13, because its second honour group lowers the threshold.
template <int T>
void half_flush(Game& g) { target_eval_half_flush(g, kEvalSeat, T); }
// Reaching T is not enough. 555m 1234p 1234s 123m has eleven tiles from 1 to 4 and is refused at
// 11 for its three fives, whereas two fives are tolerated.
template <int T>
void lower(Game& g) { target_eval_lower_tiles(g, kEvalSeat, T); }
// 234m 456p 456s 44m 55p 6s has twelve tiles from 4 to 6, yet fails even at 3 because of the 234m
// run.
template <int T>
void middle(Game& g) { target_eval_middle_tiles(g, kEvalSeat, T); }
// 6789p 789s 9s gives eight tiles and the 678s chow three more, enough for 10. With a concealed
// kong of 6s instead of the chow, the hand still counts as concealed and its 345m run ends the
// target.
template <int T>
void upper(Game& g) { target_eval_upper_tiles(g, kEvalSeat, T); }
// 1112345678999s is 3 + 7 + 3 = 13, and the second 5s is the one extra that makes 14. With 11m
// held, two more 1m seen leave none for the required third copy, so the target is refused; with
// one seen it stands.
template <int T>
void nine_gates(Game& g) { target_eval_nine_gates(g, kEvalSeat, T); }
// The chow of 234s is accepted and 345s refused, since 5s is not a green tile. For the tiles in
// sight, 44s 66z 333s 4s makes 2 + 2 + 3 + 1 = 8 and ends the target, while one 3s fewer leaves
// seven.
void all_green(Game& g) { target_eval_all_green(g, kEvalSeat); }
// A five is wanted in each suit: 55m 345m 456p 567p 55p fails until a 5s joins it. Declared melds
// must contain a five too, so a chow of 345p is accepted and 678p is not.
void all_fives(Game& g) { target_eval_all_fives(g, kEvalSeat); }

class SuitBoundEvaluators : public testing::TestWithParam<EvalCase> {};

TEST_P(SuitBoundEvaluators, SetTheTargetTheHandSupports) { test::check_eval_case(GetParam()); }

// The rows lower<3> and upper<3> show a shape rule at work: 456m 456p 456s 44m holds five fours,
// more than the three asked for, but its 456 runs reach outside the lower band.
const EvalCase kCases[] = {
    // Full Flush: honours in the hand neither help nor hinder.
    {"FullFlushElevenCharacters", {"12345678999m 123z"}, full_flush<11>, {55, 0}},
    {"FullFlushTwelveWanted", {"12345678999m 123z"}, full_flush<12>, {}},
    {"FullFlushMeldCountsThree", {"1234567p 19m 1z", {pung_meld(15)}}, full_flush<10>, {55, 1}},
    {"FullFlushKongCountsThree", {"1234567p 19m 1z", {melded_kong_meld(15)}}, full_flush<10>,
     {55, 1}},
    {"FullFlushMeldsInTwoSuits", {"12345678m", {chow_meld(11), pung_meld(21)}}, full_flush<10>, {}},
    {"FullFlushHonourMeld", {"12345678999m", {pung_meld(31)}}, full_flush<11>, {}},

    // Half Flush: every honour group past the first lowers the threshold.
    {"HalfFlushTwoHonourPungs", {"111222z 123456m 19p"}, half_flush<13>, {31, 0}},
    {"HalfFlushOneHonourPung", {"111z 123456m 19p 8s 9s 2z"}, half_flush<13>, {}},
    {"HalfFlushLivePair", {"12345678m 55z 12p"}, half_flush<10>, {31, 0}},
    {"HalfFlushSecondSuit", {"12345678p 55z 12m"}, half_flush<10>, {31, 1}},
    {"HalfFlushPairSeenTwice", {"12345678m 55z 12p", {}, "55z"}, half_flush<10>, {}},
    {"HalfFlushNoHonourGroup", {"1234567899m 567z 1p"}, half_flush<10>, {}},
    {"HalfFlushHonourMeld", {"12345678m 1p 2p", {pung_meld(37)}}, half_flush<11>, {31, 0}},
    {"HalfFlushMeldsInTwoSuits", {"123456m 55z", {chow_meld(11), pung_meld(21)}}, half_flush<8>,
     {}},
    {"HalfFlushMeldsInOneSuit", {"123456m 55z", {chow_meld(11), pung_meld(12)}}, half_flush<8>,
     {31, 0}},

    // Lower, Middle and Upper Tiles: bands of 1..4, 4..6 and 6..9.
    {"LowerElevenTiles", {"1234m 1234p 123s 9s 57z"}, lower<11>, {61, 0}},
    {"LowerTwelveWanted", {"1234m 1234p 123s 9s 57z"}, lower<12>, {}},
    {"LowerChow234", {"1234p 123s 11m 9s 5z", {chow_meld(2)}}, lower<11>, {61, 0}},
    {"LowerChow345", {"1234p 123s 11m 9s 5z", {chow_meld(3)}}, lower<11>, {}},
    {"LowerPungOfFive", {"1234p 123s 11m 9s 5z", {pung_meld(15)}}, lower<8>, {}},
    {"LowerHonourPung", {"1234p 123s 11m 9s 5z", {pung_meld(35)}}, lower<8>, {}},
    {"LowerThreeFivesHeld", {"555m 1234p 1234s 123m"}, lower<11>, {}},
    {"LowerTwoFivesHeld", {"55m 1234p 1234s 1234m"}, lower<11>, {61, 0}},
    {"LowerRunOf456", {"456m 456p 456s 44m 55p 6s"}, lower<3>, {}},
    {"UpperRunOf456", {"456m 456p 456s 44m 55p 6s"}, upper<3>, {}},
    {"MiddleRunOf456", {"456m 456p 456s 44m 55p 6s"}, middle<13>, {60, 0}},
    {"MiddleRunOf234", {"234m 456p 456s 44m 55p 6s"}, middle<3>, {}},
    // A run only ends the band for a concealed hand.
    {"UpperRunAfterAClaim", {"345m 6789p 789s 9s", {chow_meld(26)}}, upper<10>, {59, 0}},
    {"UpperRunConcealedKong", {"345m 6789p 789s 9s", {concealed_kong_meld(26)}}, upper<10>, {}},

    // Nine Gates: the 1 and 9 count three each, the others one; one extra.
    {"NineGatesWithSecondFive", {"1112345678999m 5m"}, nine_gates<12>, {79, 0}},
    {"NineGatesThirteenInDots", {"1112345678999p 1z"}, nine_gates<13>, {79, 1}},
    {"NineGatesFourteenWanted", {"1112345678999p 1z"}, nine_gates<14>, {}},
    {"NineGatesBamboo", {"1112345678999s 5s"}, nine_gates<14>, {79, 2}},
    {"NineGatesTerminalSeenTwice", {"112345678999m 5m 3z", {}, "11m"}, nine_gates<12>, {}},
    {"NineGatesTerminalSeenOnce", {"112345678999m 5m 3z", {}, "1m"}, nine_gates<12>, {79, 0}},
    {"NineGatesTwoDoubledMiddles", {"1122335678999m"}, nine_gates<12>, {}},
    {"NineGatesAMeld", {"1112345678m 1z", {pung_meld(9)}}, nine_gates<11>, {}},

    // All Green.
    {"GreenHeldRedPung", {"234s 666s 88s 22s 777z"}, all_green, {}},
    {"GreenHeldGreenDragonPung", {"234s 666s 88s 22s 666z"}, all_green, {78, 0}},
    {"GreenThreeHonourPairs", {"234s 666s 88s 11z 22z 33z"}, all_green, {}},
    {"GreenTwoHonourPairs", {"234s 666s 88s 11z 66z 3s"}, all_green, {78, 0}},
    {"GreenThreeCopiesOfOneOtherBamboo", {"234s 666s 88s 22s 111s"}, all_green, {}},
    {"GreenFourOtherBamboo", {"234s 666s 88s 22s 1579s"}, all_green, {}},
    {"GreenThreeOtherBamboo", {"234s 666s 88s 22s 157s"}, all_green, {78, 0}},
    {"GreenChowOf234", {"666s 88s 22s 3s", {chow_meld(22)}}, all_green, {78, 0}},
    {"GreenChowOf345", {"666s 88s 22s 3s", {chow_meld(23)}}, all_green, {}},
    {"GreenPairsSeenTwice", {"234s 666s 88s 22s 1m", {}, "88s 22s"}, all_green, {}},
    {"GreenClosedPartialCounts", {"24s 666s 88s 666z 1m 5p"}, all_green, {78, 0}},
    {"GreenThreeGroups", {"666s 88s 666z 1m 5p 9p"}, all_green, {}},
    // Eight green tiles in sight beyond the seat's own melds end it.
    {"GreenEightInSight", {"666s 88s 34s 1m", {pung_meld(22)}, "44s 66z 333s 4s"}, all_green, {}},
    {"GreenSevenInSight", {"666s 88s 34s 1m", {pung_meld(22)}, "44s 66z 33s 4s"}, all_green,
     {78, 0}},

    // All Fives.
    {"FivesNoBambooFive", {"55m 345m 456p 567p 55p"}, all_fives, {}},
    {"FivesEveryFive", {"55m 345m 456p 567p 55p 5s"}, all_fives, {52, 0}},
    {"FivesRunOf123", {"55m 345m 456p 55s 123s"}, all_fives, {}},
    {"FivesLonePairsScoreLess", {"55m 55p 55s 1234567z 4m"}, all_fives, {}},
    {"FivesPungMeld", {"55m 345m 456p 56s", {pung_meld(15)}}, all_fives, {52, 0}},
    {"FivesPungOfSix", {"55m 345m 456p 56s", {pung_meld(16)}}, all_fives, {}},
    {"FivesChowOf345", {"55m 345m 456p 56s", {chow_meld(13)}}, all_fives, {52, 0}},
    {"FivesChowOf678", {"55m 345m 456p 56s", {chow_meld(16)}}, all_fives, {}},
};

// A row can be run alone by filtering on its name, which helps when one threshold is being
// changed.
INSTANTIATE_TEST_SUITE_P(Cases, SuitBoundEvaluators, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
