// The named operations the discard chooser calls, in the families of its
// fixed order. All take the game and the deciding seat.
//
// Rule contract: a rule acts only while discard_candidate_count is 0. When it
// decides it appends the tile it throws to discard_candidates, empties that
// working_hand slot, records its trace (discard_rule and discard_case for a
// generic rule, discard_pattern and discard_case for a pattern rule) and
// returns; a rule that finds nothing leaves the candidates and the trace as
// they were. Only the full-flush rule may append several tiles of one case.
//
// Protector contract: a protector only empties working_hand slots holding
// tiles to keep. The pattern and chow-target protectors and the defence
// filters put their entry copy back when no slot would be left holding a tile
// 1..37 (the knitted-straight protector applies its changes only when some
// tile, a flower included, stays free).
#pragma once

#include <span>

#include "core/game.h"

namespace kokuhyo {

// --- Early deciders, before any protector ---------------------------------

// The first flower of working_hand (rule 700), except in the turn after a
// pung or chow.
void rule_flower(Game& g, int seat);
// Scores every throw that leaves the seat ready into its ready_evals and
// throws the best one when its live winning tiles are worth enough (rule 0);
// on declining a ready hand every tile passes the tie filter from then on.
void ready_hand_discard(Game& g, int seat);
// Decides whether the seat folds (its defending flag) and, while folding,
// throws a tile of which every copy is accounted for (rule 900).
void decide_defence(Game& g, int seat);
// While folding, throws a tile the other seats have just discarded (rule
// 910).
void rule_safe_tile(Game& g, int seat);

// --- Once-only protectors, in the order called ---------------------------

using Protector = void (*)(Game& g, int seat);

void protect_chow_target_runs(Game& g, int seat);
void protect_mixed_shifted_pungs(Game& g, int seat);
// Target 43: keeps one copy of each of the nine tiles of the target's
// knitted layout when some tile stays free.
void protect_knitted_straight(Game& g, int seat);
void protect_pure_shifted_chows(Game& g, int seat);
void protect_three_suited_terminal_chows(Game& g, int seat);
void protect_triple_pung(Game& g, int seat);
void protect_three_concealed_pungs(Game& g, int seat);
void protect_pure_triple_chow(Game& g, int seat);
void protect_pure_shifted_pungs(Game& g, int seat);
void protect_four_pure_shifted_chows(Game& g, int seat);
void protect_quadruple_chow(Game& g, int seat);
void protect_four_pure_shifted_pungs(Game& g, int seat);
void protect_big_four_winds(Game& g, int seat);
void protect_big_three_dragons(Game& g, int seat);
// The thirteen pattern protectors above (protect_mixed_shifted_pungs ..
// protect_big_three_dragons) in the order the chooser runs them, between
// protect_chow_target_runs and the chow shapes.
std::span<const Protector> pattern_protectors();
void protect_chow_shape_90(Game& g, int seat);
void protect_chow_shape_91(Game& g, int seat);
void protect_chow_shape_93(Game& g, int seat);

// --- Defence filters against other seats' visible limit hands -------------

void defend_full_flush(Game& g, int seat);
void defend_all_terminals_and_honours(Game& g, int seat);
void defend_four_pure_shifted_pungs(Game& g, int seat);
void defend_all_honours(Game& g, int seat);
void defend_all_terminals(Game& g, int seat);
void defend_four_winds(Game& g, int seat);
void defend_big_three_dragons(Game& g, int seat);
void defend_all_green(Game& g, int seat);
// The eight filters above in the order the chooser runs them.
std::span<const Protector> defence_filters();

// --- Pattern discard rules, each acting only for its own target -----------

void discard_rule_outside_hand(Game& g, int seat);
void discard_rule_all_pungs(Game& g, int seat);
void discard_rule_all_types(Game& g, int seat);
void discard_rule_half_flush(Game& g, int seat, int late_honours_in_flush_rules);
void discard_rule_chicken_hand(Game& g, int seat);
void discard_rule_reversible_tiles(Game& g, int seat);
void discard_rule_all_fives(Game& g, int seat);
void discard_rule_full_flush(Game& g, int seat, int late_honours_in_flush_rules);
void discard_rule_seven_pairs(Game& g, int seat);
void discard_rule_greater_honours_and_knitted_tiles(Game& g, int seat);
void discard_rule_all_even_pungs(Game& g, int seat);
void discard_rule_upper_tiles(Game& g, int seat);
void discard_rule_middle_tiles(Game& g, int seat);
void discard_rule_lower_tiles(Game& g, int seat);
void discard_rule_all_terminals_and_honours(Game& g, int seat);
void discard_rule_pure_terminal_chows(Game& g, int seat);
void discard_rule_all_honours(Game& g, int seat);
void discard_rule_four_concealed_pungs(Game& g, int seat);
void discard_rule_all_terminals(Game& g, int seat);
void discard_rule_seven_shifted_pairs(Game& g, int seat);
void discard_rule_thirteen_orphans(Game& g, int seat);
void discard_rule_all_green(Game& g, int seat);
void discard_rule_nine_gates(Game& g, int seat);

// --- Chow-target rules ----------------------------------------------------

void rule_chow_target_two_pairs(Game& g, int seat);
void rule_chow_target_partial(Game& g, int seat);
void rule_chow_target_split(Game& g, int seat);
void rule_chow_target_seven(Game& g, int seat);
void rule_chow_target_blocks(Game& g, int seat);

// --- Honour, isolated-tile and pair rules (every stage) -------------------

void rule_dead_honour(Game& g, int seat);
void rule_honour_held_four(Game& g, int seat);
void rule_single_honours(Game& g, int seat);
void rule_single_wind(Game& g, int seat);
void rule_break_honour_pair(Game& g, int seat);
void rule_isolated_suit_tile(Game& g, int seat, int mode);  // mode 1 or 0
void rule_isolated_terminal(Game& g, int seat);
void rule_isolated_edge_tile(Game& g, int seat);
void rule_adjacent_pairs(Game& g, int seat);
void rule_pair_count(Game& g, int seat, int mode);  // mode 0..3

// --- Shape rules from stage 1 on ------------------------------------------

void rule_gap_shape(Game& g, int seat);
void rule_gap_shape_near_pair(Game& g, int seat);
void rule_gap_shape_far_pair(Game& g, int seat);
void rule_edge_partial_chow(Game& g, int seat);
void rule_single_next_to_pair(Game& g, int seat);
void rule_single_gap_pair(Game& g, int seat);
void rule_single_beside_pair(Game& g, int seat);
void rule_edge_closed_wait(Game& g, int seat);
void rule_closed_wait(Game& g, int seat);
void rule_two_sided(Game& g, int seat);

// --- The last resort of stage 7 -------------------------------------------

// The fallback rule's code in the trace, and the case the chooser writes
// under it when it ends a decision no rule could take a tile in.
inline constexpr int kFallbackRule = 800;
inline constexpr int kLastResortCase = 1000;

// Sub-step step 0..6 of stage 7 (kFallbackRule, case step + 100/200/300 by
// phase): a lone suit tile of a short suit when another suit is empty, an
// honour by own count, an isolated suit tile, a suit tile by own count;
// with keep_tie_filter 1 only tiles that pass the tie filter.
void rule_fallback(Game& g, int seat, int step, int keep_tie_filter);

// The concealed tiles of seat's hand by group (0 characters, 1 dots, 2
// bamboo, 3 honours); flowers and empty slots are not counted.
std::array<int, 4> count_tiles_by_suit(const HandSlots& hand);

}  // namespace kokuhyo
