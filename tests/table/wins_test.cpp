/*
 * Checks how wins are granted, paid and refused: by self-draw, on a discard and by robbing a kong.
 * Each test sets up hands that wait on one common tile, then either calls the win function
 * directly or steps frames from a claim scene, and reads the winner, payer, deltas and scene.
 * Hands below 8 points are used for refused wins and for the player's optional false win,
 * including its effect on the open window and on later offers. The remaining tests fix which seat
 * goes first when several could win, and what an empty wall changes.
 */
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/pattern_table.h"
#include "shell/frame_loop.h"
#include "shell/input.h"
#include "table/rob_kong.h"
#include "table/table_fixture.h"
#include "table/turn_sequencer.h"
#include "table/wins_and_payments.h"

namespace kokuhyo {
namespace {

// Both wait on five of bamboo (25): a Pure Straight worth well over 8, and a
// hand of a few points only.
constexpr const char* kRichHand = "123456789m 11p 46s";
// All three sets are complete or waiting: 4 and 6 of bamboo around the missing 25, with 11p as the
// pair.
constexpr const char* kPoorHand = "123m 789m 345p 11p 46s";
// With a pung of nine of dots declared: a few points only, even self-drawn.
constexpr const char* kPoorOpenHand = "123m 345p 11p 46s";
// One of each terminal and honour: it can neither win on 25 nor claim it, so seats holding it stay
// out of the way.
constexpr const char* kIdleHand = "19m 19p 19s 1234567z";
constexpr int kTile = 25;

// Scoring comes first because pattern_points reads the result it leaves in the game. The value
// leaves flowers out, which makes it the number to hold against the minimum of 8. The game's
// analysis is changed by the call.
int points_of(Game& g, int seat, int tile, int win_type) {
  EXPECT_TRUE(score_candidate_win(g, seat, tile, win_type));
  return pattern_points(g);
}

// Tiles are appended after those already in the rack, but the codes start from the first flower
// again, so a second call for the same seat would repeat flowers. The count plus n must stay
// within kMaxFlowers.
void give_flowers(Game& g, int seat, int n) {
  FlowerRack& rack = g.table.flower_racks[seat];
  for (int i = 0; i < n; ++i) rack.tiles[rack.count++] = kFirstFlower + i;
}

struct PaymentCase {
  const char* name;
  int how;  // 0 self-draw, 1 discard, 2 robbed kong
  int flowers;
};

class Payments : public testing::TestWithParam<PaymentCase> {};

// With r points including flowers, a self-draw costs the other three seats r + 8 each. Otherwise
// the payer gives r + 8 and the other two 8 each. For r = 20 the winner gets 3 * 28 = 84 by
// self-draw, or 28 + 8 + 8 = 44 from a discard or a robbed kong, so the four deltas sum to zero.
TEST_P(Payments, TotalIncludesFlowersAndEverythingSumsToZero) {
  const PaymentCase& c = GetParam();
  auto g = test::table_game();
  TableState& t = g->table;
  test::set_hand(*g, 2, kRichHand);
  for (int s : {0, 1, 3}) test::set_hand(*g, s, kIdleHand);
  give_flowers(*g, 2, c.flowers);
  // A self-draw has no single payer. This value must match no seat, or the loop below would apply
  // the wrong amount.
  int payer = kNoSeat;
  if (c.how == 0) {
    t.seat_hands[2][13] = kTile;
    try_self_draw_win(*g, 2);
  } else if (c.how == 1) {
    payer = 0;
    test::offer_discard(*g, 0, kTile);
    try_discard_win(*g, 2);
  } else {
    // The kong has to look declared for the robbery to work: a melded kong in seat 3's first meld,
    // its tile in declared_kong, and seat 3 as the discarder, who then pays.
    payer = 3;
    test::set_hand(*g, 3, "123p 456p 789p 1z");
    test::add_meld(*g, 3, make_meld(0, kMeldMeldedKong, kTile), kTile, 400, 3);
    t.declared_kong = kTile;
    t.discarder_seat = 3;
    rob_kong_win(*g, 2);
    EXPECT_EQ(meld_type(t.seat_melds[3][0]), kMeldPung);  // the kong is robbed back to a pung
    EXPECT_EQ(g->analysis.pattern_table[pattern::robbing_the_kong].flag, 1);
    EXPECT_EQ(g->analysis.pattern_table[pattern::out_with_replacement_tile].flag, 0);
  }
  const int r = g->analysis.result_points;
  // The minimum must be reached without flowers, while the payment below counts them. With 3
  // flowers the result is exactly 3 above the pattern points.
  EXPECT_GE(pattern_points(*g), 8);
  EXPECT_EQ(r, pattern_points(*g) + c.flowers);
  EXPECT_EQ(g->shell.scene_id, kSceneWinDisplay);
  EXPECT_EQ(t.winner_seat, 2);
  EXPECT_EQ(t.payer_seat, payer);
  EXPECT_EQ(t.seat_hand_records[2].has_won, 1);
  // However the win came about, the winning tile ends up in the drawn slot.
  EXPECT_EQ(t.seat_hands[2][13], kTile);
  for (int s = 0; s < 4; ++s) {
    // The later tests override this first value: the payer's amount replaces the flat 8, and the
    // winner's replaces either.
    int want = c.how == 0 ? -(r + 8) : -8;
    if (s == payer) want = -8 - r;
    if (s == 2) want = c.how == 0 ? 3 * (r + 8) : r + 24;
    EXPECT_EQ(t.hand_deltas[s], want) << s;
  }
  // Voice requests are laid out in groups of four per seat, so seat 2's group starts at index 8
  // and seat 0's at index 0.
  EXPECT_EQ(g->shell.voice_request[4 * 2 + kVoiceWin], 1);
}

INSTANTIATE_TEST_SUITE_P(Wins, Payments,
                         testing::Values(PaymentCase{"SelfDraw", 0, 0}, PaymentCase{"SelfDrawFlowers", 0, 2},
                                         PaymentCase{"Discard", 1, 0}, PaymentCase{"DiscardFlowers", 1, 2},
                                         PaymentCase{"RobbedKong", 2, 0},
                                         PaymentCase{"RobbedKongFlowers", 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The three flowers do not lift the hand over the minimum, since the points checked exclude them.
// A refused win must leave the scene and the deltas as they were.
TEST(Wins, ACOMSeatBelowTheMinimumDoesNotWin) {
  auto g = test::table_game();
  test::set_hand(*g, 1, kPoorHand);
  give_flowers(*g, 1, 3);
  ASSERT_LT(points_of(*g, 1, kTile, kOnDiscard), 8);
  test::offer_discard(*g, 0, kTile);
  g->shell.scene_id = 230;
  try_discard_win(*g, 1);
  EXPECT_EQ(g->shell.scene_id, 230);
  EXPECT_EQ(g->table.hand_deltas, (std::array<int, 4>{0, 0, 0, 0}));
}

struct FalseWinCase {
  const char* name;
  int option;
  bool self_draw;
};

class FalseWin : public testing::TestWithParam<FalseWinCase> {};

// A false win is recorded and announced but changes neither the scene nor the deltas. With the
// option off nothing is recorded at all. The second half offers a tile the player could pung, to
// show that the record blocks further offers: the pung appears with the option off and not after a
// false win.
TEST_P(FalseWin, OnlyWithTheOptionAndThenNothingMoreIsOffered) {
  const FalseWinCase& c = GetParam();
  auto g = test::table_game();
  TableState& t = g->table;
  g->settings.options.false_win = c.option;
  test::set_hand(*g, 0, kPoorOpenHand);
  test::add_meld(*g, 0, make_meld(2, kMeldPung, 19), 19, 200, 3);
  // If the hand were worth 8 or more, the win would be genuine and the checks below would be
  // meaningless.
  ASSERT_LT(points_of(*g, 0, kTile, c.self_draw ? kSelfDrawn : kOnDiscard), 8);
  const int scene = c.self_draw ? kSceneSeat0Turn : seat_block_base(3) + 30;
  g->shell.scene_id = scene;
  if (c.self_draw) {
    t.seat_hands[0][13] = kTile;
    try_self_draw_win(*g, 0);
  } else {
    test::offer_discard(*g, 3, kTile + 200);
    try_discard_win(*g, 0);
    // The false win takes the offer mark off the discard, 225 becoming 25. Without the option the
    // mark stays.
    EXPECT_EQ(t.rivers[3][0], c.option ? kTile : kTile + 200);
  }
  EXPECT_EQ(g->shell.scene_id, scene);
  EXPECT_EQ(t.seat_hand_records[0].false_win, c.option);
  EXPECT_EQ(t.seat_hand_records[0].false_win_notice_ticks, c.option ? 400 : 0);
  EXPECT_EQ(g->shell.voice_request[kVoiceWin], c.option);
  EXPECT_EQ(t.hand_deltas, (std::array<int, 4>{0, 0, 0, 0}));
  // After a false win the player is offered nothing, not even a pung.
  t.seat_hands[0] = test::hand("55s 46s 123m 456m 11p");
  // Resetting the count lets the new discard take entry 0 again, the one the offer check is meant
  // to find.
  t.river_counts[3] = 0;
  test::offer_discard(*g, 3, kTile);
  g->shell.scene_id = seat_block_base(3) + 20;
  player_discard_options(*g, 0, 3);
  EXPECT_EQ(t.player_options[kCallPung], c.option ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Options, FalseWin,
                         testing::Values(FalseWinCase{"OnDiscard", 1, false}, FalseWinCase{"OnDiscardOff", 0, false},
                                         FalseWinCase{"SelfDrawn", 1, true}, FalseWinCase{"SelfDrawnOff", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Slot 1 of the turn options is the win. The draw completes the hand below the minimum in both
// rounds, so the option alone decides whether the win is offered.
TEST(FalseWin, TheActionWindowOffersAnyCompletingDrawWithTheOption) {
  for (int option : {0, 1}) {
    auto g = test::table_game();
    g->settings.options.false_win = option;
    test::set_hand(*g, 0, kPoorOpenHand);
    test::add_meld(*g, 0, make_meld(2, kMeldPung, 19), 19, 200, 3);
    g->table.seat_hands[0][13] = kTile;
    ASSERT_LT(points_of(*g, 0, kTile, kSelfDrawn), 8);
    player_turn_options(*g);
    EXPECT_EQ(g->table.player_options[1], option);
  }
}

struct FalseWinWindowCase {
  const char* name;
  int balloons;
  bool self_draw;
};

class FalseWinWindow : public testing::TestWithParam<FalseWinWindowCase> {};

// The window that offered the false win closes with it, and none of the
// rows it offered acts afterwards: no second false win, no kong.
TEST_P(FalseWinWindow, ClosesAndNoRowActsAgain) {
  const FalseWinWindowCase& c = GetParam();
  auto g = test::table_game();
  TableState& t = g->table;
  g->settings.options.false_win = 1;
  g->settings.options.voice_balloons = c.balloons;
  // 234m 789p 11p 4_6s with a pung of nine of dots: the five of bamboo wins
  // for a few points only, and the fourth nine makes an added kong.
  test::set_hand(*g, 0, "234m 789p 11p 46s");
  // The pung of nines matters twice: it keeps the hand cheap, and with the nine in 789p it gives
  // the window a kong row that must stop acting later.
  test::add_meld(*g, 0, make_meld(2, kMeldPung, 19), 19, 200, 3);
  for (int s = 1; s <= 3; ++s) test::set_hand(*g, s, kIdleHand);
  ASSERT_LT(points_of(*g, 0, kTile, c.self_draw ? kSelfDrawn : kOnDiscard), 8);
  // Rows are found by their centres: the action window's row i lies 34
  // pixels above popup_y + 32 i, the call window's 2 pixels above.
  int row_y = 0;
  if (c.self_draw) {
    t.seat_hands[0][13] = kTile;
    g->shell.scene_id = kSceneSeat0Turn;
    // The pointer is moved before the right click that opens the popup; its position is read back
    // afterwards and not assumed.
    mouse_move(*g, 300, 300);
    mouse_right_down(*g, 300, 300);
    ASSERT_EQ(t.action_popup_open, 1);
    ASSERT_EQ(t.player_options[1], 1);
    ASSERT_EQ(t.player_options[2], 1);
    // Row 2 gives popup_y + 64 - 34 = popup_y + 30. The call window's row 1 comes to the same
    // height, popup_y + 32 - 2.
    row_y = t.popup_y + 32 * 2 - 34;
  } else {
    test::offer_discard(*g, 3, kTile);
    g->shell.scene_id = seat_claims_scene(3);
    frame_step(*g);
    ASSERT_EQ(g->shell.scene_id, kScenePlayerCallWindow);
    ASSERT_EQ(t.player_options[kCallWin], 1);
    mouse_move(*g, 300, 300);
    mouse_right_down(*g, 300, 300);
    ASSERT_EQ(t.action_popup_open, 1);
    row_y = t.popup_y + 32 * 1 - 2;
  }
  const int row_x = t.popup_x + 40;
  mouse_move(*g, row_x, row_y);
  mouse_left_down(*g, row_x, row_y);
  // In the turn the click itself carries out the win, but on a discard it merely answers the
  // window, and the next frame's win check acts on it.
  if (!c.self_draw) frame_step(*g);  // the player's win check
  ASSERT_EQ(t.seat_hand_records[0].false_win, 1);
  // With balloons on, the scene is the pause; without them play is already at the scene that
  // follows.
  EXPECT_EQ(g->shell.scene_id, c.balloons ? kSceneBalloonPause : (c.self_draw ? kSceneSeat0Turn : 500));
  EXPECT_EQ(t.action_popup_open, 0);
  EXPECT_EQ(t.player_options, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(g->shell.voice_request[kVoiceWin], 1);
  if (!c.self_draw) return;
  // Back in the turn, the pointer on the rows the window had: nothing acts.
  if (c.balloons) {
    // The pause has to run out first, otherwise the clicks below would land in the pause scene and
    // prove nothing about the turn.
    EXPECT_EQ(test::run_until(*g, {kSceneSeat0Turn}), kSceneSeat0Turn);
  }
  // The first false win left its request set, so it is cleared to make a second one visible.
  g->shell.voice_request.fill(0);
  // Rows 2 and 3 lie at popup_y + 30 and popup_y + 62, where the closed window had the win and the
  // kong.
  for (int row : {2, 3}) {
    const int y = t.popup_y + 32 * row - 34;
    mouse_move(*g, row_x, y);
    mouse_left_down(*g, row_x, y);
  }
  EXPECT_EQ(g->shell.voice_request[kVoiceWin], 0);
  EXPECT_EQ(meld_type(t.seat_melds[0][0]), kMeldPung);
  EXPECT_EQ(g->shell.scene_id, kSceneSeat0Turn);
}

INSTANTIATE_TEST_SUITE_P(Paths, FalseWinWindow,
                         testing::Values(FalseWinWindowCase{"SelfDrawn", 0, true},
                                         FalseWinWindowCase{"SelfDrawnBalloons", 1, true},
                                         FalseWinWindowCase{"OnDiscard", 0, false},
                                         FalseWinWindowCase{"OnDiscardBalloons", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// After seat 2's discard the checks go 3, 0, 1. Seats 3 and 1 hold the same hand and both claim,
// so the order alone gives seat 3 the win, within one frame.
TEST(ClaimPrecedence, AmongWinsTheFirstSeatInTurnOrderWins) {
  auto g = test::table_game();
  test::set_hand(*g, 1, kRichHand);
  test::set_hand(*g, 3, kRichHand);
  test::set_hand(*g, 0, kIdleHand);
  test::offer_discard(*g, 2, kTile);
  g->table.call_flags[1][kCallWin] = g->table.call_flags[3][kCallWin] = 1;
  g->shell.scene_id = seat_block_base(2) + 20;  // 400: seat 3's check
  frame_step(*g);
  EXPECT_EQ(g->shell.scene_id, kSceneWinDisplay);
  EXPECT_EQ(g->table.winner_seat, 3);
  EXPECT_EQ(g->table.payer_seat, 2);
}

// The order after seat 1's discard is 2, 3, 0, so the pung belongs to the first seat and the win
// to the last. All win checks must therefore be finished before any pung is made.
TEST(ClaimPrecedence, AWinBeatsAPungOfASeatCheckedEarlier) {
  auto g = test::table_game();
  test::set_hand(*g, 2, "55s 123m 456m 789p 12p 3z");  // seat 2 could pung
  test::set_hand(*g, 0, kRichHand);                    // the player wins, checked last
  test::set_hand(*g, 3, kIdleHand);
  test::offer_discard(*g, 1, kTile);
  g->table.call_flags[2][kCallPung] = 1;
  g->table.call_flags[0][kCallWin] = 1;
  g->shell.scene_id = seat_block_base(1) + 20;
  EXPECT_EQ(test::run_until(*g, {kSceneWinDisplay, seat_turn_scene(2)}), kSceneWinDisplay);
  EXPECT_EQ(g->table.winner_seat, 0);
  EXPECT_EQ(g->table.seat_melds[2][0], 0);
}

struct ShutCase {
  const char* name;
  int discarder;
  int com_winner;
  bool opens;
};

class CallWindowWin : public testing::TestWithParam<ShutCase> {};

// The player's win option is set in all cases, even when the window stays shut, so the scene and
// not the option tells whether the player is asked.
TEST_P(CallWindowWin, AComWinBetweenTheDiscarderAndThePlayerComesFirst) {
  const ShutCase& c = GetParam();
  auto g = test::table_game();
  test::set_hand(*g, 0, kRichHand);
  test::set_hand(*g, c.com_winner, kRichHand);
  test::offer_discard(*g, c.discarder, kTile);
  g->table.call_flags[c.com_winner][kCallWin] = 1;
  player_discard_options(*g, 0, c.discarder);
  EXPECT_EQ(g->table.player_options[kCallWin], 1);
  EXPECT_EQ(g->shell.scene_id == kScenePlayerCallWindow, c.opens);
}

// What counts is the turn order from the discarder. After seat 1's discard it is 2, 3, 0, so seat
// 3 comes before the player. After seat 2's it is 3, 0, 1: seat 3 still shuts the window, but seat
// 1 comes after the player and does not.
INSTANTIATE_TEST_SUITE_P(Seats, CallWindowWin,
                         testing::Values(ShutCase{"Seat1DiscardsSeat3Waits", 1, 3, false},
                                         ShutCase{"Seat2DiscardsSeat3Waits", 2, 3, false},
                                         ShutCase{"Seat3DiscardsSeat1Waits", 3, 1, true},
                                         ShutCase{"Seat2DiscardsSeat1Waits", 2, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// On the wall's last discard a win on it always reaches 8 points (Last Tile
// Claim), so the player's false win cannot hold up the checks there; should
// the balloon pause stand in front of the pung checks all the same, the hand
// still ends without a draw from the empty wall.
TEST(ExhaustiveDraw, NoDrawFromTheEmptyWallAfterABalloonPause) {
  auto g = test::table_game();
  for (int s = 0; s < 4; ++s) test::set_hand(*g, s, kIdleHand);
  test::offer_discard(*g, 1, kTile);
  g->table.wall_count = 0;
  g->shell.scene_id = kSceneBalloonPause;
  // The pause is made to resume past the win checks, at the pung checks, so the empty wall has to
  // be noticed there as well.
  g->table.balloon_resume_scene = seat_block_base(1) + 50;
  EXPECT_EQ(test::run_until(*g, {kSceneExhaustiveDraw, seat_turn_scene(2)}), kSceneExhaustiveDraw);
  EXPECT_EQ(g->table.seat_hands[2][13], 0);
}

// The same tiles fall short of 8 points on an ordinary discard. Here the empty wall adds Last Tile
// Claim, which carries the hand over the minimum, and the win check has to run before the hand is
// declared exhausted.
TEST(ExhaustiveDraw, TheLastDiscardWonStillPays) {
  auto g = test::table_game();
  test::set_hand(*g, 0, kPoorHand);
  for (int s : {1, 2, 3}) test::set_hand(*g, s, kIdleHand);
  test::offer_discard(*g, 1, kTile);
  g->table.wall_count = 0;
  g->table.call_flags[0][kCallWin] = 1;
  g->shell.scene_id = seat_block_base(1) + 20;
  EXPECT_EQ(test::run_until(*g, {kSceneWinDisplay, kSceneExhaustiveDraw}), kSceneWinDisplay);
  EXPECT_EQ(g->analysis.pattern_table[pattern::last_tile_claim].flag, 1);
}

// After seat 1's kong the order is 2, 3, 0. Seat 3 can rob it, so the player's flag stays 0 and no
// window opens, although the player's hand is just as good. The round itself only records the
// claim and leaves the scene; the frames that follow carry out the win, and seat 1 pays.
TEST(RobbingTheKong, ACOMSeatAheadOfThePlayerRobsAndThePlayerIsNotAsked) {
  auto g = test::table_game();
  test::set_hand(*g, 3, kRichHand);
  test::set_hand(*g, 0, kRichHand);
  test::set_hand(*g, 2, kIdleHand);
  g->table.declared_kong = kTile;
  g->shell.scene_id = kong_replacement_scene(1);
  rob_kong_round(*g, 1);
  EXPECT_EQ(g->table.rob_kong_flags, (std::array<int, 4>{0, 0, 0, 1}));
  EXPECT_EQ(g->shell.scene_id, kong_replacement_scene(1));
  // The kong is laid out before the frames run, since the robbery turns that meld back into a
  // pung.
  test::set_hand(*g, 1, "123p 456p 789p 1z");
  test::add_meld(*g, 1, make_meld(0, kMeldMeldedKong, kTile), kTile, 400, 3);
  for (int f = 0; f < 10; ++f) frame_step(*g);
  EXPECT_EQ(g->shell.scene_id, kSceneWinDisplay);
  EXPECT_EQ(g->table.winner_seat, 3);
  EXPECT_EQ(g->table.payer_seat, 1);
}

// After seat 3's kong the player comes first, so the window opens even though seat 1 can rob too.
// Seat 1's flag is already set while the player decides, and passing returns to the replacement
// scene, where that claim is then carried out.
TEST(RobbingTheKong, ThePlayerIsAskedFirstAfterSeat3sKongAndMayPass) {
  auto g = test::table_game();
  test::set_hand(*g, 1, kRichHand);
  test::set_hand(*g, 0, kRichHand);
  test::set_hand(*g, 2, kIdleHand);
  g->table.declared_kong = kTile;
  g->shell.scene_id = kong_replacement_scene(3);
  rob_kong_round(*g, 3);
  EXPECT_EQ(g->shell.scene_id, kScenePlayerRobKongWindow);
  EXPECT_EQ(g->table.player_options, (std::array<int, 4>{1, 0, 0, 0}));
  EXPECT_EQ(g->table.rob_kong_flags[1], 1);
  mouse_left_down(*g, 10, 10);  // pass
  EXPECT_EQ(g->shell.scene_id, kong_replacement_scene(3));
  test::set_hand(*g, 3, "123p 456p 789p 1z");
  test::add_meld(*g, 3, make_meld(0, kMeldMeldedKong, kTile), kTile, 400, 3);
  for (int f = 0; f < 10; ++f) frame_step(*g);
  EXPECT_EQ(g->table.winner_seat, 1);
}

// The hand would complete on the kong tile, so the false win record alone keeps the window shut.
TEST(RobbingTheKong, NotOfferedAfterAFalseWin) {
  auto g = test::table_game();
  test::set_hand(*g, 0, kRichHand);
  g->table.seat_hand_records[0].false_win = 1;
  g->table.declared_kong = kTile;
  g->shell.scene_id = kong_replacement_scene(3);
  rob_kong_round(*g, 3);
  EXPECT_EQ(g->shell.scene_id, kong_replacement_scene(3));
}

}  // namespace
}  // namespace kokuhyo
