// Seven Pairs: sets the pairs of the whole concealed hand aside and throws a
// leftover single, tiles that can no longer pair up first, then tiles
// outside the flavour of seven pairs the seat aims at. A hand of exactly
// four pairs first throws a lone honour or an isolated suit tile among the
// tiles the stage left free.
#include <algorithm>

#include "analysis/pattern_table.h"
#include "com/discard/discard_rules.h"
#include "com/discard/pattern_rule_support.h"

namespace kokuhyo {

namespace {

// The rule's case codes, in the order tried.
enum SevenPairsCase : int {
  kFourPairsLoneHonour = 200,   // four pairs: a lone honour, most visible first
  kFourPairsIsolated = 210,     // four pairs: a suit tile with nothing within two ranks
  kDeadSingle = 0,              // (pairs set aside) a tile with three in view
  kTripleOneSeen = 1,           // the odd copy of a triple with one in view
  kThrowSet = 20,               // + flavour: a tile of the flavour's throw set,
  kOutsideThrowSet = 120,       // + flavour: else any tile, at each visibility
  kTripleBesideFivePairs = 10,  // five pairs and quads: the odd copy of a triple
  kSeenSuitTile = 900,          // two or three in view: a suit tile, middle ranks first,
  kSeenHonour = 901,            // then an honour
  kLiveSuitTile = 910,          // one or none in view: likewise
  kLiveHonour = 911,
};

// The tiles each flavour (the seat's variant 1..13) throws first.
bool in_throw_set(int flavour, int t) {
  switch (flavour) {
    case 1:  // all simples
      return is_honour(t) || is_rank(t, 1) || is_rank(t, 9);
    case 2:  // all terminals and honours
      return is_simple(t);
    case 3:  // lower four and lower tiles
    case 5:
      return is_honour(t) || suit_rank_in(t, 5, 9);
    case 4:  // upper four and upper tiles
    case 7:
      return is_honour(t) || suit_rank_in(t, 1, 5);
    case 6:  // middle tiles
      return is_honour(t) || suit_rank_in(t, 1, 3) || suit_rank_in(t, 7, 9);
    case 8:  // half or full flush of characters, dots, bamboo: the other suits
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
      return is_suit_tile(t) && tile_suit(t) != (flavour - 8) % 3;
    default:
      return false;
  }
}

// A hand of four pairs: a lone honour, then a suit tile with nothing within
// two ranks, edge ranks first, each the most visible first.
bool take_isolated(PatternRule& r) {
  if (r.take_most_visible(kFourPairsLoneHonour, 3, [&](int t) { return is_honour(t) && r.own(t) == 1; }))
    return true;
  constexpr int kCouples[][2] = {{1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 5}};
  for (const auto& couple : kCouples) {
    if (r.take_most_visible(kFourPairsIsolated, 3, [&](int t) {
          return (is_rank(t, couple[0]) || is_rank(t, couple[1])) &&
                 r.own(t) == 1 && r.bare(t, -2, 2);
        }))
      return true;
  }
  return false;
}

// The single copies of the whole hand but the tiles held back against a
// limit hand: every pair, and both pairs of a quad, set aside (a triple
// keeps one copy).
void strip_pairs(PatternRule& r) {
  r.hand = whole_hand_within_reach(r.game(), r.seat());
  TileCounts cleared{};
  for (int& t : r.hand) {
    if (is_playing_tile(t) && cleared[t] < 2 * (r.own(t) / 2)) ++cleared[t], t = 0;
  }
}

bool take_single(PatternRule& r) {
  if (r.take_first(kDeadSingle, [&](int t) { return r.visible(t) == 3; })) return true;
  if (r.take_first(kTripleOneSeen, [&](int t) { return r.visible(t) == 1 && r.own(t) == 3; })) return true;
  const int flavour = r.param();
  if (flavour >= 1 && flavour <= 13) {
    // Takes whenever a single is left: at equal visibility a tile of the
    // throw set goes before any other.
    for (int v = 3; v >= 0; --v) {
      auto seen = [&](int t) { return r.visible(t) == v; };
      if (r.take_first(kThrowSet + flavour, [&](int t) { return seen(t) && in_throw_set(flavour, t); }))
        return true;
      if (r.take_first(kOutsideThrowSet + flavour, seen)) return true;
    }
  }
  int pairs_and_quads = 0;
  for (int t = 1; t <= 37; ++t) pairs_and_quads += (r.own(t) >= 2) + (r.own(t) == 4);
  if (pairs_and_quads == 5 && r.take_first(kTripleBesideFivePairs, [&](int t) { return r.own(t) == 3; }))
    return true;
  // Middle ranks first, honours after the suit tiles of each visibility.
  constexpr int kRankOrder[][2] = {{5, 5}, {4, 6}, {3, 7}, {2, 8}, {1, 9}};
  for (int v = 3; v >= 0; --v) {
    const bool seen = v >= 2;
    for (const auto& ranks : kRankOrder) {
      if (r.take_first(seen ? kSeenSuitTile : kLiveSuitTile, [&](int t) {
            return r.visible(t) == v &&
                   (is_rank(t, ranks[0]) || is_rank(t, ranks[1]));
          }))
        return true;
    }
    if (r.take_first(seen ? kSeenHonour : kLiveHonour,
                     [&](int t) { return is_honour(t) && r.visible(t) == v; }))
      return true;
  }
  return false;
}

}  // namespace

void discard_rule_seven_pairs(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::seven_pairs) return;
  PatternRule r(g, seat, pattern::seven_pairs);
  int pairs = 0;
  for (int t = 1; t <= 37; ++t) pairs += r.own(t) / 2;
  if (pairs == 4 && take_isolated(r)) return;
  const HandSlots entry = r.hand;
  strip_pairs(r);
  if (!take_single(r)) r.hand = entry;
}

}  // namespace kokuhyo
