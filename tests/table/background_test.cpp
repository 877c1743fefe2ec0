// The background: the white or cloth cell repeated over the screen, whatever
// the back buffer held before and whatever its size.
#include <gtest/gtest.h>

#include "table/background.h"
#include "table/renderer_fixture.h"

namespace kokuhyo {
namespace {

struct BackgroundCase {
  int variant;
  int width, height;  // of the back buffer
};

class BackgroundTest : public ::testing::TestWithParam<BackgroundCase> {};

TEST_P(BackgroundTest, RepeatsTheCellOverTheScreen) {
  const BackgroundCase c = GetParam();
  auto g = test::drawing_game();
  if (c.width != kScreenWidth || c.height != kScreenHeight) {
    g->shell.back_buffer = Surface(c.width, c.height, test::kUntouched);
  }
  draw_background(*g, c.variant);
  const SheetCell cell = cloth_cell(c.variant);
  const Surface& sheet = g->assets->sheet(cell.bitmap_id);
  const Surface& bb = g->shell.back_buffer;
  int wrong = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const bool on_screen = x < kScreenWidth && y < kScreenHeight;
      const Pixel want = on_screen ? sheet.at(cell.x + x % cell.w, cell.y + y % cell.h) : test::kUntouched;
      if (bb.at(x, y) != want && wrong++ == 0) {
        ADD_FAILURE() << "first wrong pixel at (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(bb.source_clips, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackgroundTest,
                         ::testing::Values(BackgroundCase{0, kScreenWidth, kScreenHeight},
                                           BackgroundCase{1, kScreenWidth, kScreenHeight},
                                           BackgroundCase{1, 100, 50},     // smaller than a row of cells
                                           BackgroundCase{1, 800, 730}));  // larger than the screen

TEST(Background, AnUnknownVariantDrawsNothing) {
  auto g = test::drawing_game();
  draw_background(*g, 2);
  EXPECT_TRUE(test::untouched(*g, 0, 0, kScreenWidth, kScreenHeight));
}

}  // namespace
}  // namespace kokuhyo
