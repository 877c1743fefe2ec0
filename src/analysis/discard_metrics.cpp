// The per-discard distance table of every seat's decision record.
#include <algorithm>

#include "analysis/analysis.h"
#include "analysis/hand_distance.h"

namespace kokuhyo {

namespace {

// A code the seat holds no concealed copy of is as far as a hand can be.
constexpr int kNotHeld = 8;

void refresh_seat(Game& g, int seat) {
  DecisionRecord& rec = g.com.decision_records[seat];
  if (!compute_slot_distances(g, seat, rec.slot_distance)) {
    // Without the table each call keeps the last special-form values.
    for (int i = 0; i < kHandSlots; ++i) {
      compute_hand_distance(g, seat, i);
      for (int f = 0; f < kDistanceForms; ++f) rec.slot_distance[f][i] = g.analysis.hand_distance[f];
    }
  }
  for (int f = 0; f < kDistanceForms; ++f) {
    rec.best_distance[f] =
        *std::min_element(rec.slot_distance[f].begin(), rec.slot_distance[f].end());
  }
  std::fill(rec.distance_after_discard.begin(), rec.distance_after_discard.begin() + kTileCountSize,
            kNotHeld);
  const HandSlots& hand = g.table.seat_hands[seat];
  for (int i = 0; i < kHandSlots; ++i) {
    if (hand[i] >= 1 && hand[i] < kTileCountSize) {
      rec.distance_after_discard[hand[i]] = rec.slot_distance[kDistanceStandard][i];
    }
  }
}

}  // namespace

// hand_distance is left as the last of the 56 calls, seat 3 with its last
// slot left out, would leave it.
void refresh_discard_metrics(Game& g) {
  for (int seat = 0; seat < kSeats; ++seat) refresh_seat(g, seat);
  const DecisionRecord& last = g.com.decision_records[kSeats - 1];
  for (int f = 0; f < kDistanceForms; ++f) {
    g.analysis.hand_distance[f] = last.slot_distance[f][kHandSlots - 1];
  }
}

}  // namespace kokuhyo
