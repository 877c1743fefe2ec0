/*
 * Drives the pattern help screen through a headless game, then checks the table of explanations
 * behind it. The screen tests set page, selection and pointer, draw or run frames, and read the
 * outcome from the shell state or the back buffer. With coded sheets as assets, a copied pixel
 * tells its sheet and cell. The later tests need no screen: they walk the help numbers and hold
 * texts, tile rows and name covers to fixed positions. The drawing tests probe some of the same
 * positions, so a change of layout touches both halves.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "analysis/pattern_table.h"
#include "frontend/coded_sheets.h"
#include "frontend/pattern_explanations.h"
#include "frontend/pattern_help_screen.h"
#include "shell/frame_loop.h"
#include "shell/game_setup.h"
#include "shell/headless.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

using test::source_of;

// Members are initialised in declaration order, and each after the directory needs the one before
// it: h takes dir.path(), g comes from h and sh from g. Destruction runs the other way, so the
// game is gone before its directory.
struct Screen {
  test::TempDir dir;
  HeadlessGame h;
  Game& g;
  ShellState& sh;
  Screen() : h(new_game(test::coded_assets(), 1, dir.path())), g(h.game()), sh(g.shell) {
    // Setting the scene directly skips the reset that entering from the main menu brings, so a
    // test may write page and selection itself before the first draw.
    sh.scene_id = kSceneHelpPatternExplanations;
  }
};

// ---- Hover and selection ------------------------------------------------------

struct HoverCase {
  const char* name;
  int page;
  int x, y;
  int selected_before;
  // Equal to selected_before when the pointer is on no filled slot: moving off a name does not
  // clear the selection.
  int selected_after;
  bool sound;
};
void PrintTo(const HoverCase& c, std::ostream* os) { *os << c.name; }

class SlotHover : public ::testing::TestWithParam<HoverCase> {};

// The pointer rests at (x, y) for one frame.
TEST_P(SlotHover, SelectsThePatternUnderThePointer) {
  const HoverCase& c = GetParam();
  Screen s;
  s.sh.screen_page = c.page;
  s.sh.help_selected_pattern = c.selected_before;
  s.h.move(c.x, c.y);
  // Cleared after the move, so that the count read below comes from draw_help_patterns alone.
  s.sh.se_request = {};
  draw_help_patterns(s.g);
  EXPECT_EQ(s.sh.help_selected_pattern, c.selected_after);
  EXPECT_EQ(s.sh.se_request[kSeSelect], c.sound ? 1 : 0);
  EXPECT_EQ(s.sh.scene_id, kSceneHelpPatternExplanations);
}

// The first circle takes x 90..106 and y 145..161, both ends included. Columns are 140 apart and
// rows 30, four slots to a row: (240, 180) is column 1 of row 1, slot 5, and page 0 starts at help
// number 1, so it selects 6. Slots past a page's last pattern behave like empty space.
INSTANTIATE_TEST_SUITE_P(
    PatternHelp, SlotHover,
    ::testing::Values(
        HoverCase{"FirstSlotTopLeft", 0, 90, 145, 0, 1, true},
        HoverCase{"FirstSlotBottomRight", 0, 106, 161, 0, 1, true},
        HoverCase{"RightOfTheCircle", 0, 107, 161, 0, 0, false},
        HoverCase{"BelowTheCircle", 0, 106, 162, 0, 0, false},
        HoverCase{"LeftOfTheCircle", 0, 89, 145, 0, 0, false},
        HoverCase{"OnTheNameNotTheCircle", 0, 130, 150, 5, 5, false},
        HoverCase{"SameAgainIsSilent", 0, 95, 150, 1, 1, false},
        HoverCase{"AnotherNameSounds", 0, 95, 150, 7, 1, true},
        HoverCase{"SlotFiveOfPageZero", 0, 240, 180, 0, 6, true},
        HoverCase{"FlowersCloseThePage", 0, 90, 235, 0, 13, true},
        HoverCase{"EmptySlotKeepsTheSelection", 0, 230, 235, 4, 4, false},
        HoverCase{"EmptySlotOfPageNine", 9, 370, 145, 67, 67, false},
        HoverCase{"SecondSlotOfPageNine", 9, 230, 145, 0, 68, true},
        HoverCase{"LastPageLastSlot", 11, 370, 175, 0, 81, true},
        HoverCase{"LastPageFirstEmptySlot", 11, 510, 175, 0, 0, false},
        HoverCase{"BetweenRows", 4, 95, 170, 36, 36, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs whole frames and reads the sounds played, where SlotHover reads only the request. The
// selection is what keeps a resting pointer silent: a sound comes only when the number under the
// pointer differs from it.
TEST(PatternHelp, SoundsOnceInTheFrameThePointerReachesANewName) {
  Screen s;
  s.h.move(95, 150);
  s.h.frames(1);
  EXPECT_EQ(s.h.sounds(), std::vector<std::string>{"wave/select.wav"});
  s.h.clear_sounds();
  s.h.frames(3);
  EXPECT_TRUE(s.h.sounds().empty());
  s.h.move(400, 400);  // away: the selection stays, no marker
  s.h.frames(2);
  EXPECT_TRUE(s.h.sounds().empty());
  EXPECT_EQ(s.sh.help_selected_pattern, 1);
  // The list was just found empty, so it needs no clearing before the next exact comparison.
  s.h.move(240, 150);  // slot 1
  s.h.frames(1);
  EXPECT_EQ(s.h.sounds(), std::vector<std::string>{"wave/select.wav"});
  EXPECT_EQ(s.sh.help_selected_pattern, 2);
}

// ---- Page turns ---------------------------------------------------------------

struct TurnCase {
  const char* name;
  int x, y;  // where the pointer was before the click
  int page_before, page_after;
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

// Judges a click by where the pointer stood before it, hence the two positions in each run: the
// case's own and the fixed one of the press.
class PageArrows : public ::testing::TestWithParam<TurnCase> {};

TEST_P(PageArrows, TurnThePageAndClearTheSelection) {
  const TurnCase& c = GetParam();
  Screen s;
  s.sh.screen_page = c.page_before;
  // Any number but 0 would do; it makes a cleared selection differ from one left alone.
  s.sh.help_selected_pattern = 3;
  s.h.move(c.x, c.y);
  s.sh.se_request = {};
  s.h.left(300, 300);  // the press lands elsewhere: its own position is not judged
  // Comparing for inequality counts the wraps 0 to 11 and 11 to 0 as turns too.
  const bool turned = c.page_after != c.page_before;
  EXPECT_EQ(s.sh.screen_page, c.page_after);
  EXPECT_EQ(s.sh.help_selected_pattern, turned ? 0 : 3);
  EXPECT_EQ(s.sh.se_request[kSeSelect], turned ? 1 : 0);
}

// The probes put the left arrow's right edge at x 40 and the right arrow's left edge at x 680,
// with y 350..370 for the left one. One pixel past an edge leaves page, selection and sound as
// they were.
INSTANTIATE_TEST_SUITE_P(
    PatternHelp, PageArrows,
    ::testing::Values(TurnCase{"PreviousFromFirstWraps", 20, 350, 0, 11},
                      TurnCase{"PreviousBottomRight", 40, 370, 5, 4},
                      TurnCase{"RightOfPrevious", 41, 370, 5, 5},
                      TurnCase{"BelowPrevious", 40, 371, 5, 5},
                      TurnCase{"AbovePrevious", 30, 349, 5, 5},
                      TurnCase{"NextFromLastWraps", 700, 370, 11, 0},
                      TurnCase{"NextTopLeft", 680, 350, 3, 4},
                      TurnCase{"LeftOfNext", 679, 360, 3, 3},
                      TurnCase{"OnTheRecordsArrowsRow", 690, 340, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatternHelp, KeysTurnLikeTheArrowsAndUpDownDoNothing) {
  Screen s;
  s.sh.help_selected_pattern = 2;
  s.h.key(Key::Left);
  EXPECT_EQ(s.sh.screen_page, 11);
  EXPECT_EQ(s.sh.help_selected_pattern, 0);
  // Two steps are needed: the first wraps from 11 to 0, the second reaches 1.
  s.h.key(Key::Right);
  s.h.key(Key::Right);
  EXPECT_EQ(s.sh.screen_page, 1);
  // The turns above requested the select sound, so it is cleared before Up and Down are judged.
  s.sh.se_request = {};
  s.h.key(Key::Up);
  s.h.key(Key::Down);
  EXPECT_EQ(s.sh.screen_page, 1);
  EXPECT_EQ(s.sh.se_request[kSeSelect], 0);
}

// The reset belongs to entering the screen, not to leaving it: page 6 is still there in the main
// menu and becomes 0 only when the click at (450, 250) opens the help again.
TEST(PatternHelp, LeavingAndComingBackShowsTheFirstPageWithNothingSelected) {
  Screen s;
  s.sh.screen_page = 6;
  s.sh.help_selected_pattern = 50;
  s.h.right();
  EXPECT_EQ(s.sh.scene_id, kSceneMainMenu);
  EXPECT_EQ(s.sh.screen_page, 6) << "kept until the screen is entered again";
  s.h.move(450, 250);
  s.h.left();
  EXPECT_EQ(s.sh.scene_id, kSceneHelpPatternExplanations);
  EXPECT_EQ(s.sh.screen_page, 0);
  EXPECT_EQ(s.sh.help_selected_pattern, 0);
}

// ---- Drawing ------------------------------------------------------------------

TEST(PatternHelp, HeaderReadsThePagePoints) {
  Screen s;
  s.sh.screen_page = 4;
  draw_help_patterns(s.g);
  // The result is exactly "8", so no second digit stands in the range. Its cell begins at sheet x
  // 180, which is how the two eights of page 11 are recognised below.
  EXPECT_EQ(test::read_digit_cells(s.g.shell.back_buffer, 112, 85, 149), "8");
  EXPECT_EQ(source_of(s.g.shell.back_buffer, 98, 112).x, 180) << "single digit at 98";
  EXPECT_EQ(source_of(s.g.shell.back_buffer, 108, 112).x, 240);
  s.sh.screen_page = 11;
  draw_help_patterns(s.g);
  // Two digits start further left, at 92 and 105, 13 apart. The cell from sheet x 240 follows 10
  // after the last digit in both layouts: 98 to 108, and 105 to 115.
  EXPECT_EQ(source_of(s.g.shell.back_buffer, 92, 112).x, 180);
  EXPECT_EQ(source_of(s.g.shell.back_buffer, 105, 112).x, 180);
  EXPECT_EQ(source_of(s.g.shell.back_buffer, 115, 112).x, 240);
}

TEST(PatternHelp, AllPungsShowsItsNameCellOnItsPageAndInItsHeading) {
  Screen s;
  // A reference, so each read below sees the latest draw.
  const Surface& bb = s.g.shell.back_buffer;
  s.sh.screen_page = 3;
  draw_help_patterns(s.g);
  EXPECT_EQ(source_of(bb, 392, 144).bitmap_id, 125);
  EXPECT_EQ(source_of(bb, 392, 144).x, 80);
  // The counter-check: after a turn to another page the same place must no longer show the name
  // cell.
  s.sh.screen_page = 2;
  draw_help_patterns(s.g);
  EXPECT_NE(source_of(bb, 392, 144).bitmap_id, 125);
  s.sh.screen_page = 3;
  s.sh.help_selected_pattern = 30;
  // Keeps the pointer off the circles; hovering one would replace selection 30 during the draw.
  s.h.move(0, 0);
  draw_help_patterns(s.g);
  EXPECT_EQ(source_of(bb, 90, 319).bitmap_id, 125);
  EXPECT_EQ(source_of(bb, 90, 319).y, 120);
}

TEST(PatternHelp, HintAndPageLabelOnlyWithoutASelection) {
  Screen s;
  const Surface& bb = s.g.shell.back_buffer;
  s.sh.screen_page = 7;
  draw_help_patterns(s.g);
  EXPECT_TRUE(test::covers_background(bb, 230, 445, 470, 460));
  EXPECT_TRUE(test::covers_background(bb, 334, 485, 390, 500));
  EXPECT_FALSE(test::covers_background(bb, 90, 320, 600, 335)) << "no heading";
  s.sh.help_selected_pattern = 41;  // a block of text only
  draw_help_patterns(s.g);
  EXPECT_FALSE(test::covers_background(bb, 334, 485, 390, 500));
  EXPECT_TRUE(test::covers_background(bb, 90, 320, 200, 335));
  // One past the last help number. The selection is not 0, so hint and label stay away, yet there
  // is no block to draw: the whole area must show bare background.
  s.sh.help_selected_pattern = 82;  // no such block: nothing in its place
  draw_help_patterns(s.g);
  EXPECT_FALSE(test::covers_background(bb, 90, 320, 600, 600));
}

// A tile of the block at (x, y) comes from sheet at the cell of number t.
struct TileProbe {
  int x, y, sheet, t;
};
// A block to select by its help number, and the tile corners to look for in it.
struct BlockCase {
  const char* name;
  int help_number;
  std::vector<TileProbe> probes;
};
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class ExplanationBlocks : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ExplanationBlocks, DrawTheirTilesWhereTheRowsPutThem) {
  const BlockCase& c = GetParam();
  Screen s;
  // The page stays 0 even for numbers of other pages, since the block follows the selection and
  // not the page.
  s.sh.screen_page = 0;
  s.sh.help_selected_pattern = c.help_number;
  draw_help_patterns(s.g);
  for (const TileProbe& p : c.probes) {
    // The probe must be the tile's top-left pixel, because the source point is compared with the
    // cell's corner. Cells are 32 x 52, ten to a row and numbered from 1: t = 24 gives x 32 * 3 =
    // 96 and y 52 * 2 = 104.
    const test::SourcePoint at = source_of(s.g.shell.back_buffer, p.x, p.y);
    EXPECT_EQ(at.bitmap_id, p.sheet) << "at (" << p.x << ", " << p.y << ")";
    EXPECT_EQ(at.x, 32 * ((p.t - 1) % 10)) << "at (" << p.x << ", " << p.y << ")";
    EXPECT_EQ(at.y, 52 * ((p.t - 1) / 10)) << "at (" << p.x << ", " << p.y << ")";
  }
  // A count above 0 would mean that some copy reached outside its sheet.
  EXPECT_EQ(s.g.shell.back_buffer.source_clips, 0);
}

// Tiles of a run stand 31 apart. In the first case 110 + 12 * 31 = 482 is the thirteenth tile, and
// the winning tile follows 44 later at 526, a gap of 13 more than the usual step. Number 60
// narrows that step to 41 (389 to 430), and number 43 has no gap at all: 110 + 13 * 31 = 513. A
// kong's last tile is 93 after its first, as 485 and 578 show.
INSTANTIATE_TEST_SUITE_P(
    PatternHelp, ExplanationBlocks,
    ::testing::Values(
        BlockCase{"HandAndWinningTile", 1, {{110, 390, 133, 1}, {482, 390, 133, 24}, {526, 390, 133, 15}}},
        BlockCase{"MeldedKong", 6, {{389, 390, 133, 24}, {433, 390, 133, 25}, {485, 390, 134, 17}, {578, 390, 134, 17}}},
        BlockCase{"FlowersFromTheMeldSheet", 13, {{110, 545, 134, 41}, {327, 545, 134, 48}}},
        BlockCase{"ConcealedKongFaceDown", 19, {{485, 420, 134, 38}, {578, 420, 134, 38}}},
        BlockCase{"TwoKongs", 24, {{392, 420, 134, 28}, {529, 420, 134, 1}, {392, 492, 134, 38}}},
        BlockCase{"MeldedHandAllUpright", 33,
                  {{110, 450, 133, 37}, {154, 450, 133, 37}, {210, 450, 133, 1}, {313, 450, 133, 23},
                   {550, 450, 133, 32}, {612, 450, 133, 32}}},
        BlockCase{"SymmetricTilesWithoutWinningTile", 43, {{513, 450, 133, 35}, {110, 540, 133, 13}}},
        BlockCase{"WinningTileCloserInAllEvenPungs", 60, {{389, 450, 133, 22}, {430, 450, 133, 16}}},
        BlockCase{"ThreeKongsStartLeft", 66,
                  {{72, 420, 133, 4}, {165, 420, 133, 7}, {209, 420, 133, 7}, {258, 420, 134, 27},
                   {532, 420, 134, 38}}},
        BlockCase{"TwoMeldsOfThree", 67, {{395, 420, 134, 1}, {498, 420, 134, 1}, {560, 420, 134, 3}}},
        BlockCase{"FourKongsStartFurtherLeft", 78,
                  {{49, 420, 133, 23}, {93, 420, 133, 23}, {141, 420, 134, 3}, {552, 420, 134, 34}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The table of blocks --------------------------------------------------------

int line_count(const PatternExplanation& e) {
  int n = 1;  // the heading
  for (const char* l : e.lines) n += l != nullptr ? 1 : 0;
  return n;
}

// Visits the numbers as the screen does, by page and slot, and ties each to a pattern id and to
// the points of its page.
TEST(PatternExplanations, HelpNumbersRunThroughThePatternsByPoints) {
  std::set<int> ids;
  for (int page = 0; page < kHelpPages; ++page) {
    for (int slot = 0; slot < kHelpSlots; ++slot) {
      const int h = page_help_number(page, slot);
      // 0 marks a slot without a pattern.
      if (h == 0) continue;
      const PatternExplanation* e = pattern_explanation(h);
      ASSERT_NE(e, nullptr) << h;
      ids.insert(e->pattern);
      EXPECT_EQ(kPatternBasePoints[e->pattern], page_points[page]) << "help number " << h;
      // Ids rise within a page except that the flowers close page 0 and
      // two_concealed_kongs opens the 8-point page.
      const int expected = h <= 12 ? h - 1 : h == 13 ? 80 : h <= 30 ? h - 2 : h <= 33 ? h - 1 : h == 34 ? 29 : h - 2;
      // Traced: 12 gives 11, 13 gives 80, 14 gives 12, 30 gives 28, 31 gives 30, 34 gives 29 and
      // 35 gives 33.
      EXPECT_EQ(e->pattern, expected) << "help number " << h;
    }
  }
  // A set drops duplicates, so 81 entries mean that no pattern is listed twice.
  EXPECT_EQ(ids.size(), 81u);
  EXPECT_EQ(pattern_explanation(0), nullptr);
  EXPECT_EQ(pattern_explanation(82), nullptr);
}

TEST(PatternExplanations, TextsFitBeforeThePageArrow) {
  for (int h = 1; h <= kHelpPatterns; ++h) {
    const PatternExplanation& e = *pattern_explanation(h);
    // Text starts at x 90, so 36 * 16 = 576 pixels end at 666, short of the right arrow at 680.
    EXPECT_LE(TextRenderer::text_width(e.heading), 36 * 16) << h;
    for (const char* l : e.lines) {
      if (l == nullptr) break;
      EXPECT_LE(TextRenderer::text_width(l), 36 * 16) << h << ": " << l;
    }
    for (const Caption& c : e.captions) {
      // y 0 marks an unused caption. It is skipped and does not end the loop, so a later caption
      // is still checked.
      if (c.y == 0) continue;
      EXPECT_LE(90 + TextRenderer::text_width(c.text), 680) << h << ": " << c.text;
    }
  }
}

// The first row stands below the last line; a second row 72 below the first,
// 92 (90 for the symmetric tiles) when a caption stands between them.
TEST(PatternExplanations, RowsFollowTheLines) {
  for (int h = 1; h <= kHelpPatterns; ++h) {
    const PatternExplanation& e = *pattern_explanation(h);
    if (e.rows[0].y == 0) continue;
    // With a heading and one line the row stands at 330 + 30 * 2 = 390, the y probed for number 1
    // above; a third line of text moves it to 420. Number 13 has a fixed place instead.
    EXPECT_EQ(e.rows[0].y, h == 13 ? 545 : 330 + 30 * line_count(e)) << h;
    if (e.rows[1].y == 0) continue;
    bool caption_between = false;
    // Strictly between: a caption level with either row does not widen the gap.
    for (const Caption& c : e.captions) caption_between |= c.y > e.rows[0].y && c.y < e.rows[1].y;
    EXPECT_EQ(e.rows[1].y - e.rows[0].y, !caption_between ? 72 : h == 43 ? 90 : 92) << h;
  }
}

// Also keeps the runs on the sheet and the screen: an example may use only cells that its sheet
// has, and must end by x 720.
TEST(PatternExplanations, ExamplesOnlyWhereThePatternHasThem) {
  std::set<int> without;
  for (int h = 1; h <= kHelpPatterns; ++h) {
    const PatternExplanation& e = *pattern_explanation(h);
    const TileRuns runs = explanation_runs(e);
    if (runs.count == 0) without.insert(h);
    for (int i = 0; i < runs.count; ++i) {
      const TileRun& run = runs.runs[i];
      for (int k = 0; k < run.count; ++k) {
        const int t = run.cells[k];
        // The upright sheet has the 34 tile faces only.
        if (run.sheet == kHandSheet) {
          // 1..37 without 10, 20 and 30 leaves 34 numbers. The face-down cell 38 and the flowers
          // from 41 must come from the other sheet.
          EXPECT_TRUE(t >= 1 && t <= 37 && t % 10 != 0) << h;
        }
        // Tiles are 32 wide but step by 31, so neighbours share a column; the right edge of tile k
        // is x + 31 * k + 32.
        EXPECT_LE(run.x + 31 * k + 32, 720) << h;
      }
    }
  }
  EXPECT_EQ(without, (std::set<int>{12, 23, 26, 27, 38, 39, 40, 41}));
}

// The name cell lies over the name of all_pungs where a line lists it.
TEST(PatternExplanations, CoversLieOverTheNameTheyShow) {
  int covers = 0;
  for (int h = 1; h <= kHelpPatterns; ++h) {
    const PatternExplanation& e = *pattern_explanation(h);
    if (e.cover.x == 0) continue;
    ++covers;
    // Lines of text start at y 320 and step by 30, and a cover sits one pixel higher. So 319 gives
    // 0, the heading, and 349 gives 1, which is lines[0].
    const int line = (e.cover.y - 320 + 1) / 30;
    const std::string text = line == 0 ? e.heading : e.lines[line - 1];
    const size_t at = text.find(pattern_names[pattern::all_pungs]);
    // Must stop here: with npos, substr would return the whole text and name_x would mean nothing.
    ASSERT_NE(at, std::string::npos) << h;
    const int name_x = 90 + TextRenderer::text_width(text.substr(0, at));
    // The cover may start up to 3 pixels before the name but not after it, or the name's first
    // columns would show beside it.
    EXPECT_LE(e.cover.x, name_x) << h;
    EXPECT_GE(e.cover.x, name_x - 3) << h;
  }
  // Without this count the test would pass on a table with no covers.
  EXPECT_EQ(covers, 9);
}

}  // namespace
}  // namespace kokuhyo
