// The tiles lying on the table: rivers of up to 29 discards facing each
// seat, the flower racks of up to eight, and the wall panel.
#include <gtest/gtest.h>

#include "table/renderer_fixture.h"
#include "table/table_renderer.h"

namespace kokuhyo {
namespace {

using test::Part;
using test::shows;

// 26 different tiles, one per river entry.
constexpr int kRiverTiles[26] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14,
                                 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28};

// The entries are plain tile codes without an offer mark, and the count is set to match. Tsumogiri
// marks and slide counters stay as the fixture made them, so a test that depends on those has to
// set them itself. Because the tiles all differ, a face found at a place proves which entry was
// drawn there.
void fill_river(Game& g, int seat) {
  for (int i = 0; i < 26; ++i) g.table.rivers[seat][i] = kRiverTiles[i];
  g.table.river_counts[seat] = 26;
}

// The block of a discard that the tiles drawn after it leave uncovered.
constexpr Part kVisible[kSeats] = {{0, 0, 31, 38}, {1, 0, 38, 31}, {1, 0, 31, 38}, {1, 0, 38, 31}};

// x and y give the top-left of the whole cell, not of the visible part. Right0 has x 483, but its
// comparison starts at 484 because that seat's part has dx 1.
struct RiverCase {
  const char* name;
  int seat, k;  // the k-th discard
  int x, y;
  Part part = {};  // {} for the seat's usual visible block
};

class FullRiverTest : public ::testing::TestWithParam<RiverCase> {};

// The expected places follow a step of 31 pixels along a row and 38 from row to row. For the
// bottom seat, discard 23 is column 5 of row 3: x = 266 + 5 * 31 = 421, y = 465 + 3 * 38 = 579.
// Discard 24 stays in that row at column 6, x 452. The right seat's rows run upward and step to
// the right: discard 23 has y = 412 - 155 = 257 and x = 483 + 114 = 597.
TEST_P(FullRiverTest, DiscardLiesInItsRowFacingItsSeat) {
  const RiverCase& c = GetParam();
  auto g = test::drawing_game();
  fill_river(*g, c.seat);
  draw_river(*g, c.seat);
  // Width 0 selects the seat's default part, so a case that wants the whole cell must spell out
  // its size, as Bottom25 does with 32 x 52.
  const Part part = c.part.w ? c.part : kVisible[c.seat];
  EXPECT_TRUE(shows(*g, c.x, c.y, face_cell_of(kFaceSheet, c.seat, kRiverTiles[c.k]), part));
  // The counter covers the whole river just drawn, so an entry other than the one under test can
  // also make this fail.
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

// Rows of six; the 25th and 26th discards continue the fourth row.
INSTANTIATE_TEST_SUITE_P(
    Places, FullRiverTest,
    ::testing::Values(RiverCase{"Bottom0", 0, 0, 266, 465}, RiverCase{"Bottom5", 0, 5, 421, 465},
                      RiverCase{"Bottom6", 0, 6, 266, 503}, RiverCase{"Bottom23", 0, 23, 421, 579},
                      RiverCase{"Bottom24", 0, 24, 452, 579}, RiverCase{"Bottom25", 0, 25, 483, 579, {0, 0, 32, 52}},
                      RiverCase{"Right0", 1, 0, 483, 412}, RiverCase{"Right5", 1, 5, 483, 257},
                      RiverCase{"Right6", 1, 6, 521, 412}, RiverCase{"Right23", 1, 23, 597, 257},
                      RiverCase{"Right24", 1, 24, 597, 226}, RiverCase{"Right25", 1, 25, 597, 195},
                      RiverCase{"Top0", 2, 0, 421, 207}, RiverCase{"Top5", 2, 5, 266, 207},
                      RiverCase{"Top6", 2, 6, 421, 169}, RiverCase{"Top23", 2, 23, 266, 93},
                      RiverCase{"Top24", 2, 24, 235, 93}, RiverCase{"Top25", 2, 25, 204, 93, {0, 0, 32, 52}},
                      RiverCase{"Left0", 3, 0, 198, 257}, RiverCase{"Left5", 3, 5, 198, 412},
                      RiverCase{"Left6", 3, 6, 160, 257}, RiverCase{"Left23", 3, 23, 84, 412},
                      RiverCase{"Left24", 3, 24, 84, 443}, RiverCase{"Left25", 3, 25, 84, 474, {0, 0, 39, 45}},
                      // The shadow of the 25th starts a pixel lower so as to
                      // leave the bottom row of the third row's last tile.
                      RiverCase{"Left17WholeHeight", 3, 17, 122, 412, {1, 0, 38, 45}}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest river a hand can leave: 26 tiles as above and three more.
constexpr int kLongRiverTiles[kRiverCapacity] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16,
                                                 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32};

class LongRiverTest : public ::testing::TestWithParam<RiverCase> {};

// The last three entries leave the plain row order. For the bottom seat, entries 26 and 27 belong
// at columns 6 and 7 of the third row, x 452 and 483 with y = 465 + 2 * 38 = 541, and entry 28
// returns to the fourth row at column 8, x = 266 + 8 * 31 = 514. Since the fourth row must still
// cover the third, neither the place nor the painting order can be taken from the entry number
// alone.
TEST_P(LongRiverTest, LaterDiscardsLieBesideTheFourthRow) {
  const RiverCase& c = GetParam();
  auto g = test::drawing_game();
  for (int i = 0; i < kRiverCapacity; ++i) g->table.rivers[c.seat][i] = kLongRiverTiles[i];
  g->table.river_counts[c.seat] = kRiverCapacity;
  draw_river(*g, c.seat);
  const Part part = c.part.w ? c.part : kVisible[c.seat];
  EXPECT_TRUE(shows(*g, c.x, c.y, face_cell_of(kFaceSheet, c.seat, kLongRiverTiles[c.k]), part));
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

// The 27th and 28th lie at the end of the third row, the 29th continues the
// fourth; the fourth row, nearer its seat, still covers the third.
INSTANTIATE_TEST_SUITE_P(
    Places, LongRiverTest,
    ::testing::Values(RiverCase{"Bottom23", 0, 23, 421, 579, {0, 0, 31, 52}},
                      RiverCase{"Bottom24UnderTheThirdRow", 0, 24, 452, 579, {0, 0, 31, 52}},
                      RiverCase{"Bottom26", 0, 26, 452, 541}, RiverCase{"Bottom27", 0, 27, 483, 541, {0, 0, 32, 38}},
                      RiverCase{"Bottom28", 0, 28, 514, 579, {0, 0, 32, 52}},
                      RiverCase{"Right26", 1, 26, 559, 226}, RiverCase{"Right27", 1, 27, 559, 195},
                      RiverCase{"Right28", 1, 28, 597, 164},
                      RiverCase{"Top26", 2, 26, 235, 131}, RiverCase{"Top27", 2, 27, 204, 131, {0, 0, 32, 52}},
                      RiverCase{"Top28", 2, 28, 173, 93, {0, 0, 31, 38}},
                      // The 25th has the 27th on its right: no shadow over it.
                      RiverCase{"Left26", 3, 26, 122, 443}, RiverCase{"Left27", 3, 27, 122, 474},
                      RiverCase{"Left28", 3, 28, 84, 505, {0, 0, 39, 45}},
                      // The shadows of the 27th and the 29th start a pixel
                      // lower, as the 25th's does.
                      RiverCase{"Left11WholeHeight", 3, 11, 160, 412, {1, 0, 38, 45}},
                      RiverCase{"Left27WholeHeight", 3, 27, 122, 474, {1, 0, 38, 45}}),
    [](const auto& info) { return std::string(info.param.name); });

// A claimed discard stays in the river as a 0 and is still counted, so the count of 3 here stands
// for two visible tiles. The 7 from entry 2 must appear at column 1, x = 266 + 31 = 297, which
// means the column comes from the tiles drawn so far and not from the index.
TEST(River, AClaimedDiscardLeavesNoGap) {
  auto g = test::drawing_game();
  g->table.rivers[0][0] = 5;
  g->table.rivers[0][1] = 0;
  g->table.rivers[0][2] = 7;
  g->table.river_counts[0] = 3;
  draw_river(*g, 0);
  EXPECT_TRUE(shows(*g, 297, 465, face_cell_of(kFaceSheet, 0, 7)));
  // The block starts past the second tile's 32 pixels and its 6 pixels of shadow, at x 335. A
  // third tile would begin at 328 and reach into it.
  EXPECT_TRUE(test::untouched(*g, 297 + 32 + 6, 465, 32, 52));
}

// The value is the river entry as stored, with 200 added while the discard is on offer; mark is
// the separate tsumogiri mark of the same entry.
struct StateCase {
  const char* name;
  int value, grey_option, mark;
  int sheet;
};

class DiscardStateTest : public ::testing::TestWithParam<StateCase> {};

// Just the entry and its mark are written here, not river_counts, and the tile is still expected
// to show.
TEST_P(DiscardStateTest, FaceComesFromTheSheetOfItsState) {
  const StateCase& c = GetParam();
  auto g = test::drawing_game();
  g->settings.options.grey_tsumogiri = c.grey_option;
  g->table.rivers[2][0] = c.value;
  g->table.tsumogiri_marks[2][0] = c.mark;
  draw_river(*g, 2);
  // The remainder strips the offer mark before the face is looked up: 215 % 100 = 15, the same
  // tile as in the unmarked cases.
  EXPECT_TRUE(shows(*g, 421, 207, face_cell_of(c.sheet, 2, c.value % 100)));
}

// Grey needs both the option and the mark, so each is also tried without the other. With both set
// and the tile on offer, red takes precedence.
INSTANTIATE_TEST_SUITE_P(
    States, DiscardStateTest,
    ::testing::Values(StateCase{"Normal", 15, 0, 0, kFaceSheet},
                      StateCase{"OnOfferRed", 215, 0, 0, kRedFaceSheet},
                      StateCase{"FromTheDrawGrey", 15, 1, 1, kGreyFaceSheet},
                      StateCase{"MarkWithoutTheOption", 15, 0, 1, kFaceSheet},
                      StateCase{"OptionWithoutTheMark", 15, 1, 0, kFaceSheet},
                      StateCase{"OnOfferBeatsGrey", 215, 1, 1, kRedFaceSheet}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected position is for the first draw, before the counter of 8 has gone down.
struct SlideCase {
  const char* name;
  int seat, animation;
  int x, y;  // where an entry with 8 frames to go is drawn
};

class RiverSlideTest : public ::testing::TestWithParam<SlideCase> {};

// A sliding tile is displaced by 2 pixels along its row and 1 pixel towards its seat for each
// frame left. With 8 frames to go that is 16 and 8, so the bottom seat's first discard, at rest at
// (266, 465), is drawn at (282, 473).
TEST_P(RiverSlideTest, NewDiscardStartsAwayAndEveryCounterFalls) {
  const SlideCase& c = GetParam();
  auto g = test::drawing_game();
  g->settings.options.tile_move_animation = c.animation;
  g->table.rivers[c.seat][0] = 33;
  g->table.river_slide[c.seat][0] = 8;
  g->table.river_slide[(c.seat + 1) % 4][3] = 1;
  draw_river(*g, c.seat);
  EXPECT_TRUE(shows(*g, c.x, c.y, face_cell_of(kFaceSheet, c.seat, 33)));
  // The tile is placed with the old value and the counter drops afterwards. The NoAnimation case
  // expects the same 7, so counting down does not depend on the option.
  EXPECT_EQ(g->table.river_slide[c.seat][0], 7);
  // Drawing one seat's river also lowers a counter of the next seat, even for an entry this test
  // gives no tile. How long a slide lasts therefore depends on the calls made for other seats too.
  EXPECT_EQ(g->table.river_slide[(c.seat + 1) % 4][3], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Seats, RiverSlideTest,
    ::testing::Values(SlideCase{"Bottom", 0, 1, 266 + 16, 465 + 8}, SlideCase{"Right", 1, 1, 483 + 8, 412 - 16},
                      SlideCase{"Top", 2, 1, 421 - 16, 207 - 8}, SlideCase{"Left", 3, 1, 198 - 8, 257 + 16},
                      SlideCase{"NoAnimation", 0, 0, 266, 465}),
    [](const auto& info) { return std::string(info.param.name); });

// The two draws depend on each other: the first uses slide value 1 and brings it to 0, so the
// second finds the tile at rest. The strip checked first is shifted by the remaining slide of (2,
// 1), to x = 266 + 2 + 32 = 300; at rest the shadow lies at x 298, 14 pixels below the tile's top.
TEST(River, ASlidingDiscardCastsNoShadow) {
  auto g = test::drawing_game();
  g->table.rivers[0][0] = 33;
  g->table.river_slide[0][0] = 1;
  draw_river(*g, 0);
  EXPECT_TRUE(test::untouched(*g, 266 + 2 + 32, 465 + 1 + 14, 6, 38));
  draw_river(*g, 0);
  EXPECT_TRUE(shows(*g, 266 + 32, 465 + 14, shadow_strip(6, 38)));
}

// ---- Flower racks ----------------------------------------------------------

struct RackCase {
  // Unlike in the river cases, an empty part here means the whole cell, because it is handed to
  // the check unchanged.
  const char* name;
  int seat, slot;
  int x, y;
  Part part;
};

class FullRackTest : public ::testing::TestWithParam<RackCase> {};

// Racks hold two rows of four, again with steps of 31 and 38. The bottom rack runs right to left:
// slot 3 has x = 214 - 3 * 31 = 121, and slot 4 starts the second row at x 214, y = 585 - 38 =
// 547. The second row lies on the side away from the seat.
TEST_P(FullRackTest, FlowerLiesInItsRowFacingItsSeat) {
  const RackCase& c = GetParam();
  auto g = test::drawing_game();
  FlowerRack& rack = g->table.flower_racks[c.seat];
  // Consecutive flower codes make the slot recoverable from the face, so a tile in the wrong slot
  // fails the check.
  for (int i = 0; i < kMaxFlowers; ++i) rack.tiles[i] = kFirstFlower + i;
  rack.count = kMaxFlowers;
  draw_flower_rack(*g, c.seat);
  EXPECT_TRUE(shows(*g, c.x, c.y, face_cell_of(kFaceSheet, c.seat, kFirstFlower + c.slot), c.part));
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

// An upright cell is 32 x 52 and a turned one 39 x 45, so both parts leave out the lowest 14 rows
// and one column, where a neighbouring tile or shadow may lie.
constexpr Part kRackUpright{0, 0, 31, 38};
constexpr Part kRackTurned{1, 0, 38, 31};
// One slot for each seat must show in full: 0 for bottom and left, 7 for right and top. These
// cases pin the painting order, since a tile drawn over that slot later would spoil it.
INSTANTIATE_TEST_SUITE_P(
    Places, FullRackTest,
    ::testing::Values(RackCase{"Bottom0", 0, 0, 214, 585, {}}, RackCase{"Bottom3", 0, 3, 121, 585, kRackUpright},
                      RackCase{"Bottom4", 0, 4, 214, 547, kRackUpright}, RackCase{"Bottom7", 0, 7, 121, 547, kRackUpright},
                      RackCase{"Right0", 1, 0, 588, 467, kRackTurned}, RackCase{"Right3", 1, 3, 588, 560, kRackTurned},
                      RackCase{"Right4", 1, 4, 550, 467, kRackTurned}, RackCase{"Right7", 1, 7, 550, 560, {}},
                      RackCase{"Top0", 2, 0, 473, 67, kRackUpright}, RackCase{"Top3", 2, 3, 566, 67, kRackUpright},
                      RackCase{"Top4", 2, 4, 473, 105, kRackUpright}, RackCase{"Top7", 2, 7, 566, 105, {}},
                      RackCase{"Left0", 3, 0, 94, 202, {}}, RackCase{"Left3", 3, 3, 94, 109, kRackTurned},
                      RackCase{"Left4", 3, 4, 132, 202, kRackTurned}, RackCase{"Left7", 3, 7, 132, 109, kRackTurned}),
    [](const auto& info) { return std::string(info.param.name); });

// The untouched block is 38 pixels high from y 547 and so ends just above the flower at y 585. It
// lies in the second row, where slots 5 to 7 would be drawn.
TEST(FlowerRack, EmptySlotsDrawNothing) {
  auto g = test::drawing_game();
  g->table.flower_racks[0].tiles[0] = 43;
  g->table.flower_racks[0].count = 1;
  draw_flower_rack(*g, 0);
  EXPECT_TRUE(shows(*g, 214, 585, face_cell_of(kFaceSheet, 0, 43)));
  EXPECT_TRUE(test::untouched(*g, 121, 547, 90, 38));
}

// ---- Wall panel ------------------------------------------------------------

struct WallCase {
  const char* name;
  int index;
  int x, y;
};

class WallPanelTest : public ::testing::TestWithParam<WallCase> {};

// The index splits into stack and level. Index 143 is odd, so it is an upper tile, in stack 71,
// the last of the fourth block: x = 608 - 17 * 31 = 81 and y = 511 - 3 * 100 - 38 = 173.
TEST_P(WallPanelTest, LiveTileLiesInItsStack) {
  const WallCase& c = GetParam();
  auto g = test::drawing_game();
  g->settings.options.show_wall = 1;
  // This makes the tile under test the last live one, so no later wall tile is drawn over it.
  g->table.wall_count = c.index + 1;
  // The filler alternates between two tiles other than 19, so a wrong index cannot pass by showing
  // the same face.
  for (int i = 0; i < kWallCapacity; ++i) g->table.wall[i] = i % 2 ? 48 : 37;
  g->table.wall[c.index] = 19;
  draw_wall_panel(*g);
  // The part skips the cell's top row and its last column; height 0 extends it to the bottom of
  // the cell.
  EXPECT_TRUE(shows(*g, c.x, c.y, small_face_cell(19), {0, 1, 31, 0}));
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

// Four blocks of eighteen stacks of two, right to left and bottom to top.
INSTANTIATE_TEST_SUITE_P(
    Stacks, WallPanelTest,
    ::testing::Values(WallCase{"FirstLower", 0, 608, 511}, WallCase{"FirstUpper", 1, 608, 473},
                      WallCase{"SecondStack", 2, 577, 511}, WallCase{"EndOfBlock", 35, 81, 473},
                      WallCase{"SecondBlock", 36, 608, 411}, WallCase{"Last", 143, 81, 173}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole wall array holds tile 5, so wall_count alone decides what appears. With 3 tiles left,
// index 3 would be the upper tile of the second stack, at (577, 473). That is (527, 333) inside
// the panel placed at (50, 140), and the bare panel must show there.
TEST(WallPanel, DrawnTilesLeaveThePanelAndTheOptionHidesIt) {
  auto g = test::drawing_game();
  g->table.wall_count = 3;
  for (int i = 0; i < kWallCapacity; ++i) g->table.wall[i] = 5;
  draw_wall_panel(*g);
  EXPECT_TRUE(test::untouched(*g, 0, 0, kScreenWidth, kScreenHeight));
  g->settings.options.show_wall = 1;
  draw_wall_panel(*g);
  EXPECT_TRUE(shows(*g, 50, 140, kWallPanel, {527, 333, 31, 38}));  // index 3 is not drawn
  EXPECT_TRUE(shows(*g, 577, 511, small_face_cell(5), {0, 1}));       // index 2
}

}  // namespace
}  // namespace kokuhyo
