// The match: its start from the menu and its end at the final ranking.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Sets up a match (opponents, seats, first dealer, scores, working records)
// and deals the first hand; the scene becomes the deal.
void start_match(Game& g);

// The final-ranking click: the places and scores of the ranking are added to
// the working records, which are copied to the saved ones and written.
void record_final_result(Game& g);

}  // namespace kokuhyo
