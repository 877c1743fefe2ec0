#include <algorithm>

#include "com/discard/discard.h"
#include "com/discard/hand_sort.h"

namespace kokuhyo {

namespace {

constexpr int kRiverSlideFrames = 8;

// Two per other seat against which the tile is marked safe.
int safety_score(const Game& g, int seat, int t) {
  int score = 0;
  for (int s = 0; s < kSeats; ++s) {
    if (s != seat && g.com.safe_marks[s][t] == 1) score += 2;
  }
  return score;
}

bool outer_suit_tile(int t) {
  const int r = t % 10;
  return is_suit_tile(t) && (r <= 3 || r >= 7);
}

// The safest candidate; among equally safe ones the last suit tile of rank
// 1-3 or 7-9 takes over; with no safe and no such tile, one at random.
int chosen_candidate(Game& g, int seat) {
  const ComState& com = g.com;
  int best_index = 0;
  int best = 0;
  bool found = false;
  for (int i = 0; i < com.discard_candidate_count; ++i) {
    const int t = com.discard_candidates[i];
    if (t == 0) continue;
    const int score = safety_score(g, seat, t);
    if (score > best) {
      best_index = i;
      best = score;
      found = true;
    }
    if (score == best && outer_suit_tile(t)) {
      best_index = i;
      found = true;
    }
  }
  return found ? best_index : g.rng.next() % com.discard_candidate_count;
}

}  // namespace

void pick_discard(Game& g, int seat) {
  const int count = g.com.discard_candidate_count;
  if (count <= 0 || count > kHandSlots) return;
  const int c = g.com.discard_candidates[chosen_candidate(g, seat)];
  HandSlots& hand = g.table.seat_hands[seat];
  const auto it = std::find(hand.begin(), hand.end(), c);
  if (it == hand.end()) return;
  const int river_index = g.table.river_counts[seat];
  if (river_index >= 0 && river_index < kRiverCapacity) {
    g.table.river_slide[seat][river_index] = kRiverSlideFrames;
  }
  *it = 0;
  sort_empty_last(hand);
  hand[kDrawnSlot] = c;
}

}  // namespace kokuhyo
