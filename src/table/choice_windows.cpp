// The windows in which the player answers: the action window of the turn,
// the call and rob-kong windows on a discard or an added kong, and the
// choice among several kongs or chow shapes.
#include "table/overlays.h"
#include "table/sheet_blit.h"
#include "table/table_renderer.h"

namespace kokuhyo {

namespace {

constexpr int kHandY = 650;

// A window's rows of call labels, each grey when not available, blue when
// it is and orange when it is under the pointer too. Row i of the labels
// goes to (popup_x + 15, first_y + 32 i); option_base names the
// player_options entry of label 0, popup_base the popup_row value of label 0.
struct LabelRows {
  const int* labels;
  int count;
  int first_y;      // offset from popup_y
  int option_base;
  int popup_base;
};

void draw_label_rows(Game& g, const SheetCell& panel, const LabelRows& rows) {
  const TableState& t = g.table;
  put_cell(g, panel, t.popup_x, t.popup_y);
  for (int i = 0; i < rows.count; ++i) {
    const bool available = t.player_options[rows.option_base + i] == 1;
    const int look = !available ? 0 : t.popup_row == rows.popup_base + i ? 2 : 1;
    put_cell(g, call_label(rows.labels[i], look), t.popup_x + 15, t.popup_y + rows.first_y + 32 * i);
  }
}

// Win, pung, chow, kong in CallFlag order.
constexpr int kCallLabels[] = {kLabelWin, kLabelPung, kLabelChow, kLabelKong};
// The turn's rows 1..3: self-drawn win, kong, flowers.
constexpr int kActionLabels[] = {kLabelWin, kLabelKong, kLabelFlower};

void draw_call_window(Game& g) {
  draw_table(g);
  if (g.table.action_popup_open != 1) return;
  draw_label_rows(g, kCallWindow, {kCallLabels, 4, 15, 0, 1});
}

// Hand slot s (0..12) of the player redrawn from the large-face set the
// hand is not drawn from, so that the chosen tiles stand out.
void redraw_chosen_tile(Game& g, int x, TileCode t) {
  const bool open = g.table.seat_hand_records[0].hand_revealed == 1 || g.settings.options.open_hands == 1;
  put_cell(g, large_face_cell_of(kLargeFaceSheet, open ? kStandingSet : kRaisedSet, t), x, kHandY);
}

constexpr int slot_x(int slot) { return 93 + 37 * slot; }

}  // namespace

void draw_action_window(Game& g) {
  if (g.table.action_popup_open != 1) return;
  draw_label_rows(g, kActionWindow, {kActionLabels, 3, 15, 1, 2});
}

void call_window_step(Game& g) { draw_call_window(g); }
void rob_kong_window_step(Game& g) { draw_call_window(g); }

void kong_choice_step(Game& g) {
  draw_table(g);
  put_cell(g, kKongPrompt, kPlayerStripAt.x, kPlayerStripAt.y);
  const TableState& t = g.table;
  if (t.kong_choice < 1 || t.kong_choice > static_cast<int>(t.kong_candidates.size())) return;
  const TileCode tile = t.kong_candidates[t.kong_choice - 1];
  if (!is_playing_tile(tile)) return;
  const HandSlots& hand = t.seat_hands[0];
  int concealed = 0;
  for (int s = 0; s < kDrawnSlot; ++s) {
    if (hand[s] >= 1 && hand[s] <= 99) ++concealed;
    if (hand[s] == tile) redraw_chosen_tile(g, slot_x(s), tile);
  }
  if (hand[kDrawnSlot] == tile) redraw_chosen_tile(g, 108 + 37 * concealed, tile);
}

void chow_choice_step(Game& g) {
  draw_table(g);
  put_cell(g, kChowPrompt, kPlayerStripAt.x, kPlayerStripAt.y);
  const TableState& t = g.table;
  if (t.chi_choice[0] <= 0) return;
  for (int s : t.chow_choice_slots) {
    if (s < 0 || s >= kDrawnSlot || !is_playing_tile(t.seat_hands[0][s])) continue;
    redraw_chosen_tile(g, slot_x(s), t.seat_hands[0][s]);
  }
}

}  // namespace kokuhyo
