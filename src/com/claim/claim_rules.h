// The two claim value searches and the 36 per-target claim rules of the claim
// decision. Each keeps one contract: it acts only for its own target (read
// from target_pattern / target_param each call), judges the discard on offer,
// and when it decides sets exactly one of the seat's pung, chow (with
// chi_choice) or kong flags and com.claim_decided; otherwise it changes
// nothing. Hands, melds and targets are as before after every call.
#pragma once

#include "core/game.h"

namespace kokuhyo {

using ClaimRule = void (*)(Game& g, int seat);

void claim_value_search(Game& g, int seat, int min_points);
void claim_value_search_ready(Game& g, int seat);

void claim_rule_two_melded_kongs(Game& g, int seat);
void claim_rule_outside_hand(Game& g, int seat);
void claim_rule_generic(Game& g, int seat);
void claim_rule_two_dragon_pungs(Game& g, int seat);
void claim_rule_mixed_shifted_chows(Game& g, int seat);
void claim_rule_all_pungs(Game& g, int seat);
void claim_rule_all_types(Game& g, int seat);
void claim_rule_half_flush(Game& g, int seat);
void claim_rule_mixed_triple_chow(Game& g, int seat);
void claim_rule_mixed_shifted_pungs(Game& g, int seat);
void claim_rule_mixed_straight(Game& g, int seat);
void claim_rule_chicken_hand(Game& g, int seat);
void claim_rule_reversible_tiles(Game& g, int seat);
void claim_rule_knitted_straight(Game& g, int seat);
void claim_rule_pure_shifted_chows(Game& g, int seat);
void claim_rule_three_suited_terminal_chows(Game& g, int seat);
void claim_rule_pure_straight(Game& g, int seat);
void claim_rule_triple_pung(Game& g, int seat);
void claim_rule_all_fives(Game& g, int seat);
void claim_rule_pure_triple_chow(Game& g, int seat);
void claim_rule_pure_shifted_pungs(Game& g, int seat);
void claim_rule_full_flush(Game& g, int seat);
void claim_rule_all_even_pungs(Game& g, int seat);
void claim_rule_upper_tiles(Game& g, int seat);
void claim_rule_middle_tiles(Game& g, int seat);
void claim_rule_lower_tiles(Game& g, int seat);
void claim_rule_four_pure_shifted_chows(Game& g, int seat);
void claim_rule_all_terminals_and_honours(Game& g, int seat);
void claim_rule_quadruple_chow(Game& g, int seat);
void claim_rule_four_pure_shifted_pungs(Game& g, int seat);
void claim_rule_pure_terminal_chows(Game& g, int seat);
void claim_rule_all_honours(Game& g, int seat);
void claim_rule_all_terminals(Game& g, int seat);
void claim_rule_big_four_winds(Game& g, int seat);
void claim_rule_big_three_dragons(Game& g, int seat);
void claim_rule_all_green(Game& g, int seat);

}  // namespace kokuhyo
