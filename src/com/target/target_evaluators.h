// The 41 target evaluators of the selector's cascade and the entry tests
// they open with.
//
// Evaluator contract: an evaluator of pattern P takes the seat and its own
// arguments and returns nothing. It goes on only when its entry test passes
// (below); it then rejects the hands P cannot come from, counts how much of
// P the seat holds for each variant in a fixed order and, on success, sets
// the seat's target_pattern to P and target_param to the winning variant.
// It writes nothing else, except that the chow evaluators (27, 33, 35, 47,
// 49) also fill target_candidates / target_candidate_params and may set
// chow_target_lock.
//
// target_param encodings: 23 and 25 plan 0..2; 27 suit order x 10 + first
// number 1..5; 31, 49, 55, 68, 79 suit 0..2; 33 run number 1..7; 34 suit order
// x 10 + offset 0..6; 35 suit order of the straight 0..5; 40 template 0..11;
// 43, 57, 77 knitted layout 0..5; 47 suit x 10 + template 0..7; 48 layout 0..2;
// 50 number 1..9; 53, 65 the run's lowest tile; 54, 66 the lowest pung's tile;
// 56 flavour 0..13; 62 suit x 10 + template 0..4; 63, 72, 74 the level
// argument; 70 0 or 1; 73 0, 1 or 2 by the winds in sight; 75 suit x 10 + lowest
// number 1..3; the others 0.
#pragma once

#include <array>
#include <initializer_list>

#include "core/game.h"

namespace kokuhyo {

// --- Entry tests ------------------------------------------------------------

// The seat has no target, or its target is worth fewer points than pattern.
bool target_points_allow(const Game& g, int seat, int pattern);
// A chow evaluator's primary pass: the points test, and no chow lock.
bool chow_primary_allows(const Game& g, int seat, int pattern);
// A chow evaluator's re-rank pass: the target is one of targets.
bool chow_rerank_allows(const Game& g, int seat, std::initializer_list<int> targets);

// --- Shared reads and the success step -------------------------------------

// One declared meld as the evaluators read it: its kind (MeldType) and tile
// (a chow's lowest tile); the source digit is never consulted.
struct SeatMeld {
  int kind = 0;
  int tile = 0;
};

// The seat's non-empty melds in the order declared.
struct SeatMelds {
  std::array<SeatMeld, kMaxMelds> melds{};
  int count = 0;
  const SeatMeld* begin() const { return melds.data(); }
  const SeatMeld* end() const { return melds.data() + count; }
};
SeatMelds seat_melds_of(const Game& g, int seat);

// An evaluator's success: pattern becomes the seat's target with param.
void set_target(Game& g, int seat, int pattern, int param);

// --- Chow family: (threshold, rerank, mode, two_per_chow[, inner_runs_only]) -
//
// Each chow-family evaluator, and Four Pure Shifted Chows, is given the seat's
// hand as chow_hand gathers it; the selector gathers it once for its whole
// cascade, which changes no table state.

struct ChowHand;

void target_eval_pure_straight(Game& g, int seat, const ChowHand& hand, int threshold, int rerank,
                               int mode, int two_per_chow);
void target_eval_mixed_straight(Game& g, int seat, const ChowHand& hand, int threshold, int rerank,
                                int mode, int two_per_chow);
void target_eval_mixed_triple_chow(Game& g, int seat, const ChowHand& hand, int threshold,
                                   int rerank, int mode, int two_per_chow, int inner_runs_only);
void target_eval_mixed_shifted_chows(Game& g, int seat, const ChowHand& hand, int threshold,
                                     int rerank, int mode, int two_per_chow);
void target_eval_pure_shifted_chows(Game& g, int seat, const ChowHand& hand, int threshold,
                                    int mode);

// --- Run sets -----------------------------------------------------------------

void target_eval_three_suited_terminal_chows(Game& g, int seat, int threshold);
void target_eval_pure_triple_chow(Game& g, int seat, int threshold);
void target_eval_four_pure_shifted_chows(Game& g, int seat, const ChowHand& hand, int threshold);
void target_eval_quadruple_chow(Game& g, int seat, int threshold);
void target_eval_pure_terminal_chows(Game& g, int seat, int threshold);

// --- Honours and terminals -----------------------------------------------------

void target_eval_all_terminals_and_honours(Game& g, int seat, int level);
void target_eval_all_honours(Game& g, int seat);
void target_eval_all_terminals(Game& g, int seat, int level);
void target_eval_big_four_winds(Game& g, int seat, int level);
void target_eval_big_three_dragons(Game& g, int seat, int level);
void target_eval_thirteen_orphans(Game& g, int seat, int threshold, int second_threshold);

// --- Suit-bound -------------------------------------------------------------------

void target_eval_half_flush(Game& g, int seat, int threshold);
void target_eval_all_fives(Game& g, int seat);
void target_eval_full_flush(Game& g, int seat, int threshold);
void target_eval_upper_tiles(Game& g, int seat, int threshold);
void target_eval_middle_tiles(Game& g, int seat, int threshold);
void target_eval_lower_tiles(Game& g, int seat, int threshold);
void target_eval_all_green(Game& g, int seat);
void target_eval_nine_gates(Game& g, int seat, int threshold);

// --- Pungs ------------------------------------------------------------------------

void target_eval_all_pungs(Game& g, int seat);
void target_eval_mixed_shifted_pungs(Game& g, int seat, int threshold);
void target_eval_triple_pung(Game& g, int seat, int level);
void target_eval_three_concealed_pungs(Game& g, int seat);
void target_eval_pure_shifted_pungs(Game& g, int seat, int level);
void target_eval_all_even_pungs(Game& g, int seat);
void target_eval_four_pure_shifted_pungs(Game& g, int seat);
void target_eval_four_concealed_pungs(Game& g, int seat);

// --- Special forms -----------------------------------------------------------------

void target_eval_knitted_straight(Game& g, int seat, int threshold);
void target_eval_seven_pairs(Game& g, int seat, int threshold);
void target_eval_greater_honours_and_knitted_tiles(Game& g, int seat, int threshold);
void target_eval_seven_shifted_pairs(Game& g, int seat, int threshold);

// --- Others -------------------------------------------------------------------------

void target_eval_outside_hand(Game& g, int seat, int level);
void target_eval_open_hand_fallback(Game& g, int seat);
void target_eval_all_types(Game& g, int seat, int level);
void target_eval_chicken_hand(Game& g, int seat);
void target_eval_reversible_tiles(Game& g, int seat, int level);

}  // namespace kokuhyo
