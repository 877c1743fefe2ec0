// Clicks and pointer moves during a hand: discards, calls, choice windows
// and the result screens.
#pragma once

#include "core/game.h"

namespace kokuhyo {

void game_left_click(Game& g);
void game_right_click(Game& g);
void game_mouse_move(Game& g);

}  // namespace kokuhyo
