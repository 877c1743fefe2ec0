// COM turn and claim decisions.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// One COM seat's whole turn in a single frame: a self-drawn win, else the
// discard choice, a flower exposed, a kong, or the discard itself.
void play_com_turn(Game& g, int seat, int character);

// The claim decision of one seat on the discard on offer; sets at most the
// seat's call flags (and chi_choice for a chow). Leaves hands, melds, rivers
// and the scene as it found them.
void decide_claim(Game& g, int seat);

}  // namespace kokuhyo
