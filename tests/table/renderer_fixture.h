// Drawing tests: a game whose back buffer starts as one odd colour, and a
// check that a sheet cell shows at a place of the back buffer.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/game.h"
#include "resources/sheet_cells.h"

namespace kokuhyo::test {

inline constexpr Pixel kUntouched = 0x010203;

// A table game in the player's turn with the back buffer filled with
// kUntouched and no option that adds to the table.
std::unique_ptr<Game> drawing_game();

// The part of a cell that later images leave uncovered: w x h pixels from
// (dx, dy) of the cell; 0 for the rest of the cell.
struct Part {
  int dx = 0, dy = 0, w = 0, h = 0;
};

// Cell c drawn with its top-left at (x, y) shows in the back buffer over the
// given part.
::testing::AssertionResult shows(const Game& g, int x, int y, const SheetCell& c, Part part = {});

// The w x h block at (x, y) shows the bare table cloth.
::testing::AssertionResult shows_cloth(const Game& g, int x, int y, int w, int h);

// Nothing is drawn in the w x h block at (x, y).
::testing::AssertionResult untouched(const Game& g, int x, int y, int w, int h);

// The block at (x, y) of the back buffer equals the same block of before.
::testing::AssertionResult same_block(const Surface& before, const Surface& after, int x, int y, int w, int h);

}  // namespace kokuhyo::test
