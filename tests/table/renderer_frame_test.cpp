// The centre of the table: wall count, scores and their difference view,
// names, the round-wind marker and the dice, for every seat as dealer and
// round's first dealer (as after the seat exchange).
#include <gtest/gtest.h>

#include "table/renderer_fixture.h"
#include "table/table_renderer.h"

namespace kokuhyo {
namespace {

using test::shows;

struct WallCountCase {
  const char* name;
  int count;
  bool label;        // 残 shows
  int digits[3];     // per place, -1 when not drawn
};

class WallCountTest : public ::testing::TestWithParam<WallCountCase> {};

// A count below 100 leaves the first place free and the label shows there. 136 fills all three
// places and covers the label, while 0 still draws one digit in the last place.
TEST_P(WallCountTest, DigitsWithoutLeadingZerosAndTheLabelBehind) {
  const WallCountCase& c = GetParam();
  auto g = test::drawing_game();
  g->table.wall_count = c.count;
  draw_table_frame(*g);
  EXPECT_EQ(shows(*g, 326, 346, kWallCountLabel), c.label);
  for (int i = 0; i < 3; ++i) {
    const int x = 328 + 21 * i;
    if (c.digits[i] >= 0) {
      EXPECT_TRUE(shows(*g, x, 346, wall_count_digit(c.digits[i]))) << "place " << i;
    } else {
      // An empty place must show the bare centre panel, which is drawn at (250, 270). Two columns
      // are enough. In place 0 the label is in the way, so the strip moves 18 pixels right, to
      // columns 346 and 347, just before the second place at 349.
      EXPECT_TRUE(shows(*g, 250, 270, kCentrePanel, {x - 250 + (i == 0 ? 18 : 0), 346 - 270, 2, 30}))
          << "place " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, WallCountTest,
    ::testing::Values(WallCountCase{"Full", 136, false, {1, 3, 6}}, WallCountCase{"Below100", 99, true, {-1, 9, 9}},
                      WallCountCase{"Ten", 10, true, {-1, 1, 0}}, WallCountCase{"Empty", 0, true, {-1, -1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// One glyph of a score: a digit 0..9 or a ScoreSign, at its place.
struct Glyph {
  int glyph, x, y;
};

struct ScoreCase {
  const char* name;
  int seat;
  int own, player;  // the seat's score and the player's
  int diff_view;
  std::vector<Glyph> glyphs;
  std::vector<Glyph> absent;  // glyphs that must not show there
};

class ScoreTest : public ::testing::TestWithParam<ScoreCase> {};

// Digits stand 16 pixels apart and read from the seat's own side: left to right for the player,
// right to left for the top, upwards for the right and downwards for the left. Scores stop at four
// digits, so 12345 shows as 9999 and -12345 as -9999.
TEST_P(ScoreTest, ShowsItsDigitsAndSignFacingItsSeat) {
  const ScoreCase& c = GetParam();
  auto g = test::drawing_game();
  g->table.seat_scores[c.seat] = c.own;
  // For seat 0 both scores are the same field. Without this condition the player's case with 500
  // points would be overwritten by 0 and its difference view would prove nothing.
  if (c.seat != 0) g->table.seat_scores[0] = c.player;
  g->table.score_diff_view = c.diff_view;
  // The view is switched on by hand here, without the pointer, so it also needs ticks left to last
  // through the draw.
  g->table.score_diff_ticks = c.diff_view ? 50 : 0;
  draw_table_frame(*g);
  for (const Glyph& gl : c.glyphs) {
    EXPECT_TRUE(shows(*g, gl.x, gl.y, score_glyph(c.seat, gl.glyph))) << "glyph " << gl.glyph;
  }
  // These catch leading zeros and wrong signs: a score of 0 must not have a second 0 at 353.
  for (const Glyph& gl : c.absent) {
    EXPECT_FALSE(shows(*g, gl.x, gl.y, score_glyph(c.seat, gl.glyph))) << "glyph " << gl.glyph;
  }
}

// In the difference view a seat shows its score less the player's: 45 - 25 gives +20 for the top
// seat, 10 - 30 gives -20 for the right one. The player's own difference is 0. The plus belongs to
// this view alone; the plain 45 has none.
INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreTest,
    ::testing::Values(
        ScoreCase{"ClampedHigh", 0, 12345, 0, 0,
                  {{9, 321, 417}, {9, 337, 417}, {9, 353, 417}, {9, 369, 417}, {kSignPoints, 388, 417}}, {}},
        ScoreCase{"ClampedLowMinusBeforeTheFirstDigit", 0, -12345, 0, 0, {{kSignMinus, 304, 417}, {9, 321, 417}}, {}},
        ScoreCase{"ZeroIsOneDigit", 0, 0, 0, 0, {{0, 369, 417}}, {{0, 353, 417}}},
        ScoreCase{"PlayerShowsZeroInTheDifferenceView", 0, 500, 0, 1, {{0, 369, 417}}, {{5, 337, 417}}},
        ScoreCase{"TopPlusBeforeItsDigits", 2, 45, 25, 1,
                  {{2, 348, 279}, {0, 332, 279}, {kSignPlus, 365, 279}, {kSignPoints, 310, 279}}, {}},
        ScoreCase{"TopPlainHasNoPlus", 2, 45, 25, 0, {{4, 348, 279}, {5, 332, 279}}, {{kSignPlus, 365, 279}}},
        ScoreCase{"RightMinus", 1, -300, 0, 0,
                  {{3, 439, 369}, {0, 439, 353}, {0, 439, 337}, {kSignMinus, 439, 385}, {kSignPoints, 439, 314}},
                  {}},
        ScoreCase{"RightBehindInTheDifferenceView", 1, 10, 30, 1, {{2, 439, 353}, {0, 439, 337}, {kSignMinus, 439, 369}},
                  {}},
        ScoreCase{"LeftOneDigitMinus", 3, -5, 0, 0, {{5, 257, 367}, {kSignMinus, 257, 351}, {kSignPoints, 257, 386}},
                  {}},
        ScoreCase{"LeftPlus", 3, 1000, 0, 1,
                  {{1, 257, 319}, {0, 257, 335}, {0, 257, 351}, {0, 257, 367}, {kSignPlus, 256, 303}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// x 250 is the first column of the centre panel and 249 lies just outside it. Seat 1 has 30 points
// against the player's 10, so its tens digit tells the views apart: 2 for the difference, 3 for
// the score. The 89th frame already draws the score, so the view ends before the digits are drawn.
TEST(ScoreDiffView, LastsWhileThePointerIsOverThePanelAnd88FramesAfter) {
  auto g = test::drawing_game();
  g->table.seat_scores = {10, 30, 0, 0};
  g->shell.mouse_x = 250;
  g->shell.mouse_y = 450;
  draw_table_frame(*g);
  draw_table_frame(*g);
  EXPECT_EQ(g->table.score_diff_view, 1);
  g->shell.mouse_x = 249;
  for (int frame = 1; frame <= 88; ++frame) {
    draw_table_frame(*g);
    ASSERT_EQ(g->table.score_diff_view, 1) << "frame " << frame;
  }
  EXPECT_TRUE(shows(*g, 439, 353, score_glyph(1, 2)));  // 30 - 10
  draw_table_frame(*g);
  EXPECT_EQ(g->table.score_diff_view, 0);
  EXPECT_TRUE(shows(*g, 439, 353, score_glyph(1, 3)));  // the score itself in the 89th
}

// ---- The seats as dealer and first dealer -----------------------------------

struct SeatCase {
  const char* name;
  int seat;
  int wind_x, wind_y;
  int die0_x, die0_y, die1_x, die1_y;
  int name_x, name_y;
};

class DealerSeatTest : public ::testing::TestWithParam<SeatCase> {};

TEST_P(DealerSeatTest, MarkerDiceAndNameFaceTheSeat) {
  const SeatCase& c = GetParam();
  auto g = test::drawing_game();
  // After the seat exchange any character may sit anywhere.
  g->table.seat_character = {6, 4, 5, 2};
  // Dealer and first dealer are the same seat in each case, so this test does not tell which of
  // them places the marker and which the dice.
  g->table.dealer_seat = c.seat;
  g->table.round_first_dealer = c.seat;
  g->table.round_wind = 2;
  // Two different faces, so that swapped dice would fail.
  g->table.dice = {5, 0};
  draw_table_frame(*g);
  EXPECT_TRUE(shows(*g, c.wind_x, c.wind_y, wind_marker(c.seat, 2)));
  EXPECT_TRUE(shows(*g, c.wind_x + 40, c.wind_y + 1, shadow_strip(2, 39)));
  // The second die lies 22 pixels to the right for the player and the top seat, 22 pixels below
  // for the sides. The first one is therefore compared over 20 x 22 pixels, which stay clear of it
  // both ways.
  EXPECT_TRUE(shows(*g, c.die0_x, c.die0_y, die_face(0, 5), {0, 0, 20, 22}));
  EXPECT_TRUE(shows(*g, c.die1_x, c.die1_y, die_face(1, 0)));
  EXPECT_TRUE(shows(*g, c.name_x, c.name_y, name_plate_facing(c.seat, g->table.seat_character[c.seat])));
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Seats, DealerSeatTest,
    ::testing::Values(SeatCase{"Player", 0, 206, 469, 205, 510, 227, 510, 320, 389},
                      SeatCase{"Right", 1, 475, 474, 521, 468, 521, 490, 413, 320},
                      SeatCase{"Top", 2, 474, 200, 473, 169, 495, 169, 320, 310},
                      SeatCase{"Left", 3, 205, 206, 179, 200, 179, 222, 289, 320}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
