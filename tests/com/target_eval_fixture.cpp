/*
 * Builds a game from an EvalTable, runs one evaluator on it and compares the target left on the
 * seat. The hand and rivers go in first, the tile counts are taken from them, and only then does
 * the evaluator run.
 */
#include "com/target_eval_fixture.h"

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "com/discard_fixture.h"
#include "com/target/target.h"
#include "support/hand_notation.h"

namespace kokuhyo::test {

std::unique_ptr<Game> evaluator_game(const EvalTable& table) {
  auto g = com_game();
  set_hand(*g, kEvalSeat, table.concealed, table.melds);
  // Rivers hold 26 tiles: the seen tiles go round the other seats.
  int seat = (kEvalSeat + 1) % kSeats;
  for (int t : tiles(table.seen)) {
    // A full river passes the turn on, and the next check steps over kEvalSeat, whose own river
    // must stay empty.
    if (g->table.river_counts[seat] == kRiverCapacity) seat = (seat + 1) % kSeats;
    if (seat == kEvalSeat) seat = (seat + 1) % kSeats;
    set_river(*g, seat, tile_name(t));
  }
  g->table.dealer_seat = table.dealer;
  g->com.decision_records[kEvalSeat].best_distance = table.distance;
  g->com.target_pattern[kEvalSeat] = table.prior_target;
  // Tiles added after these two counts would go unnoticed by the evaluator.
  count_visible_tiles(*g, kEvalSeat);
  rebuild_own_tile_count(*g, kEvalSeat);
  return g;
}

Target target_of(const Game& g) {
  return {g.com.target_pattern[kEvalSeat], g.com.target_param[kEvalSeat]};
}

std::ostream& operator<<(std::ostream& os, const Target& t) {
  return os << "target " << t.pattern << " param " << t.param;
}

std::ostream& operator<<(std::ostream& os, const EvalCase& c) {
  return os << c.name << ": " << c.table.concealed;
}

// An expected {} also checks that no param was left behind.
void check_eval_case(const EvalCase& c) {
  auto g = evaluator_game(c.table);
  c.run(*g);
  EXPECT_EQ(target_of(*g), c.expected) << c.table.concealed << " seen " << c.table.seen;
}

}  // namespace kokuhyo::test
