// Tiles and hands land where the layout puts them: each case draws a seat
// and compares the blocks of the back buffer where tiles must stand with the
// sheet cells that must be there.
#include <gtest/gtest.h>

#include "resources/sheet_cells.h"
#include "table/table_fixture.h"
#include "table/tile_drawing.h"

namespace kokuhyo {
namespace {

// The background colour that tells untouched pixels from drawn ones.
constexpr Pixel kUntouched = 0x010203;

// Paints the whole back buffer before a test draws, so that a test can also check places where
// nothing may appear. The scene starts as the player's turn; tests that need another scene set it
// after this call.
std::unique_ptr<Game> blank_game() {
  std::unique_ptr<Game> g = test::table_game();
  fill_rect(g->shell.back_buffer, 0, 0, kScreenWidth, kScreenHeight, kUntouched);
  g->shell.scene_id = kSceneSeat0Turn;
  return g;
}

// The part of cell c that later tiles leave uncovered: w x h pixels from
// (dx, dy) of the cell; 0 for the rest of the cell.
struct Part {
  int dx = 0, dy = 0, w = 0, h = 0;
};

// Cell c drawn with its top-left at (x, y) shows in the back buffer over
// the given part.
::testing::AssertionResult shows(const Game& g, int x, int y, const SheetCell& c, Part part = {}) {
  const Surface& sheet = g.assets->sheet(c.bitmap_id);
  // A zero width or height runs to the cell's edge, counted from the offset: the part {1, 0} of a
  // 32 x 52 cell compares 31 x 52 pixels.
  const int w = part.w ? part.w : c.w - part.dx, h = part.h ? part.h : c.h - part.dy;
  // The offsets apply to both surfaces, so x and y remain the corner of the whole cell even when
  // its first columns are covered.
  for (int yy = part.dy; yy < part.dy + h; ++yy) {
    for (int xx = part.dx; xx < part.dx + w; ++xx) {
      if (g.shell.back_buffer.at(x + xx, y + yy) != sheet.at(c.x + xx, c.y + yy)) {
        return ::testing::AssertionFailure()
               << "at (" << x << ", " << y << ") the cell " << c.bitmap_id << " (" << c.x << ", " << c.y
               << ") differs at " << xx << ", " << yy;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

struct DrawTileCase {
  const char* name;
  // Handed to draw_tile as they are. In the cases a is the way the tile faces or, for states 2 and
  // 6, the seat, with 10 for the player's raised set; p is the column and q the row of a face
  // within its block of the sheet.
  int a, state, p, q;
  SheetCell cell;  // bitmap_id 0: nothing is drawn
};

class DrawTileTest : public ::testing::TestWithParam<DrawTileCase> {};

TEST_P(DrawTileTest, CopiesTheCellOfItsArguments) {
  const DrawTileCase& c = GetParam();
  auto g = blank_game();
  draw_tile(*g, c.a, c.state, 100, 200, c.p, c.q);
  // A case without a cell checks a square from 50 pixels before the corner to 100 past it each
  // way, which is larger than any cell in the table, and then ends because there is nothing to
  // compare.
  if (c.cell.bitmap_id == 0) {
    for (int y = 150; y < 300; ++y) {
      for (int x = 50; x < 200; ++x) ASSERT_EQ(g->shell.back_buffer.at(x, y), kUntouched);
    }
    return;
  }
  EXPECT_TRUE(shows(*g, 100, 200, c.cell));
  // The first pixel past the right edge and the first below the bottom edge must be untouched, so
  // a copy that is too wide or too high fails even where the cell itself matches.
  EXPECT_EQ(g->shell.back_buffer.at(100 + c.cell.w, 200), kUntouched);
  EXPECT_EQ(g->shell.back_buffer.at(100, 200 + c.cell.h), kUntouched);
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

// States 0, 3 and 4 take faces from sheets 134, 135 and 136, states 2 and 6 the player's from 132
// and 138, and state 1 draws backs. Upright column 4, row 3 lies at 4 x 32 = 128, 3 x 52 = 156.
// The raised set begins 310 rows below the standing one, so raised column 5, row 1 lies at 190,
// 310 + 62 = 372.
INSTANTIATE_TEST_SUITE_P(
    Cells, DrawTileTest,
    ::testing::Values(
        DrawTileCase{"UprightWhiteDragon", 0, 0, 4, 3, {134, 128, 156, 32, 52}},
        DrawTileCase{"RightSeatGrey9Dots", 1, 3, 1, 8, {135, 329, 360, 39, 45}},
        DrawTileCase{"UpsideDownRedFlower", 2, 4, 7, 4, {136, 224, 468, 32, 52}},
        DrawTileCase{"LeftSeatRedDragon", 3, 0, 3, 6, {134, 602, 270, 39, 45}},
        DrawTileCase{"BackUpright", 0, 1, 5, 5, kBackUpright},
        DrawTileCase{"BackUpsideDown", 2, 1, 0, 0, kBackUpright},
        DrawTileCase{"BackTurnedRight", 1, 1, 0, 0, kBackTurned},
        DrawTileCase{"BackTurnedLeft", 3, 1, 0, 0, kBackTurned},
        DrawTileCase{"PlayerStanding", 0, 2, 5, 1, {132, 190, 62, 38, 62}},
        DrawTileCase{"PlayerRaised", 10, 2, 5, 1, {132, 190, 372, 38, 62}},
        DrawTileCase{"PlayerGreyStanding", 0, 6, 8, 2, {138, 304, 124, 38, 62}},
        DrawTileCase{"PlayerGreyRaised", 10, 6, 7, 4, {138, 266, 558, 38, 62}},
        DrawTileCase{"RightSeatStanding", 1, 2, 0, 0, kStandingRightSeat},
        DrawTileCase{"TopSeatStanding", 2, 6, 0, 0, kStandingTopSeat},
        DrawTileCase{"LeftSeatStanding", 3, 2, 0, 0, kStandingLeftSeat},
        DrawTileCase{"LargeSetFourDrawsNothing", 4, 2, 0, 0, {}},
        DrawTileCase{"LargeSetNineDrawsNothing", 9, 6, 0, 0, {}},
        DrawTileCase{"OrientationFourDrawsNothing", 4, 0, 0, 0, {}},
        DrawTileCase{"StateFiveDrawsNothing", 0, 5, 0, 0, {}},
        DrawTileCase{"StateSevenDrawsNothing", 0, 7, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The player's tiles --------------------------------------------------

// A hand of 7 concealed tiles with two melds (a pung of 5 dots and a chow of
// 3-4-5 dots), the drawn 5 characters in slot 13.
std::unique_ptr<Game> player_with_two_melds() {
  auto g = blank_game();
  // This must come first because it replaces the whole hand. Its tiles take slots 0 to 6; the
  // first meld then fills slots 7 to 9 with 15 + 200 = 215 and the second fills 10 to 12 with 113,
  // which leaves slot 13 for the drawn tile.
  test::set_hand(*g, 0, "234m 678p 3z");
  test::add_meld(*g, 0, make_meld(2, kMeldPung, 15), 15, 200, 3);
  test::add_meld(*g, 0, make_meld(1, kMeldChow, 13), 13, 100, 3);
  g->table.seat_hands[0][kDrawnSlot] = 5;
  return g;
}

// The cells are 38 pixels wide but stand 37 apart, so neighbours share a column. Slot 6 stands at
// 93 + 6 x 37 = 315, and the expected places of the drawn tile follow from it: 315 + 52 = 367, or
// 315 + 37 = 352 after a claim.
int player_x(int slot) { return 93 + 37 * slot; }

struct PlayerCase {
  const char* name;
  // hover_item counts from 1, with 0 for no tile: 3 is slot 2 and 14 is the drawn tile in slot 13.
  int open_hands, hand_revealed, hover_item, scene, after_claim;
  int drawn_x;
  // The mask 0x7f is slots 0 to 6, and 0x207f adds slot 13.
  int raised_mask;  // bit i: slot i (bit 13 the drawn tile) from the raised set
  bool backs;
};

class PlayerHandTest : public ::testing::TestWithParam<PlayerCase> {};

// Hovering shows a tile in the opposite set: it is raised while the hand is hidden and stands
// while hands are open. A revealed hand ignores the hover, and the deal shows backs unless hands
// are open.
TEST_P(PlayerHandTest, TilesStandAtTheirSlots) {
  const PlayerCase& c = GetParam();
  auto g = player_with_two_melds();
  g->settings.options.open_hands = c.open_hands;
  g->table.seat_hand_records[0].hand_revealed = c.hand_revealed;
  g->table.seat_hand_records[0].discarding_after_claim = c.after_claim;
  g->shell.hover_item = c.hover_item;
  g->shell.scene_id = c.scene;
  draw_seat_hand(*g, 0);
  const HandSlots& h = g->table.seat_hands[0];
  for (int i : {0, 1, 2, 3, 4, 5, 6, 13}) {
    const int x = i == kDrawnSlot ? c.drawn_x : player_x(i);
    const bool raised = (c.raised_mask >> i) & 1;
    const SheetCell want = c.backs ? kLargeBack : large_face_cell_of(132, raised ? kRaisedSet : kStandingSet, h[i]);
    // The next tile covers the last column.
    EXPECT_TRUE(shows(*g, x, 650, want, {0, 0, 37})) << "slot " << i;
  }
  // Nothing stands where slots 7..12 would: they hold meld tiles.
  EXPECT_EQ(g->shell.back_buffer.at(player_x(10) + 5, 680), kUntouched);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, PlayerHandTest,
    ::testing::Values(
        // Two empty meld entries put the drawn tile 52 pixels after the seventh.
        PlayerCase{"Standing", 0, 0, 0, kSceneSeat0Turn, 0, 367, 0, false},
        PlayerCase{"AfterAClaimRightAfterTheSeventh", 0, 0, 0, kSceneSeat0Turn, 1, 352, 0, false},
        PlayerCase{"HoveredTileRaised", 0, 0, 3, kSceneSeat0Turn, 0, 367, 1 << 2, false},
        PlayerCase{"OpenHandsRaiseAllButTheHovered", 1, 0, 14, kSceneSeat0Turn, 0, 367, 0x7f, false},
        PlayerCase{"RevealedAllRaised", 0, 1, 3, kSceneSeat0Turn, 0, 367, 0x207f, false},
        PlayerCase{"DealShowsBacks", 0, 0, 0, kSceneDeal, 0, 367, 0, true},
        PlayerCase{"DealWithOpenHandsShowsFaces", 1, 0, 0, kSceneDeal, 0, 367, 0x207f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerHand, TheWinningDrawnTileIsRaisedWithALongShadow) {
  auto g = player_with_two_melds();
  // The hand is not revealed, so the drawn tile alone is raised and slot 6 casts the short shadow
  // of a standing tile. Both shadows end at the foot of the tiles, y = 712: 668 + 44 for the
  // raised one and 690 + 22 for the standing one.
  g->table.seat_hand_records[0].has_won = 1;
  draw_seat_hand(*g, 0);
  EXPECT_TRUE(shows(*g, 367, 650, large_face_cell_of(132, kRaisedSet, 5)));
  EXPECT_TRUE(shows(*g, 405, 668, shadow_strip(9, 44)));
  EXPECT_TRUE(shows(*g, player_x(6) + 38, 690, shadow_strip(9, 22)));
}

// ---- Advice and knitted-support marks --------------------------------------

bool marked(const Game& g, int slot_x) {
  // The triangle's middle, a pixel the tile itself never has there.
  const Surface& s = g.assets->sheet(102);
  // The mark's corner is 11 pixels right of the tile's and 3 above it, at y = 647, so pixel (8, 5)
  // of the mark falls two rows inside the tile.
  return g.shell.back_buffer.at(slot_x + 11 + 8, 647 + 5) == s.at(kAdviceMark.x + 8, kAdviceMark.y + 5);
}

struct AdviceCase {
  const char* name;
  int hint_character, scene, win_points;
  // The discard hint counts in the player's turn, while the three call values describe a claim and
  // count in the call window.
  int discard_hint, call_hint, call_shape, call_tile;
  std::vector<int> marked_slots;
};

class AdviceTest : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(AdviceTest, MarksTheAdvisedTiles) {
  const AdviceCase& c = GetParam();
  auto g = blank_game();
  // Slots 0 to 3 hold 2 2 3 4 characters, 4 to 8 hold 5 5 6 7 8 dots, 9 and 10 the 1 of bamboo and
  // 11 the tile 37. Slot 12 is empty, and the loop below expects no mark there.
  test::set_hand(*g, 0, "2234m 55p 678p 11s 7z");
  g->settings.options.hint_character = c.hint_character;
  g->shell.scene_id = c.scene;
  g->table.player_win_points = c.win_points;
  g->table.discard_hint_tile = c.discard_hint;
  g->table.call_hint = c.call_hint;
  g->table.call_hint_shape = c.call_shape;
  g->table.call_hint_tile = c.call_tile;
  draw_seat_hand(*g, 0);
  for (int i = 0; i < 13; ++i) {
    const bool want = std::find(c.marked_slots.begin(), c.marked_slots.end(), i) != c.marked_slots.end();
    EXPECT_EQ(marked(*g, player_x(i)), want) << "slot " << i;
  }
}

// A chow marks the two held tiles that complete the sequence, taking the first copy of each: a
// called 3 as the middle tile needs 2 and 4, so slots 0 and 3 are marked and the second 2 in slot
// 1 is not. A discard hint also marks one copy, and it disappears at 8 win points.
INSTANTIATE_TEST_SUITE_P(
    Marks, AdviceTest,
    ::testing::Values(
        AdviceCase{"DiscardFirstOfTwo", 1, kSceneSeat0Turn, 0, 2, 0, 0, 0, {0}},
        AdviceCase{"DiscardHiddenByAnEightPointWin", 3, kSceneSeat0Turn, 8, 2, 0, 0, 0, {}},
        AdviceCase{"DiscardShownBelowEight", 6, kSceneSeat0Turn, 7, 37, 0, 0, 0, {11}},
        AdviceCase{"NoHintCharacter", 0, kSceneSeat0Turn, 0, 2, 0, 0, 0, {}},
        AdviceCase{"DiscardOnlyInTheTurn", 1, kScenePlayerCallWindow, 0, 2, 0, 0, 0, {}},
        AdviceCase{"PungFirstTwo", 2, kScenePlayerCallWindow, 0, 0, kHintPung, 0, 15, {4, 5}},
        AdviceCase{"KongEvery", 2, kScenePlayerCallWindow, 0, 0, kHintKong, 0, 2, {0, 1}},
        AdviceCase{"ChowHighest", 2, kScenePlayerCallWindow, 0, 0, kHintChow, kChowHighest, 18, {6, 7}},
        AdviceCase{"ChowMiddle", 2, kScenePlayerCallWindow, 0, 0, kHintChow, kChowMiddle, 3, {0, 3}},
        AdviceCase{"ChowLowest", 2, kScenePlayerCallWindow, 0, 0, kHintChow, kChowLowest, 1, {0, 2}},
        AdviceCase{"WinMarksNothing", 2, kScenePlayerCallWindow, 0, 0, kHintWin, 0, 15, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct KnittedCase {
  const char* name;
  const char* hand;
  // Level 1 shows the label and count, and level 2 also greys the tiles. The threshold counts
  // tiles beyond seven: eight held pass a threshold of 1 but not of 2, and seven pass 0.
  int level, threshold, melds;
  int shown_count;            // the count box shown, 0 no label
  std::vector<int> grey_slots;
};

class KnittedSupportTest : public ::testing::TestWithParam<KnittedCase> {};

TEST_P(KnittedSupportTest, LabelsTheCountAndGreysTheSet) {
  const KnittedCase& c = GetParam();
  auto g = blank_game();
  test::set_hand(*g, 0, c.hand);
  g->settings.options.knitted_support = c.level;
  g->settings.options.knitted_support_threshold = c.threshold;
  // Written straight into the meld entries and not through add_meld, so the hand keeps its tiles
  // and the number of melds is all that differs from the cases without any.
  for (int m = 0; m < c.melds; ++m) g->table.seat_melds[0][m] = make_meld(1, kMeldPung, 31 + m);
  draw_seat_hand(*g, 0);
  if (c.shown_count) {
    EXPECT_TRUE(shows(*g, 115, 500, kKnittedLabel));
    EXPECT_TRUE(shows(*g, 175, 500, knitted_count_box(c.shown_count)));
  } else {
    // This point lies 15 pixels right of and below the label's corner and stands for the whole
    // label being absent.
    EXPECT_EQ(g->shell.back_buffer.at(130, 515), kUntouched);
  }
  const HandSlots& h = g->table.seat_hands[0];
  // In the hand of the eight-tile cases these slots are the nine suit tiles; the winds after them
  // are not compared.
  for (int i = 0; i < 9; ++i) {
    const bool grey = std::find(c.grey_slots.begin(), c.grey_slots.end(), i) != c.grey_slots.end();
    EXPECT_TRUE(shows(*g, player_x(i), 650, large_face_cell_of(grey ? 138 : 132, kStandingSet, h[i]), {0, 0, 37}))
        << "slot " << i;
  }
}

// Slot 1 is not among the grey slots because it holds the second 1 of characters, and a set uses
// one copy of each tile.
INSTANTIATE_TEST_SUITE_P(
    Support, KnittedSupportTest,
    ::testing::Values(
        // 1-4-7 characters, 2-5-8 dots, 3-6-9 bamboo: eight held, the 9 of bamboo missing.
        KnittedCase{"EightOfOneSetGreyAtLevelTwo", "1147m 258p 36s 1z 12z", 2, 1, 0, 8, {0, 2, 3, 4, 5, 6, 7, 8}},
        KnittedCase{"LevelOneLabelsOnly", "1147m 258p 36s 1z 12z", 1, 1, 0, 8, {}},
        KnittedCase{"BelowTheThreshold", "1147m 258p 36s 1z 12z", 2, 2, 0, 0, {}},
        KnittedCase{"AtMostOneMeld", "1147m 258p 36s 1z 12z", 2, 1, 1, 8, {0, 2, 3, 4, 5, 6, 7, 8}},
        KnittedCase{"TwoMeldsTurnItOff", "1147m 258p 36s 1z 12z", 2, 1, 2, 0, {}},
        // 1-4-7 characters with 2-5 dots and 3-6 bamboo, or with 2-5 bamboo and
        // 3-6 dots: two sets of seven, so the label stays and the grey goes.
        KnittedCase{"TwoSetsQualifyNoMarks", "147m 2356p 2356s", 2, 0, 0, 7, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The opponents' tiles ---------------------------------------------------

struct OpponentCase {
  const char* name;
  int seat, open_hands, revealed, has_won, scene;
  struct Tile {
    // The slot number serves the failure message; the place and the cell are spelled out for each
    // tile.
    int slot, x, y;
    SheetCell cell;
    Part part;
  };
  std::vector<Tile> tiles;
};

class OpponentHandTest : public ::testing::TestWithParam<OpponentCase> {};

// Each seat holds 1 2 3 characters, 5 dots and the East wind in slots 0..4,
// the green dragon drawn in slot 13, and no melds.
TEST_P(OpponentHandTest, TilesStandAtTheirSlots) {
  const OpponentCase& c = GetParam();
  auto g = blank_game();
  test::set_hand(*g, c.seat, "123m 5p 1z");
  g->table.seat_hands[c.seat][kDrawnSlot] = 36;
  g->settings.options.open_hands = c.open_hands;
  g->table.seat_hand_records[c.seat].hand_revealed = c.revealed;
  g->table.seat_hand_records[c.seat].has_won = c.has_won;
  g->shell.scene_id = c.scene;
  draw_seat_hand(*g, c.seat);
  for (const auto& t : c.tiles) EXPECT_TRUE(shows(*g, t.x, t.y, t.cell, t.part)) << "slot " << t.slot;
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

// Four empty meld entries put slot 13 one gap and 4 x 93 beyond slot 12.
constexpr Part kTop31{0, 0, 0, 31};
// The top seat's tiles step 31 pixels to the left but are 32 wide, so the next tile covers the
// first column.
constexpr Part kFrom1{1, 0};
// Slots are 31 pixels apart, and the gap before slot 13 is 15 more, 46 in all: for the right seat
// it stands at 529 - 12 x 31 - 46 = 111. At the side seats a tile lying flat is 13 pixels lower
// than a standing one, so slot 4 of the open right hand is at 542 - 4 x 31 = 418.
INSTANTIATE_TEST_SUITE_P(
    Slots, OpponentHandTest,
    ::testing::Values(
        OpponentCase{"RightStanding", 1, 0, 0, 0, kSceneSeat0Turn,
                     {{0, 701, 529, kStandingRightSeat, {}},
                      {3, 701, 436, kStandingRightSeat, kTop31},
                      {13, 701, 529 - 46 - 372, kStandingRightSeat, kTop31}}},
        OpponentCase{"RightOpen", 1, 1, 0, 0, kSceneSeat0Turn,
                     {{0, 679, 542, face_cell_of(134, 1, 1), {}},
                      {4, 679, 542 - 124, face_cell_of(134, 1, 31), kTop31},
                      {13, 679, 542 - 46 - 372, face_cell_of(134, 1, 36), kTop31}}},
        OpponentCase{"RightDealBacks", 1, 0, 0, 0, kSceneDeal,
                     {{0, 679, 529 + 13, kBackTurned, {}}, {2, 679, 529 - 62 + 13, kBackTurned, kTop31}}},
        OpponentCase{"TopStanding", 2, 0, 0, 0, kSceneSeat0Turn,
                     {{0, 559, 0, kStandingTopSeat, kFrom1},
                      {4, 559 - 124, 0, kStandingTopSeat, {}},
                      {13, 513 - 372, 0, kStandingTopSeat, {}}}},
        OpponentCase{"TopRevealed", 2, 0, 1, 0, kSceneSeat0Turn,
                     {{1, 528, 0, face_cell_of(134, 2, 2), kFrom1}, {13, 513 - 372, 0, face_cell_of(134, 2, 36), {}}}},
        OpponentCase{"TopDealBacks", 2, 0, 0, 0, kSceneDeal, {{3, 559 - 93, 0, kBackUpright, kFrom1}}},
        OpponentCase{"LeftStanding", 3, 0, 0, 0, kSceneSeat0Turn,
                     {{0, 2, 111, kStandingLeftSeat, kTop31}, {13, 2, 111 + 46 + 372, kStandingLeftSeat, {}}}},
        // A self-drawn win with the hand hidden: only slot 13 face up, 13 lower.
        OpponentCase{"LeftWinningTileOnly", 3, 0, 0, 1, kSceneSeat0Turn,
                     {{0, 2, 111, kStandingLeftSeat, kTop31},
                      {13, 2, 111 + 46 + 372 + 13, face_cell_of(134, 3, 36), {}}}},
        OpponentCase{"LeftOpen", 3, 1, 0, 0, kSceneSeat0Turn,
                     {{2, 2, 124 + 62, face_cell_of(134, 3, 3), kTop31}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Melds -----------------------------------------------------------------

struct MeldTileAt {
  int x, y;
  SheetCell cell;
  Part part;
};

struct MeldCase {
  const char* name;
  int seat;
  std::vector<MeldCode> melds;
  // declared_kong is matched with the tile of the kong: 15 turns the inner tile of a kong of 15
  // red in the robbing window, while 116 leaves it normal.
  int scene, declared_kong, concealed_kongs_shown;
  std::vector<MeldTileAt> tiles;
};

class MeldTest : public ::testing::TestWithParam<MeldCase> {};

TEST_P(MeldTest, PlacesShowTheirTiles) {
  const MeldCase& c = GetParam();
  auto g = blank_game();
  // The codes go into the meld entries alone and no hand slots are filled, so the melds must be
  // drawn from their codes.
  for (size_t m = 0; m < c.melds.size(); ++m) g->table.seat_melds[c.seat][m] = c.melds[m];
  g->shell.scene_id = c.scene;
  g->table.declared_kong = c.declared_kong;
  g->table.concealed_kongs_shown = c.concealed_kongs_shown;
  draw_seat_hand(*g, c.seat);
  for (const MeldTileAt& t : c.tiles) EXPECT_TRUE(shows(*g, t.x, t.y, t.cell, t.part));
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

// Compares 30 of an upright cell's 32 columns, which stays clear of the next tile, 31 columns
// further on.
constexpr Part kBut1{0, 0, 30};
SheetCell up(TileCode t) { return face_cell_of(134, 0, t); }
SheetCell turned_right(TileCode t) { return face_cell_of(134, 1, t); }
// The first argument of make_meld decides where the turned tile of a pung lies: 2 left, 1 middle,
// 0 right. Each way the meld spans 617 to 718: turned first gives 617, 617 + 38 = 655 and 686,
// turned last gives 617, 648 and 679. The second meld starts 103 pixels further left, at 514. A
// turned cell is 45 high and starts 7 lower than an upright one of 52, so their feet are level.
INSTANTIATE_TEST_SUITE_P(
    Places, MeldTest,
    ::testing::Values(
        // The player's first meld ends at the right edge, laid left to right.
        MeldCase{"PungFromThePreviousSeatTurnedLeft", 0, {make_meld(2, kMeldPung, 15)}, kSceneSeat0Turn, 0, 0,
                 {{617, 674, turned_right(15), {0, 0, 37}}, {655, 667, up(15), kBut1}, {686, 667, up(15), {}}}},
        MeldCase{"PungFromOppositeTurnedMiddle", 0, {make_meld(1, kMeldPung, 15)}, kSceneSeat0Turn, 0, 0,
                 {{617, 667, up(15), kBut1}, {648, 674, turned_right(15), {0, 0, 37}}, {686, 667, up(15), {}}}},
        MeldCase{"PungFromTheNextSeatTurnedRight", 0, {make_meld(0, kMeldPung, 15)}, kSceneSeat0Turn, 0, 0,
                 {{617, 667, up(15), kBut1}, {648, 667, up(15), kBut1}, {679, 674, turned_right(15), {}}}},
        // 3-4-5 dots claimed on the 4: the 4 turned at the left end, then 3 and 5.
        MeldCase{"ChowClaimedTileFirst", 0, {make_meld(1, kMeldChow, 13)}, kSceneSeat0Turn, 0, 0,
                 {{617, 674, turned_right(14), {0, 0, 37}}, {655, 667, up(13), kBut1}, {686, 667, up(15), {}}}},
        MeldCase{"SecondMeldStepsLeft", 0, {make_meld(2, kMeldPung, 15), make_meld(0, kMeldChow, 21)},
                 kSceneSeat0Turn, 0, 0, {{514, 674, turned_right(21), {0, 0, 37}}, {552, 667, up(22), kBut1}}},
        MeldCase{"MeldedKongPairInnerAbove", 0, {make_meld(1, kMeldMeldedKong, 7)}, kSceneSeat0Turn, 0, 0,
                 {{648, 643, turned_right(7), {0, 0, 37, 31}}, {648, 674, turned_right(7), {0, 0, 37}}}},
        MeldCase{"ConcealedKongBacksAroundBackPair", 0, {make_meld(1, kMeldConcealedKong, 33)}, kSceneSeat0Turn, 0,
                 0, {{617, 667, kBackUpright, kBut1}, {648, 674, kBackTurned, {0, 0, 37}}, {686, 667, kBackUpright, {}}}},
        // A COM melded kong of 5 dots: its inner, added tile red only while the
        // player may rob it.
        MeldCase{"RightSeatKongRedInRobWindow", 1, {make_meld(1, kMeldMeldedKong, 15)}, kScenePlayerRobKongWindow,
                 15, 0, {{655, 34, face_cell_of(136, 2, 15), {0, 0, 23, 38}}, {686, 34, face_cell_of(134, 2, 15), {0, 0, 0, 38}}}},
        MeldCase{"RightSeatKongNormalElsewhere", 1, {make_meld(1, kMeldMeldedKong, 15)}, kSceneSeat0Turn, 15, 0,
                 {{655, 34, face_cell_of(134, 2, 15), {0, 0, 23, 38}}}},
        MeldCase{"RightSeatKongOtherTileNormal", 1, {make_meld(1, kMeldMeldedKong, 15)}, kScenePlayerRobKongWindow,
                 100 + 16, 0, {{655, 34, face_cell_of(134, 2, 15), {0, 0, 23, 38}}}},
        MeldCase{"RightSeatChowFromTheTop", 1, {make_meld(2, kMeldChow, 24)}, kSceneSeat0Turn, 0, 0,
                 {{679, 3, turned_right(25), kTop31}, {679, 34, turned_right(24), kTop31}, {686, 65, face_cell_of(134, 2, 26), {}}}},
        // The right seat's turned chow tile takes 41 pixels: the next meld
        // starts 3 further down than after a pung.
        MeldCase{"RightSeatMeldAfterAChow", 1, {make_meld(2, kMeldChow, 24), make_meld(1, kMeldPung, 9)},
                 kSceneSeat0Turn, 0, 0, {{679, 112, turned_right(9), kTop31}}},
        // After an exhaustive draw every concealed kong turns face up.
        MeldCase{"TopSeatConcealedKongShown", 2, {make_meld(1, kMeldConcealedKong, 37)}, kSceneSeat0Turn, 0, 1,
                 {{72, 0, kBackUpright, kFrom1},
                  {34, 0, face_cell_of(134, 3, 37), {1, 0, 0, 31}},
                  {34, 31, face_cell_of(134, 3, 37), {1, 0}}}},
        MeldCase{"TopSeatConcealedKongHidden", 2, {make_meld(1, kMeldConcealedKong, 37)}, kSceneSeat0Turn, 0, 0,
                 {{34, 0, kBackTurned, {1, 0, 0, 31}}, {34, 31, kBackTurned, {1, 0}}}},
        MeldCase{"TopSeatPungLaidFromItsLeft", 2, {make_meld(0, kMeldPung, 9)}, kSceneSeat0Turn, 0, 0,
                 {{72, 0, face_cell_of(134, 2, 9), kFrom1}, {41, 0, face_cell_of(134, 2, 9), kFrom1},
                  {3, 0, face_cell_of(134, 3, 9), {0, 0, 38}}}},
        // The left seat's first meld is the lowest; each higher one is drawn first.
        MeldCase{"LeftSeatMeldsGoUp", 3, {make_meld(0, kMeldPung, 32), make_meld(0, kMeldPung, 8)}, kSceneSeat0Turn,
                 0, 0,
                 {{2, 602, face_cell_of(134, 3, 32), kTop31},
                  {2, 664, up(32), {}},
                  {2, 499, face_cell_of(134, 3, 8), kTop31},
                  {2, 561, up(8), {0, 0, 0, 602 - 561}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeldSlide, ANewMeldSlidesInAndCastsNoShadowUntilSettled) {
  auto g = blank_game();
  g->table.seat_melds[0][0] = make_meld(0, kMeldPung, 15);
  g->table.meld_slide[0][0] = 14;
  // A counter of another seat in an entry without a meld, to show that drawing seat 0 lowers it
  // too.
  g->table.meld_slide[2][1] = 1;
  draw_seat_hand(*g, 0);
  // 2 x 14 pixels further from the right end, where the melds begin.
  EXPECT_TRUE(shows(*g, 589, 667, up(15), kBut1));
  // The sliding meld ends at 718 - 28 = 690, so this point is 3 pixels beyond its last tile, on
  // the side where a shadow would fall.
  EXPECT_EQ(g->shell.back_buffer.at(693, 700), kUntouched);
  // Every call counts down every seat's counters.
  EXPECT_EQ(g->table.meld_slide[0][0], 13);
  EXPECT_EQ(g->table.meld_slide[2][1], 0);
  // Drawing seat 2 takes one more from seat 0's counter, so a slide advances with each hand drawn,
  // not once per frame. The counter already at 0 stays there and does not go negative.
  draw_seat_hand(*g, 2);
  EXPECT_EQ(g->table.meld_slide[0][0], 12);
  EXPECT_EQ(g->table.meld_slide[2][1], 0);

  // Without the animation the meld stands in place and casts its shadow,
  // while the counter still falls.
  auto h = blank_game();
  h->settings.options.tile_move_animation = 0;
  h->table.seat_melds[0][0] = make_meld(0, kMeldPung, 15);
  h->table.meld_slide[0][0] = 14;
  draw_seat_hand(*h, 0);
  EXPECT_TRUE(shows(*h, 617, 667, up(15), kBut1));
  // The turned last tile ends at 679 + 39 = 718, where the shadow begins, and the shadow reaches
  // down to the meld's foot: 687 + 32 = 667 + 52 = 719.
  EXPECT_TRUE(shows(*h, 718, 687, shadow_strip(2, 32)));
  EXPECT_EQ(h->table.meld_slide[0][0], 13);
}

}  // namespace
}  // namespace kokuhyo
