// Stand-ins until the value searches and the claim rules are built: none of
// them decides, so a COM seat claims only its wins.
#include "com/claim/claim_rules.h"

namespace kokuhyo {

// Gives the value searches and the per-pattern claim rules empty bodies: a call returns at once
// and leaves the game, with its recorded decision and chi_choice, as it was. These are ordinary
// external functions, so a program can link only one definition per signature; an empty body has
// to go when a full one with the same parameters is linked in.
void claim_value_search(Game&, int, int) {}
// Takes no threshold, unlike the search above, because the full body measures against a fixed 8
// points.
void claim_value_search_ready(Game&, int) {}
void claim_rule_two_melded_kongs(Game&, int) {}
void claim_rule_outside_hand(Game&, int) {}
void claim_rule_generic(Game&, int) {}
// The full body acts only while the seat's target_pattern is 0, so it never competes with a rule
// tied to a numbered target.
void claim_rule_two_dragon_pungs(Game&, int) {}
void claim_rule_mixed_shifted_chows(Game&, int) {}
void claim_rule_all_pungs(Game&, int) {}
void claim_rule_all_types(Game&, int) {}
void claim_rule_half_flush(Game&, int) {}
void claim_rule_mixed_triple_chow(Game&, int) {}
void claim_rule_mixed_shifted_pungs(Game&, int) {}
void claim_rule_mixed_straight(Game&, int) {}
void claim_rule_chicken_hand(Game&, int) {}
void claim_rule_reversible_tiles(Game&, int) {}
void claim_rule_knitted_straight(Game&, int) {}
void claim_rule_pure_shifted_chows(Game&, int) {}
void claim_rule_three_suited_terminal_chows(Game&, int) {}
void claim_rule_pure_straight(Game&, int) {}
void claim_rule_triple_pung(Game&, int) {}
void claim_rule_all_fives(Game&, int) {}
void claim_rule_pure_triple_chow(Game&, int) {}
void claim_rule_pure_shifted_pungs(Game&, int) {}
void claim_rule_full_flush(Game&, int) {}
void claim_rule_all_even_pungs(Game&, int) {}
void claim_rule_upper_tiles(Game&, int) {}
void claim_rule_middle_tiles(Game&, int) {}
void claim_rule_lower_tiles(Game&, int) {}
void claim_rule_four_pure_shifted_chows(Game&, int) {}
void claim_rule_all_terminals_and_honours(Game&, int) {}
void claim_rule_quadruple_chow(Game&, int) {}
void claim_rule_four_pure_shifted_pungs(Game&, int) {}
void claim_rule_pure_terminal_chows(Game&, int) {}
void claim_rule_all_honours(Game&, int) {}
void claim_rule_all_terminals(Game&, int) {}
void claim_rule_big_four_winds(Game&, int) {}
void claim_rule_big_three_dragons(Game&, int) {}
void claim_rule_all_green(Game&, int) {}

}  // namespace kokuhyo
