// The final ranking (scene 70): the four places of the match with their
// characters and final scores.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Draws rank_records on the table cloth: for each place its number, the
// character's name plate and the signed shown_score centred under it.
void draw_final_result(Game& g);

}  // namespace kokuhyo
