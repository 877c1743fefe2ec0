#include <gtest/gtest.h>

#include "com/claim/claim.h"
#include "core/game.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

// Seat 2 judges seat 1's discard of five of bamboo (25).
constexpr const char* kRichHand = "123456789m 11p 46s";             // Pure Straight
constexpr const char* kPoorOpenHand = "123m 345p 11p 46s";          // plus a pung of 9p
constexpr const char* kPungHand = "55s 123m 456m 789p 12p 3z";     // holds two 5s

struct DecisionCase {
  const char* name;
  int seat;
  const char* hand;
  bool open_pung;
  int wall;
  std::array<int, 4> flags;
  int points;  // player_win_points: 0 left as it was, 1 below 8, 2 at least 8
};

class ClaimDecision : public testing::TestWithParam<DecisionCase> {};

TEST_P(ClaimDecision, WinTestFirstThenTheGuards) {
  const DecisionCase& c = GetParam();
  Game g;
  g.table.seat_character = {0, 1, 2, 3};
  g.table.wall_count = c.wall;
  g.table.seat_hands[c.seat] = test::hand(c.hand);
  if (c.open_pung) {
    g.table.seat_melds[c.seat][0] = make_meld(2, kMeldPung, 19);
    for (int i = 10; i < 13; ++i) g.table.seat_hands[c.seat][i] = 219;
    g.table.seat_hand_records[c.seat].declared_count = 1;
    g.table.seat_hand_records[c.seat].claimed_count = 1;
  }
  const int discarder = (c.seat + 3) % 4;
  g.table.rivers[discarder][0] = 25;
  g.table.river_counts[discarder] = 1;
  g.table.discarder_seat = discarder;
  const HandSlots before = g.table.seat_hands[c.seat];
  g.table.player_win_points = -1;
  decide_claim(g, c.seat);
  EXPECT_EQ(g.table.call_flags[c.seat], c.flags);
  const int p = g.table.player_win_points;
  EXPECT_EQ(p == -1 ? 0 : (p >= 1 && p < 8 ? 1 : (p >= 8 ? 2 : -1)), c.points) << p;
  EXPECT_EQ(g.table.seat_hands[c.seat], before);
  EXPECT_EQ(g.table.river_counts[discarder], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimDecision,
    testing::Values(
        DecisionCase{"WinIsTheOnlyFlag", 2, kRichHand, false, 40, {1, 0, 0, 0}, 0},
        DecisionCase{"WinWithAFewTilesLeft", 2, kRichHand, false, 2, {1, 0, 0, 0}, 0},
        // The 7-point win is passed over; chowing 4-5-6 instead and throwing a
        // 1 waits on a 4 for Mixed Shifted Chows.
        DecisionCase{"BelowEightNoWin", 2, kPoorOpenHand, true, 40, {0, 0, 1, 0}, 0},
        DecisionCase{"PlayersPointsEvenBelowEight", 0, kPoorOpenHand, true, 40, {0, 0, 1, 0}, 1},
        DecisionCase{"PlayersPointsOfAWin", 0, kRichHand, false, 40, {1, 0, 0, 0}, 2},
        DecisionCase{"NotWinningLeavesThePlayersPoints", 0, kPungHand, false, 40, {0, 0, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClaimDecision, PointsOfTheAdviceAreThoseOfTheScoredWin) {
  // The points written for the player equal the pattern total of the scoring.
  Game g;
  g.table.wall_count = 40;
  g.table.seat_hands[0] = test::hand(kRichHand);
  g.table.rivers[3][0] = 25;
  g.table.river_counts[3] = 1;
  g.table.discarder_seat = 3;
  decide_claim(g, 0);
  int total = 0;
  for (int id = 0; id < kFlowerPattern; ++id) {
    if (g.analysis.pattern_table[id].flag) total += g.analysis.pattern_table[id].points;
  }
  EXPECT_EQ(g.table.player_win_points, total);
  EXPECT_GE(total, 8);
}

}  // namespace
}  // namespace kokuhyo
