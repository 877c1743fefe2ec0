// The honour and terminal evaluators. Their entry tests stand; the counts are not written yet, so
// none of them sets a target.
#include "analysis/pattern_table.h"
#include "com/target/target_evaluators.h"

namespace kokuhyo {

void target_eval_all_terminals_and_honours(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::all_terminals_and_honours)) return;
}

void target_eval_all_honours(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::all_honours)) return;
}

void target_eval_all_terminals(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::all_terminals)) return;
}

void target_eval_big_four_winds(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::big_four_winds)) return;
}

void target_eval_big_three_dragons(Game& g, int seat, int) {
  if (!target_points_allow(g, seat, pattern::big_three_dragons)) return;
}

void target_eval_thirteen_orphans(Game& g, int seat, int, int) {
  if (!target_points_allow(g, seat, pattern::thirteen_orphans)) return;
}

}  // namespace kokuhyo
