// COM target-pattern selection.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Rebuilds seat's target pattern, variant, alternatives and chow lock by the
// priority cascade of per-pattern evaluators, after rebuilding the seat's
// visible, known and own tile counts. A seat with four declared melds keeps
// its previous target (its counts are still rebuilt).
void select_target_pattern(Game& g, int seat);

// analysis.own_tile_count := the copies of each tile 1..37 in seat's hand
// slots (concealed tiles only; flowers and meld tiles are not counted).
void rebuild_own_tile_count(Game& g, int seat);

}  // namespace kokuhyo
