// Sheets whose every pixel names its own sheet and place, so that a pixel of
// the back buffer tells which cell block was copied there.
#pragma once

#include <memory>
#include <string>

#include "core/game.h"

namespace kokuhyo::test {

Pixel source_code(int bitmap_id, int x, int y);
std::shared_ptr<const Assets> coded_assets();

// Where a back-buffer pixel was copied from; bitmap_id 0 when the pixel is
// no sheet pixel (a text box, or nothing drawn).
struct SourcePoint {
  int bitmap_id = 0, x = 0, y = 0;
};
SourcePoint source_of(const Surface& s, int x, int y);

// The cells of the digit row of the pattern-name sheet whose left edge
// stands on row y between x0 and x1, read left to right: a digit, '-' for
// the dash (also the left edge of the long dash) and '.' for the point
// (also the share frame's own point).
std::string read_digit_cells(const Surface& s, int y, int x0, int x1);

// Whether anything covers the background (the cloth cells of sheet 118)
// somewhere in x0..x1, y0..y1.
bool covers_background(const Surface& s, int x0, int y0, int x1, int y1);

}  // namespace kokuhyo::test
