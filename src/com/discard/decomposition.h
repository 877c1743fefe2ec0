// The best split of a concealed hand into blocks: chows, pungs, pairs and
// partial chows, as the discard chooser's relaxation stages and the grouping
// claim rules read it.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Scores every sequence of five extraction steps (row r's base-5 digit k is
// the step of block k: 0 chow 14 points, 1 pung 13, 2 pair 4, 3 two-sided
// partial 4, 4 closed partial 3; a chow scores 13 while prefer_pungs is set) over com.working_hand,
// running the steps of blocks declared-meld-count .. 4 only. Fills com.decompositions,
// decomposition_scores and best_decomposition (the lowest row of the highest
// score, 0 when all score 0) and leaves working_hand sorted ascending with
// empty slots last. Reads the seat's melds and visible_tile_count.
void find_best_decomposition(Game& g, int seat);

}  // namespace kokuhyo
