// The group protectors of the relaxation stages and the safe-mark snapshot
// that opens every discard decision.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Each keeps back (empties the first com.working_hand slot holding) every
// tile of the blocks of its kind in row best_decomposition of the last
// find_best_decomposition; a tile no longer present is passed over. They
// restore nothing.
void protect_chows(Game& g);             // t, t+1, t+2 per chow
void protect_pungs(Game& g);             // up to three t per pung; pung_count + 1 each
void protect_two_sided_blocks(Game& g);  // t, t+1
void protect_closed_blocks(Game& g);     // t, t+2
// Two copies of each pair block, only when the best row's pairs, the honour
// pairs and the lone terminal pairs (1 without 2 and 3, 9 without 8 and 7)
// of own_tile_count number fewer than two, and only for a pair with no tile
// next to it left in working_hand. Runs after protect_chows and
// protect_pungs of the same stage.
void protect_pair_blocks(Game& g);

// Rebuilds the visible and known counts for seat, then copies
// safe_marks_live into com.safe_marks for tiles 1..37 of all four seats.
void snapshot_safe_marks(Game& g, int seat);

}  // namespace kokuhyo
