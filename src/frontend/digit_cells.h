// The numbers of the records and help screens, built from the digit cells of
// the pattern-name sheet: digits on fixed places, a point cell, and a dash as
// minus sign.
#pragma once

#include <array>
#include <initializer_list>

#include "core/game.h"
#include "resources/sheet_cells.h"
#include "table/sheet_blit.h"

namespace kokuhyo {

// Where the cells of one number stand on its row: the places of the integer
// part (left to right; the last one is the units and always drawn, leading
// zeros are not), an optional point cell, the places of the fraction digits,
// and how far before the first drawn digit the minus sign stands.
struct NumberPlaces {
  std::array<int, 6> integer{};
  int integer_count = 0;
  int point_x = 0;  // 0: no point cell (a frame may supply it)
  std::array<int, 2> fraction{};
  int fraction_count = 0;
  int dash_gap = 13;

  // Digits on the integer places only.
  static constexpr NumberPlaces whole(std::initializer_list<int> places, int dash_gap = 13) {
    NumberPlaces p;
    for (int x : places) p.integer[p.integer_count++] = x;
    p.dash_gap = dash_gap;
    return p;
  }
  // A value in tenths: integer places, the point cell, the tenths digit.
  static constexpr NumberPlaces tenths(std::initializer_list<int> places, int point_x,
                                       int tenth_x, int dash_gap = 13) {
    NumberPlaces p = whole(places, dash_gap);
    p.point_x = point_x;
    p.fraction[p.fraction_count++] = tenth_x;
    return p;
  }
  // A value in hundredths whose point the share frame supplies.
  static constexpr NumberPlaces hundredths(std::initializer_list<int> places, int tenth_x,
                                           int hundredth_x) {
    NumberPlaces p = whole(places);
    p.fraction[p.fraction_count++] = tenth_x;
    p.fraction[p.fraction_count++] = hundredth_x;
    return p;
  }
  // Every place moved dx to the right.
  constexpr NumberPlaces shifted(int dx) const {
    NumberPlaces p = *this;
    for (int i = 0; i < p.integer_count; ++i) p.integer[i] += dx;
    for (int i = 0; i < p.fraction_count; ++i) p.fraction[i] += dx;
    if (p.point_x != 0) p.point_x += dx;
    return p;
  }
};

// Draws v at row y: v counts units of the last fraction place (tenths for one
// fraction place, hundredths for two). A negative v shows its magnitude with
// the dash before it. A magnitude beyond the places shows the largest value
// they hold.
void draw_record_number(Game& g, const NumberPlaces& places, long long v, int y);

// The heading [N点役] with its left bracket at x 80 and its right bracket at
// x 150: two digits at 92 and 105 with 点役 at 115, or one digit at 98 with
// 点役 at 108.
void draw_points_heading(Game& g, int points, int y);

// a x scale / b in 64 bits, 0 when b is 0 or less: the rates and averages
// of the records screen.
constexpr long long scaled_ratio(long long a, long long scale, long long b) {
  return b > 0 ? a * scale / b : 0;
}

}  // namespace kokuhyo
