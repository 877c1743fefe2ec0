// The flower, folding and safe-tile deciders that may settle a discard
// before any protector runs.
#include <algorithm>

#include "com/discard/discard_rules.h"
#include "com/discard/rule_support.h"

namespace kokuhyo {

namespace {

constexpr int kFlowerRule = 700;
constexpr int kDefenceRule = 900;
constexpr int kSafeTileRule = 910;

// The case codes of the defence and safe-tile rules, in the order tried.
enum DefenceCase : int {
  kAccountedHonour = 0,  // an honour of which every copy is accounted for
  kDeadSuitTile = 10,    // + 0..2: a suit tile by the dead-suit cases
};
// k: 0 the previous seat, 1 the opposite seat, 2 the next seat.
enum SafeTileCase : int {
  kJustDiscardedLive = 0,    // + 2k: seat k's last discard, fewer than three in view
  kJustDiscardedHonour = 1,  // + 2k: seat k's last discard, an honour
  kDiscardedByAll = 10,      // a tile every other seat has discarded this hand
  kJustDiscarded = 20,       // + k: seat k's last discard
};

// Every copy of t is in the seat's hand or in view.
bool accounted_for(const Game& g, int t) {
  return g.analysis.own_tile_count[t] + g.analysis.visible_tile_count[t] == 4;
}

// The folding test: the seat is out of the race when the wall runs short for
// its distance from ready (d, the best over the four forms) or its ready
// throws are worth too little.
bool should_fold(const Game& g, int seat) {
  const SeatHandRecord& rec = g.table.seat_hand_records[seat];
  const auto& dist = g.com.decision_records[seat].best_distance;
  const int d = *std::min_element(dist.begin(), dist.end());
  const int w = g.table.wall_count;
  const auto& evals = rec.ready_evals;
  const bool any_live_6 =
      std::any_of(evals.begin(), evals.end(), [](auto& e) { return e.live_6 > 0; });
  const bool any_live_7 =
      std::any_of(evals.begin(), evals.end(), [](auto& e) { return e.live_7 > 0; });
  return rec.false_win == 1 || w < 4 || (w < 12 && d == 0 && !any_live_6) ||
         (w < 12 && d == 0 && rec.declared_count > 0 && !any_live_7) || (w < 16 && d >= 1) ||
         (w < 20 && d >= 2) || (w < 28 && d >= 3);
}

// A suit tile t whose neighbours at -below and +above are accounted for too;
// each neighbour is checked only within the given rank limits.
struct DeadNeighbours {
  int below;
  int below_from_rank;
  int above;
  int above_to_rank;
};
constexpr DeadNeighbours kDeadSuitCases[] = {
    {1, 3, 1, 7},  // case 10
    {2, 3, 1, 8},  // case 11
    {1, 2, 2, 7},  // case 12
};

bool dead_suit_tile(const Game& g, int t, const DeadNeighbours& c) {
  const int r = t % 10;
  return is_suit_tile(t) && accounted_for(g, t) &&
         (r < c.below_from_rank || accounted_for(g, t - c.below)) &&
         (r > c.above_to_rank || accounted_for(g, t + c.above));
}

// The last discard of seat s, 0 for an empty river.
int last_discard(const Game& g, int s) {
  const int n = g.table.river_counts[s];
  return n > 0 && n <= kRiverCapacity ? g.table.rivers[s][n - 1] : 0;
}

bool discarded_this_hand(const Game& g, int s, int t) {
  const auto& history = g.table.discard_history[s];
  const int n = std::clamp(g.table.turn_counts[s], 0, kDiscardHistoryCapacity);
  return std::find(history.begin(), history.begin() + n, t) != history.begin() + n;
}

}  // namespace

void rule_flower(Game& g, int seat) {
  if (g.table.claim_turn == 1) return;
  const HandSlots& hand = g.com.working_hand;
  for (int i = 0; i < kHandSlots; ++i) {
    if (is_flower(hand[i])) return take_candidate(g, seat, i, kFlowerRule, 0);
  }
}

void decide_defence(Game& g, int seat) {
  int& defending = g.table.seat_hand_records[seat].defending;
  defending = should_fold(g, seat) ? 1 : 0;
  if (defending == 0) return;

  int all_seen = 0;
  int accounted = 0;
  for (int t = 31; t <= 37; ++t) {
    all_seen += g.analysis.visible_tile_count[t] == 4;
    accounted += accounted_for(g, t);
  }
  if (all_seen < 3 && accounted < 4) return;

  const HandSlots& hand = g.com.working_hand;
  for (int i = 0; i < kHandSlots; ++i) {
    if (is_honour(hand[i]) && accounted_for(g, hand[i])) {
      return take_candidate(g, seat, i, kDefenceRule, kAccountedHonour);
    }
  }
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < kHandSlots; ++i) {
      if (dead_suit_tile(g, hand[i], kDeadSuitCases[c])) {
        return take_candidate(g, seat, i, kDefenceRule, kDeadSuitTile + c);
      }
    }
  }
}

void rule_safe_tile(Game& g, int seat) {
  if (g.table.seat_hand_records[seat].defending == 0) return;
  const HandSlots& hand = g.com.working_hand;
  const TileCounts& vis = g.analysis.visible_tile_count;
  // Previous, opposite and next seat.
  const int last[3] = {last_discard(g, (seat + 3) % 4), last_discard(g, (seat + 2) % 4),
                       last_discard(g, (seat + 1) % 4)};
  int slot = -1;
  for (int k = 0; k < 3; ++k) {
    if ((slot = first_slot(hand, [&](int t) { return t == last[k] && vis[t] < 3; })) >= 0) {
      return take_candidate(g, seat, slot, kSafeTileRule, kJustDiscardedLive + 2 * k);
    }
    if ((slot = first_slot(hand, [&](int t) { return t == last[k] && is_honour(t); })) >= 0) {
      return take_candidate(g, seat, slot, kSafeTileRule, kJustDiscardedHonour + 2 * k);
    }
  }
  slot = first_slot(hand, [&](int t) {
    for (int s = 0; s < kSeats; ++s) {
      if (s != seat && !discarded_this_hand(g, s, t)) return false;
    }
    return true;
  });
  if (slot >= 0) return take_candidate(g, seat, slot, kSafeTileRule, kDiscardedByAll);
  for (int k = 0; k < 3; ++k) {
    if ((slot = first_slot(hand, [&](int t) { return t == last[k]; })) >= 0) {
      return take_candidate(g, seat, slot, kSafeTileRule, kJustDiscarded + k);
    }
  }
}

}  // namespace kokuhyo
