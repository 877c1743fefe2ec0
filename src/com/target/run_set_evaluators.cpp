// The run-set evaluators. Their entry tests stand; the counts are not written yet, so
// none of them sets a target.
#include "analysis/pattern_table.h"
#include "com/target/target_evaluators.h"

namespace kokuhyo {

void target_eval_three_suited_terminal_chows(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::three_suited_terminal_chows)) return;
}

void target_eval_pure_triple_chow(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::pure_triple_chow)) return;
}

void target_eval_four_pure_shifted_chows(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::four_pure_shifted_chows)) return;
}

void target_eval_quadruple_chow(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::quadruple_chow)) return;
}

void target_eval_pure_terminal_chows(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::pure_terminal_chows)) return;
}

}  // namespace kokuhyo
