// COM discard selection: the chooser and the final pick.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// The discard chooser of a character (1..6; seat 0 gets the hint character's
// chooser for the discard advice). Leaves discard_candidates with at least one
// candidate, seat's 14 hand slots sorted ascending, ready_evals filled and may
// set the seat's defending flag.
void choose_discard(Game& g, int seat, int character);

// Chooses one of discard_candidates and stages it in seat's slot 13, the rest
// of the hand re-sorted in slots 0..12 with empty slots last; starts the
// slide-in of the river entry the discard will fill.
void pick_discard(Game& g, int seat);

}  // namespace kokuhyo
