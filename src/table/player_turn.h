// The player's turn step (scene 210) with its support: the points of a
// self-drawn win and the hint character's discard advice, both recomputed
// every frame; and the hint character's call advice on a COM discard.
#pragma once

#include "core/game.h"

namespace kokuhyo {

void player_turn_step(Game& g);

// With a hint character set, its claim decision for the player on the
// discard on offer becomes call_hint (a set flag replacing the hint, which
// stays as it was otherwise), call_hint_shape and call_hint_tile; the
// player's call flags are cleared after, so the advice never calls by itself.
void run_call_advice(Game& g);

}  // namespace kokuhyo
