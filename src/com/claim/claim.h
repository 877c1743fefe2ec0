// COM turn and claim decisions.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// What a COM turn asks of the hand flow, which owns these actions: the
// seat's self-drawn win (a started win shows in scene_id) and the robbing
// round after an added kong.
struct ComTurnHooks {
  void (*try_self_draw_win)(Game& g, int seat);
  void (*rob_kong_round)(Game& g, int declarer);
};

// One COM seat's whole turn in a single frame: a self-drawn win (not after a
// pung or chow), else the discard choice, then a lone flower candidate
// exposed, a kong the target allows, or the discard of the staged tile into
// the river (the claims scene follows). Never changes call_flags, chi_choice
// or another seat's hand.
void play_com_turn(Game& g, int seat, int character, const ComTurnHooks& hooks);

// The claim decision of one seat on the discard on offer, after the caller
// cleared call_flags: a win of 8 points or more sets the win flag (for seat 0
// player_win_points := the points of any win); else, with more than three
// wall tiles and fewer than four melds, the value searches and claim rules
// may set one of pung, chow (with chi_choice) or melded kong. Leaves hands,
// melds, rivers, targets and the scene as it found them.
void decide_claim(Game& g, int seat);

}  // namespace kokuhyo
