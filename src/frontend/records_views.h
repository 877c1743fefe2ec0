// The three views of the records screen, each drawn for character c (0..6)
// from the saved record blocks.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// The character's gendered name plate with its top-left at (x, 72); the
// player's plate follows the voice option.
void draw_records_name_plate(Game& g, int c, int x);

// Matches, places and scores on the left, rates per hand on the right.
void draw_results_view(Game& g, int c);
// The last ten matches, oldest first, and their averages.
void draw_recent_games_view(Game& g, int c);
// Page 0..3 of the wins by pattern.
void draw_pattern_counts_view(Game& g, int c, int page);

}  // namespace kokuhyo
