// Calls on the discard on offer (pung, melded kong, chow, by any seat), the
// player's own kongs from the action window, and the check of the COM claim
// flags against the hands.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// The seat takes the discard on offer as a pung and discards next without a
// draw (its turn scene); slot 13 then holds a concealed tile.
void claim_pung(Game& g, int seat);
// ... as a melded kong; its replacement draw follows (scene 900 + 10 seat).
void claim_kong(Game& g, int seat);
// ... as a chow of ChowShape shape (1 the tile highest .. 3 lowest).
void claim_chow(Game& g, int seat, int shape);

// The kongs the player could declare now, into kong_candidates (kong_choice
// := 0); returns their number.
int find_kong_candidates(Game& g);
// The action window's kong row: nothing with an empty wall; one candidate is
// made at once, several open the kong choice (scene 810).
void player_declare_kong(Game& g);
// The player's kong of tile: added to the pung of tile, else concealed. The
// added kong may be robbed.
void execute_player_kong(Game& g, int tile);

// Clears every pung, chow and kong flag the seat's hand cannot make; win
// flags are left to the win test.
void validate_call_flags(Game& g);

}  // namespace kokuhyo
