/*
 * Draws numbers from single digit cells. The value arrives as one integer in units of its last
 * fraction place, is clamped to what the places can show, then split into a whole and a fraction
 * part, each drawn from its rightmost digit leftwards.
 */
#include "frontend/digit_cells.h"

#include <algorithm>

namespace kokuhyo {

namespace {

constexpr long long power_of_ten(int n) {
  long long p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

}  // namespace

void draw_record_number(Game& g, const NumberPlaces& places, long long v, int y) {
  if (places.integer_count == 0) return;
  const long long scale = power_of_ten(places.fraction_count);
  // Two integer places and one fraction place give 100 * 10 - 1 = 999, shown as 99.9.
  const long long largest = power_of_ten(places.integer_count) * scale - 1;
  // Negating the most negative value would overflow; it is beyond the places anyway.
  const long long magnitude = v < 0 ? (v < -largest ? largest : -v) : std::min(v, largest);

  long long whole = magnitude / scale;
  int first_x = 0;
  for (int i = places.integer_count - 1; i >= 0; --i) {
    first_x = places.integer[i];
    put_cell(g, pattern_digit(static_cast<int>(whole % 10)), first_x, y);
    whole /= 10;
    // Tested after drawing, so zero still shows its units digit, and first_x ends on the leading
    // digit, where the dash is measured from.
    if (whole == 0) break;
  }
  if (places.point_x != 0) put_cell(g, kDecimalPoint, places.point_x, y);
  long long fraction = magnitude % scale;
  // Runs through every fraction place, so zeros stay: 1205 in hundredths shows 05.
  for (int i = places.fraction_count - 1; i >= 0; --i, fraction /= 10) {
    put_cell(g, pattern_digit(static_cast<int>(fraction % 10)), places.fraction[i], y);
  }
  if (v < 0) put_cell(g, kDash, first_x - places.dash_gap, y);
}

void draw_points_heading(Game& g, int points, int y) {
  put_cell(g, kOpenBracket, 80, y);
  if (points >= 10) {
    put_cell(g, pattern_digit(points / 10 % 10), 92, y);
    put_cell(g, pattern_digit(points % 10), 105, y);
    put_cell(g, kPointsPattern, 115, y);
  } else {
    put_cell(g, pattern_digit(points), 98, y);
    put_cell(g, kPointsPattern, 108, y);
  }
  put_cell(g, kCloseBracket, 150, y);
}

}  // namespace kokuhyo
