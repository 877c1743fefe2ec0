// The whole-hand plan evaluators. Their entry tests stand; the counts are not written yet, so
// none of them sets a target.
#include "analysis/pattern_table.h"
#include "com/target/target_evaluators.h"

namespace kokuhyo {

void target_eval_outside_hand(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::outside_hand)) return;
}

void target_eval_open_hand_fallback(Game& g, int seat) {
  // Only a seat that no other plan suits.
  if (g.com.target_pattern[seat] != 0) return;
}

void target_eval_all_types(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::all_types)) return;
}

void target_eval_chicken_hand(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::chicken_hand)) return;
}

void target_eval_reversible_tiles(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::reversible_tiles)) return;
}

}  // namespace kokuhyo
