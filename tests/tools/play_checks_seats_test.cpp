/*
 * Checks how seats, scores, dealer and wind must carry over from one hand to the next. A
 * HandEndState describes the moment a hand ends and a TableState the table that follows;
 * check_next_hand_seats compares the two and returns a message when they do not fit. The table
 * pairs a few endings with right and wrong successors, and the last test covers a hand that pays
 * nothing.
 */
#include <gtest/gtest.h>

#include "tools/play_checks.h"

namespace kokuhyo {
namespace {

using Seats = std::array<int, kSeats>;

HandEndState hand_end(int dealer, int first, int wind, Seats characters, Seats scores, Seats deltas) {
  HandEndState e;
  e.dealer_seat = dealer;
  e.round_first_dealer = first;
  e.round_wind = wind;
  e.seat_character = characters;
  e.seat_scores = scores;
  e.hand_deltas = deltas;
  return e;
}

// The scores given here are those after payment, and after any change of seats.
TableState after_hand(int dealer, int first, int wind, Seats characters, Seats scores) {
  TableState t;
  t.dealer_seat = dealer;
  t.round_first_dealer = first;
  t.round_wind = wind;
  t.seat_character = characters;
  t.seat_scores = scores;
  return t;
}

constexpr int a = 4, b = 5, c = 6;  // three COM characters

struct SeatCase {
  const char* name;
  HandEndState before;
  TableState after;
  // Tells a new deal from the final result, which decides whether the match was right to end.
  int after_scene;
  bool violation;
};

class NextHandSeats : public ::testing::TestWithParam<SeatCase> {};

TEST_P(NextHandSeats, FollowTheRounds) {
  const SeatCase& s = GetParam();
  const std::string v = check_next_hand_seats(s.before, s.after, s.after_scene);
  // Only the presence of a message is compared; its text is printed to explain a failure.
  EXPECT_EQ(!v.empty(), s.violation) << v;
}

// Seat 0 dealt and the round began with seat 2, so seat 1 deals next in the same round. Paid out,
// the scores become 10 - 8 = 2, -10 + 24 = 14, -8 and -8.
const HandEndState kMidRound = hand_end(0, 2, 0, {0, a, b, c}, {10, -10, 0, 0}, {-8, 24, -8, -8});
// The East round ends with first dealer 2: (0, a, b, c) exchange to
// (a, 0, c, b), the table turns once to (0, c, b, a), seat 1 deals.
const HandEndState kEastEnds = hand_end(1, 2, 0, {0, a, b, c}, {1, 2, 3, -6}, {0, 0, 0, 0});
// The South round ends with first dealer 0: (c, b, 0, a), turned twice to
// (0, a, c, b), seat 2 deals.
const HandEndState kSouthEnds = hand_end(3, 0, 1, {0, a, b, c}, {1, 2, 3, -6}, {0, 0, 0, 0});
// The next dealer would be seat 0, the first dealer again, and wind 3 is the last, so the match
// ends here with the seats unchanged.
const HandEndState kLastHand = hand_end(3, 0, 3, {0, a, b, c}, {0, 0, 0, 0}, {-8, -8, 24, -8});

// Scores travel with their characters. After the East round 1, 2, 3, -6 first become 2, 1, -6, 3
// and, turned once, 1, -6, 3, 2. The deal, due at seat 2, turns along to seat 1, which also
// becomes the new first dealer.
INSTANTIATE_TEST_SUITE_P(
    PlayChecks, NextHandSeats,
    ::testing::Values(
        SeatCase{"DealMoves", kMidRound, after_hand(1, 2, 0, {0, a, b, c}, {2, 14, -8, -8}), kSceneDeal, false},
        SeatCase{"DealStays", kMidRound, after_hand(0, 2, 0, {0, a, b, c}, {2, 14, -8, -8}), kSceneDeal, true},
        SeatCase{"ScoresNotPaid", kMidRound, after_hand(1, 2, 0, {0, a, b, c}, {10, -10, 0, 0}), kSceneDeal, true},
        SeatCase{"WindTooEarly", kMidRound, after_hand(1, 2, 1, {0, a, b, c}, {2, 14, -8, -8}), kSceneDeal, true},
        SeatCase{"EastRoundExchange", kEastEnds, after_hand(1, 1, 1, {0, c, b, a}, {1, -6, 3, 2}), kSceneDeal, false},
        SeatCase{"EastRoundNotExchanged", kEastEnds, after_hand(2, 2, 1, {0, a, b, c}, {1, 2, 3, -6}), kSceneDeal, true},
        SeatCase{"EastRoundScoresStay", kEastEnds, after_hand(1, 1, 1, {0, c, b, a}, {1, 2, 3, -6}), kSceneDeal, true},
        SeatCase{"EastRoundExchangedAsSouth", kEastEnds, after_hand(1, 1, 1, {0, b, c, a}, {1, -6, 3, 2}), kSceneDeal, true},
        SeatCase{"SouthRoundExchange", kSouthEnds, after_hand(2, 2, 2, {0, a, c, b}, {1, 2, -6, 3}), kSceneDeal, false},
        SeatCase{"SouthRoundSwapped", kSouthEnds, after_hand(3, 3, 2, {0, b, a, c}, {1, 3, 2, -6}), kSceneDeal, true},
        SeatCase{"MatchEnds", kLastHand, after_hand(0, 0, 3, {0, a, b, c}, {-8, -8, 24, -8}), kSceneFinalResult, false},
        SeatCase{"MatchGoesOn", kLastHand, after_hand(0, 0, 0, {0, a, b, c}, {-8, -8, 24, -8}), kSceneDeal, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HandEnd, ExhaustiveDrawPaysNothing) {
  HandEndState e = kMidRound;
  // The copied deltas are still those of a win, which contradicts a drawn hand until they are
  // cleared.
  e.hand_outcome = kHandExhausted;
  EXPECT_FALSE(check_hand_end(e).empty());
  e.hand_deltas = {};
  EXPECT_TRUE(check_hand_end(e).empty());
  // Nor does a draw's leftover change the scores.
  EXPECT_TRUE(check_next_hand_seats(e, after_hand(1, 2, 0, {0, a, b, c}, {10, -10, 0, 0}), kSceneDeal).empty());
}

}  // namespace
}  // namespace kokuhyo
