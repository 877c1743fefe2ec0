// Mouse and key input, in the order the window delivers it.
#pragma once

#include "core/game.h"
#include "platform/keys.h"

namespace kokuhyo {

// Window messages. A button press runs the click handler with the position of
// the previous mouse message, then stores its own position, then runs the
// hover handler; a move stores the position and runs the hover handler.
void mouse_left_down(Game& g, int x, int y);
void mouse_right_down(Game& g, int x, int y);
void mouse_move(Game& g, int x, int y);
void key_down(Game& g, Key key);

// The per-scene handlers; they never draw.
void on_left_click(Game& g);
void on_right_click(Game& g);
void on_mouse_move(Game& g);

// The Up and Down actions of the records screen (keys and arrows alike);
// true when something changed (and the select sound is due).
bool records_key_up(Game& g);
bool records_key_down(Game& g);

}  // namespace kokuhyo
