// The seat blocks of a hand: the draw, the turn, the claims on the discard and
// the one-frame checks that carry out the first claim in order of precedence
// (wins in turn order from the discarder, then pung or kong, then the chow of
// the next seat). Every step reads its seat from scene_id.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Seat and offset of a scene of the seat blocks (200..550).
constexpr int block_seat(int scene) { return (scene - 200) / 90; }
constexpr int block_offset(int scene) { return (scene - 200) % 90; }

// The visible counts of seat, then its target pattern (every seat, the
// player's included).
void refresh_target_pattern(Game& g, int seat);
// A COM seat's turn through its character's logic, then the safe-tile marks.
void com_turn_dispatch(Game& g, int seat);
// A COM seat's claim decision on the discard on offer; the caller has
// cleared call_flags.
void com_claim_dispatch(Game& g, int seat);
// With the wall empty the hand ends as an exhaustive draw (scene 600).
void check_wall_exhausted(Game& g);

void seat_draw_step(Game& g);
void com_turn_step(Game& g);
void com_discard_claims_step(Game& g);
void player_discard_claims_step(Game& g);
void win_check_step(Game& g);
void pung_kong_check_step(Game& g);
void chow_check_step(Game& g);

}  // namespace kokuhyo
