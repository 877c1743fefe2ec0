// The special-form evaluators. Their entry tests stand; the counts are not written yet, so
// none of them sets a target.
#include "analysis/pattern_table.h"
#include "com/target/target_evaluators.h"

namespace kokuhyo {

void target_eval_knitted_straight(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::knitted_straight)) return;
}

void target_eval_seven_pairs(Game& g, int seat, int) {
  // Seven Pairs also displaces Greater Honours and Knitted Tiles, of equal
  // points.
  if (g.com.target_pattern[seat] != pattern::greater_honours_and_knitted_tiles &&
      !target_points_allow(g, seat, pattern::seven_pairs))
    return;
}

void target_eval_greater_honours_and_knitted_tiles(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::greater_honours_and_knitted_tiles)) return;
}

void target_eval_seven_shifted_pairs(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::seven_shifted_pairs)) return;
}

}  // namespace kokuhyo
