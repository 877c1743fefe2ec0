// The best split of a concealed hand into blocks: chows, pungs, pairs and
// partial chows, as the discard chooser's relaxation stages and the grouping
// claim rules read it.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Scores every sequence of five extraction steps over com.working_hand (row
// r's base-5 digit k is the step of block k: 0 chow 14 points, 13 while
// prefer_pungs is set; 1 pung 13; 2 pair 4; 3 two-sided partial 4; 4 closed
// partial 3), running the steps of blocks declared-meld-count .. 4 only, and
// keeps the lowest-numbered row of the highest score (row 0, empty, when all
// score 0) in com.best_decomposition, best_decomposition_row and
// best_decomposition_score. Leaves working_hand sorted ascending with empty
// slots last. Reads the seat's melds and visible_tile_count.
void find_best_decomposition(Game& g, int seat);

}  // namespace kokuhyo
