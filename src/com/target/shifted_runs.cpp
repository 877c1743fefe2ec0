/*
 * Fits a seat's declared chows and concealed tiles onto overlapping runs of one suit, then tests
 * that fit against the visible tiles.
 */
#include "com/target/shifted_runs.h"

#include <algorithm>

namespace kokuhyo {

ShiftedRuns fill_shifted_runs(const ChowHand& hand, int suit, std::span<const int> starts) {
  ShiftedRuns s;
  s.suit = suit;
  const int runs = static_cast<int>(starts.size());
  for (int j = 0; j < runs; ++j) {
    s.melded[j] = hand.declares_chow_at(10 * suit + starts[j]);
    s.matched_melds += s.melded[j];
    for (int k = 0; k < 3; ++k) {
      ++s.need[starts[j] + k];
      s.own_melded[starts[j] + k] += s.melded[j];
    }
  }
  for (int n = 1; n <= 9; ++n) {
    // Declared chows already cover own_melded[n] positions, so surplus concealed copies stay out
    // of used.
    s.used[n] = std::min(hand.held.count(10 * suit + n), s.need[n] - s.own_melded[n]);
    s.filled[n] = s.own_melded[n] + s.used[n];
  }
  s.count = shifted_runs_count(hand, suit, starts);
  // The copies of a number go to its positions in run order.
  std::array<int, 10> placed{};
  // With starts 1, 2, 3, nothing declared and two 3s held, the third run lacks its 3.
  for (int j = 0; j < runs; ++j) {
    for (int k = 0; k < 3; ++k) {
      const int n = starts[j] + k;
      const bool here = s.melded[j] || placed[n] < s.used[n];
      if (!s.melded[j]) placed[n] += here;
      s.run_present[j] += here;
    }
  }
  return s;
}

bool shifted_runs_dead(const Game& g, const ShiftedRuns& s) {
  const TileCounts& visible = g.analysis.visible_tile_count;
  for (int n = 1; n <= 9; ++n) {
    // Needing 3 with one melded and two visible gives 2 - 1 + 3 = 4, still possible.
    if (s.need[n] > 0 && visible[10 * s.suit + n] - s.own_melded[n] + s.need[n] > 4) return true;
  }
  return false;
}

}  // namespace kokuhyo
