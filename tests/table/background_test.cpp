// The background: the white or cloth cell repeated over the screen, whatever
// the back buffer held before (a fresh buffer or the last frame's table,
// overlays and text) and whatever its size.
#include <gtest/gtest.h>

#include <string>

#include "table/background.h"
#include "table/busy_table.h"
#include "table/overlays.h"
#include "table/renderer_fixture.h"
#include "table/table_renderer.h"

namespace kokuhyo {
namespace {

struct BackgroundCase {
  const char* name;
  int variant;
  int width, height;          // of the back buffer
  // Runs on the same game just before draw_background, so whatever it leaves in the buffer must be
  // painted over.
  void (*last_frame)(Game&);  // what was drawn before
};

// For the cases where the buffer is still as it was created.
void nothing(Game&) {}

// Fills the buffer with a full table, the wall and the action window, the kind of frame the
// background has to cover completely.
void busy_table(Game& g) {
  test::fill_busy_table(g, kMeldMeldedKong);
  test::everything_on(g);
  g.settings.options.show_wall = 1;
  draw_table(g);
  draw_action_window(g);
}

void text_over_the_cloth(Game& g) {
  draw_background(g, 1);
  std::string error;
  auto font = TextRenderer::create_screen_font(&error);
  // ASSERT_TRUE returns from the function on failure, which is why this helper returns void.
  ASSERT_TRUE(font) << error;
  font->draw_text(g.shell.back_buffer, 700, 300, "国標 text");
  // A single odd pixel far from the text, to show that the last row and column are repainted too.
  g.shell.back_buffer.set(719, 719, kMagenta);
}

class BackgroundTest : public ::testing::TestWithParam<BackgroundCase> {};

TEST_P(BackgroundTest, RepeatsTheCellOverTheScreen) {
  const BackgroundCase c = GetParam();
  auto g = test::drawing_game();
  // A new surface is made only for the odd sizes, filled with kUntouched so that pixels never
  // drawn can be recognised.
  if (c.width != kScreenWidth || c.height != kScreenHeight) {
    g->shell.back_buffer = Surface(c.width, c.height, test::kUntouched);
  }
  c.last_frame(*g);
  draw_background(*g, c.variant);
  const SheetCell cell = cloth_cell(c.variant);
  const Surface& sheet = g->assets->sheet(cell.bitmap_id);
  const Surface& bb = g->shell.back_buffer;
  int wrong = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const bool on_screen = x < kScreenWidth && y < kScreenHeight;
      // The cell repeats from the top left corner, so the remainder gives the column and row
      // inside it. Pixels of a larger buffer beyond the screen must keep the fill colour, as in
      // the 800 by 730 case.
      const Pixel want = on_screen ? sheet.at(cell.x + x % cell.w, cell.y + y % cell.h) : test::kUntouched;
      // Every wrong pixel is counted but only the first is reported, as one fault could otherwise
      // print thousands of lines.
      if (bb.at(x, y) != want && wrong++ == 0) {
        ADD_FAILURE() << "first wrong pixel at (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(bb.source_clips, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundTest,
    ::testing::Values(BackgroundCase{"White", 0, kScreenWidth, kScreenHeight, &nothing},
                      BackgroundCase{"Cloth", 1, kScreenWidth, kScreenHeight, &nothing},
                      BackgroundCase{"ClothAfterABusyTable", 1, kScreenWidth, kScreenHeight, &busy_table},
                      BackgroundCase{"WhiteAfterABusyTable", 0, kScreenWidth, kScreenHeight, &busy_table},
                      BackgroundCase{"ClothAfterText", 1, kScreenWidth, kScreenHeight, &text_over_the_cloth},
                      BackgroundCase{"SmallerThanARowOfCells", 1, 100, 50, &nothing},
                      BackgroundCase{"LargerThanTheScreen", 1, 800, 730, &nothing}),
    [](const ::testing::TestParamInfo<BackgroundCase>& i) { return std::string(i.param.name); });

TEST(Background, AnUnknownVariantDrawsNothing) {
  auto g = test::drawing_game();
  // The cases above use variants 0 and 1; with 2 the whole screen must stay untouched.
  draw_background(*g, 2);
  EXPECT_TRUE(test::untouched(*g, 0, 0, kScreenWidth, kScreenHeight));
}

}  // namespace
}  // namespace kokuhyo
