#include <gtest/gtest.h>

#include "tools/play_checks.h"

namespace kokuhyo {
namespace {

// A scored win: patterns worth `points` without the flowers (one pattern of
// that value is enough for the checks), `flowers` on the winner's rack.
Game scored_win(int points, int flowers, int winner) {
  Game g;
  g.settings.options.flowers = 1;
  g.analysis.pattern_table[50].flag = 1;
  g.analysis.pattern_table[50].points = points;
  g.table.flower_racks[winner].count = flowers;
  if (flowers > 0) {
    g.analysis.pattern_table[kFlowerPattern].flag = 1;
    g.analysis.pattern_table[kFlowerPattern].points = flowers;
  }
  g.analysis.result_points = points + flowers;
  g.table.winner_seat = winner;
  return g;
}

struct PaymentCase {
  const char* name;
  int points, flowers, flowers_option;
  int winner, payer;  // kNoSeat: self-drawn
  std::array<int, kSeats> deltas;
  int payer_seat;     // as the game left it
  bool violation;
};

class WinPayments : public ::testing::TestWithParam<PaymentCase> {};

TEST_P(WinPayments, AreCheckedFromPointsFlowersAndOrigin) {
  const PaymentCase& c = GetParam();
  Game g = scored_win(c.points, c.flowers, c.winner);
  g.settings.options.flowers = c.flowers_option;
  if (c.flowers_option == 0) g.analysis.result_points = c.points;
  g.table.hand_deltas = c.deltas;
  g.table.payer_seat = c.payer_seat;
  const std::string v = check_win_payments(g, WinOrigin{c.winner, c.payer});
  EXPECT_EQ(!v.empty(), c.violation) << v;
}

INSTANTIATE_TEST_SUITE_P(
    PlayChecks, WinPayments,
    ::testing::Values(
        // 10 points and 2 flowers on a discard of seat 1: 36, -20, -8, -8.
        PaymentCase{"DiscardWin", 10, 2, 1, 2, 1, {-8, -20, 36, -8}, 1, false},
        PaymentCase{"DiscarderPaysOnlyEight", 10, 2, 1, 2, 1, {-20, -8, 36, -8}, 1, true},
        PaymentCase{"FlowersLeftOut", 10, 2, 1, 2, 1, {-8, -18, 34, -8}, 1, true},
        PaymentCase{"WrongPayerSeat", 10, 2, 1, 2, 1, {-8, -20, 36, -8}, 0, true},
        // Self-drawn for 8: 48 and 16 from each other seat.
        PaymentCase{"SelfDrawnWin", 8, 0, 1, 0, kNoSeat, {48, -16, -16, -16}, kNoSeat, false},
        PaymentCase{"SelfDrawnPaidAsDiscard", 8, 0, 1, 0, kNoSeat, {32, -8, -16, -8}, kNoSeat, true},
        PaymentCase{"SelfDrawnWithPayer", 8, 0, 1, 0, kNoSeat, {48, -16, -16, -16}, 3, true},
        // Seven points and three flowers stay below the minimum.
        PaymentCase{"FlowersDoNotReachTheMinimum", 7, 3, 1, 3, kNoSeat, {-18, -18, -18, 54}, kNoSeat, true},
        // With flowers off a rack counts nothing.
        PaymentCase{"FlowersOff", 8, 2, 0, 1, 3, {-8, 32, -8, -16}, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WinPayments, TotalMustBeThePatternsAndFlowers) {
  Game g = scored_win(8, 1, 0);
  g.analysis.result_points = 8;  // the flower left out of the total
  g.table.hand_deltas = {48, -16, -16, -16};
  EXPECT_FALSE(check_win_payments(g, WinOrigin{0, kNoSeat}).empty());
}

struct OriginCase {
  int scene, winner;
  bool valid;
  int payer;
};

TEST(WinOrigin, FollowsTheSceneTheWinStartedFrom) {
  const OriginCase cases[] = {
      {220, 1, true, 0},         // seat 0's discard, first win check: seat 1
      {230, 2, true, 0},         // second check: seat 2
      {240, 3, true, 0},         // third check: seat 3
      {220, 2, false, 0},        // the first check is not seat 2's
      {330, 0, true, 1},         // seat 1's discard, third check: seat 0
      {510, 2, true, 3},         // seat 3's discard, third check: seat 2
      {300, 1, true, kNoSeat},   // seat 1's own turn: self-drawn
      {300, 2, false, 0},        // not seat 2's turn
      {210, 0, true, kNoSeat},   // the player's turn
      {910, 3, true, 1},         // seat 1's added kong robbed by seat 3
      {910, 1, false, 0},        // nobody robs his own kong
      {250, 1, false, 0},        // a pung check starts no win
      {560, 0, false, 0},        // nor does the call window itself
  };
  for (const OriginCase& c : cases) {
    WinOrigin w;
    ASSERT_EQ(win_origin_of(c.scene, c.winner, &w), c.valid) << c.scene << " " << c.winner;
    if (c.valid) {
      EXPECT_EQ(w.payer, c.payer) << c.scene;
    }
  }
}

TEST(ComWins, SelfDrawnWinOfEightMustBeTaken) {
  Game g;
  EXPECT_FALSE(check_com_self_draw_taken(g, 2, 8).empty());
  EXPECT_TRUE(check_com_self_draw_taken(g, 2, 7).empty());
  EXPECT_TRUE(check_com_self_draw_taken(g, 2, -1).empty());
  g.table.seat_hand_records[2].has_won = 1;
  g.table.winner_seat = 2;
  EXPECT_TRUE(check_com_self_draw_taken(g, 2, 8).empty());
  g.table.winner_seat = 1;  // someone else is named the winner
  EXPECT_FALSE(check_com_self_draw_taken(g, 2, 8).empty());
}

TEST(ComWins, DiscardWinOfEightMustBeFlagged) {
  Game g;
  const std::array<int, kSeats> points = {12, -1, 8, 7};
  // Seat 1 discards: seat 2's win of 8 needs its flag; seat 3's 7 does not;
  // the player decides alone.
  EXPECT_FALSE(check_com_win_flags(g, 1, points).empty());
  g.table.call_flags[2][kCallWin] = 1;
  EXPECT_TRUE(check_com_win_flags(g, 1, points).empty());
  // The discarder itself is never asked.
  g.table.call_flags[2][kCallWin] = 0;
  EXPECT_TRUE(check_com_win_flags(g, 2, points).empty());
}

}  // namespace
}  // namespace kokuhyo
