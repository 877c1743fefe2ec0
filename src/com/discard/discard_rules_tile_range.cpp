// The rules of the targets defined by a fixed set of tiles: Lower, Upper and
// Middle Tiles, All Green and Reversible Tiles. Each throws the tiles
// outside the set class by class and leaves the set's tiles to later rules.
#include <algorithm>
#include <initializer_list>

#include "analysis/pattern_table.h"
#include "com/discard/discard_rules.h"
#include "com/discard/pattern_rule_support.h"

namespace kokuhyo {

namespace {

bool one_of(int t, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), t) != codes.end();
}

// The rank groups a tile-range rule throws, in order; 0 ends a group list.
struct RankOrder {
  int pattern;
  int groups[5][2];
};
constexpr RankOrder kRankOrders[] = {
    {pattern::lower_tiles, {{9, 0}, {8, 0}, {7, 0}, {6, 0}, {5, 0}}},
    {pattern::upper_tiles, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
    {pattern::middle_tiles, {{1, 9}, {2, 8}, {3, 7}, {0, 0}, {0, 0}}},
};

// Honours by count (case 0), then suit tiles of any suit by the rule's rank
// groups (case 1); ranks outside the groups are never thrown.
void discard_out_of_range(Game& g, int seat, const RankOrder& order) {
  if (g.com.target_pattern[seat] != order.pattern) return;
  PatternRule r(g, seat, order.pattern);
  if (r.take_by_count(0, is_honour)) return;
  for (const auto& group : order.groups) {
    if (group[0] == 0) return;
    if (r.take_first(1, [&](int t) {
          return is_suit_tile(t) && (t % 10 == group[0] || t % 10 == group[1]);
        }))
      return;
  }
}

}  // namespace

void discard_rule_lower_tiles(Game& g, int seat) { discard_out_of_range(g, seat, kRankOrders[0]); }
void discard_rule_upper_tiles(Game& g, int seat) { discard_out_of_range(g, seat, kRankOrders[1]); }
void discard_rule_middle_tiles(Game& g, int seat) { discard_out_of_range(g, seat, kRankOrders[2]); }

// Green tiles are never thrown but as a quad of 26, 28 or the green dragon.
void discard_rule_all_green(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::all_green) return;
  PatternRule r(g, seat, pattern::all_green);
  if (r.take_first(0, [&](int t) { return one_of(t, {26, 28, 36}) && r.own(t) == 4; })) return;
  if (r.take_first(10, [&](int t) { return is_honour(t) && t != 36 && r.own(t) == 1; })) return;
  if (r.take_by_count(20, [](int t) { return t >= 1 && t <= 19; })) return;
  if (r.take_by_count(30, [](int t) { return is_honour(t) && t != 36; })) return;
  r.take_by_count(40, [](int t) { return one_of(t, {21, 25, 27, 29}); });
}

// Reversible tiles (dots 1-5, 8, 9, bamboo 2, 4-6, 8, 9, white dragon) are
// thrown only as a quad of 18, 19, 22, 28, 29 or the white dragon, or in the
// last shapes that cannot grow into reversible sets.
void discard_rule_reversible_tiles(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::reversible_tiles) return;
  PatternRule r(g, seat, pattern::reversible_tiles);
  auto own_is = [&](std::initializer_list<std::pair<int, int>> counts) {
    return std::all_of(counts.begin(), counts.end(),
                       [&](const std::pair<int, int>& c) { return r.own(c.first) == c.second; });
  };
  if (r.take_first(0, [&](int t) { return one_of(t, {18, 19, 22, 28, 29, 35}) && r.own(t) == 4; }))
    return;
  if (r.take_first_code(10, std::array{31, 32, 33, 34, 36, 37},
                        [&](int t) { return r.own(t) == 1; }))
    return;
  if (r.take_by_count(11, [](int t) { return t >= 1 && t <= 9; })) return;
  if (r.take_by_count(12, [](int t) { return is_honour(t) && t != 35; })) return;
  if (r.own(22) == 0 && r.take_tile(20, 21)) return;
  const bool bamboo_7_joins = (r.own(25) >= 1 && r.own(26) >= 1) ||
                              (r.own(26) >= 1 && r.own(28) >= 1) ||
                              (r.own(28) >= 1 && r.own(29) >= 1);
  if (!bamboo_7_joins && r.take_tile(21, 27)) return;
  if (r.own(35) == 1 && r.take_tile(22, 35)) return;
  if (r.take_by_count(30, [](int t) { return one_of(t, {16, 17, 21, 23, 27}); })) return;
  if (r.own(22) == 1 && r.take_tile(40, 22)) return;
  // Dots 1-1-2 or 1-2-2 beside 4-5: the odd copy goes while the pair is live.
  const bool four_five = own_is({{13, 0}, {14, 1}, {15, 1}, {16, 0}});
  if (four_five && own_is({{11, 2}, {12, 1}}) && r.visible(11) < 2 && r.take_tile(41, 12)) return;
  if (four_five && own_is({{11, 1}, {12, 2}}) && r.visible(12) < 2) r.take_tile(42, 11);
}

}  // namespace kokuhyo
