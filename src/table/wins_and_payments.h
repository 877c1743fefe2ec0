// Wins on a discard and by self-draw with their payments, the player's false
// win, and what the player may declare: in the player's turn (win, kong) and
// on a COM discard (win, pung, chow, kong, and whether the call window opens).
#pragma once

#include "core/game.h"

namespace kokuhyo {

// The seat's win on the discard on offer (its win flag is set). A win of 8
// points or more (flowers not counted) starts the win display: the discarder
// pays 8 plus the total, the other two 8 each. The player below 8 with the
// false-win option makes a false win and the checks go on.
void try_discard_win(Game& g, int seat);
// The seat's self-drawn win with its slot 13: every other seat pays the total
// plus 8. Callers learn of a started win from scene_id (710, or 620).
void try_self_draw_win(Game& g, int seat);

// The payments of a win on a discard (or a robbed kong, the declarer paying)
// from the result points just scored; payer_seat := payer.
void pay_discard_win(Game& g, int winner, int payer);

// player_options[1] (self-drawn win) and [2] (a kong) for the action window.
void player_turn_options(Game& g);
// The player's options on the COM discarder's discard, after the COM claims
// were decided and validated; opens the call window (scene 560) unless a
// COM claim comes first.
void player_discard_options(Game& g, int seat, int discarder);

}  // namespace kokuhyo
