// A click box of a front-end screen. The screens draw their hover marks from
// the same boxes the shell's click handlers test, so a mark and a click agree.
#pragma once

namespace kokuhyo {

// Client pixels x0..x1, y0..y1, bounds included.
struct ScreenBox {
  int x0, y0, x1, y1;
  constexpr bool holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The box of a line of screen text whose top left is (x, y), reaching right
// to pixel `right` and 16 pixels down (one text row).
constexpr ScreenBox text_box(int x, int y, int right) { return {x, y, right, y + 16}; }
// The box of the "〇" mark that opens a line of text at (x, y).
constexpr ScreenBox mark_box(int x, int y) { return text_box(x, y, x + 16); }

}  // namespace kokuhyo
