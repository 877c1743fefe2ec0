/*
 * Guards and updates the seat's current target on behalf of the evaluators. An evaluator asks here
 * whether its pattern may replace the target, reads the declared melds as a gapless list, and on
 * success stores pattern and variant together.
 */
#include <algorithm>

#include "com/target/target_evaluators.h"

namespace kokuhyo {

bool target_points_allow(const Game& g, int seat, int pattern) {
  const int target = g.com.target_pattern[seat];
  // The comparison is strict, so on equal points the earlier target stays.
  return target == 0 || kPatternBasePoints[target] < kPatternBasePoints[pattern];
}

bool chow_primary_allows(const Game& g, int seat, int pattern) {
  return target_points_allow(g, seat, pattern) && g.com.chow_target_lock[seat] == 0;
}

bool chow_rerank_allows(const Game& g, int seat, std::initializer_list<int> targets) {
  return std::find(targets.begin(), targets.end(), g.com.target_pattern[seat]) != targets.end();
}

SeatMelds seat_melds_of(const Game& g, int seat) {
  SeatMelds out;
  for (MeldCode code : g.table.seat_melds[seat]) {
    if (code != 0) out.melds[out.count++] = {meld_type(code), meld_tile(code)};
  }
  return out;
}

void set_target(Game& g, int seat, int pattern, int param) {
  g.com.target_pattern[seat] = pattern;
  g.com.target_param[seat] = param;
}

}  // namespace kokuhyo
