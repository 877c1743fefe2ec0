// score_candidate_win: the one sequence by which every win is scored.
#include <algorithm>

#include "analysis/analysis.h"

namespace kokuhyo {

bool score_candidate_win(Game& g, int seat, int tile, int win_type) {
  AnalysisState& a = g.analysis;
  seat = std::clamp(seat, 0, kSeats - 1);
  a.skip_slot = kDrawnSlot;
  for (int i = 0; i < kDrawnSlot; ++i) a.analysis_hand[i] = g.table.seat_hands[seat][i];
  a.analysis_hand[kDrawnSlot] = tile;
  find_waits(g);
  const auto waits_end = a.waits.begin() + a.wait_count;
  // Any other tile ends here because evaluate_win needs tile among the waits. By then
  // analysis_hand and the waits are already overwritten, while the pattern table still holds
  // whatever was scored before.
  if (!is_playing_tile(tile) || std::find(a.waits.begin(), waits_end, tile) == waits_end) return false;
  evaluate_win(g, seat, tile, win_type);
  evaluate_patterns(g);
  return true;
}

}  // namespace kokuhyo
