// The isolated-tile rules: a suit tile with no neighbour within two ranks,
// terminals and 2s and 8s first, and in a concealed hand leaning to one suit
// the isolated tiles of the other suits before anything else.
#include "com/discard/discard_rules.h"
#include "com/discard/shape_support.h"

namespace kokuhyo {

namespace {

constexpr int kIsolatedSuitTileRule = 60;
constexpr int kIsolatedTerminalRule = 61;
constexpr int kIsolatedEdgeTileRule = 62;

// Nothing within two ranks of t by the counts c, and t itself held once or
// four times (never as a pair or a pung).
bool isolated(const TileCounts& c, int t) {
  return is_suit_tile(t) && c[t] % 3 == 1 && fits(c, t, {-2, "00.00"});
}

// The suit of a concealed hand holding ten or more of its tiles, -1 when
// none does or the seat has declared a meld.
int leaning_suit(const Game& g, int seat) {
  if (g.table.seat_melds[seat][0] != 0) return -1;
  const TileCounts& held = g.analysis.own_tile_count;
  for (int s = 0; s < 3; ++s) {
    int n = 0;
    for (int r = 1; r <= 9; ++r) n += held[10 * s + r];
    if (n >= 10) return s;
  }
  return -1;
}

constexpr int kEdgeFirstToFive = 4;
constexpr int kEdgeFirstToTwos = 1;

}  // namespace

void rule_isolated_suit_tile(Game& g, int seat, int mode) {
  int excluded = -1;
  if (mode == 1 && (excluded = leaning_suit(g, seat)) < 0) return;
  const HandSlots& hand = g.com.working_hand;
  const TileCounts& held = g.analysis.own_tile_count;
  const TileCounts free = count_tiles(hand);
  // Held counts, then free counts with the tie filter, then free counts.
  struct Pass {
    const TileCounts& counts;
    bool tie_filter;
    int code;
  };
  const Pass order[] = {{held, false, 0}, {free, true, 10}, {free, false, 10}};
  for (const Pass& p : order) {
    const int slot = sweep_edge_first(hand, kEdgeFirstToFive, false, [&](int, int t, int) {
      return t / 10 != excluded && isolated(p.counts, t) &&
             (!p.tie_filter || passes_tie_filter(g, seat, t));
    });
    if (slot >= 0) {
      return take_candidate(g, seat, slot, kIsolatedSuitTileRule, 1000 * mode + p.code);
    }
  }
}

void rule_isolated_terminal(Game& g, int seat) {
  const TileCounts& held = g.analysis.own_tile_count;
  const int slot =
      first_slot(g.com.working_hand, [&](int t) { return is_terminal(t) && isolated(held, t); });
  if (slot >= 0) take_candidate(g, seat, slot, kIsolatedTerminalRule, 0);
}

void rule_isolated_edge_tile(Game& g, int seat) {
  const TileCounts& held = g.analysis.own_tile_count;
  const int slot = sweep_edge_first(g.com.working_hand, kEdgeFirstToTwos, false,
                                    [&](int, int t, int) { return isolated(held, t); });
  if (slot >= 0) take_candidate(g, seat, slot, kIsolatedEdgeTileRule, 0);
}

}  // namespace kokuhyo
