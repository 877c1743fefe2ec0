// The pung evaluators. Their entry tests stand; the counts are not written yet, so
// none of them sets a target.
#include "analysis/pattern_table.h"
#include "com/target/target_evaluators.h"

namespace kokuhyo {

void target_eval_all_pungs(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::all_pungs)) return;
}

void target_eval_mixed_shifted_pungs(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::mixed_shifted_pungs)) return;
}

void target_eval_triple_pung(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::triple_pung)) return;
}

void target_eval_three_concealed_pungs(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::three_concealed_pungs)) return;
}

void target_eval_pure_shifted_pungs(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::pure_shifted_pungs)) return;
}

void target_eval_all_even_pungs(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::all_even_pungs)) return;
}

void target_eval_four_pure_shifted_pungs(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::four_pure_shifted_pungs)) return;
}

void target_eval_four_concealed_pungs(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::four_concealed_pungs)) return;
}

}  // namespace kokuhyo
