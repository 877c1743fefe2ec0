// The steps the chow-family claim rules are made of. A run is named by its
// lowest tile r and stands for r, r+1, r+2 of one suit; within one rule no
// tile belongs to two target runs. Each step decides under the claim rule
// contract and returns whether it decided.
#pragma once

#include <span>

#include "core/game.h"

namespace kokuhyo {

// The one tile missing from a target run: T, not held (no concealed copy and
// its run not declared as a chow), claimed from the seat's left when both
// other tiles of its run are held.
bool claim_missing_run_tile(Game& g, int seat, int t, std::span<const int> runs);

// A pung condition of claim_spare_group (none: any pung that passes the
// pair test).
using PungCondition = bool (*)(const Game& g, int seat, int t);

// The set of the hand outside the target runs: when every declared meld is a
// target run, the concealed tiles left after taking one copy of each tile of
// the runs not declared (a fully concealed hand must not have a run with
// only one of its tiles) give a chow of T from the left or a pung of T.
bool claim_spare_group(Game& g, int seat, int t, std::span<const int> runs, PungCondition pung_condition = nullptr);

// The common end of the spare-group steps, on the spare tiles' counts:
// nothing while they hold a complete chow or three of a kind; else the chow
// of T (shape 3, 2, 1 in turn) that keeps a pair or needs none, then the
// pung of a spare pair of T beside another pair when pung_condition allows.
bool claim_from_spare_tiles(Game& g, int seat, int t, const TileCounts& spare, PungCondition pung_condition);

// The repeated-run test: a chow from the left of the run low.. that adds a
// copy of T while the target still lacks copies of it (needed copies minus
// the declared chows of the run exceed those held) and both other tiles of
// the run are held.
bool claim_repeated_run(Game& g, int seat, int t, int low, int needed);

// The ChowShape of T in the run low..low+2 (3 lowest, 2 middle, 1 highest).
constexpr int shape_in_run(int t, int low) { return 3 - (t - low); }

}  // namespace kokuhyo
