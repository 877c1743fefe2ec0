/*
 * Turns the stored pointer position into hover state. update_hover picks the test by scene: a hand
 * slot, a window row, a kong candidate or a chow shape. The hand tests share hand_slot_box, so the
 * row's geometry is kept in one place. Slot searches report a miss as -1, while the stored hover
 * values use 0 for nothing.
 */
#include "table/hit_boxes.h"

#include <algorithm>

#include "core/table_actions.h"

namespace kokuhyo {

namespace {

constexpr int kSlotWidth = 38;
// Neighbouring boxes overlap: slot 0 covers 93 to 131 and slot 1 covers 130 to 168, so 130 and 131
// lie in both and the searches keep the higher slot.
constexpr int kSlotPitch = 37;
constexpr int kRowLeft = 93;
constexpr int kDrawnGap = 15;
constexpr int kRowLeftInWindow = 15;
constexpr int kRowRightInWindow = 75;

bool in_row(int y) { return y >= kHandTop && y <= kHandBottom; }
bool concealed_tile(int v, int) { return v >= 1 && v <= 99; }
bool exactly(int v, int tile) { return v == tile; }

int turn_window_row(const Game& g) {
  const TableState& t = g.table;
  const int x = g.shell.mouse_x;
  const int y = g.shell.mouse_y;
  if (x < t.popup_x + kRowLeftInWindow || x > t.popup_x + kRowRightInWindow) return 0;
  int row = 0;
  // Rows are numbered 2 to 4 here. Row 2 spans popup_y + 16 to popup_y + 44, and a pointer in the
  // gap between rows gives 0.
  for (int i = 2; i <= 4; ++i) {
    if (i == 4 && t.player_options[3] != 1) continue;
    if (y >= t.popup_y + 32 * i - 48 && y <= t.popup_y + 32 * i - 20) row = i;
  }
  return row;
}

int call_window_row(const Game& g) {
  const TableState& t = g.table;
  const int x = g.shell.mouse_x;
  const int y = g.shell.mouse_y;
  if (x < t.popup_x + kRowLeftInWindow || x > t.popup_x + kRowRightInWindow) return 0;
  int row = 0;
  for (int i = 1; i <= 4; ++i) {
    if (y >= t.popup_y + 32 * i - 16 && y <= t.popup_y + 32 * i + 12) row = i;
  }
  return row;
}

void hover_kong_choice(Game& g) {
  TableState& t = g.table;
  t.kong_choice = 0;
  for (int k = 0; k < 3; ++k) {
    const int tile = t.kong_candidates[k];
    // Candidate 0 has to be skipped, since exactly would match it against empty slots.
    if (tile != 0 && hand_slot_at(g, g.shell.mouse_x, g.shell.mouse_y, &exactly, tile) >= 0) {
      t.kong_choice = k + 1;
    }
  }
}

// The chow under the pointer: the first possible shape one of whose two tiles
// the pointed slot holds; the marked copies follow the pointer among equals.
void hover_chow_choice(Game& g) {
  TableState& t = g.table;
  const HandSlots& h = t.seat_hands[0];
  const int x = g.shell.mouse_x;
  const int y = g.shell.mouse_y;
  t.chi_choice[0] = 0;
  int pointed = -1;
  if (in_row(y)) {
    for (int i = 0; i < kDrawnSlot; ++i) {
      const SlotBox b = hand_slot_box(g, i);
      if (x >= b.left && x <= b.right) pointed = i;
    }
  }
  if (pointed < 0) return;
  const int tile = offered_tile(g);
  // The offered tile is the highest of shape 1, the middle of shape 2 and the lowest of shape 3:
  // for tile 5 the pairs are 3 4, 4 6 and 6 7.
  const int partners[3][2] = {{tile - 2, tile - 1}, {tile - 1, tile + 1}, {tile + 1, tile + 2}};
  for (int shape = 1; shape <= 3 && t.chi_choice[0] == 0; ++shape) {
    if (t.player_chow_shapes[shape - 1] != 1) continue;
    const int* pair = partners[shape - 1];
    bool hit = false;
    for (int i = 0; i < kDrawnSlot; ++i) {
      const SlotBox b = hand_slot_box(g, i);
      if (x >= b.left && x <= b.right && (h[i] == pair[0] || h[i] == pair[1])) hit = true;
    }
    if (!hit) continue;
    t.chi_choice[0] = shape;
    for (int j = 0; j < 2; ++j) {
      // The search takes the first copy of each tile. A shape marked possible must have both tiles
      // in slots 0 to 12, or the index becomes kDrawnSlot.
      t.chow_choice_slots[j] = static_cast<int>(std::find(h.begin(), h.begin() + kDrawnSlot, pair[j]) - h.begin());
    }
  }
  if (t.chi_choice[0] == 0) return;
  for (int j = 0; j < 2; ++j) {
    // With equal tiles in slots 2 and 3 the search gave 2; pointing at 3 moves the mark there.
    if (h[t.chow_choice_slots[j]] == h[pointed]) t.chow_choice_slots[j] = pointed;
  }
}

}  // namespace

SlotBox hand_slot_box(const Game& g, int slot) {
  if (slot < kDrawnSlot) return {kRowLeft + kSlotPitch * slot, kRowLeft + kSlotPitch * slot + kSlotWidth};
  const int n = concealed_count_0_12(g.table.seat_hands[0]);
  const int gap = g.table.seat_hand_records[0].discarding_after_claim == 1 ? 0 : kDrawnGap;
  // With n = 13 the drawn tile starts at 93 + 15 + 481 = 589; a smaller n moves it left.
  const int left = kRowLeft + gap + kSlotPitch * n;
  return {left, left + kSlotWidth};
}

int hand_slot_at(const Game& g, int x, int y, bool (*want)(int, int), int tile) {
  if (!in_row(y)) return -1;
  const HandSlots& h = g.table.seat_hands[0];
  int found = -1;
  for (int i = 0; i < kHandSlots; ++i) {
    const SlotBox b = hand_slot_box(g, i);
    if (x >= b.left && x <= b.right && want(h[i], tile)) found = i;
  }
  return found;
}

void update_hover(Game& g) {
  TableState& t = g.table;
  ShellState& sh = g.shell;
  switch (sh.scene_id) {
    case kSceneSeat0Turn:
      sh.hover_item = 0;
      if (t.action_popup_open == 1) {
        t.popup_row = turn_window_row(g);
      } else {
        // Adding 1 turns a miss (-1) into 0 and slots 0 to 13 into 1 to 14. concealed_tile rejects
        // 0, so empty slots give no hover.
        sh.hover_item = 1 + hand_slot_at(g, sh.mouse_x, sh.mouse_y, &concealed_tile, 0);
      }
      break;
    case kScenePlayerCallWindow:
    case kScenePlayerRobKongWindow:
      sh.hover_item = 0;
      t.popup_row = call_window_row(g);
      break;
    case kSceneHandResult:
      sh.hover_item = 0;
      break;
    case kScenePlayerKongChoice:
      hover_kong_choice(g);
      break;
    case kScenePlayerChowChoice:
      hover_chow_choice(g);
      break;
    default:
      break;
  }
}

int popup_left(int x) { return std::clamp(x - 45, 0, 630); }
int popup_top(int y, int offset, int max_y) { return std::clamp(y - offset, 0, max_y); }

}  // namespace kokuhyo
