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

// Chooses one of discard_candidates and stages it in seat's slot 13, the rest
// of the hand re-sorted in slots 0..12 with empty slots last; starts the
// slide-in of the river entry the discard will fill.
void pick_discard(Game& g, int seat);

}  // namespace kokuhyo
