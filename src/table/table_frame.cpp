// The centre of the table: panel, wall count, names, scores, round-wind
// marker and dice, each facing its seat.
#include <algorithm>
#include <cstdlib>

#include "table/display_counters.h"
#include "table/sheet_blit.h"
#include "table/table_renderer.h"

namespace kokuhyo {

namespace {

constexpr int kScoreLimit = 9999;

// The round-wind marker beside the round's first dealer.
constexpr Point kWindMarkerAt[kSeats] = {{206, 469}, {475, 474}, {474, 200}, {205, 206}};
// The two dice beside the dealer.
constexpr Point kDiceAt[kSeats][2] = {
    {{205, 510}, {227, 510}}, {{521, 468}, {521, 490}}, {{473, 169}, {495, 169}}, {{179, 200}, {179, 222}}};

void draw_wind_marker(Game& g) {
  const TableState& t = g.table;
  const int seat = t.round_first_dealer;
  if (seat < 0 || seat >= kSeats || t.round_wind < 0 || t.round_wind > 3) return;
  const Point p = kWindMarkerAt[seat];
  put_cell(g, wind_marker(seat, t.round_wind), p.x, p.y);
  put_shadow(g, p.x + 40, p.y + 1, 2, 39);
}

void draw_dice(Game& g) {
  const TableState& t = g.table;
  if (t.dealer_seat < 0 || t.dealer_seat >= kSeats) return;
  for (int i = 0; i < 2; ++i) {
    const Point p = kDiceAt[t.dealer_seat][i];
    put_cell(g, die_face(i, std::clamp(t.dice[i], 0, 5)), p.x, p.y);
    put_shadow(g, p.x + 20, p.y + 5, 4, 20);
  }
}

void draw_centre_panel(Game& g) {
  put_cell(g, kCentrePanel, 250, 270);
  put_cell(g, kWallCountLabel, 326, 346);
  draw_number(g, std::clamp(g.table.wall_count, 0, 999), DigitRow{3, 328, 346, 21, 0}, wall_count_digit);
}

constexpr Point kNameAt[kSeats] = {{320, 389}, {413, 320}, {320, 310}, {289, 320}};

void draw_names(Game& g) {
  for (int s = 0; s < kSeats; ++s) {
    const int c = g.table.seat_character[s];
    if (c < 0 || c >= kCharacters) continue;
    put_cell(g, name_plate_facing(s, c), kNameAt[s].x, kNameAt[s].y);
  }
}

// One seat's score: four places, the sign placed relative to the first digit
// drawn, and the label 点.
struct ScoreLayout {
  DigitRow digits;
  Point minus;  // from the first digit drawn
  Point plus;   // from the first digit drawn
  Point label;
};
constexpr ScoreLayout kScoreLayouts[kSeats] = {
    {{4, 321, 417, 16, 0}, {-17, 0}, {-17, 0}, {388, 417}},
    {{4, 439, 385, 0, -16}, {0, 16}, {0, 17}, {439, 314}},
    {{4, 380, 279, -16, 0}, {16, 0}, {17, 0}, {310, 279}},
    {{4, 257, 319, 0, 16}, {0, -16}, {-1, -16}, {257, 386}},
};

// The value a seat's score shows: its score, or in the difference view its
// lead over the player (0 for the player).
int shown_score(const TableState& t, int seat) {
  if (t.score_diff_view == 0) return t.seat_scores[seat];
  return seat == 0 ? 0 : t.seat_scores[seat] - t.seat_scores[0];
}

void draw_score(Game& g, int seat) {
  const ScoreLayout& l = kScoreLayouts[seat];
  const int v = std::clamp(shown_score(g.table, seat), -kScoreLimit, kScoreLimit);
  const int first = draw_number(g, std::abs(v), l.digits, [seat](int d) { return score_glyph(seat, d); });
  const int fx = l.digits.place_x(first), fy = l.digits.place_y(first);
  if (v < 0) {
    put_cell(g, score_glyph(seat, kSignMinus), fx + l.minus.x, fy + l.minus.y);
  } else if (v > 0 && g.table.score_diff_view == 1 && seat != 0) {
    put_cell(g, score_glyph(seat, kSignPlus), fx + l.plus.x, fy + l.plus.y);
  }
  put_cell(g, score_glyph(seat, kSignPoints), l.label.x, l.label.y);
}

}  // namespace

void draw_table_frame(Game& g) {
  update_score_diff_view(g);
  paint_table_frame(g);
}

void paint_table_frame(Game& g) {
  draw_wind_marker(g);
  draw_dice(g);
  draw_centre_panel(g);
  draw_names(g);
  for (int s = 0; s < kSeats; ++s) draw_score(g, s);
}

}  // namespace kokuhyo
