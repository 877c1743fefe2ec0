// COM discard selection: the chooser and the final pick.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// The discard chooser of a character (1..6; seat 0 gets the hint character's
// chooser for the discard advice). Leaves at least one candidate in
// discard_candidates (a concealed tile of the hand; a flower only by the
// flower rule, never in the turn after a claim), seat's 14 hand slots sorted
// ascending, the seat's target and counts refreshed, the safe-mark snapshot
// taken, ready_evals filled (declining a ready hand lets every tile pass the
// tie filter) and the seat's defending flag decided, unless an earlier
// decider settled the discard. Changes nothing else outside the decision's
// working state.
void choose_discard(Game& g, int seat, int character);

// Whether the ready-hand decider evaluates the seat's throws in a decision
// now: not with 3 tiles or fewer left in the wall, nor with a flower in the
// hand, and its record then keeps the values of an earlier decision.
bool ready_hand_decider_evaluates(const Game& g, int seat);

// What the ready-hand decider records of the seat's 14 slots, whatever the
// wall and the hand hold: per slot, the concealed tile and the wins and live
// copies after throwing it (a slot with no concealed tile stays empty). The
// hand and turn count are restored; the visible and known counts are left
// as the last what-if scored built them.
std::array<ReadyDiscardEval, kHandSlots> evaluate_ready_discards(Game& g, int seat);

// Chooses one of discard_candidates and stages it in seat's slot 13, the rest
// of the hand re-sorted in slots 0..12 with empty slots last; starts the
// slide-in of the river entry the discard will fill.
void pick_discard(Game& g, int seat);

}  // namespace kokuhyo
