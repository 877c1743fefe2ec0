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

// The case codes of the rules, in the order each tries them.
enum TileRangeCase : int {
  kRangeHonour = 0,    // an honour, by count
  kRangeSuitTile = 1,  // a suit tile of the next rank group
};
enum AllGreenCase : int {
  kGreenQuad = 0,         // a copy of a quad of 6 or 8 bamboo or the green dragon
  kGreenLoneHonour = 10,  // a single honour other than green
  kGreenCharOrDot = 20,   // a character or dot, by count
  kGreenHonour = 30,      // an honour other than green, by count
  kGreenOddBamboo = 40,   // a 1, 5, 7 or 9 of bamboo, by count
};
enum ReversibleCase : int {
  kReversibleQuad = 0,         // a copy of a quad of 8 or 9 dots, 2, 8 or 9 bamboo or white
  kReversibleLoneHonour = 10,  // a single honour other than white
  kReversibleCharacter = 11,   // a character, by count
  kReversibleHonour = 12,      // an honour other than white, by count
  kBamboo1 = 20,               // 1 bamboo without 2 bamboo
  kBamboo7 = 21,               // 7 bamboo joining no reversible pair
  kLoneWhite = 22,             // a single white dragon
  kNotReversible = 30,         // 6 or 7 dots, 1, 3 or 7 bamboo, by count
  kLoneBamboo2 = 40,           // a single 2 bamboo
  kDot2BesidePair = 41,        // 2 dots of 1-1-2 beside 4-5 dots
  kDot1BesidePair = 42,        // 1 dot of 1-2-2 beside 4-5 dots
};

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

// Honours by count, then suit tiles of any suit by the rule's rank groups;
// ranks outside the groups are never thrown.
void discard_out_of_range(Game& g, int seat, const RankOrder& order) {
  if (g.com.target_pattern[seat] != order.pattern) return;
  PatternRule r(g, seat, order.pattern);
  if (r.take_by_count(kRangeHonour, is_honour)) return;
  for (const auto& group : order.groups) {
    if (group[0] == 0) return;
    if (r.take_first(kRangeSuitTile, [&](int t) {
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
  if (r.take_first(kGreenQuad, [&](int t) { return one_of(t, {26, 28, 36}) && r.own(t) == 4; })) return;
  if (r.take_first(kGreenLoneHonour, [&](int t) { return is_honour(t) && t != 36 && r.own(t) == 1; })) return;
  if (r.take_by_count(kGreenCharOrDot, [](int t) { return t >= 1 && t <= 19; })) return;
  if (r.take_by_count(kGreenHonour, [](int t) { return is_honour(t) && t != 36; })) return;
  r.take_by_count(kGreenOddBamboo, [](int t) { return one_of(t, {21, 25, 27, 29}); });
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
  if (r.take_first(kReversibleQuad,
                   [&](int t) { return one_of(t, {18, 19, 22, 28, 29, 35}) && r.own(t) == 4; }))
    return;
  if (r.take_first_code(kReversibleLoneHonour, std::array{31, 32, 33, 34, 36, 37},
                        [&](int t) { return r.own(t) == 1; }))
    return;
  if (r.take_by_count(kReversibleCharacter, [](int t) { return t >= 1 && t <= 9; })) return;
  if (r.take_by_count(kReversibleHonour, [](int t) { return is_honour(t) && t != 35; })) return;
  if (r.own(22) == 0 && r.take_tile(kBamboo1, 21)) return;
  const bool bamboo_7_joins = (r.own(25) >= 1 && r.own(26) >= 1) ||
                              (r.own(26) >= 1 && r.own(28) >= 1) ||
                              (r.own(28) >= 1 && r.own(29) >= 1);
  if (!bamboo_7_joins && r.take_tile(kBamboo7, 27)) return;
  if (r.own(35) == 1 && r.take_tile(kLoneWhite, 35)) return;
  if (r.take_by_count(kNotReversible, [](int t) { return one_of(t, {16, 17, 21, 23, 27}); })) return;
  if (r.own(22) == 1 && r.take_tile(kLoneBamboo2, 22)) return;
  // Dots 1-1-2 or 1-2-2 beside 4-5: the odd copy goes while the pair is live.
  const bool four_five = own_is({{13, 0}, {14, 1}, {15, 1}, {16, 0}});
  if (four_five && own_is({{11, 2}, {12, 1}}) && r.visible(11) < 2 && r.take_tile(kDot2BesidePair, 12))
    return;
  if (four_five && own_is({{11, 1}, {12, 2}}) && r.visible(12) < 2) r.take_tile(kDot1BesidePair, 11);
}

}  // namespace kokuhyo
