// The end of a hand: the win display with its pattern list and the hand
// result with one box per seat.
#include <cstdlib>

#include "core/sound_requests.h"
#include "table/overlays.h"
#include "table/sheet_blit.h"
#include "table/table_renderer.h"

namespace kokuhyo {

namespace {

// Indexed by seat: bottom, right, top, left.
constexpr Point kResultBoxAt[kSeats] = {{280, 475}, {498, 275}, {280, 74}, {62, 275}};

// The frame from which the pattern list shows and a click is taken.
constexpr int kWinDisplayReady = 50;
constexpr int kWinRevealFrame = 10;

constexpr int kPatternRows = 6;

// One row of a result box: four places, the sign 19 pixels left of the
// first digit drawn.
void draw_result_value(Game& g, int v, int x, int y, bool plus_sign) {
  // draw_number needs a value of 0 or more, hence the abs and the separate sign. For -300 the
  // first digit drawn is at place 1, x + 60, so the minus goes to x + 41.
  const DigitRow row{4, x + 44, y, 16, 0};
  const int first = draw_number(g, std::abs(v), row, result_digit);
  const int sign_x = row.place_x(first) - 19;
  if (v < 0) {
    put_cell(g, kResultBoxMinus, sign_x, y);
  } else if (v > 0 && plus_sign) {
    put_cell(g, kResultBoxPlus, sign_x, y);
  }
}

}  // namespace

// score is the value before the change: 120 with a delta of -48 shows 120, -48 and 72. The panel
// is drawn first because the rest lies on it.
void draw_seat_result_box(Game& g, int seat, int x, int y, int score, int delta) {
  put_cell(g, kResultBoxPanel, x, y);
  const int c = g.table.seat_character[seat];
  if (c >= 0 && c < kCharacters) put_cell(g, name_plate(c), x + 40, y + 17);
  put_cell(g, kRule, x + 10, y + 120);
  draw_result_value(g, score, x, y + 54, false);
  draw_result_value(g, delta, x, y + 87, true);
  draw_result_value(g, score + delta, x, y + 130, false);
}

void draw_pattern_list(Game& g, int x, int y) {
  put_cell(g, kPatternListPanel, x, y);
  for (int i = 0; i < 34; ++i) put_cell(g, kDash, x + 10 + 10 * i, y + 163);
  const auto& table = g.analysis.pattern_table;
  int n = 0;
  for (int id = 0; id < kPatterns; ++id) {
    if (table[id].flag != 1) continue;
    // n counts flagged patterns, not ids, so the list has no gaps. The seventh (n = 6) starts
    // column 1 at row 0, its name at x + 200.
    const int column = n / kPatternRows;
    const int top = y + 18 + 25 * (n % kPatternRows);
    put_cell(g, pattern_name_cell(id), x + 20 + 180 * column, top);
    const int points = std::abs(table[id].points) % 100;
    draw_number(g, points, DigitRow{2, x + 127 + 170 * column, top, 12, 0}, pattern_digit);
    put_cell(g, kPatternPoints, x + 150 + 170 * column, top);
    ++n;
  }
  put_cell(g, kPatternPoints, x + 200, y + 186);
  // The total comes from result_points, not from adding up the rows above.
  draw_number(g, std::abs(g.analysis.result_points) % 1000, DigitRow{3, x + 165, y + 186, 12, 0}, pattern_digit);
}

void hand_result_step(Game& g) {
  draw_table(g);
  const TableState& t = g.table;
  // Hiding the boxes leaves out the wall panel as well, unlike in the win display.
  if (t.overlay_hidden == 1) return;
  for (int s = 0; s < kSeats; ++s) {
    draw_seat_result_box(g, s, kResultBoxAt[s].x, kResultBoxAt[s].y, t.seat_scores[s], t.hand_deltas[s]);
  }
  draw_wall_panel(g);
}

void win_display_step(Game& g) {
  TableState& t = g.table;
  ShellState& sh = g.shell;
  // The tick stops at 50 and so passes 10 just once, which keeps the reveal and its sound from
  // repeating.
  if (sh.scene_tick < kWinDisplayReady) sh.scene_tick += 1;
  if (sh.scene_tick == kWinRevealFrame) {
    t.seat_hand_records[t.winner_seat].hand_revealed = 1;
    t.concealed_kongs_shown = 1;
    request_sound_effect(g, kSeOpen);
  }
  // Drawn after the reveal so that the winner's hand turns up in the same frame.
  draw_table(g);
  if (sh.scene_tick >= kWinDisplayReady && t.overlay_hidden != 1) draw_pattern_list(g, 180, 245);
  draw_wall_panel(g);
}

}  // namespace kokuhyo
