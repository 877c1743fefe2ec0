/*
 * Puts a win of seat 0 on the table, scores it, and reads the flagged patterns back. Both readers
 * look at g.analysis.pattern_table, so they describe the latest score_win on that Game.
 */
#include "win_builder.h"

#include <stdexcept>

#include "analysis/analysis.h"
#include "analysis/pattern_table.h"
#include "support/hand_notation.h"
#include "table_builder.h"

namespace kokuhyo::test {

bool score_win(Game& g, const WinSetup& w) {
  set_seat_hand(g, 0, w.concealed, w.melds);
  const std::vector<int> tile = tiles(w.tile);
  if (tile.size() != 1) throw std::invalid_argument("one winning tile");
  TableState& t = g.table;
  // Seats count on from the dealer, so seat wind 1 puts the dealer at seat 3.
  t.dealer_seat = (4 - w.seat_wind) % 4;
  t.round_wind = w.round_wind;
  t.wall_count = w.wall_count;
  t.kong_replacement_turn = w.kong_replacement;
  t.robbing_kong = w.robbing_kong;
  t.flower_racks[0].count = w.flowers;
  for (int i = 0; i < w.flowers; ++i) t.flower_racks[0].tiles[i] = kFirstFlower + i;
  // Drops discards left by an earlier win on the same Game.
  t.river_counts = {};
  int seat = 2;
  for (const auto& [name, copies] : w.visible) {
    for (int i = 0; i < copies; ++i) {
      t.rivers[seat][t.river_counts[seat]++] = tiles(name).at(0);
      // Visible copies alternate between seats 2 and 3, so seat 1's river holds just the winning
      // discard.
      seat = seat == 2 ? 3 : 2;
    }
  }
  // A robbed kong tile was not discarded, so it enters no river.
  if (w.win_type == kOnDiscard && !w.robbing_kong) t.rivers[1][t.river_counts[1]++] = tile[0];
  g.settings.combination_rules = w.rules;
  return score_candidate_win(g, 0, tile[0], w.win_type);
}

std::vector<int> flagged_patterns(const Game& g) {
  std::vector<int> ids;
  for (int id = 0; id < kPatterns; ++id) {
    if (g.analysis.pattern_table[id].flag) ids.push_back(id);
  }
  return ids;
}

std::string describe_patterns(const Game& g) {
  std::string s;
  for (int id : flagged_patterns(g)) {
    s += std::to_string(id) + ":" + pattern_names[id] + "(" +
         std::to_string(g.analysis.pattern_table[id].points) + ") ";
  }
  return s;
}

}  // namespace kokuhyo::test
