/*
 * Drives the turn sequence through single frame steps and checks which scene, melds, hands and
 * wall count result. The tests build a position, write the COM claims straight into the call
 * flags, set the scene to start from, and then step frames or run until one of several scenes
 * comes up. They cover claims on a discard, the timing of draws and of flower replacements, and
 * the end of the hand on an empty wall. The CallWindow tests mostly call the player's offer check
 * directly and look at the options, the scene and the mark on the discard.
 */
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "shell/frame_loop.h"
#include "table/table_fixture.h"
#include "table/turn_sequencer.h"
#include "table/wins_and_payments.h"

namespace kokuhyo {
namespace {

// Seat 1 discards 15 (five of dots); seat 3 can pung it and seat 2 chow it.
std::unique_ptr<Game> seat1_discard_with_pung_and_chow() {
  // No claim is entered here: the hands merely allow them, and a test chooses the claims by
  // setting call flags. It must also set the scene, since the helper leaves that alone.
  auto g = test::table_game();
  test::set_hand(*g, 2, "1m 34p 789m 123s 456s");
  test::set_hand(*g, 3, "55p 123m 789m 123s 45s");
  test::set_hand(*g, 0, "19m 19p 19s 1234567z");
  test::set_hand(*g, 1, "11m 99p 99s 1122334z");
  test::offer_discard(*g, 1, 15);
  return g;
}

// Seat 2 sits next to the discarder, but its chow has to wait for the pung checks of all seats.
// The stop list also holds seat 2's turn and draw, so a wrong precedence ends the run at once and
// shows up as the scene returned.
TEST(ClaimPrecedence, PungBeatsTheChowOfTheNextSeat) {
  auto g = seat1_discard_with_pung_and_chow();
  TableState& t = g->table;
  t.call_flags[3][kCallPung] = 1;
  t.call_flags[2][kCallChow] = 1;
  t.chi_choice[2] = kChowMiddle;
  g->shell.scene_id = seat_block_base(1) + 20;
  EXPECT_EQ(test::run_until(*g, {seat_turn_scene(3), seat_turn_scene(2), seat_draw_scene(2)}), seat_turn_scene(3));
  EXPECT_EQ(meld_type(t.seat_melds[3][0]), kMeldPung);
  EXPECT_EQ(t.seat_melds[2][0], 0);
}

TEST(ClaimPrecedence, ChowWhenNobodyElseClaims) {
  auto g = seat1_discard_with_pung_and_chow();
  TableState& t = g->table;
  t.call_flags[2][kCallChow] = 1;
  t.chi_choice[2] = kChowMiddle;
  g->shell.scene_id = seat_block_base(1) + 20;
  EXPECT_EQ(test::run_until(*g, {seat_turn_scene(2), seat_draw_scene(2)}), seat_turn_scene(2));
  // The code ends in 14, the middle tile of the chow 13-14-15 made from seat 2's 3 and 4 of dots
  // and the discard 15.
  EXPECT_EQ(t.seat_melds[2][0], 1000 + 100 + 14);
}

// With no flag set, the checks from offset 20 to offset 80 take six frames, and the seventh enters
// the draw of seat 2. The tick must be 0 there so that the draw's timing starts from its
// beginning.
TEST(ClaimPrecedence, NoClaimLeadsToTheNextSeatsDraw) {
  auto g = seat1_discard_with_pung_and_chow();
  g->shell.scene_id = seat_block_base(1) + 20;
  for (int k = 0; k < 6; ++k) frame_step(*g);
  EXPECT_EQ(g->shell.scene_id, seat_block_base(1) + 80);
  frame_step(*g);
  EXPECT_EQ(g->shell.scene_id, seat_draw_scene(2));
  EXPECT_EQ(g->shell.scene_tick, 0);
}

TEST(ExhaustiveDraw, LastDiscardNobodyWinsEndsTheHand) {
  auto g = seat1_discard_with_pung_and_chow();
  TableState& t = g->table;
  t.wall_count = 0;
  t.call_flags[3][kCallPung] = 1;  // cannot be made: the wall is empty
  // Non-zero amounts are put in beforehand so that the later comparison proves the exhausted hand
  // clears them.
  t.hand_deltas = {5, -5, 0, 0};
  g->shell.scene_id = seat_block_base(1) + 20;
  // Three frames are enough here, where a live wall needs seven to leave the block: the hand ends
  // before the pung flag of seat 3 is acted on.
  for (int k = 0; k < 3; ++k) frame_step(*g);
  EXPECT_EQ(g->shell.scene_id, kSceneExhaustiveDraw);
  EXPECT_EQ(test::run_until(*g, {kSceneHandResult}), kSceneHandResult);
  EXPECT_EQ(t.hand_deltas, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(t.hand_outcome, kHandExhausted);
  EXPECT_EQ(t.concealed_kongs_shown, 1);
  EXPECT_EQ(t.seat_melds[3][0], 0);
}

struct DrawTimingCase {
  int speed_frames;
  int arrives;
};

class DrawTiming : public testing::TestWithParam<DrawTimingCase> {};

// The 13 tiles fill slots 0 to 12, so slot 13 shows when the drawn tile arrives. At speed 16 it
// must be empty through frame 7, filled from frame 8, and the turn must begin at frame 16 and not
// earlier.
TEST_P(DrawTiming, TileHalfwayTurnAtTheEnd) {
  auto g = test::table_game();
  g->table.com_speed_frames = GetParam().speed_frames;
  test::set_hand(*g, 1, "123m 456m 789m 123p 4p");
  g->shell.scene_id = seat_draw_scene(1);
  for (int f = 1; f <= GetParam().speed_frames; ++f) {
    frame_step(*g);
    EXPECT_EQ(g->table.seat_hands[1][13] != 0, f >= GetParam().arrives) << f;
    EXPECT_EQ(g->shell.scene_id, f == GetParam().speed_frames ? seat_turn_scene(1) : seat_draw_scene(1)) << f;
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, DrawTiming,
                         testing::Values(DrawTimingCase{4, 2}, DrawTimingCase{16, 8}, DrawTimingCase{24, 12}));

// turn_frame is the first frame that ends in the seat's turn; seat 0, the player, is expected to
// take 20 frames where a COM seat takes 14.
struct FlowerTimingCase {
  int seat;
  int turn_frame;
};

class FlowerInPlay : public testing::TestWithParam<FlowerTimingCase> {};

// The flower is the 14th tile of the hand. It must be in the rack after the first frame, the
// replacement must leave the wall at frame 6, and the turn begins at the case's last frame.
// Checking the three values after each frame catches a step that comes early as well as one that
// comes late.
TEST_P(FlowerInPlay, ExposeReplaceAndTurnAgain) {
  const FlowerTimingCase& c = GetParam();
  auto g = test::table_game();
  test::set_hand(*g, c.seat, "123m 456m 789m 123p 4p 3f");
  g->table.flower_seat = c.seat;
  g->table.flower_to_expose = 43;
  g->table.flower_expose_all = 0;
  g->shell.scene_id = kSceneFlowerInPlay;
  const int wall = g->table.wall_count;
  for (int f = 1; f <= c.turn_frame; ++f) {
    frame_step(*g);
    EXPECT_EQ(g->table.flower_racks[c.seat].count, 1) << f;
    EXPECT_EQ(g->table.wall_count, f >= 6 ? wall - 1 : wall) << f;
    EXPECT_EQ(g->shell.scene_id, f == c.turn_frame ? seat_turn_scene(c.seat) : kSceneFlowerInPlay) << f;
  }
  // The slot the flower left must have been filled again, so no entry of the hand may be 0.
  EXPECT_EQ(std::count(g->table.seat_hands[c.seat].begin(), g->table.seat_hands[c.seat].end(), 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Seats, FlowerInPlay,
                         testing::Values(FlowerTimingCase{2, 14}, FlowerTimingCase{0, 20}));

// The seat's next decision reads the distance table of the hand it holds:
// the replacement counts as held, like any drawn tile.
TEST(FlowerInPlay, TheTurnAfterwardsReadsTheTableOfTheReplacedHand) {
  for (int expose_all : {0, 1}) {
    auto g = test::table_game();
    test::set_hand(*g, 2, "123m 456m 789m 123p 4p 3f");
    g->table.flower_seat = 2;
    g->table.flower_to_expose = 43;
    g->table.flower_expose_all = expose_all;
    g->shell.scene_id = kSceneFlowerInPlay;
    // This builds the table while the flower is still held, so it is out of date once the
    // replacement arrives. The comparison below passes when the sequence has refreshed it.
    refresh_discard_metrics(*g);  // as the draw of the flower left it
    ASSERT_EQ(test::run_until(*g, {seat_turn_scene(2)}), seat_turn_scene(2));
    const int replacement = g->table.seat_hands[2][kDrawnSlot];
    // The value is used as an index further down, so a missing tile or a flower has to stop the
    // test here.
    ASSERT_TRUE(is_playing_tile(replacement)) << replacement;
    // The refresh runs on a copy, which leaves the record under test as the sequence made it.
    Game fresh = *g;
    refresh_discard_metrics(fresh);
    const DecisionRecord& held = g->com.decision_records[2];
    const DecisionRecord& want = fresh.com.decision_records[2];
    EXPECT_EQ(held.slot_distance, want.slot_distance) << expose_all;
    EXPECT_EQ(held.best_distance, want.best_distance) << expose_all;
    EXPECT_EQ(held.distance_after_discard, want.distance_after_discard) << expose_all;
    EXPECT_LT(held.distance_after_discard[replacement], 8) << "the replacement is held";
  }
}

// Frame 5 is one before the frame that takes the replacement in the timing test above, so the
// empty wall is noticed before anything is drawn.
TEST(FlowerInPlay, EmptyWallEndsTheHandAtFrame5) {
  auto g = test::table_game();
  test::set_hand(*g, 2, "123m 456m 789m 123p 4p 3f");
  g->table.wall_count = 0;
  g->table.flower_seat = 2;
  g->table.flower_to_expose = 43;
  g->shell.scene_id = kSceneFlowerInPlay;
  for (int f = 0; f < 5; ++f) frame_step(*g);
  EXPECT_EQ(g->shell.scene_id, kSceneExhaustiveDraw);
}

// Two flowers exposed together owe two replacements; with one tile left the
// wall runs out after the first, and the hand ends instead of drawing on.
TEST(FlowerInPlay, SeveralFlowersNeverDrawPastTheWallsEnd) {
  auto g = test::table_game();
  test::set_hand(*g, 0, "123m 456m 789m 123p 1f 2f");
  g->table.wall_count = 1;
  g->table.flower_seat = 0;
  g->table.flower_to_expose = 41;
  g->table.flower_expose_all = 1;
  g->shell.scene_id = kSceneFlowerInPlay;
  // The sixth frame takes the last tile and must also notice that the second replacement cannot be
  // paid. The wall stays at 0, and both flowers remain in the rack although one was replaced.
  for (int f = 0; f < 6; ++f) frame_step(*g);
  EXPECT_EQ(g->table.wall_count, 0);
  EXPECT_EQ(g->shell.scene_id, kSceneExhaustiveDraw);
  EXPECT_EQ(g->table.flower_racks[0].count, 2);
}

// The player's call window on seat 3's discard of 4 bamboo (24), with a COM
// claim already decided.
struct WindowCase {
  // com_seat is used as an index when com_kind is not negative, so the -1 in the cases without a
  // claim is not read.
  const char* name;
  const char* hand;
  int com_seat;
  int com_kind;  // -1 none
  bool opens;
};

class CallWindow : public testing::TestWithParam<WindowCase> {};

// Opening the window also marks the discard as on offer by adding 200: 24 becomes 224. When the
// window stays shut, the river entry must be left as it was.
TEST_P(CallWindow, StaysShutWhenACOMClaimComesFirst) {
  const WindowCase& c = GetParam();
  auto g = test::table_game();
  test::set_hand(*g, 0, c.hand);
  test::offer_discard(*g, 3, 24);
  g->shell.scene_id = seat_block_base(3) + 20;
  if (c.com_kind >= 0) g->table.call_flags[c.com_seat][c.com_kind] = 1;
  player_discard_options(*g, 0, 3);
  EXPECT_EQ(g->shell.scene_id == kScenePlayerCallWindow, c.opens);
  EXPECT_EQ(g->table.rivers[3][0], c.opens ? 224 : 24);
}

// The player's best offer is weighed against the COM claim. A chow gives way to a pung or a kong,
// a pung holds against a chow, and a pung gives way to a win.
INSTANTIATE_TEST_SUITE_P(
    Offers, CallWindow,
    testing::Values(WindowCase{"ChowOnly", "23s 19m 19p 1234567z", -1, -1, true},
                    WindowCase{"ChowOnlyAgainstAPung", "23s 19m 19p 1234567z", 1, kCallPung, false},
                    WindowCase{"ChowOnlyAgainstAKong", "23s 19m 19p 1234567z", 2, kCallKong, false},
                    WindowCase{"PungAgainstAChow", "44s 19m 19p 1234567z", 1, kCallChow, true},
                    WindowCase{"PungAgainstAWin", "44s 19m 19p 1234567z", 2, kCallWin, false},
                    WindowCase{"SevenFlowersWithoutAMeld", "44s 1234567f 19m 1z", -1, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CallWindow, FlowersKeptWithAMeldWithdrawTheMeldOffers) {
  auto g = test::table_game();
  test::set_hand(*g, 0, "44s 1234567f 1z");
  // The hand has to be set first, because the meld's three marked copies go into the first empty
  // slots.
  test::add_meld(*g, 0, make_meld(0, kMeldPung, 11), 11, 200, 3);
  test::offer_discard(*g, 3, 24);
  g->shell.scene_id = seat_block_base(3) + 20;
  player_discard_options(*g, 0, 3);
  EXPECT_NE(g->shell.scene_id, kScenePlayerCallWindow);
  EXPECT_EQ(g->table.player_options, (std::array<int, 4>{0, 0, 0, 0}));
}

// The hand could answer 24 with a kong, a pung or a chow, so it is the empty wall alone that
// clears the options.
TEST(CallWindow, NothingOfferedWithTheWallEmpty) {
  auto g = test::table_game();
  test::set_hand(*g, 0, "444s 23s 19m 1234z");
  test::offer_discard(*g, 3, 24);
  g->table.wall_count = 0;
  player_discard_options(*g, 0, 3);
  EXPECT_EQ(g->table.player_options, (std::array<int, 4>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace kokuhyo
