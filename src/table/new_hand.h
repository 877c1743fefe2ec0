// A new hand: dice, the per-hand resets, the wall and its shuffle; then the
// deal, the sorting of the hands and the flowers of the deal, one frame each.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Clears the per-hand state, builds the wall (136 tiles, 144 with flowers)
// and shuffles it with the game's generator (two dice first). Leaves the
// scene, dealer, round, scores and records alone.
void new_hand(Game& g);

// Scene 40: a 40-frame pause, then 13 tiles to each seat from the dealer on.
void deal_step(Game& g);
// Scene 50: the four hands sorted at frame 20, the flowers start at 40.
void sort_hands_step(Game& g);
// Scene 60: the flowers of the deal exposed and replaced seat by seat; then
// every target refreshed and the dealer's first draw.
void initial_flowers_step(Game& g);

}  // namespace kokuhyo
