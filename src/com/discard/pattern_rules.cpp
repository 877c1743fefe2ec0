// The pattern discard rules, each acting only for its own target. Not
// written yet: each finds nothing and leaves the hand and trace as they are.
#include "com/discard/discard_rules.h"

namespace kokuhyo {

void discard_rule_outside_hand(Game&, int) {}
void discard_rule_all_pungs(Game&, int) {}
void discard_rule_all_types(Game&, int) {}
void discard_rule_half_flush(Game&, int, int) {}
void discard_rule_chicken_hand(Game&, int) {}
void discard_rule_reversible_tiles(Game&, int) {}
void discard_rule_all_fives(Game&, int) {}
void discard_rule_full_flush(Game&, int, int) {}
void discard_rule_seven_pairs(Game&, int) {}
void discard_rule_greater_honours_and_knitted_tiles(Game&, int) {}
void discard_rule_all_even_pungs(Game&, int) {}
void discard_rule_upper_tiles(Game&, int) {}
void discard_rule_middle_tiles(Game&, int) {}
void discard_rule_lower_tiles(Game&, int) {}
void discard_rule_all_terminals_and_honours(Game&, int) {}
void discard_rule_pure_terminal_chows(Game&, int) {}
void discard_rule_all_honours(Game&, int) {}
void discard_rule_four_concealed_pungs(Game&, int) {}
void discard_rule_all_terminals(Game&, int) {}
void discard_rule_seven_shifted_pairs(Game&, int) {}
void discard_rule_thirteen_orphans(Game&, int) {}
void discard_rule_all_green(Game&, int) {}
void discard_rule_nine_gates(Game&, int) {}

}  // namespace kokuhyo
