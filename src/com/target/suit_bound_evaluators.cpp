// The suit-bound evaluators. Their entry tests stand; the counts are not written yet, so
// none of them sets a target.
#include "analysis/pattern_table.h"
#include "com/target/target_evaluators.h"

namespace kokuhyo {

void target_eval_half_flush(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::half_flush)) return;
}

void target_eval_all_fives(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::all_fives)) return;
}

void target_eval_full_flush(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::full_flush)) return;
}

void target_eval_upper_tiles(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::upper_tiles)) return;
}

void target_eval_middle_tiles(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::middle_tiles)) return;
}

void target_eval_lower_tiles(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::lower_tiles)) return;
}

void target_eval_all_green(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::all_green)) return;
}

void target_eval_nine_gates(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::nine_gates)) return;
}

}  // namespace kokuhyo
