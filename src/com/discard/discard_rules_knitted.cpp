// The rules of the targets not built from sets: Greater Honours and Knitted
// Tiles and Thirteen Orphans. Both ignore the current stage's protection:
// they work on the seat's whole hand (less the tiles held back against a
// limit hand, which stay out of reach), keep one copy of each tile the
// pattern needs, throw from the rest, and give working_hand back as it was
// when they take nothing.
#include <algorithm>

#include "analysis/pattern_table.h"
#include "analysis/tile_tables.h"
#include "com/discard/discard_rules.h"
#include "com/discard/pattern_rule_support.h"

namespace kokuhyo {

namespace {

bool is_simple(int t) { return is_suit_tile(t) && t % 10 >= 2 && t % 10 <= 8; }

bool valid_layout(int row) { return row >= 0 && row < static_cast<int>(knitted_layouts.size()); }

// One layout holds more of its nine knitted tiles than each of the others.
bool one_layout_leads(const PatternRule& r) {
  std::array<int, knitted_layouts.size()> held{};
  for (size_t k = 0; k < knitted_layouts.size(); ++k) {
    for (int i = 0; i < 9; ++i) held[k] += r.own(knitted_layouts[k][i]) >= 1;
  }
  const int best = *std::max_element(held.begin(), held.end());
  return std::count(held.begin(), held.end(), best) == 1;
}

// The first of the triples, then quads, then pairs.
bool take_set_copy(PatternRule& r, int base) {
  for (int k = 0; k < 3; ++k) {
    const int n = std::array{3, 4, 2}[k];
    if (r.take_first(base + k, [&](int t) { return r.own(t) == n; })) return true;
  }
  return false;
}

bool discard_knitted_tile(PatternRule& r, int layout) {
  if (!one_layout_leads(r) && take_set_copy(r, 0)) return true;
  // A hand of nothing but distinct tiles of the layout keeps nothing.
  const auto& tiles = knitted_layouts[layout];
  HandSlots rest = r.hand;
  for (int t : tiles) keep_copies(rest, t, 1);
  if (std::any_of(rest.begin(), rest.end(), [](int v) { return v != 0; })) {
    for (int t : tiles) keep_copies(r.hand, t, 1);
  }
  auto single = [&](bool (*in_class)(int)) {
    return [&r, in_class](int t) { return r.own(t) == 1 && in_class(t); };
  };
  if (r.take_most_visible(10, 3, single(is_simple))) return true;
  if (r.take_most_visible(11, 3, single(is_suit_tile))) return true;
  if (r.take_most_visible(12, 3, single(is_playing_tile))) return true;
  return take_set_copy(r, 20);
}

bool discard_orphan_spare(PatternRule& r, int layout) {
  const auto& tiles = knitted_layouts[layout];
  auto in_layout = [&](int t) { return std::find(tiles.begin(), tiles.end(), t) != tiles.end(); };
  // Early in the hand a doubled honour is worth less than a new orphan.
  if (r.game().table.river_counts[r.seat()] < 5 &&
      r.take_first(0, [&](int t) { return is_honour(t) && r.own(t) >= 2; }))
    return true;
  if (r.take_first(10, [&](int t) { return r.own(t) >= 3; })) return true;
  // A single simple of the nearest knitted layout is spared for now.
  if (r.take_first(20, [&](int t) { return is_simple(t) && (!in_layout(t) || r.own(t) >= 2); }))
    return true;
  if (r.take_first(21, [](int t) { return is_suit_tile(t) && t % 10 >= 4 && t % 10 <= 6; }))
    return true;
  if (r.take_first(22, is_simple)) return true;
  for (int t : orphans) keep_copies(r.hand, t, 1);
  // The pair of the thirteen: a second copy of the first orphan still held.
  if (holds_throwable_tile(r.hand)) {
    const auto pair = std::find_if(orphans.begin(), orphans.end(), [&](int t) {
      return std::find(r.hand.begin(), r.hand.end(), t) != r.hand.end();
    });
    if (pair != orphans.end()) keep_copies(r.hand, *pair, 1);
  }
  return r.take_by_count(23, [](int) { return true; });
}

// Runs discard on the seat's whole hand in working_hand; gives working_hand
// back when it takes nothing.
void on_whole_hand(Game& g, int seat, int pattern, bool (*discard)(PatternRule&, int)) {
  if (g.com.target_pattern[seat] != pattern) return;
  const int layout = g.com.target_param[seat];
  if (!valid_layout(layout)) return;
  PatternRule r(g, seat, pattern);
  const HandSlots entry = r.hand;
  r.hand = whole_hand_within_reach(g, seat);
  if (!discard(r, layout)) r.hand = entry;
}

}  // namespace

void discard_rule_greater_honours_and_knitted_tiles(Game& g, int seat) {
  on_whole_hand(g, seat, pattern::greater_honours_and_knitted_tiles, discard_knitted_tile);
}

void discard_rule_thirteen_orphans(Game& g, int seat) {
  on_whole_hand(g, seat, pattern::thirteen_orphans, discard_orphan_spare);
}

}  // namespace kokuhyo
