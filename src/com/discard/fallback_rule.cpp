// The last resort of the relaxation loop's stage 7.
#include "com/discard/discard_rules.h"
#include "com/discard/rule_support.h"

namespace kokuhyo {

namespace {

// The case codes, each + the sub-step, in the order tried.
enum FallbackCase : int {
  kShortSuit = 200,      // a suit of one or two tiles while another is empty
  kHonourByCount = 100,  // an honour, singles first
  kIsolated = 200,       // a suit tile with nothing within two ranks
  kSuitByCount = 300,    // a suit tile, singles first
};

}  // namespace

std::array<int, 4> count_tiles_by_suit(const HandSlots& hand) {
  std::array<int, 4> counts{};
  for (int v : hand) {
    if (is_playing_tile(v)) ++counts[v / 10];
  }
  return counts;
}

void rule_fallback(Game& g, int seat, int step, int keep_tie_filter) {
  const HandSlots& hand = g.com.working_hand;
  const TileCounts& own = g.analysis.own_tile_count;
  auto take_first = [&](int offset, auto&& qualifies) {
    for (int i = 0; i < kHandSlots; ++i) {
      const int t = hand[i];
      if (!is_playing_tile(t) || !qualifies(t)) continue;
      if (keep_tie_filter == 1 && !passes_tie_filter(g, seat, t)) continue;
      take_candidate(g, seat, i, kFallbackRule, step + offset);
      return true;
    }
    return false;
  };

  // A suit of one or two tiles while another suit is empty.
  const std::array<int, 4> suits = count_tiles_by_suit(g.table.seat_hands[seat]);
  for (int s = 0; s < 3; ++s) {
    const bool short_suit = suits[s] == 1 || suits[s] == 2;
    if (short_suit && (suits[(s + 1) % 3] == 0 || suits[(s + 2) % 3] == 0) &&
        take_first(kShortSuit, [&](int t) { return t / 10 == s; })) {
      return;
    }
  }
  for (int n = 1; n <= 4; ++n) {
    if (take_first(kHonourByCount, [&](int t) { return is_honour(t) && own[t] == n; })) return;
  }
  // An isolated suit tile: nothing within two ranks of it in its suit.
  auto isolated = [&](int t) {
    const int r = t % 10;
    return is_suit_tile(t) && own[t] == 1 && own[t - 1] == 0 && own[t + 1] == 0 &&
           (r < 2 || own[t - 2] == 0) && (r > 8 || own[t + 2] == 0);
  };
  if (take_first(kIsolated, isolated)) return;
  for (int n = 1; n <= 4; ++n) {
    if (take_first(kSuitByCount, [&](int t) { return is_suit_tile(t) && own[t] == n; })) return;
  }
}

}  // namespace kokuhyo
