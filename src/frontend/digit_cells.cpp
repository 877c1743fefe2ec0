#include "frontend/digit_cells.h"

#include <algorithm>

namespace kokuhyo {

void draw_cell(Game& g, const SheetCell& c, int x, int y) {
  blit(g.shell.back_buffer, x, y, c.w, c.h, g.assets->sheet(c.bitmap_id), c.x, c.y);
}

namespace {

constexpr long long power_of_ten(int n) {
  long long p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

}  // namespace

void draw_number(Game& g, const NumberPlaces& places, long long v, int y) {
  if (places.integer_count == 0) return;
  const long long scale = power_of_ten(places.fraction_count);
  const long long largest = power_of_ten(places.integer_count) * scale - 1;
  // Negating the most negative value would overflow; it is beyond the places anyway.
  const long long magnitude = v < 0 ? (v < -largest ? largest : -v) : std::min(v, largest);

  long long whole = magnitude / scale;
  int first_x = 0;
  for (int i = places.integer_count - 1; i >= 0; --i) {
    first_x = places.integer[i];
    draw_cell(g, pattern_digit(static_cast<int>(whole % 10)), first_x, y);
    whole /= 10;
    if (whole == 0) break;
  }
  if (places.point_x != 0) draw_cell(g, kDecimalPoint, places.point_x, y);
  long long fraction = magnitude % scale;
  for (int i = places.fraction_count - 1; i >= 0; --i, fraction /= 10) {
    draw_cell(g, pattern_digit(static_cast<int>(fraction % 10)), places.fraction[i], y);
  }
  if (v < 0) draw_cell(g, kDash, first_x - places.dash_gap, y);
}

void draw_points_heading(Game& g, int points, int y) {
  draw_cell(g, kOpenBracket, 80, y);
  if (points >= 10) {
    draw_cell(g, pattern_digit(points / 10 % 10), 92, y);
    draw_cell(g, pattern_digit(points % 10), 105, y);
    draw_cell(g, kPointsPattern, 115, y);
  } else {
    draw_cell(g, pattern_digit(points), 98, y);
    draw_cell(g, kPointsPattern, 108, y);
  }
  draw_cell(g, kCloseBracket, 150, y);
}

}  // namespace kokuhyo
