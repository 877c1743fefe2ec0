/*
 * Turns one hand input into a fresh table seen from seat 0, ready for the wait search and the
 * scoring.
 */
#include "tools/tool_score_input.h"

#include <array>

namespace kokuhyo {

void set_up_win(Game& g, const HandInput& in) {
  TableState& t = g.table;
  t = TableState{};
  for (int i = 0; i < kDrawnSlot; ++i) t.seat_hands[0][i] = in.hand[i];
  t.seat_melds[0] = in.melds;
  SeatHandRecord& rec = t.seat_hand_records[0];
  for (MeldCode m : in.melds) {
    if (m == 0) continue;
    ++rec.declared_count;
    if (meld_type(m) != kMeldConcealedKong) ++rec.claimed_count;
  }
  // With four seats, seat wind 1 makes seat 3 the dealer, and 0 wraps to seat 0.
  t.dealer_seat = (kSeats - in.seat_wind) % kSeats;
  t.round_wind = in.round_wind;
  t.wall_count = in.wall_count;
  t.kong_replacement_turn = in.kong_replacement;
  t.robbing_kong = in.robbing_kong;
  t.flower_racks[0].count = in.flowers;
  for (int i = 0; i < in.flowers; ++i) t.flower_racks[0].tiles[i] = kFirstFlower + i;
  g.settings.combination_rules = in.rules;
  constexpr std::array<int, 3> kRiverSeats = {2, 3, 1};
  int next = 0;
  auto lay = [&](int seat, int tile) { t.rivers[seat][t.river_counts[seat]++] = tile; };
  if (in.win_type == kOnDiscard && in.robbing_kong == 0 && is_playing_tile(in.tile)) lay(1, in.tile);
  for (auto [tile, copies] : in.visible) {
    // Copies go round seats 2, 3, 1, 2 and so on, passing over a full river; one of the three must
    // have room for each copy.
    for (int c = 0; c < copies; ++c) {
      while (t.river_counts[kRiverSeats[next % 3]] >= kRiverCapacity) ++next;
      lay(kRiverSeats[next++ % 3], tile);
    }
  }
}

}  // namespace kokuhyo
