/*
 * Runs one frame of seat 1's turn with a drawn tile in slot 13 and checks which way it goes. A win
 * leads to the win display and leaves the river empty; otherwise one tile is thrown, the turn's
 * flags are cleared and the claims scene follows.
 */
#include <gtest/gtest.h>

#include "shell/frame_loop.h"
#include "table/table_fixture.h"

namespace kokuhyo {
namespace {

constexpr const char* kRichHand = "123456789m 11p 46s";  // waits on 25

struct TurnCase {
  const char* name;
  const char* hand;
  int drawn;
  int claim_turn;
  bool wins;
};

class ComTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(ComTurn, SelfDrawnWinOrTheDiscardWithItsMark) {
  const TurnCase& c = GetParam();
  auto g = test::table_game();
  TableState& t = g->table;
  for (int s = 0; s < 4; ++s) test::set_hand(*g, s, "19m 19p 19s 1234567z");
  test::set_hand(*g, 1, c.hand);
  t.seat_hands[1][13] = c.drawn;
  t.claim_turn = t.claim_turn_no_tsumogiri = t.claim_turn_no_popup = c.claim_turn;
  // Raised so that the discard branch can show it being cleared.
  t.kong_replacement_turn = 1;
  g->shell.scene_id = seat_turn_scene(1);
  frame_step(*g);
  if (c.wins) {
    EXPECT_EQ(g->shell.scene_id, kSceneWinDisplay);
    EXPECT_EQ(t.river_counts[1], 0);
    EXPECT_EQ(t.winner_seat, 1);
    return;
  }
  ASSERT_EQ(g->shell.scene_id, seat_claims_scene(1));
  ASSERT_EQ(t.river_counts[1], 1);
  const int thrown = t.rivers[1][0];
  EXPECT_EQ(t.discard_history[1][0], thrown);
  EXPECT_EQ(t.turn_counts[1], 1);
  EXPECT_EQ(t.seat_hands[1][13], 0);
  // If the drawn tile is thrown while an equal one remains in slots 0 to 12, the mark is not
  // checked, because either copy may have been thrown.
  const bool copy_left = std::count(t.seat_hands[1].begin(), t.seat_hands[1].begin() + 13, thrown) > 0;
  if (thrown != c.drawn || c.claim_turn == 1) EXPECT_EQ(t.tsumogiri_marks[1][0], 0);
  else if (!copy_left) EXPECT_EQ(t.tsumogiri_marks[1][0], 1);
  EXPECT_EQ(t.claim_turn, 0);
  EXPECT_EQ(t.claim_turn_no_tsumogiri, 0);
  EXPECT_EQ(t.claim_turn_no_popup, 0);
  EXPECT_EQ(t.kong_replacement_turn, 0);
  EXPECT_EQ(g->shell.se_request[kSeCut], 1);
  EXPECT_EQ(g->shell.scene_tick, 0);
}

// The first two cases differ in claim_turn alone: 25 completes 4-5-6s in both, but no win is taken
// in the turn after a claim.
INSTANTIATE_TEST_SUITE_P(
    Turns, ComTurn,
    testing::Values(TurnCase{"SelfDrawnWin", kRichHand, 25, 0, true},
                    TurnCase{"NoWinInTheTurnAfterAClaim", kRichHand, 25, 1, false},
                    TurnCase{"LoneHonourDrawn", "123456789m 11p 46s", 37, 0, false},
                    TurnCase{"DrawnCopyOfAHeldTile", "123456789m 11p 46s", 11, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
