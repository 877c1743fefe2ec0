/*
 * Sets up a game for drawing tests and compares blocks of its back buffer, pixel by pixel, with a
 * sheet cell, the tiled cloth, the fill colour or another surface. A test changes the state of the
 * game it gets, runs a drawing step and then asks a check. A check stops at the first wrong pixel,
 * whose place goes into the failure message.
 */
#include "table/renderer_fixture.h"

#include "table/table_fixture.h"

namespace kokuhyo::test {

std::unique_ptr<Game> drawing_game() {
  std::unique_ptr<Game> g = table_game();
  fill_rect(g->shell.back_buffer, 0, 0, kScreenWidth, kScreenHeight, kUntouched);
  g->shell.scene_id = kSceneSeat0Turn;
  g->table.wall_count = 0;
  // With kNoSeat no payer mark lies over the table; 0 would name the player.
  g->table.payer_seat = kNoSeat;
  g->settings.options.tile_move_animation = 1;
  return g;
}

::testing::AssertionResult shows(const Game& g, int x, int y, const SheetCell& c, Part part) {
  const Surface& sheet = g.assets->sheet(c.bitmap_id);
  // A size of 0 runs to the cell's edge: dx 18 in a cell 60 wide compares 42 columns. The offset
  // moves the screen and the sheet position alike, so x and y stay the corner of the whole cell.
  const int w = part.w ? part.w : c.w - part.dx, h = part.h ? part.h : c.h - part.dy;
  for (int yy = part.dy; yy < part.dy + h; ++yy) {
    for (int xx = part.dx; xx < part.dx + w; ++xx) {
      if (g.shell.back_buffer.at(x + xx, y + yy) != sheet.at(c.x + xx, c.y + yy)) {
        return ::testing::AssertionFailure() << "at (" << x << ", " << y << ") the cell " << c.bitmap_id << " ("
                                             << c.x << ", " << c.y << ") " << c.w << " x " << c.h << " differs at "
                                             << xx << ", " << yy;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult shows_cloth(const Game& g, int x, int y, int w, int h) {
  const SheetCell cloth = cloth_cell(1);
  const Surface& sheet = g.assets->sheet(cloth.bitmap_id);
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      // The cloth repeats from the screen's corner, not the block's: with a cell 64 wide, screen
      // column 70 shows cell column 6.
      if (g.shell.back_buffer.at(xx, yy) != sheet.at(cloth.x + xx % cloth.w, cloth.y + yy % cloth.h)) {
        return ::testing::AssertionFailure() << "not the cloth at (" << xx << ", " << yy << ")";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult untouched(const Game& g, int x, int y, int w, int h) {
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      if (g.shell.back_buffer.at(xx, yy) != kUntouched) {
        return ::testing::AssertionFailure() << "drawn at (" << xx << ", " << yy << ")";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult same_block(const Surface& before, const Surface& after, int x, int y, int w, int h) {
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      if (before.at(xx, yy) != after.at(xx, yy)) {
        return ::testing::AssertionFailure() << "changed at (" << xx << ", " << yy << ")";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kokuhyo::test
