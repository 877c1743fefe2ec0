// The checks on wins: what a win pays, where it can start from, and the wins
// a COM seat may not let pass.
#include <array>

#include "table/turn_sequencer.h"
#include "tools/play_checks.h"

namespace kokuhyo {

// Rebuilds the win's total from the pattern table and the winner's flowers, then compares the
// result, the payments and the recorded seats with it; the first mismatch is returned, and an
// empty string means all agree.
std::string check_win_payments(const Game& g, const WinOrigin& w) {
  const TableState& t = g.table;
  const auto& table = g.analysis.pattern_table;
  int points = 0;
  for (int id = 0; id < kFlowerPattern; ++id) {
    if (table[id].flag == 1) points += table[id].points;
  }
  if (points < kMinimumPoints) return "a win of " + std::to_string(points) + " points" + seat_text(w.winner);
  // Flowers join the total only after the minimum test, so they cannot lift a win that is short on
  // patterns.
  const int flowers = g.settings.options.flowers != 0 ? t.flower_racks[w.winner].count : 0;
  const int total = points + flowers;
  if (g.analysis.result_points != total) {
    return "the win's total is " + std::to_string(g.analysis.result_points) + ", its patterns and flowers make " +
           std::to_string(total);
  }
  std::array<int, kSeats> want{};
  if (w.payer == kNoSeat) {
    // The payments sum to zero. With a total of 10, a self-drawn win takes 18 from each loser and
    // gives 54; on a discard the payer loses 18, the other two 8 each, and the winner gets 34.
    want.fill(-(total + 8));
    want[w.winner] = 3 * (total + 8);
  } else {
    want.fill(-8);
    want[w.payer] = -8 - total;
    want[w.winner] = 24 + total;
  }
  if (t.hand_deltas != want) {
    return "payments" + list_text(t.hand_deltas) + ", a win of " + std::to_string(total) + " pays" +
           list_text(want);
  }
  if (t.winner_seat != w.winner) return "winner_seat is not the seat that won" + seat_text(w.winner);
  if (t.payer_seat != w.payer) {
    return "payer_seat " + std::to_string(t.payer_seat) + ", the total was paid by " + std::to_string(w.payer);
  }
  return {};
}

// Relies on the scene seen before the win was recorded. The result counts only when true is
// returned, as out may be partly filled on false.
bool win_origin_of(int from_scene, int winner, WinOrigin* out) {
  out->winner = winner;
  if (in_block(from_scene)) {
    const int d = block_seat(from_scene);
    const int offset = block_offset(from_scene);
    if (offset == 10 && winner == d) {
      out->payer = kNoSeat;
      return true;
    }
    // The three win checks of the block look at seats d + 1, d + 2, d + 3.
    if ((offset == 20 || offset == 30 || offset == 40) && winner == (d + offset / 10 - 1) % 4) {
      // For d = 3 and offset 20 the winner must be (3 + 2 - 1) % 4 = 0.
      out->payer = d;
      return true;
    }
    return false;
  }
  // Scenes 900, 910, 920 and 930 give declarers 0 to 3, who pay as a discarder would.
  if (from_scene >= 900 && from_scene <= 930 && from_scene % 10 == 0) {
    const int declarer = (from_scene - 900) / 10;
    out->payer = declarer;
    return winner != declarer;
  }
  return false;
}

// The points were worked out before the frame; -1, for no win, falls under the minimum and passes.
std::string check_com_self_draw_taken(const Game& after, int seat, int points) {
  if (points < kMinimumPoints) return {};
  const TableState& t = after.table;
  if (t.seat_hand_records[seat].has_won == 1 && t.winner_seat == seat) return {};
  return "a self-drawn win of " + std::to_string(points) + " points not taken" + seat_text(seat);
}

// Seat 0 is left out because the player may decline a win. Each COM seat is tested on its own, so
// one seat's claim does not excuse another's.
std::string check_com_win_flags(const Game& after, int discarder, const std::array<int, kSeats>& points_by_seat) {
  for (int s = 1; s < kSeats; ++s) {
    if (s == discarder || points_by_seat[s] < kMinimumPoints) continue;
    if (after.table.call_flags[s][kCallWin] != 1) {
      return "a win of " + std::to_string(points_by_seat[s]) + " points on the discard not claimed" + seat_text(s);
    }
  }
  return {};
}

}  // namespace kokuhyo
