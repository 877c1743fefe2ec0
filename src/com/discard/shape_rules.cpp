// The generic shape rules: chow-target, honour, isolated-tile, pair and
// partial-chow rules. Not written yet: each finds nothing and leaves the hand
// and trace as they are.
#include "com/discard/discard_rules.h"

namespace kokuhyo {

void rule_chow_target_two_pairs(Game&, int) {}
void rule_chow_target_partial(Game&, int) {}
void rule_chow_target_split(Game&, int) {}
void rule_chow_target_seven(Game&, int) {}
void rule_chow_target_blocks(Game&, int) {}

void rule_dead_honour(Game&, int) {}
void rule_honour_held_four(Game&, int) {}
void rule_single_honours(Game&, int) {}
void rule_single_wind(Game&, int) {}
void rule_break_honour_pair(Game&, int) {}
void rule_isolated_suit_tile(Game&, int, int) {}
void rule_isolated_terminal(Game&, int) {}
void rule_isolated_edge_tile(Game&, int) {}
void rule_adjacent_pairs(Game&, int) {}
void rule_pair_count(Game&, int, int) {}

void rule_gap_shape(Game&, int) {}
void rule_gap_shape_near_pair(Game&, int) {}
void rule_gap_shape_far_pair(Game&, int) {}
void rule_edge_partial_chow(Game&, int) {}
void rule_single_next_to_pair(Game&, int) {}
void rule_single_gap_pair(Game&, int) {}
void rule_single_beside_pair(Game&, int) {}
void rule_edge_closed_wait(Game&, int) {}
void rule_closed_wait(Game&, int) {}
void rule_two_sided(Game&, int) {}

}  // namespace kokuhyo
