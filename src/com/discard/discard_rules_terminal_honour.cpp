// The rules of the targets made of terminals and honours: All Terminals,
// All Terminals and Honours and All Honours. Each throws the tiles the
// pattern cannot use first, the most seen first, and breaks sets last.
#include "analysis/pattern_table.h"
#include "com/discard/discard_rules.h"
#include "com/discard/set_keeping.h"

namespace kokuhyo {

namespace {

// The case codes of the three rules, in the order each tries them.
enum AllTerminalsCase : int {
  kTerminalsQuad = 0,           // a copy of a quad
  kTerminalsDeadSingle = 1,     // a single with the other three in view
  kTerminalsSingleSimple = 10,  // singles, most visible first: a simple,
  kTerminalsSingleHonour = 11,  // an honour,
  kTerminalsSingleAny = 12,     // any
  kTerminalsPairSimple = 20,    // then pairs likewise
  kTerminalsPairHonour = 21,
  kTerminalsPairAny = 22,
};
enum CollectingHonoursCase : int {
  kCollectingDead = 0,      // (pairs and sets kept) a tile with three in view
  kCollectingSuitTile = 1,  // a suit tile, most visible first
  kCollectingAny = 2,       // any tile, most visible first
};
enum HonourPungsCase : int {
  kPungsQuad = 10,              // a copy of a quad, once a meld is declared
  kFourPairsSuitTile = 20,      // two pungs and four pairs: a suit tile,
  kFourPairsTwoSeen = 21,       // a tile with two in view,
  kFourPairsWindOrDragon = 22,  // a wind when the dragons are all paired, else a dragon,
  kFourPairsAny = 23,           // any tile, most visible first
  kPungsDead = 30,              // (sets kept) a tile with three in view
  kPungsTwoSeenSuitTile = 40,   // a suit tile with two in view
  kPungsTwoSeen = 41,           // any tile with two in view
  kPungsSuitTile = 42,          // a suit tile, most visible first
  kPungsAny = 43,               // any tile, most visible first
};

// The all-honours plan that is still collecting honours: keeps every pair
// (a triple keeps two copies, a quad all four) and throws the rest.
void discard_collecting_honours(PatternRule& r) {
  for (int t = 1; t <= 37; ++t) {
    if (r.own(t) >= 2) keep_copies(r.hand, t, r.own(t) == 4 ? 4 : 2);
  }
  if (r.take_first(kCollectingDead, [&](int t) { return r.visible(t) == 3; })) return;
  if (r.take_most_visible(kCollectingSuitTile, 3, is_suit_tile)) return;
  r.take_most_visible(kCollectingAny, 3, any_tile);
}

// The all-honours plan of pungs. A quad is broken only once the seat has
// declared a meld.
void discard_for_honour_pungs(PatternRule& r) {
  if (r.game().table.seat_melds[r.seat()][0] != 0) {
    for (int t = 1; t <= 37; ++t) {
      if (r.own(t) == 4 && r.take_tile(kPungsQuad, t)) return;
    }
  }
  if (two_pungs_four_pairs(r)) {
    if (r.take_first(kFourPairsSuitTile, is_suit_tile)) return;
    if (r.take_first(kFourPairsTwoSeen, [&](int t) { return r.visible(t) == 2; })) return;
    const bool dragon_pairs = r.own(35) >= 2 && r.own(36) >= 2 && r.own(37) >= 2;
    if (r.take_most_visible(kFourPairsWindOrDragon, 2, dragon_pairs ? is_wind : is_dragon)) return;
    if (r.take_most_visible(kFourPairsAny, 3, any_tile)) return;
  }
  keep_sets(r);
  if (r.take_first(kPungsDead, [&](int t) { return r.visible(t) == 3; })) return;
  if (r.take_first(kPungsTwoSeenSuitTile, [&](int t) { return is_suit_tile(t) && r.visible(t) == 2; }))
    return;
  if (r.take_first(kPungsTwoSeen, [&](int t) { return r.visible(t) == 2; })) return;
  if (r.take_most_visible(kPungsSuitTile, 1, is_suit_tile)) return;
  r.take_most_visible(kPungsAny, 1, any_tile);
}

}  // namespace

void discard_rule_all_terminals(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::all_terminals) return;
  PatternRule r(g, seat, pattern::all_terminals);
  auto held = [&](int n, bool (*in_class)(int)) {
    return [&r, n, in_class](int t) { return r.own(t) == n && in_class(t); };
  };
  if (r.take_first(kTerminalsQuad, [&](int t) { return r.own(t) == 4; })) return;
  if (r.take_first(kTerminalsDeadSingle, [&](int t) { return r.own(t) == 1 && r.visible(t) == 3; })) return;
  // Singles, then pairs, each by class: simples, honours, terminals. A pung
  // is never broken.
  if (r.take_most_visible(kTerminalsSingleSimple, 3, held(1, is_simple))) return;
  if (r.take_most_visible(kTerminalsSingleHonour, 3, held(1, is_honour))) return;
  if (r.take_most_visible(kTerminalsSingleAny, 3, held(1, any_tile))) return;
  if (r.take_most_visible(kTerminalsPairSimple, 2, held(2, is_simple))) return;
  if (r.take_most_visible(kTerminalsPairHonour, 2, held(2, is_honour))) return;
  r.take_most_visible(kTerminalsPairAny, 2, held(2, any_tile));
}

void discard_rule_all_terminals_and_honours(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::all_terminals_and_honours) return;
  PatternRule r(g, seat, pattern::all_terminals_and_honours);
  discard_from_sets(r, is_simple);
}

void discard_rule_all_honours(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::all_honours) return;
  PatternRule r(g, seat, pattern::all_honours);
  if (r.param() == 1) {
    discard_collecting_honours(r);
  } else {
    discard_for_honour_pungs(r);
  }
}

}  // namespace kokuhyo
