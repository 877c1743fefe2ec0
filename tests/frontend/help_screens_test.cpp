/*
 * Covers the help screens in two ways: the text tables are checked for line count, position and
 * width without drawing, and the pattern-rule pages are drawn with coded sheets to see which
 * picture strip lands where. A last test runs the mouse through the one-page screens, where the
 * left button must change nothing and the right one leads back to the main menu.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "frontend/coded_sheets.h"
#include "frontend/help_screens.h"
#include "shell/game_setup.h"
#include "shell/headless.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

struct ProseCase {
  const char* name;
  // A plain function pointer, so a table that needs a page number is wrapped in a lambda without
  // captures, which converts to this type.
  std::span<const ScreenText> (*lines)();
  int count;       // lines after the title
  ScreenText first;  // the title
  // y0 belongs to the first line after the title, which is lines[1] in the table.
  int x, y0, step; // where line 0 stands and the step between lines
};
void PrintTo(const ProseCase& c, std::ostream* os) { *os << c.name; }

std::span<const ScreenText> page(int p) { return help_combination_lines(p); }

class ProseScreens : public ::testing::TestWithParam<ProseCase> {};

TEST_P(ProseScreens, HoldTheirLinesAtAFixedStep) {
  const ProseCase& c = GetParam();
  const std::span<const ScreenText> lines = c.lines();
  // Must be an ASSERT: the loop below indexes up to lines[c.count], and a span does not check its
  // bounds.
  ASSERT_EQ(static_cast<int>(lines.size()), 1 + c.count);
  EXPECT_EQ(lines[0].x, c.first.x);
  EXPECT_EQ(lines[0].y, c.first.y);
  EXPECT_STREQ(lines[0].text, c.first.text);
  for (int i = 0; i < c.count; ++i) {
    EXPECT_EQ(lines[1 + i].x, c.x) << i;
    EXPECT_EQ(lines[1 + i].y, c.y0 + c.step * i) << i;
  }
}

// With 16 lines the rules end at y 120 + 30 * 15 = 570; the 20 lines of the pattern page use a
// step of 25 and end at 595.
INSTANTIATE_TEST_SUITE_P(
    Help, ProseScreens,
    ::testing::Values(
        ProseCase{"GameRules", &help_rules_lines, 16, {60, 60, "中国麻将のルール"}, 60, 120, 30},
        ProseCase{"Differences", &help_differences_lines, 15, {60, 60, "日本麻雀と中国麻将との違い"}, 60, 120, 30},
        ProseCase{"PatternRulesFirstPage", [] { return page(0); }, 20, {60, 60, "あがり役のルール"}, 60, 120, 25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpAdvice, HeadingsStandFurtherApart) {
  const std::span<const ScreenText> lines = help_advice_lines();
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0].y, 100);
  // Lines follow each other by 24. A bracketed heading stands 44 below the line before it and 26
  // above the next: 198, 242, 268. The headings at 242, 384 and 478 are lines[4], lines[9] and
  // lines[12], since lines[0] is the title.
  const int ys[] = {150, 174, 198, 242, 268, 292, 316, 340, 384, 410, 434, 478, 504, 528};
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(lines[1 + i].x, 70);
    EXPECT_EQ(lines[1 + i].y, ys[i]) << i;
  }
  EXPECT_STREQ(lines[4].text, "[ 三色三歩高、三色三同順、花竜、一色三歩高、清竜 ]");
  EXPECT_STREQ(lines[9].text, "[ 全不靠、七星不靠、組合竜 ]");
  EXPECT_STREQ(lines[12].text, "[ 七対 ]");
}

TEST(HelpScreens, EveryLineStaysInTheWindow) {
  std::vector<std::span<const ScreenText>> screens = {help_rules_lines(), help_differences_lines(),
                                                    help_advice_lines()};
  for (int p = 0; p < kCombinationHelpPages; ++p) screens.push_back(help_combination_lines(p));
  for (const auto& lines : screens) {
    for (const ScreenText& l : lines) {
      // The right edge counts, so the limit applies to the start plus the measured width: a line
      // at x 60 may be at most 650 wide.
      EXPECT_LE(l.x + TextRenderer::text_width(l.text), 710) << l.text;
    }
  }
}

// The pattern-rule pages: sheet cells at their places, the page mark last.
struct PictureProbe {
  int x, y, bitmap_id, sx, sy;
};
struct CombinationCase {
  const char* name;
  int page;
  int lines;  // after the title
  std::vector<PictureProbe> probes;
};
void PrintTo(const CombinationCase& c, std::ostream* os) { *os << c.name; }

class CombinationPages : public ::testing::TestWithParam<CombinationCase> {};

TEST_P(CombinationPages, DrawTheirStripsAndPageMark) {
  const CombinationCase& c = GetParam();
  EXPECT_EQ(static_cast<int>(help_combination_lines(c.page).size()), 1 + c.lines);
  test::TempDir dir;
  auto g = new_game(test::coded_assets(), 1, dir.path());
  // The page to draw is taken from the shell state, not passed as an argument.
  g->shell.screen_page = c.page;
  draw_help_combination(*g);
  for (const PictureProbe& p : c.probes) {
    // Decoding the pixel, instead of comparing packed values, lets a failure tell a wrong sheet
    // from a wrong place on it.
    const test::SourcePoint at = test::source_of(g->shell.back_buffer, p.x, p.y);
    EXPECT_EQ(at.bitmap_id, p.bitmap_id) << "at (" << p.x << ", " << p.y << ")";
    EXPECT_EQ(at.x, p.sx) << "at (" << p.x << ", " << p.y << ")";
    EXPECT_EQ(at.y, p.sy) << "at (" << p.x << ", " << p.y << ")";
  }
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

// The page mark is a 50 x 30 cell of sheet 109 at x 350 + 50 * page, so page 2 shows 450. The
// strips come from sheet 139 in rows 52 high; a probe on a lower right corner proves the strip's
// full size, as (545, 287) reading (445, 51) does for the one placed at (100, 236).
INSTANTIATE_TEST_SUITE_P(
    Help, CombinationPages,
    ::testing::Values(
        CombinationCase{"ProseOnly", 0, 20, {{640, 660, 109, 350, 0}, {689, 689, 109, 399, 29}}},
        CombinationCase{"CountedChowPairs", 1, 8 + 11,
                        {{100, 236, 139, 0, 0}, {545, 287, 139, 445, 51}, {120, 331, 139, 0, 52},
                         {120, 406, 139, 0, 104}, {120, 481, 139, 200, 52}, {319, 607, 139, 399, 155},
                         {640, 660, 109, 400, 0}}},
        CombinationCase{"ThreeChowPatterns", 2, 2 + 3 + 2 + 1,
                        {{90, 181, 139, 0, 156}, {90, 271, 139, 0, 208}, {90, 361, 139, 0, 260},
                         {559, 587, 139, 469, 363}, {640, 660, 109, 450, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpScreens, LeftClicksDoNothingOnTheSinglePageScreens) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  ShellState& sh = h.game().shell;
  for (int scene : {kSceneHelpDifferences, kSceneHelpGameRules, kSceneHelpBeginnerAdvice}) {
    sh.scene_id = scene;
    // A nonzero page makes a reset or a step by the click visible.
    sh.screen_page = 1;
    h.move(300, 300);
    h.left();
    // Sounds are played by the frame, so without it the check for silence below would prove
    // nothing.
    h.frames(1);
    EXPECT_EQ(sh.scene_id, scene);
    EXPECT_EQ(sh.screen_page, 1);
    EXPECT_TRUE(h.sounds().empty());
    h.right();
    EXPECT_EQ(sh.scene_id, kSceneMainMenu);
    h.frames(1);
    // Drops what the right click may have played, so that the next scene's check starts with an
    // empty list.
    h.clear_sounds();
  }
}

}  // namespace
}  // namespace kokuhyo
