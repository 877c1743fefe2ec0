// The background of a frame.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Variant 0: the white background of menus, pages and help; variant 1: the
// table cloth of the table and the final result.
void draw_background(Game& g, int variant);

}  // namespace kokuhyo
