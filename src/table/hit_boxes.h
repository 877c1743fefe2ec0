// Where the player's hand tiles and window rows lie on the screen, and the
// hover state they give the pointer (all boxes inclusive, client pixels).
#pragma once

#include "core/game.h"

namespace kokuhyo {

inline constexpr int kHandTop = 650;
inline constexpr int kHandBottom = 712;

struct SlotBox {
  int left;
  int right;
};

// Slot i of the player's hand: 0..12 in a row, slot 13 apart from the
// concealed tiles (or in the row while discarding after a claim).
SlotBox hand_slot_box(const Game& g, int slot);
// The highest slot whose box holds (x, y) among those whose value passes
// want(value), or -1.
int hand_slot_at(const Game& g, int x, int y, bool (*want)(int value, int tile), int tile);

// The hover handler of the in-game scenes (210, 560, 570, 700, 810, 820):
// hover_item, popup_row, kong_choice or the chow under the pointer from the
// stored pointer position.
void update_hover(Game& g);

// The action window's corner for a right click at (x, y): below-right limits
// keep the window on the screen (max_y 596 for the turn's window, 564 for
// the call windows).
int popup_left(int x);
int popup_top(int y, int offset, int max_y);

}  // namespace kokuhyo
