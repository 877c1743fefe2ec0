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

}  // namespace kokuhyo
