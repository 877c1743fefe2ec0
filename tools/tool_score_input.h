// The game state a scored line of kokuhyo-tool score and waits sets up.
#pragma once

#include "core/game.h"
#include "tools/hand_input.h"

namespace kokuhyo {

// Seat 0 gets the hand with the winds, flowers and table of the input; the
// extra visible copies lie in the rivers of seats 2, 3 and 1, and a win on
// a discard (not a robbed kong) lays the winning tile in seat 1's river.
void set_up_win(Game& g, const HandInput& in);

}  // namespace kokuhyo
