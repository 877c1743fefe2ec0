// The overlays of the hand's end and of the player's choices: result boxes,
// the pattern list of the win display, the call, rob-kong and action
// windows, and the kong and chow choices.
#include <gtest/gtest.h>

#include "analysis/pattern_table.h"
#include "table/overlays.h"
#include "table/renderer_fixture.h"
#include "table/table_renderer.h"

namespace kokuhyo {
namespace {

using test::shows;

// ---- Result boxes ------------------------------------------------------------

// A glyph of a result box: digit 0..9, or 10 minus, 11 plus; x from the
// box's left edge, row 0..2.
struct BoxGlyph {
  // The codes 10 and 11 exist in this test alone; box_glyph turns them into the sign cells.
  int glyph, dx, row;
};

struct ResultBoxCase {
  const char* name;
  int score, delta;
  std::vector<BoxGlyph> glyphs;
  std::vector<BoxGlyph> absent;
};

class ResultBoxTest : public ::testing::TestWithParam<ResultBoxCase> {};

// Top of the score, the change and the new score, from the box's top edge. The rule at 120
// separates the last row from the two above.
constexpr int kRowDy[3] = {54, 87, 130};

SheetCell box_glyph(int glyph) {
  return glyph == 10 ? kResultBoxMinus : glyph == 11 ? kResultBoxPlus : result_digit(glyph);
}

// The box gets the score before the hand and the change, and works out the third row itself: 25
// and -8 give 17. Digits are 16 pixels apart and end at 92 in all three rows.
TEST_P(ResultBoxTest, ScoreChangeAndNewScore) {
  const ResultBoxCase& c = GetParam();
  auto g = test::drawing_game();
  g->table.seat_character[1] = 5;
  draw_seat_result_box(*g, 1, 498, 275, c.score, c.delta);
  EXPECT_TRUE(shows(*g, 498 + 40, 275 + 17, name_plate(5)));
  EXPECT_TRUE(shows(*g, 498 + 10, 275 + 120, kRule));
  for (const BoxGlyph& b : c.glyphs) {
    EXPECT_TRUE(shows(*g, 498 + b.dx, 275 + kRowDy[b.row], box_glyph(b.glyph))) << b.glyph << " row " << b.row;
  }
  // A glyph is looked for where a wrong layout would put it: 57 is where a minus before 25 would
  // stand, 19 left of its first digit at 76.
  for (const BoxGlyph& b : c.absent) {
    EXPECT_FALSE(shows(*g, 498 + b.dx, 275 + kRowDy[b.row], box_glyph(b.glyph))) << b.glyph << " row " << b.row;
  }
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

// For -1200 and +300 the first digits stand at 44 and 60, so the signs stand at 25 and 41, and the
// sum -900 has its minus at 41 too. A positive score has no plus; that sign is for the change row.
// 12345 loses its leading 1 and starts with the 2 at 44.
INSTANTIATE_TEST_SUITE_P(
    Values, ResultBoxTest,
    ::testing::Values(
        ResultBoxCase{"LosesEight", 25, -8,
                      {{2, 76, 0}, {5, 92, 0}, {10, 73, 1}, {8, 92, 1}, {1, 76, 2}, {7, 92, 2}},
                      {{10, 57, 0}, {0, 76, 1}}},
        ResultBoxCase{"NoChangeHasNoSign", 25, 0, {{0, 92, 1}}, {{10, 73, 1}, {11, 73, 1}}},
        // Each sign 19 pixels left of its first digit.
        ResultBoxCase{"NegativeScorePositiveChange", -1200, 300,
                      {{10, 25, 0}, {1, 44, 0}, {2, 60, 0}, {0, 92, 0},
                       {11, 41, 1}, {3, 60, 1}, {0, 92, 1},
                       {10, 41, 2}, {9, 60, 2}, {0, 76, 2}, {0, 92, 2}},
                      {}},
        ResultBoxCase{"NoPlusOnTheScores", 500, 100, {{6, 60, 2}}, {{11, 41, 0}, {11, 41, 2}}},
        ResultBoxCase{"FiveDigitsShowTheLastFour", 12345, 0, {{2, 44, 0}, {5, 92, 0}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The seats' scores start with the digits 1 to 4, so the tens digit in the first row shows that
// each box belongs to its seat.
TEST(HandResult, BoxesForEverySeatUnlessHiddenAndTheWallPanelAbove) {
  auto g = test::drawing_game();
  g->shell.scene_id = kSceneHandResult;
  g->table.seat_scores = {10, 20, 30, 40};
  g->table.hand_deltas = {-8, -8, -8, 24};
  hand_result_step(*g);
  constexpr int kAt[4][2] = {{280, 475}, {498, 275}, {280, 74}, {62, 275}};
  for (int s = 0; s < kSeats; ++s) {
    // The 40 x 17 corner lies left of and above the name plate at (40, 17), so it shows the panel
    // for any character.
    EXPECT_TRUE(shows(*g, kAt[s][0], kAt[s][1], kResultBoxPanel, {0, 0, 40, 17})) << "seat " << s;
    EXPECT_TRUE(shows(*g, kAt[s][0] + 76, kAt[s][1] + 54, result_digit(s + 1))) << "seat " << s;
  }
  g->settings.options.show_wall = 1;
  hand_result_step(*g);
  // The part starts at (50 + 230, 140 + 335) = (280, 475), the corner of seat 0's box. Finding the
  // wall panel there shows that it is drawn after the boxes.
  EXPECT_TRUE(shows(*g, 50, 140, kWallPanel, {230, 335, 40, 17}));  // over seat 0's box
  g->settings.options.show_wall = 0;
  g->table.overlay_hidden = 1;
  hand_result_step(*g);
  EXPECT_FALSE(shows(*g, 280, 475, kResultBoxPanel, {0, 0, 40, 17}));
}

// ---- Pattern list ------------------------------------------------------------

std::unique_ptr<Game> win_game(std::initializer_list<std::pair<int, int>> patterns, int total) {
  // The total is set by itself and not added up from the points, so a test can give one pattern of
  // 16 points a total of 24.
  auto g = test::drawing_game();
  for (auto [id, points] : patterns) {
    g->analysis.pattern_table[id].flag = 1;
    g->analysis.pattern_table[id].points = points;
  }
  g->analysis.result_points = total;
  return g;
}

// The patterns must be listed in the order they are drawn, since their index n gives the place: n
// = 13 is column 2, row 1, with its top at 245 + 18 + 25 = 288.
TEST(PatternList, NamesInColumnsOfSixWithTheirPointsAndTheTotal) {
  // Fourteen patterns: the thirteenth and fourteenth go to a third column
  // at x + 380, past the panel's right edge.
  std::initializer_list<std::pair<int, int>> list = {
      {0, 1},  {2, 1},  {5, 1},  {7, 1},  {11, 1}, {12, 2},  {14, 2},
      {18, 2}, {20, 2}, {24, 4}, {29, 8}, {73, 88}, {79, 88}, {kFlowerPattern, 8}};
  auto g = win_game(list, 208);
  constexpr int x = 180, y = 245;
  draw_pattern_list(*g, x, y);
  int n = 0;
  for (auto [id, points] : list) {
    const int column = n / 6, top = y + 18 + 25 * (n % 6);
    // The points step 170 a column, the names 180: from the second column on
    // the tens digit covers the end of the name.
    const int name_shown = std::min(100, 107 - 10 * column);
    // The tens digit starts 127 - 20 = 107 pixels after the name in the first column and 10 fewer
    // in each further one, so 100, 97 and 87 columns of the name are compared.
    EXPECT_TRUE(shows(*g, x + 20 + 180 * column, top, pattern_name_cell(id), {0, 0, name_shown, 0})) << "pattern " << id;
    EXPECT_TRUE(shows(*g, x + 139 + 170 * column, top, pattern_digit(points % 10))) << "pattern " << id;
    // One-digit points must leave the tens place without a 0.
    EXPECT_EQ(shows(*g, x + 127 + 170 * column, top, pattern_digit(points / 10)), points >= 10) << "pattern " << id;
    EXPECT_TRUE(shows(*g, x + 150 + 170 * column, top, kPatternPoints)) << "pattern " << id;
    ++n;
  }
  EXPECT_TRUE(shows(*g, x + 10, y + 163, kDash));
  EXPECT_TRUE(shows(*g, x + 340, y + 163, kDash));
  // The total 208, with its digits 12 pixels apart like those of the points.
  EXPECT_TRUE(shows(*g, x + 165, y + 186, pattern_digit(2)));
  EXPECT_TRUE(shows(*g, x + 177, y + 186, pattern_digit(0)));
  EXPECT_TRUE(shows(*g, x + 189, y + 186, pattern_digit(8)));
  EXPECT_TRUE(shows(*g, x + 200, y + 186, kPatternPoints));
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

TEST(PatternList, TheLongestListsStayInsideTheirSheets) {
  // More patterns than any hand holds: the fourth column leaves the screen,
  // clipped, and nothing is cut from outside a sheet.
  auto g = test::drawing_game();
  for (int id = 0; id < 30; ++id) g->analysis.pattern_table[id].flag = 1;
  g->analysis.result_points = 999;
  draw_pattern_list(*g, 180, 245);
  // Pattern 17 is the last of the third column, row 5, which still has to be drawn in full at its
  // left edge 560.
  EXPECT_TRUE(shows(*g, 180 + 20 + 360, 245 + 18 + 125, pattern_name_cell(17)));
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

// Counts the steps: 49 without the list, then the 50th shows it. The hand and the concealed kongs
// must be open before that, so the winner's tiles can be seen first.
TEST(WinDisplay, TheListFromFrame50UnlessHidden) {
  auto g = win_game({{pattern::pure_straight, 16}}, 24);
  g->shell.scene_id = kSceneWinDisplay;
  g->table.winner_seat = 2;
  for (int frame = 1; frame < 50; ++frame) {
    win_display_step(*g);
    ASSERT_FALSE(shows(*g, 180, 245, kPatternListPanel, {0, 0, 20, 18})) << "frame " << frame;
  }
  EXPECT_EQ(g->table.seat_hand_records[2].hand_revealed, 1);
  EXPECT_EQ(g->table.concealed_kongs_shown, 1);
  win_display_step(*g);
  EXPECT_TRUE(shows(*g, 180, 245, kPatternListPanel, {0, 0, 20, 18}));
  EXPECT_TRUE(shows(*g, 200, 263, pattern_name_cell(pattern::pure_straight)));
  // A further step leaves the tick at 50; the display holds there instead of counting on, and the
  // list stays.
  win_display_step(*g);
  EXPECT_EQ(g->shell.scene_tick, 50);
  g->table.overlay_hidden = 1;
  win_display_step(*g);
  EXPECT_FALSE(shows(*g, 180, 245, kPatternListPanel, {0, 0, 20, 18}));
  g->table.overlay_hidden = 0;
  g->settings.options.show_wall = 1;
  win_display_step(*g);
  // The part starts at (50 + 130, 140 + 105) = (180, 245), the list's own corner.
  EXPECT_TRUE(shows(*g, 50, 140, kWallPanel, {130, 105, 20, 18}));  // the wall panel covers the list
}

// ---- Windows -----------------------------------------------------------------

struct WindowCase {
  const char* name;
  int scene;
  std::array<int, 4> options;
  // Counted from 1, while options and looks are indexed from 0: row 3 is the chow at index 2.
  int popup_row;
  std::array<int, 4> looks;  // per row: 0 grey, 1 blue, 2 orange
};

class CallWindowTest : public ::testing::TestWithParam<WindowCase> {};

// An option that is not open stays grey even under the pointer; an open one is blue, and orange
// under the pointer. Both windows share this layout and differ in the step that draws them.
TEST_P(CallWindowTest, RowsShowWhatThePlayerMayTake) {
  const WindowCase& c = GetParam();
  auto g = test::drawing_game();
  g->shell.scene_id = c.scene;
  g->table.action_popup_open = 1;
  g->table.popup_x = 630;
  g->table.popup_y = 564;
  g->table.player_options = c.options;
  g->table.popup_row = c.popup_row;
  (c.scene == kScenePlayerCallWindow ? call_window_step : rob_kong_window_step)(*g);
  // The labels start 15 pixels in from the window's corner, so this square is the frame that they
  // leave uncovered.
  EXPECT_TRUE(shows(*g, 630, 564, kCallWindow, {0, 0, 15, 15}));
  constexpr int kLabels[4] = {kLabelWin, kLabelPung, kLabelChow, kLabelKong};
  for (int r = 0; r < 4; ++r) {
    EXPECT_TRUE(shows(*g, 645, 579 + 32 * r, call_label(kLabels[r], c.looks[r]))) << "row " << r;
  }
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CallWindowTest,
    ::testing::Values(WindowCase{"ChowUnderThePointer", kScenePlayerCallWindow, {1, 0, 1, 0}, 3, {1, 0, 2, 0}},
                      WindowCase{"UnavailableStaysGrey", kScenePlayerCallWindow, {1, 0, 1, 0}, 2, {1, 0, 1, 0}},
                      WindowCase{"RobKongWinOnly", kScenePlayerRobKongWindow, {1, 0, 0, 0}, 1, {2, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's place is set although it is closed, so that a window drawn by mistake would be
// found at (100, 100).
TEST(CallWindow, ClosedShowsOnlyTheTable) {
  auto g = test::drawing_game();
  g->shell.scene_id = kScenePlayerCallWindow;
  g->table.popup_x = 100;
  g->table.popup_y = 100;
  call_window_step(*g);
  EXPECT_FALSE(shows(*g, 100, 100, kCallWindow, {0, 0, 15, 15}));
}

// This window has three rows but keeps the four option slots: Win follows slot 1, Kong slot 2 and
// Flower slot 3. Pointer row 4 is therefore the flower row, the third one drawn.
TEST(ActionWindow, WinKongAndFlowerRows) {
  auto g = test::drawing_game();
  g->table.action_popup_open = 1;
  g->table.popup_x = 200;
  g->table.popup_y = 300;
  g->table.player_options = {0, 1, 0, 1};
  g->table.popup_row = 4;
  draw_action_window(*g);
  EXPECT_TRUE(shows(*g, 200, 300, kActionWindow, {0, 0, 15, 15}));
  EXPECT_TRUE(shows(*g, 215, 315, call_label(kLabelWin, 1)));
  EXPECT_TRUE(shows(*g, 215, 347, call_label(kLabelKong, 0)));
  EXPECT_TRUE(shows(*g, 215, 379, call_label(kLabelFlower, 2)));
  g->table.action_popup_open = 0;
  // The window is drawn without the table under it. The open window from above has to be wiped
  // first, or its pixels would count as drawn by the closed one.
  fill_rect(g->shell.back_buffer, 0, 0, kScreenWidth, kScreenHeight, test::kUntouched);
  draw_action_window(*g);
  EXPECT_TRUE(test::untouched(*g, 0, 0, kScreenWidth, kScreenHeight));
}

// ---- Kong and chow choices ---------------------------------------------------

struct ChoiceCase {
  const char* name;
  int open_hands;
  int kong_choice;
  std::vector<int> redrawn_x;  // where the candidate's tiles are redrawn
};

class KongChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// Slot s of the hand is drawn at 93 + 37 * s. The 9p in slots 6 to 8 are thus expected at 315, 352
// and 389, and the drawn 2m apart from the others at 478.
TEST_P(KongChoiceTest, TheCandidateUnderThePointerStandsOut) {
  const ChoiceCase& c = GetParam();
  auto g = test::drawing_game();
  g->shell.scene_id = kScenePlayerKongChoice;
  g->settings.options.open_hands = c.open_hands;
  // 2m three times and the drawn 2m, 9p three times; a pung of 5s.
  g->table.seat_hands[0] = {2, 2, 2, 4, 6, 8, 19, 19, 19, 33, 225, 225, 225, 2};
  g->table.seat_melds[0][0] = make_meld(1, kMeldPung, 25);
  g->table.kong_candidates = {2, 19, 0};
  g->table.kong_choice = c.kong_choice;
  kong_choice_step(*g);
  EXPECT_TRUE(shows(*g, 100, 610, kKongPrompt));
  // With open hands the candidate takes its faces from the standing set, otherwise from the raised
  // one.
  const int set = c.open_hands ? kStandingSet : kRaisedSet;
  for (int x : c.redrawn_x) {
    // The choice counts the candidates from 1, with 0 for none: 1 is the 2m and 2 the 9p.
    const TileCode t = c.kong_choice == 1 ? 2 : 19;
    EXPECT_TRUE(shows(*g, x, 650, large_face_cell_of(kLargeFaceSheet, set, t))) << "x " << x;
  }
  // The first 2m must keep its usual look when the pointer is on no candidate.
  if (c.kong_choice == 0) {
    EXPECT_FALSE(shows(*g, 93, 650, large_face_cell_of(kLargeFaceSheet, kRaisedSet, 2)));
  }
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

// Ten concealed tiles in slots 0..9: the drawn tile's place is 108 + 370.
INSTANTIATE_TEST_SUITE_P(
    Pointer, KongChoiceTest,
    ::testing::Values(ChoiceCase{"FirstCandidateWithTheDrawnTile", 0, 1, {93, 130, 167, 478}},
                      ChoiceCase{"SecondCandidate", 0, 2, {315, 352, 389}},
                      ChoiceCase{"OpenHandsUseTheStandingSet", 1, 2, {315, 352, 389}},
                      ChoiceCase{"NothingUnderThePointer", 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The choice holds slots, not tile codes: slots 2 and 4 are the 4 and the second 5, at 93 + 74 =
// 167 and 93 + 148 = 241.
TEST(ChowChoice, TheTwoTilesOfTheShapeUnderThePointerStandOut) {
  auto g = test::drawing_game();
  g->shell.scene_id = kScenePlayerChowChoice;
  g->table.seat_hands[0] = {1, 2, 4, 5, 5, 11, 12, 13, 21, 22, 23, 31, 31, 0};
  g->table.chow_choice_slots = {2, 4};
  chow_choice_step(*g);
  EXPECT_TRUE(shows(*g, 100, 610, kChowPrompt));
  // The slots are already filled here, but no shape is chosen, so the tiles must not be raised
  // yet.
  EXPECT_FALSE(shows(*g, 167, 650, large_face_cell_of(kLargeFaceSheet, kRaisedSet, 4)));
  g->table.chi_choice[0] = kChowMiddle;
  chow_choice_step(*g);
  EXPECT_TRUE(shows(*g, 167, 650, large_face_cell_of(kLargeFaceSheet, kRaisedSet, 4)));
  EXPECT_TRUE(shows(*g, 241, 650, large_face_cell_of(kLargeFaceSheet, kRaisedSet, 5)));
  // Slot 3 holds the same tile as slot 4. It must stay down, or three tiles would stand out for a
  // chow that takes two from the hand.
  EXPECT_FALSE(shows(*g, 204, 650, large_face_cell_of(kLargeFaceSheet, kRaisedSet, 5)));
}

}  // namespace
}  // namespace kokuhyo
