// The in-game table, painted into the back buffer.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Paints the whole table of the hand in progress.
void draw_table(Game& g);

}  // namespace kokuhyo
