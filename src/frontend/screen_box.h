// A click box of a front-end screen. The screens draw their hover marks from
// the same boxes the shell's click handlers test, so a mark and a click agree.
#pragma once

namespace kokuhyo {

// Client pixels x0..x1, y0..y1, bounds included.
struct ScreenBox {
  int x0, y0, x1, y1;
  constexpr bool holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

}  // namespace kokuhyo
