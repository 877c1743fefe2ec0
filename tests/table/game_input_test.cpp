/*
 * Drives the table with mouse moves and clicks, as the player would, and checks the hover, the
 * popup and the scene that result. Most tests set a scene by hand, since the same click means a
 * discard, a pass, a chow choice or a screen change depending on scene_id. A move comes first
 * wherever the target matters, so that the hovered slot or row is set before the click. Screen
 * positions are written out from the layout, so moving the hand or the popup rows means changing
 * them here.
 */
#include <gtest/gtest.h>

#include "shell/input.h"
#include "table/table_fixture.h"

namespace kokuhyo {
namespace {

// The player's turn with a plain 14-tile hand (13 concealed and the draw).
std::unique_ptr<Game> player_turn(const char* hand = "1234567m 12345p 9s 1z") {
  auto g = test::table_game();
  test::set_hand(*g, 0, hand);
  g->shell.scene_id = kSceneSeat0Turn;
  return g;
}

struct HoverCase {
  int x;
  int y;
  int hover;  // 1 + slot, 0 none
};

class HandHitBoxes : public testing::TestWithParam<HoverCase> {};

TEST_P(HandHitBoxes, EdgesAndOverlapsTheHigherSlotWins) {
  auto g = player_turn();
  mouse_move(*g, GetParam().x, GetParam().y);
  EXPECT_EQ(g->shell.hover_item, GetParam().hover);
}

// Slot n up to 12 starts at x = 93 + 37 * n and is 39 wide, so slot 0 covers 93..131 and slot 12
// covers 537..575. Slot 13 stands apart at 589..627. The boxes span y = 650..712.
INSTANTIATE_TEST_SUITE_P(
    Points, HandHitBoxes,
    testing::Values(HoverCase{92, 680, 0}, HoverCase{93, 680, 1}, HoverCase{129, 680, 1},
                    HoverCase{130, 680, 2},  // slots 0 and 1 overlap on 130..131
                    HoverCase{131, 680, 2}, HoverCase{575, 680, 13}, HoverCase{576, 680, 0},
                    HoverCase{588, 680, 0}, HoverCase{589, 680, 14}, HoverCase{627, 680, 14},
                    HoverCase{628, 680, 0}, HoverCase{100, 649, 0}, HoverCase{100, 650, 1},
                    HoverCase{100, 712, 1}, HoverCase{100, 713, 0}));

// Ten free tiles take slots 0 to 9 and the pung takes 10 to 12. With discarding_after_claim set,
// slot 13 is hit at the eleventh position instead of at 589.
TEST(HandHitBoxes, AfterAPungSlot13StandsInTheRowAndMeldTilesAreNotHit) {
  auto g = player_turn("1234567m 123p");
  test::add_meld(*g, 0, make_meld(0, kMeldPung, 25), 25, 200, 3);
  g->table.seat_hands[0][13] = 9;
  g->table.seat_hand_records[0].discarding_after_claim = 1;
  mouse_move(*g, 93 + 37 * 10 + 5, 680);  // slot 10 holds a pung tile: slot 13 is drawn there
  EXPECT_EQ(g->shell.hover_item, 14);
  mouse_move(*g, 93 + 37 * 10, 680);  // also inside slot 9's box
  EXPECT_EQ(g->shell.hover_item, 14);
  // The box at position 10 covers 463..501, so x = 505 is past it, and slot 11 does not answer
  // because it holds a pung tile.
  mouse_move(*g, 93 + 37 * 11 + 5, 680);
  EXPECT_EQ(g->shell.hover_item, 0);
}

TEST(Discard, DrawnTileGetsTheMarkAndTheHandIsSorted) {
  auto g = player_turn("2345678m 12345p 9s 1m");
  mouse_move(*g, 600, 680);  // slot 13, the drawn 1m
  mouse_left_down(*g, 600, 680);
  const TableState& t = g->table;
  EXPECT_EQ(t.rivers[0][0], 1);
  EXPECT_EQ(t.tsumogiri_marks[0][0], 1);
  EXPECT_EQ(t.river_slide[0][0], 8);
  EXPECT_EQ(t.discard_history[0][0], 1);
  EXPECT_EQ(t.turn_counts[0], 1);
  // The comparison covers the whole array, so the emptied slot 13 is checked along with the order.
  EXPECT_EQ(t.seat_hands[0], test::hand("2345678m 12345p 9s"));
  EXPECT_EQ(g->shell.scene_id, seat_claims_scene(0));
  EXPECT_EQ(g->shell.se_request[kSeCut], 1);
}

// After a claim slot 13 holds a tile from the hand and not a draw, so throwing it earns no mark.
// The discard also ends the claim turn.
TEST(Discard, NoMarkInTheTurnAfterAClaim) {
  auto g = player_turn();
  g->table.claim_turn = g->table.claim_turn_no_tsumogiri = g->table.claim_turn_no_popup = 1;
  mouse_move(*g, 600, 680);
  mouse_left_down(*g, 600, 680);
  EXPECT_EQ(g->table.tsumogiri_marks[0][0], 0);
  EXPECT_EQ(g->table.claim_turn, 0);
  EXPECT_EQ(g->table.claim_turn_no_tsumogiri, 0);
}

// A click on a flower does not discard it. Right after the click the 42 is still in slot 13 in
// both cases; without a call before it, the scene changes to the one for exposing flowers.
TEST(FlowerClick, ExposesButNotInTheTurnAfterACall) {
  for (int after_call : {0, 1}) {
    auto g = player_turn("1234567m 12345p 9s 2f");
    g->table.claim_turn = after_call;
    mouse_move(*g, 600, 680);
    mouse_left_down(*g, 600, 680);
    EXPECT_EQ(g->shell.scene_id, after_call ? kSceneSeat0Turn : kSceneFlowerInPlay);
    EXPECT_EQ(g->table.seat_hands[0][13], 42);
    EXPECT_EQ(g->table.river_counts[0], 0);
  }
}

// The name is also data: the test expects the kong option just for the case called "Kong", so
// renaming that case breaks the check.
struct RowsCase {
  const char* name;
  const char* hand;
  int wall;
  int claim_turn;
  bool opens;
  int flower_row;
};

class ActionWindow : public testing::TestWithParam<RowsCase> {};

TEST_P(ActionWindow, RowsForTheSituation) {
  const RowsCase& c = GetParam();
  auto g = player_turn(c.hand);
  g->table.wall_count = c.wall;
  g->table.claim_turn = g->table.claim_turn_no_popup = c.claim_turn;
  mouse_move(*g, 300, 300);
  mouse_right_down(*g, 300, 300);
  EXPECT_EQ(g->table.action_popup_open, c.opens ? 1 : 0);
  if (!c.opens) return;
  // Row r of the window belongs to player_options[r - 1]: index 2 is the kong and index 3 the
  // flowers.
  EXPECT_EQ(g->table.player_options[3], c.flower_row);
  EXPECT_EQ(g->table.player_options[1], 0);
  EXPECT_EQ(g->table.player_options[2], std::string(c.name) == "Kong" ? 1 : 0);
  // Row 4 (flowers) is under the pointer only while it is offered.
  mouse_move(*g, g->table.popup_x + 40, g->table.popup_y + 32 * 4 - 30);
  EXPECT_EQ(g->table.popup_row, c.flower_row ? 4 : 0);
  // Row 3 answers to the pointer even where no kong is offered, unlike the flower row.
  mouse_move(*g, g->table.popup_x + 40, g->table.popup_y + 32 * 3 - 30);
  EXPECT_EQ(g->table.popup_row, 3);
}

// Two flowers need two replacement tiles: a wall of 10 offers the row, a wall of 1 does not.
INSTANTIATE_TEST_SUITE_P(
    Situations, ActionWindow,
    testing::Values(RowsCase{"Plain", "1234567m 12345p 9s 1z", 10, 0, true, 0},
                    RowsCase{"Kong", "1111m 567m 12345p 9s 1z", 10, 0, true, 0},
                    RowsCase{"TwoFlowers", "1234567m 1234p 9s 1f 2f", 10, 0, true, 1},
                    RowsCase{"MoreFlowersThanWall", "1234567m 1234p 9s 1f 2f", 1, 0, true, 0},
                    RowsCase{"AfterAClaim", "1234567m 1234p 9s 1f 2f", 10, 1, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClampCase {
  int scene;
  int x, y;
  int popup_x, popup_y;
};

class PopupPlacement : public testing::TestWithParam<ClampCase> {};

TEST_P(PopupPlacement, StaysOnTheScreen) {
  const ClampCase& c = GetParam();
  auto g = player_turn();
  g->shell.scene_id = c.scene;
  test::offer_discard(*g, 3, 9);
  mouse_move(*g, c.x, c.y);
  mouse_right_down(*g, c.x, c.y);
  EXPECT_EQ(g->table.popup_x, c.popup_x);
  EXPECT_EQ(g->table.popup_y, c.popup_y);
}

// At (300, 300) the turn window opens 45 left of and 52 above the pointer. From (719, 719) that
// would be (674, 667), which is pulled back to (630, 596). From (5, 5) the left edge would be -40
// and becomes 0. The call window stops 32 higher at the bottom, at 564.
INSTANTIATE_TEST_SUITE_P(Corners, PopupPlacement,
                         testing::Values(ClampCase{kSceneSeat0Turn, 719, 719, 630, 596},
                                         ClampCase{kScenePlayerCallWindow, 719, 719, 630, 564},
                                         ClampCase{kScenePlayerRobKongWindow, 5, 5, 0, 0},
                                         ClampCase{kSceneSeat0Turn, 300, 300, 255, 248},
                                         ClampCase{kScenePlayerCallWindow, 300, 300, 255, 235}));

// The offered tile stands in the river as 200 + 24. A left click with no popup open passes, which
// restores the plain 24 and goes on at resume_scene.
TEST(CallWindow, PassTakesTheOfferMarkOff) {
  auto g = player_turn("44s 19m 19p 1234567z");
  test::offer_discard(*g, 3, 224);
  g->shell.scene_id = kScenePlayerCallWindow;
  g->table.resume_scene = 490;
  g->table.call_hint = kHintPung;
  mouse_left_down(*g, 10, 10);
  EXPECT_EQ(g->shell.scene_id, 490);
  EXPECT_EQ(g->table.rivers[3][0], 24);
  EXPECT_EQ(g->table.call_hint, kHintNone);
}

// Only the pung is offered, so the click on the chow row must leave the window waiting. A click on
// the pung row sets the flag and resumes; the claim itself is not made here.
TEST(CallWindow, ARowTakenSetsThePlayersFlag) {
  auto g = player_turn("44s 19m 19p 1234567z");
  test::offer_discard(*g, 3, 224);
  g->shell.scene_id = kScenePlayerCallWindow;
  g->table.resume_scene = 490;
  g->table.player_options = {0, 1, 0, 0};
  mouse_move(*g, 300, 300);
  mouse_right_down(*g, 300, 300);
  ASSERT_EQ(g->table.action_popup_open, 1);
  mouse_move(*g, g->table.popup_x + 40, g->table.popup_y + 32 * 1);  // the chow row: not offered
  mouse_left_down(*g, g->shell.mouse_x, g->shell.mouse_y);
  EXPECT_EQ(g->shell.scene_id, kScenePlayerCallWindow);
  mouse_move(*g, g->table.popup_x + 40, g->table.popup_y + 32 * 2);  // the pung row
  mouse_left_down(*g, g->shell.mouse_x, g->shell.mouse_y);
  EXPECT_EQ(g->shell.scene_id, 490);
  EXPECT_EQ(g->table.call_flags[0][kCallPung], 1);
  EXPECT_EQ(g->table.action_popup_open, 0);
}

// Cancelling drops the chow flag but not the offer. The resume scene is computed from the
// discarder's block, seat 3, so play can go on from that discard.
TEST(ChowChoice, CancelReturnsToTheCallWindowAtThePlayersWinCheck) {
  auto g = player_turn("2345s 19m 19p 12345z");
  test::offer_discard(*g, 3, 24);
  g->table.call_flags[0][kCallChow] = 1;
  g->table.player_chow_shapes = {1, 1, 1};
  g->shell.scene_id = kScenePlayerChowChoice;
  g->table.call_hint = kHintPung;
  mouse_right_down(*g, 10, 10);
  EXPECT_EQ(g->shell.scene_id, kScenePlayerCallWindow);
  EXPECT_EQ(g->table.resume_scene, seat_block_base(3) + 20);
  EXPECT_EQ(g->table.call_flags[0][kCallChow], 0);
  EXPECT_EQ(g->table.call_hint, kHintPung);  // no hint character: left as it was
  EXPECT_EQ(g->table.call_hint_tile, 24);
}

// The slot numbers rely on set_hand keeping the written order: 22, 23, 25, 26 in slots 0 to 3. All
// three shapes are open, so the pointed tile alone decides. The click then claims at once, and the
// source digit 2 says that 24 is the last tile of 22-23-24.
TEST(ChowChoice, ThePointedTileChoosesTheShape) {
  auto g = player_turn("2356s 19m 19p 1234z");
  test::offer_discard(*g, 3, 24);
  g->table.player_chow_shapes = {1, 1, 1};
  g->shell.scene_id = kScenePlayerChowChoice;
  mouse_move(*g, 93 + 37 * 3 + 10, 680);  // slot 3 holds 26: only shape 3 (4-5-6) uses it
  EXPECT_EQ(g->table.chi_choice[0], kChowLowest);
  EXPECT_EQ(g->table.chow_choice_slots, (std::array<int, 2>{2, 3}));
  mouse_move(*g, 93 + 37 * 0 + 10, 680);  // slot 0 holds 22: shape 1 (2-3-4)
  EXPECT_EQ(g->table.chi_choice[0], kChowHighest);
  mouse_left_down(*g, g->shell.mouse_x, g->shell.mouse_y);
  EXPECT_EQ(g->table.seat_melds[0][0], 2 * 1000 + 100 + 22);
}

// In the hand result each right click toggles the boxes. In the win display both buttons are
// ignored at tick 49, and a left click at tick 50 moves on.
TEST(ResultScreens, RightClickHidesTheBoxesAndTheWinDisplayWaitsFor50Frames) {
  auto g = player_turn();
  g->shell.scene_id = kSceneHandResult;
  mouse_right_down(*g, 10, 10);
  EXPECT_EQ(g->table.overlay_hidden, 1);
  mouse_right_down(*g, 10, 10);
  EXPECT_EQ(g->table.overlay_hidden, 0);
  g->shell.scene_id = kSceneWinDisplay;
  g->shell.scene_tick = 49;
  mouse_right_down(*g, 10, 10);
  mouse_left_down(*g, 10, 10);
  EXPECT_EQ(g->table.overlay_hidden, 0);
  EXPECT_EQ(g->shell.scene_id, kSceneWinDisplay);
  g->shell.scene_tick = 50;
  mouse_left_down(*g, 10, 10);
  EXPECT_EQ(g->shell.scene_id, kSceneHandResult);
}

}  // namespace
}  // namespace kokuhyo
