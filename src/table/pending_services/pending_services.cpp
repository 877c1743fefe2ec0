// Weak stand-ins for services other libraries are building. They keep the
// hand flow running (no waits, so no wins; the discard is the highest
// concealed tile, or a flower when one is held) and go as the real ones land.
#include <algorithm>

#include "analysis/analysis.h"
#include "com/discard/discard.h"
#include "com/target/target.h"

#define KOKUHYO_PENDING __attribute__((weak))

namespace kokuhyo {

KOKUHYO_PENDING void find_waits(Game& g) {
  g.analysis.waits.fill(0);
  g.analysis.wait_count = 0;
}
KOKUHYO_PENDING void evaluate_win(Game&, int, int, int) {}
KOKUHYO_PENDING void evaluate_patterns(Game&) {}
KOKUHYO_PENDING int pattern_points(const Game& g) {
  int p = 0;
  for (int id = 0; id < kFlowerPattern; ++id) {
    if (g.analysis.pattern_table[id].flag) p += g.analysis.pattern_table[id].points;
  }
  return p;
}
KOKUHYO_PENDING bool score_candidate_win(Game& g, int seat, int tile, int) {
  g.analysis.skip_slot = 13;
  g.analysis.analysis_hand = g.table.seat_hands[seat];
  g.analysis.analysis_hand[13] = tile;
  find_waits(g);
  return false;
}
KOKUHYO_PENDING void count_visible_tiles(Game&, int) {}
KOKUHYO_PENDING void mark_safe_tiles(Game&) {}
KOKUHYO_PENDING void refresh_discard_metrics(Game&) {}
KOKUHYO_PENDING void select_target_pattern(Game&, int) {}

KOKUHYO_PENDING void choose_discard(Game& g, int seat, int) {
  HandSlots& h = g.table.seat_hands[seat];
  std::sort(h.begin(), h.end());
  ComState& c = g.com;
  c.discard_candidates.fill(0);
  c.discard_candidate_count = 1;
  int pick = 0;
  for (int v : h) {
    if (v >= 1 && v <= 99 && (pick == 0 || !is_flower(pick))) pick = v;
  }
  c.discard_candidates[0] = pick;
}

KOKUHYO_PENDING void pick_discard(Game& g, int seat) {
  HandSlots& h = g.table.seat_hands[seat];
  const int tile = g.com.discard_candidates[0];
  auto it = std::find(h.begin(), h.end(), tile);
  if (it != h.end()) *it = 0;
  std::sort(h.begin(), h.end());
  std::stable_partition(h.begin(), h.end(), [](int v) { return v != 0; });
  h[13] = tile;
  const int r = g.table.river_counts[seat];
  if (r < kRiverCapacity) g.table.river_slide[seat][r] = 8;
}

}  // namespace kokuhyo
