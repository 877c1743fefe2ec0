// What every discard rule and protector shares: taking a candidate under
// the rule contract, keeping tiles back, the tie filter and the
// throwable-tile test.
#pragma once

#include <algorithm>

#include "core/game.h"

namespace kokuhyo {

// Appends working_hand[slot] to the candidates and empties the slot.
inline void append_candidate(Game& g, int slot) {
  ComState& com = g.com;
  com.discard_candidates[com.discard_candidate_count++] = com.working_hand[slot];
  com.working_hand[slot] = 0;
}

// Rule contract: appends working_hand[slot] to the candidates, empties the
// slot and records a generic rule's code and case in the seat's trace.
inline void take_candidate(Game& g, int seat, int slot, int rule, int case_code) {
  append_candidate(g, slot);
  g.com.decision_records[seat].discard_rule = rule;
  g.com.decision_records[seat].discard_case = case_code;
}

// The same for a pattern rule, which records its pattern id instead.
inline void take_pattern_candidate(Game& g, int seat, int slot, int pattern, int case_code) {
  append_candidate(g, slot);
  g.com.decision_records[seat].discard_pattern = pattern;
  g.com.decision_records[seat].discard_case = case_code;
}

// The first slot of hand in slot order holding a tile 1..37 that pred
// accepts; -1 when none does.
template <class Pred>
int first_slot(const HandSlots& hand, Pred&& pred) {
  for (int i = 0; i < kHandSlots; ++i) {
    if (is_playing_tile(hand[i]) && pred(hand[i])) return i;
  }
  return -1;
}

// Keeps back n copies of t: empties the first n slots of hand holding t
// (fewer when fewer hold it).
inline void keep_copies(HandSlots& hand, int t, int n) {
  for (int i = 0; i < kHandSlots && n > 0; ++i) {
    if (hand[i] == t) hand[i] = 0, --n;
  }
}

// Rank class k (0..4) of the edge-first orders: the suit tiles of rank k + 1
// and 9 - k.
constexpr bool in_rank_class(int t, int k) { return is_suit_tile(t) && (t % 10 == k + 1 || t % 10 == 9 - k); }

// Throwing t keeps the seat's standard-form distance at its best.
inline bool passes_tie_filter(const Game& g, int seat, int t) {
  const DecisionRecord& rec = g.com.decision_records[seat];
  return rec.distance_after_discard[t] == rec.best_distance[0];
}

// Some slot holds a tile 1..37: the protector contract's test.
inline bool holds_throwable_tile(const HandSlots& hand) {
  return std::any_of(hand.begin(), hand.end(), [](int t) { return is_playing_tile(t); });
}

}  // namespace kokuhyo
