// What the pattern discard rules and protectors share: the deciding seat's
// counts, tile predicates, the scans of working_hand in slot order and the
// taking of a candidate under the rule contract, the whole hand within reach
// of the rules that look past the stage's protection, and the seat's
// declared chows.
//
// Every scan looks only at slots holding a tile 1..37: an empty slot, a
// protected one, a meld slot and a flower never qualify, so no count table is
// read with a flower's code and no rule throws a flower.
#pragma once

#include <algorithm>

#include "com/discard/rule_support.h"
#include "core/game.h"
#include "core/hand_queries.h"
#include "core/seat_winds.h"

namespace kokuhyo {

// The copies of a tile of a hand: own or visible counts, 0 for any code that
// is no tile 1..37.
inline int count_of(const TileCounts& counts, int t) { return is_playing_tile(t) ? counts[t] : 0; }

// The count of the tile d ranks away from suit tile t within its suit; 0
// past either end of the suit or for a tile that is no suit tile.
inline int count_near(const TileCounts& counts, int t, int d) {
  if (!is_suit_tile(t)) return 0;
  const int rank = t % 10 + d;
  return rank >= 1 && rank <= 9 ? counts[t + d] : 0;
}

// Tile predicates of the rules: every tile, and a suit tile of one rank.
constexpr bool any_tile(int) { return true; }
constexpr bool is_rank(int t, int rank) { return is_suit_tile(t) && t % 10 == rank; }

// Empties every slot of hand whose tile 1..37 pred accepts.
template <class Pred>
void keep_every(HandSlots& hand, Pred&& pred) {
  for (int& v : hand) {
    if (is_playing_tile(v) && pred(v)) v = 0;
  }
}

// The seat's 14 hand slots for the rules that look past the stage's
// protection, less every copy of a tile a defence filter held back in this
// decision: a held-back tile stays out of reach for the whole decision.
inline HandSlots whole_hand_within_reach(const Game& g, int seat) {
  HandSlots hand = g.table.seat_hands[seat];
  keep_every(hand, [&g](int t) { return g.com.defence_holds[t] != 0; });
  return hand;
}

// The number of the seat's declared chows whose lowest tile is t.
inline int declared_chows_from(const Game& g, int seat, int t) {
  const auto& melds = g.table.seat_melds[seat];
  return static_cast<int>(std::count_if(melds.begin(), melds.end(), [t](MeldCode m) {
    return is_chow_meld(m) && meld_tile(m) == t;
  }));
}

// One call of a pattern discard rule: the deciding seat's counts and
// working_hand, and the ways its cases take a tile. Every take_* appends at
// most one candidate (take_every_* several), records the rule's pattern id
// and the case, and reports whether it took anything.
class PatternRule {
 public:
  PatternRule(Game& g, int seat, int pattern)
      : g_(g), seat_(seat), pattern_(pattern), hand(g.com.working_hand) {}

  Game& game() const { return g_; }
  int seat() const { return seat_; }
  int param() const { return g_.com.target_param[seat_]; }

  // own(t) and visible(t), 0 for a code that is no tile 1..37.
  int own(int t) const { return count_of(g_.analysis.own_tile_count, t); }
  int visible(int t) const { return count_of(g_.analysis.visible_tile_count, t); }
  // own() of the tile d ranks from suit tile t, within its suit.
  int own_near(int t, int d) const { return count_near(g_.analysis.own_tile_count, t, d); }
  // own() of rank `rank` of suit 0..2, 0 for a rank outside 1..9.
  int own_rank(int suit, int rank) const { return rank >= 1 && rank <= 9 ? own(10 * suit + rank) : 0; }
  // No tile from..to ranks away from suit tile t (t itself aside) is held.
  bool bare(int t, int from, int to) const {
    for (int d = from; d <= to; ++d) {
      if (d != 0 && own_near(t, d) != 0) return false;
    }
    return true;
  }

  // Takes slot (nothing for -1) as case case_code.
  bool take(int slot, int case_code) {
    if (slot < 0) return false;
    take_pattern_candidate(g_, seat_, slot, pattern_, case_code);
    return true;
  }
  // The first slot whose tile pred accepts.
  template <class Pred>
  bool take_first(int case_code, Pred&& pred) {
    return take(first_slot(hand, pred), case_code);
  }
  // The first slot holding t.
  bool take_tile(int case_code, int t) {
    return take_first(case_code, [t](int x) { return x == t; });
  }
  // Most visible first: for v = top down to 0, the first slot whose tile pred
  // accepts and of which v copies are visible.
  template <class Pred>
  bool take_most_visible(int case_code, int top, Pred&& pred) {
    for (int v = top; v >= 0; --v) {
      if (take_first(case_code, [&](int t) { return visible(t) == v && pred(t); })) return true;
    }
    return false;
  }
  // A class taken by count: for c = 1..4, the first slot of the class whose
  // tile the seat holds c times.
  template <class Pred>
  bool take_by_count(int case_code, Pred&& pred) {
    for (int c = 1; c <= 4; ++c) {
      if (take_first(case_code, [&](int t) { return own(t) == c && pred(t); })) return true;
    }
    return false;
  }
  // Every slot whose tile pred accepts, in slot order; the number taken.
  template <class Pred>
  int take_every(int case_code, Pred&& pred) {
    int taken = 0;
    for (int i = 0; i < kHandSlots; ++i) {
      if (is_playing_tile(hand[i]) && pred(hand[i])) taken += take(i, case_code);
    }
    return taken;
  }
  // The first code of codes, in their order, that pred accepts and a slot
  // holds: its first slot.
  template <class Codes, class Pred>
  bool take_first_code(int case_code, const Codes& codes, Pred&& pred) {
    for (int t : codes) {
      if (pred(t) && take_tile(case_code, t)) return true;
    }
    return false;
  }
  // For each code of codes that pred accepts, the first slot holding it; the
  // number taken.
  template <class Codes, class Pred>
  int take_each_code(int case_code, const Codes& codes, Pred&& pred) {
    int taken = 0;
    for (int t : codes) {
      if (pred(t)) taken += take_tile(case_code, t);
    }
    return taken;
  }

 private:
  Game& g_;
  int seat_;
  int pattern_;

 public:
  HandSlots& hand;  // the seat's working_hand
};

// The honour codes in order, the winds and the dragons.
inline constexpr std::array<int, 7> kHonours = {31, 32, 33, 34, 35, 36, 37};
inline constexpr std::array<int, 4> kWinds = {31, 32, 33, 34};
inline constexpr std::array<int, 3> kDragons = {35, 36, 37};

}  // namespace kokuhyo
