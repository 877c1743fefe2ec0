// What the table lays over the hands: the player's strip (false-win notice,
// score plate, folding notice, target strip with its hover tiles), the
// message strip, the balloons, the payer mark and the exhaustive-draw banner.
#include <gtest/gtest.h>

#include "analysis/pattern_table.h"
#include "table/renderer_fixture.h"
#include "table/table_renderer.h"

namespace kokuhyo {
namespace {

using test::shows;

// ---- Hover tiles -------------------------------------------------------------

struct HoverCase {
  const char* name;
  // The meaning of param depends on the pattern: a first tile, a suit, an order of the suits, or a
  // mix of these.
  int pattern, param;
  std::array<int, 9> tiles;
};

class HoverTilesTest : public ::testing::TestWithParam<HoverCase> {};

// Tile codes are ten times the suit plus the rank, so 14 is rank 4 of suit 1. The nine tiles come
// in three groups of three, in the order in which they are drawn.
TEST_P(HoverTilesTest, NineTilesOfThePatternAndVariant) {
  const HoverCase& c = GetParam();
  EXPECT_EQ(target_hover_tiles(c.pattern, c.param), c.tiles);
}

// For the mixed shift the tens of param give the suit order and the units the first rank: 12 is
// order 1 (suits 0, 2, 1) from rank 2, hence 234, 345 and 456 in those suits. The straight and the
// knitted patterns use the order alone: 2 is suits 1, 0, 2, 4 is 2, 0, 1 and 5 is 2, 1, 0. A pure
// straight takes the suit itself, 0 to 2, so 3 gives no tiles.
INSTANTIATE_TEST_SUITE_P(
    Patterns, HoverTilesTest,
    ::testing::Values(
        HoverCase{"MixedShiftedChows", pattern::mixed_shifted_chows, 12, {2, 3, 4, 23, 24, 25, 14, 15, 16}},
        HoverCase{"MixedShiftedChowsLastOrder", pattern::mixed_shifted_chows, 51, {21, 22, 23, 12, 13, 14, 3, 4, 5}},
        HoverCase{"MixedTripleChow", pattern::mixed_triple_chow, 3, {3, 4, 5, 13, 14, 15, 23, 24, 25}},
        HoverCase{"MixedStraight", pattern::mixed_straight, 4, {21, 22, 23, 4, 5, 6, 17, 18, 19}},
        HoverCase{"KnittedStraight", pattern::knitted_straight, 2, {11, 14, 17, 2, 5, 8, 23, 26, 29}},
        HoverCase{"PureShiftedChowsByTwo", pattern::pure_shifted_chows, 15, {11, 12, 13, 13, 14, 15, 15, 16, 17}},
        HoverCase{"PureStraightOfDots", pattern::pure_straight, 1, {11, 12, 13, 14, 15, 16, 17, 18, 19}},
        HoverCase{"HonoursAndKnittedShowsNoHonours", pattern::greater_honours_and_knitted_tiles, 5,
                  {21, 24, 27, 12, 15, 18, 3, 6, 9}},
        HoverCase{"OtherPatternNone", pattern::pure_shifted_pungs, 3, {}},
        HoverCase{"PureTripleChowNone", pattern::pure_triple_chow, 3, {}},
        // Variants the selector never stores give no tiles rather than a
        // tile code outside the sheets.
        HoverCase{"MixedShiftNoStart", pattern::mixed_shifted_chows, 20, {}},
        HoverCase{"KnittedRowOutOfRange", pattern::knitted_straight, 6, {}},
        HoverCase{"PureStraightOfHonours", pattern::pure_straight, 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The target strip ------------------------------------------------------

std::unique_ptr<Game> strip_game() {
  // The strip has the target as entry 0 and candidate i as entry i + 1, each 90 pixels further
  // right from x 100. Here entry 0 is the straight in suit 1, entry 2 at x 280 is the triple chow
  // from rank 4, and the candidates left at 0 are empty entries.
  auto g = test::drawing_game();
  g->settings.options.show_com_targets = 1;
  g->com.target_pattern[0] = pattern::pure_straight;
  g->com.target_param[0] = 1;
  g->com.target_candidates[0] = {0, pattern::mixed_triple_chow, 0, 0, 0};
  g->com.target_candidate_params[0] = {0, 4, 0, 0, 0};
  return g;
}

TEST(TargetStrip, BoxesOfTheTargetAndItsAlternatives) {
  auto g = strip_game();
  g->com.target_candidates[0][3] = kFlowerPattern;  // never shown
  draw_table(*g);
  EXPECT_TRUE(shows(*g, 100, 610, boxed_pattern_name(pattern::pure_straight)));
  // Pattern number 0 in a candidate means an empty entry and must not be drawn as the box of
  // pattern 0.
  EXPECT_FALSE(shows(*g, 190, 610, boxed_pattern_name(0)));
  EXPECT_TRUE(shows(*g, 280, 610, boxed_pattern_name(pattern::mixed_triple_chow)));
  EXPECT_TRUE(test::shows_cloth(*g, 460, 610, 80, 30));  // entry 4 (the flowers) is empty
  EXPECT_FALSE(shows(*g, 100, 540, kHoverFrame));
}

struct StripHoverCase {
  const char* name;
  int x, y;
  // The first tile decides for the whole case: 0 there expects no frame and skips the tile checks.
  std::array<int, 9> tiles;  // all 0: no frame
};

class StripHoverTest : public ::testing::TestWithParam<StripHoverCase> {};

// The hover frame goes above the strip, at y 540, and shows the tiles that target_hover_tiles
// gives for the entry's pattern and param.
TEST_P(StripHoverTest, TheEntryUnderThePointerShowsItsTiles) {
  const StripHoverCase& c = GetParam();
  auto g = strip_game();
  g->shell.mouse_x = c.x;
  g->shell.mouse_y = c.y;
  draw_table(*g);
  const bool framed = c.tiles[0] != 0;
  EXPECT_EQ(shows(*g, 100, 540, kHoverFrame, {0, 0, 13, 11}), framed);
  for (int i = 0; framed && i < 9; ++i) {
    // Tiles are 31 pixels apart with 7 more between the groups of three: tile 0 is at 113, tile 3
    // at 213 and tile 8 at 375.
    EXPECT_TRUE(shows(*g, 113 + 31 * i + 7 * (i / 3), 551, small_face_cell(c.tiles[i]))) << "tile " << i;
  }
}

constexpr std::array<int, 9> kDots = {11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr std::array<int, 9> kTriple4 = {4, 5, 6, 14, 15, 16, 24, 25, 26};
// An entry answers from 5 pixels left of its box to 85 pixels right of its left edge, both
// included: 95 to 185 for the target, 185 to 275 for the next. Column 185 belongs to both and goes
// to the target. Row 640 is still inside, 641 is not.
INSTANTIATE_TEST_SUITE_P(
    Pointer, StripHoverTest,
    ::testing::Values(StripHoverCase{"TargetLeftEdge", 95, 625, kDots}, StripHoverCase{"TargetBottom", 140, 640, kDots},
                      // The boxes overlap; the earlier entry wins.
                      StripHoverCase{"OverlapTakesTheTarget", 185, 620, kDots},
                      StripHoverCase{"EmptyEntryShowsNothing", 186, 620, {}},
                      StripHoverCase{"Alternative", 300, 610, kTriple4},
                      StripHoverCase{"BelowTheStrip", 140, 641, {}}, StripHoverCase{"LeftOfTheStrip", 94, 620, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StripHiddenCase {
  const char* name;
  int show_targets, defending, false_win, win_points;
};

class StripHiddenTest : public ::testing::TestWithParam<StripHiddenCase> {};

// Each case changes one condition from the state in which the strip shows, so any one of the four
// is enough to hide it. The alternative at 280 is checked because notices and the score plate
// share the target's place at x 100.
TEST_P(StripHiddenTest, NoBoxes) {
  const StripHiddenCase& c = GetParam();
  auto g = strip_game();
  g->settings.options.show_com_targets = c.show_targets;
  g->table.seat_hand_records[0].defending = c.defending;
  g->table.seat_hand_records[0].false_win = c.false_win;
  // With 400 ticks the false-win notice is still in its hidden time, yet the strip must already be
  // gone.
  g->table.seat_hand_records[0].false_win_notice_ticks = 400;
  g->table.player_win_points = c.win_points;
  draw_table(*g);
  EXPECT_FALSE(shows(*g, 280, 610, boxed_pattern_name(pattern::mixed_triple_chow)));
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, StripHiddenTest,
    ::testing::Values(StripHiddenCase{"OptionOff", 0, 0, 0, 0}, StripHiddenCase{"Folding", 1, 1, 0, 0},
                      StripHiddenCase{"FalseWin", 1, 0, 1, 0}, StripHiddenCase{"WinPossible", 1, 0, 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Notices of the player's strip -------------------------------------------

TEST(FalseWinNotice, HiddenForFortyFramesShownFor360ThenTheLabel) {
  // Each draw takes one tick from the 400. The first 40 frames run from 400 down to 361 ticks
  // without the notice, and frame 41 starts with 360 left and shows it.
  auto g = test::drawing_game();
  SeatHandRecord& me = g->table.seat_hand_records[0];
  me.false_win = 1;
  me.false_win_notice_ticks = 400;
  for (int frame = 1; frame <= 40; ++frame) {
    draw_table(*g);
    ASSERT_FALSE(shows(*g, 100, 610, kFalseWinNotice)) << "frame " << frame;
  }
  for (int frame = 41; frame <= 400; ++frame) {
    draw_table(*g);
    ASSERT_TRUE(shows(*g, 100, 610, kFalseWinNotice)) << "frame " << frame;
  }
  EXPECT_EQ(me.false_win_notice_ticks, 0);
  // At 0 the label takes the notice's place for good, and the count must stay at 0 instead of
  // going negative.
  draw_table(*g);
  EXPECT_TRUE(shows(*g, 100, 610, kWinAbandoned));
  EXPECT_EQ(me.false_win_notice_ticks, 0);
}

struct PlateCase {
  const char* name;
  int option, points, flowers, claim_turn;
  SheetCell plate;  // bitmap_id 0: no plate
  // The points end at x 158, with 10 pixels a digit, so 104 starts at 138. The flower count has
  // its own place at 178.
  std::vector<std::pair<int, int>> digits;  // (digit, x)
};

class ScorePlateTest : public ::testing::TestWithParam<PlateCase> {};

// Option 1 shows the points alone, option 2 adds the flowers if there are any; with none it falls
// back to the plain plate. The points are not increased by the flowers: 9 stays 9 beside the 3.
TEST_P(ScorePlateTest, PointsOnThePlate) {
  const PlateCase& c = GetParam();
  auto g = test::drawing_game();
  g->settings.options.score_confirmation = c.option;
  g->table.player_win_points = c.points;
  g->table.flower_racks[0].count = c.flowers;
  g->table.claim_turn = c.claim_turn;
  draw_table(*g);
  if (c.plate.bitmap_id == 0) {
    EXPECT_FALSE(shows(*g, 100, 610, kScorePlate, {0, 0, 30, 30}));
    return;
  }
  // The first 30 columns end at 129, before the earliest digit at 138, so the plate can be
  // compared whatever it says.
  EXPECT_TRUE(shows(*g, 100, 610, c.plate, {0, 0, 30, 30}));
  for (auto [d, x] : c.digits) EXPECT_TRUE(shows(*g, x, 610, plate_digit(d))) << "digit " << d << " at " << x;
}

INSTANTIATE_TEST_SUITE_P(
    Options, ScorePlateTest,
    ::testing::Values(PlateCase{"TwoDigits", 1, 24, 0, 0, kScorePlate, {{2, 148}, {4, 158}}},
                      PlateCase{"ThreeDigits", 1, 104, 0, 0, kScorePlate, {{1, 138}, {0, 148}, {4, 158}}},
                      PlateCase{"FlowersNotShownByOption1", 1, 9, 3, 0, kScorePlate, {{9, 158}}},
                      PlateCase{"WithFlowers", 2, 9, 3, 0, kScorePlateFlowers, {{9, 158}, {3, 178}}},
                      PlateCase{"Option2WithoutFlowers", 2, 9, 0, 0, kScorePlate, {{9, 158}}},
                      PlateCase{"OptionOff", 0, 9, 0, 0, {}, {}},
                      PlateCase{"NotInTheTurnAfterACall", 1, 9, 0, 1, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FoldingCase {
  const char* name;
  int hint, defending;
  bool notice;
};

class FoldingNoticeTest : public ::testing::TestWithParam<FoldingCase> {};

// The notice needs both a folding player and hint character 1. With another character the place
// stays without it, but the targets are hidden as well.
TEST_P(FoldingNoticeTest, OnlyTheFirstCharacterSaysSo) {
  const FoldingCase& c = GetParam();
  auto g = strip_game();
  g->settings.options.hint_character = c.hint;
  g->table.seat_hand_records[0].defending = c.defending;
  draw_table(*g);
  EXPECT_EQ(shows(*g, 100, 610, kFoldingNotice), c.notice);
  // The target strip folds with the player all the same.
  EXPECT_EQ(shows(*g, 280, 610, boxed_pattern_name(pattern::mixed_triple_chow)), c.defending == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Hints, FoldingNoticeTest,
    ::testing::Values(FoldingCase{"FirstCharacter", 1, 1, true}, FoldingCase{"OtherCharacter", 2, 1, false},
                      FoldingCase{"NotFolding", 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Message strip, balloons, payer mark, banner ------------------------------

struct MessageCase {
  const char* name;
  // ticks is the time left for the message: 1 still shows it, 0 does not.
  int id, ticks, grey, knitted;
  SheetCell cell;  // bitmap_id 0: nothing
};

class MessageStripTest : public ::testing::TestWithParam<MessageCase> {};

// A message carries an id and no text. The cell is picked from the option's value at the time of
// drawing: id 3 reads grey_tsumogiri and id 4 knitted_support.
TEST_P(MessageStripTest, ShowsTheOptionsNewValue) {
  const MessageCase& c = GetParam();
  auto g = test::drawing_game();
  g->shell.message_id = c.id;
  g->shell.message_ticks = c.ticks;
  g->settings.options.grey_tsumogiri = c.grey;
  g->settings.options.knitted_support = c.knitted;
  draw_table(*g);
  if (c.cell.bitmap_id == 0) {
    // An expired message must leave the cloth bare where the text would begin.
    EXPECT_TRUE(test::shows_cloth(*g, 5, 685, 60, 30));
  } else {
    EXPECT_TRUE(shows(*g, 5, 685, c.cell));
  }
}

// The cells are given as bitmap, x, y, width and height. Each text is a row of 30 pixels on the
// sheet, so knitted support 0, 1 and 2 are at y 120, 150 and 180.
INSTANTIATE_TEST_SUITE_P(
    Messages, MessageStripTest,
    ::testing::Values(MessageCase{"GreyOff", 3, 1, 0, 0, {108, 0, 60, 140, 30}},
                      MessageCase{"GreyOn", 3, 120, 1, 0, {108, 0, 90, 125, 30}},
                      MessageCase{"KnittedOff", 4, 5, 0, 0, {108, 0, 120, 180, 30}},
                      MessageCase{"KnittedText", 4, 5, 0, 1, {108, 0, 150, 180, 30}},
                      MessageCase{"KnittedTextAndColour", 4, 5, 0, 2, {108, 0, 180, 210, 30}},
                      MessageCase{"Expired", 3, 0, 1, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes one frame with the balloon of seat 2, in plain, and one without, in table, and works out
// the first from the second. This needs a table that does not change between two draws of the same
// state.
TEST(Balloons, MaskedOverTheTableBesideTheirSeat) {
  auto g = test::drawing_game();
  g->settings.options.voice_balloons = 1;
  g->table.balloon_type = {0, 0, kBalloonPung, 0};
  draw_table(*g);
  const Surface plain = g->shell.back_buffer;
  g->table.balloon_type = {0, 0, 0, 0};
  draw_table(*g);
  const Surface table = g->shell.back_buffer;
  const Surface& sheet = g->assets->sheet(103);
  for (int y = 0; y < 80; y += 3) {
    for (int x = 0; x < 160; x += 3) {
      // The mask at y 400 is combined by AND, then the picture at y 160 by OR. Where the mask is
      // white and the picture black the table shows through; where the mask is black the picture
      // replaces it. The test looks at one pixel in three each way.
      const Pixel want = (table.at(280 + x, 100 + y) & sheet.at(x, 400 + y)) | sheet.at(x, 160 + y);
      ASSERT_EQ(plain.at(280 + x, 100 + y), want) << x << ", " << y;
    }
  }
  g->settings.options.voice_balloons = 0;
  // All four seats have a balloon now, so with the option off a single one drawn would break the
  // comparison with the whole screen.
  g->table.balloon_type = {kBalloonWin, kBalloonWin, kBalloonWin, kBalloonWin};
  draw_table(*g);
  EXPECT_TRUE(test::same_block(table, g->shell.back_buffer, 0, 0, kScreenWidth, kScreenHeight));
}

struct PayerCase {
  const char* name;
  int payer, scene, overlay_hidden;
  // The expected place of the mark; -1 matches none of the four places, so the mark must then be
  // missing at all of them.
  int x, y;  // -1: no mark anywhere
};

class PayerMarkTest : public ::testing::TestWithParam<PayerCase> {};

// Looks at the places of all four seats in each case, so a mark beside the wrong seat fails as
// well as a missing one. In the hand result scene the mark gives way to the boxes and comes back
// when the overlay is hidden.
TEST_P(PayerMarkTest, BesideTheDiscarderUnlessTheResultBoxesShow) {
  const PayerCase& c = GetParam();
  auto g = test::drawing_game();
  g->table.payer_seat = c.payer;
  g->shell.scene_id = c.scene;
  g->table.overlay_hidden = c.overlay_hidden;
  draw_table(*g);
  constexpr int kAt[4][2] = {{330, 605}, {605, 350}, {330, 70}, {55, 350}};
  for (int s = 0; s < kSeats; ++s) {
    EXPECT_EQ(shows(*g, kAt[s][0], kAt[s][1], kPayerLabel), kAt[s][0] == c.x && kAt[s][1] == c.y) << "seat " << s;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seats, PayerMarkTest,
    ::testing::Values(PayerCase{"Player", 0, kSceneWinDisplay, 0, 330, 605},
                      PayerCase{"Right", 1, kSceneWinDisplay, 0, 605, 350},
                      PayerCase{"Top", 2, kSceneWinDisplay, 0, 330, 70},
                      PayerCase{"Left", 3, kSceneWinDisplay, 0, 55, 350},
                      PayerCase{"Nobody", kNoSeat, kSceneWinDisplay, 0, -1, -1},
                      PayerCase{"UnderTheResultBoxes", 2, kSceneHandResult, 0, -1, -1},
                      PayerCase{"ResultBoxesHidden", 2, kSceneHandResult, 1, 330, 70}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawBanner, ShownWhileItsFlagIsSet) {
  auto g = test::drawing_game();
  // The frame without the flag shows that the table alone does not match the banner, so the second
  // check does prove that it was drawn.
  draw_table(*g);
  EXPECT_FALSE(shows(*g, 270, 325, kDrawBanner));
  g->table.draw_banner_shown = 1;
  draw_table(*g);
  EXPECT_TRUE(shows(*g, 270, 325, kDrawBanner));
}

}  // namespace
}  // namespace kokuhyo
