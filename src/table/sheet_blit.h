// Copies of sheet cells into the back buffer, the pieces every table image is
// made of: a plain copy, a shadow strip, a masked sprite and a number drawn
// digit by digit.
#pragma once

#include "core/game.h"
#include "resources/sheet_cells.h"

namespace kokuhyo {

// A position in the back buffer, or a step between two, in client pixels.
struct Point {
  int x, y;
};

// The strip below the player's hand: the false-win and folding notices, the
// score plate, the target strip and the kong and chow prompts all start
// here (a later item covers an earlier).
inline constexpr Point kPlayerStripAt{100, 610};

// Copies cell c with its top-left at (x, y).
inline void put_cell(Game& g, const SheetCell& c, int x, int y) {
  blit(g.shell.back_buffer, x, y, c.w, c.h, g.assets->sheet(c.bitmap_id), c.x, c.y);
}

// A w x h strip of the shadow column at (x, y).
inline void put_shadow(Game& g, int x, int y, int w, int h) { put_cell(g, shadow_strip(w, h), x, y); }

// A masked sprite: the mask combined by AND, then the image by OR, both at
// (x, y).
inline void put_masked(Game& g, const SheetCell& mask, const SheetCell& image, int x, int y) {
  Surface& bb = g.shell.back_buffer;
  blit(bb, x, y, mask.w, mask.h, g.assets->sheet(mask.bitmap_id), mask.x, mask.y, Rop::And);
  blit(bb, x, y, image.w, image.h, g.assets->sheet(image.bitmap_id), image.x, image.y, Rop::Or);
}

// Where the places of a number lie: place i (0 = the most significant of
// `places`) at (x + dx * i, y + dy * i).
struct DigitRow {
  int places;
  int x, y;
  int dx, dy;
  int place_x(int i) const { return x + dx * i; }
  int place_y(int i) const { return y + dy * i; }
};

// Draws the last row.places decimal digits of v (v >= 0) with leading zeros
// suppressed: a place is drawn when its digit is not 0, a place before it was
// drawn, or it is the units place, so 0 shows as one digit. digit_cell(d)
// gives the cell of digit d. Returns the place of the first digit drawn.
template <class DigitCell>
int draw_number(Game& g, int v, const DigitRow& row, DigitCell digit_cell) {
  int divisor = 1;
  for (int i = 1; i < row.places; ++i) divisor *= 10;
  int first = -1;
  for (int i = 0; i < row.places; ++i, divisor /= 10) {
    const int d = v / divisor % 10;
    if (first < 0 && d == 0 && i + 1 < row.places) continue;
    if (first < 0) first = i;
    put_cell(g, digit_cell(d), row.place_x(i), row.place_y(i));
  }
  return first;
}

}  // namespace kokuhyo
