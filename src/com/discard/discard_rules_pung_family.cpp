// The rules of the targets built from pungs: All Pungs, All Even Pungs and
// Four Concealed Pungs, and the set-keeping steps they share with the
// terminal and honour rules.
#include "analysis/pattern_table.h"
#include "com/discard/discard_rules.h"
#include "com/discard/set_keeping.h"

namespace kokuhyo {

namespace {

// The case codes of the shared course (discard_from_sets), of All Pungs and
// of Four Concealed Pungs, in the order each tries them.
enum FromSetsCase : int {
  kSetsQuad = 0,              // a copy of a quad
  kFourPairsThrowFirst = 10,  // two pungs and four pairs: a throw_first tile,
  kFourPairsAny = 11,         // else, the pungs kept, any tile
  kSetsDead = 20,             // (sets kept) a tile with three in view
  kSetsThrowFirst = 21,       // a throw_first tile, most visible first
  kSetsAny = 22,              // any tile, most visible first
};
enum AllPungsCase : int {
  kAllPungsQuad = 0,     // a copy of a quad
  kAllPungsSingle = 10,  // a single, most visible first
  kAllPungsPair = 1,     // a pair, most visible first
};
enum FourConcealedPungsCase : int {
  kConcealedPungsSingle = 0,  // a single, most visible first
};

bool not_even_suit_tile(int t) { return !(is_suit_tile(t) && t % 2 == 0); }

}  // namespace

bool two_pungs_four_pairs(const PatternRule& r) {
  int pungs = 0;
  int pairs = 0;
  for (int t = 1; t <= 37; ++t) {
    pungs += r.own(t) == 3;
    pairs += r.own(t) == 2;
  }
  return pungs == 2 && pairs == 4;
}

void keep_sets(PatternRule& r) {
  int slots = 0;
  int pung_slots = 0;
  int pair_slots = 0;
  for (int t : r.hand) {
    if (!is_playing_tile(t)) continue;
    ++slots;
    pung_slots += r.own(t) == 3;
    pair_slots += r.own(t) == 2;
  }
  if (slots > pung_slots + pair_slots) {
    keep_every(r.hand, [&](int t) { return r.own(t) >= 2; });
  } else if (slots > pung_slots) {
    keep_every(r.hand, [&](int t) { return r.own(t) == 3; });
  }
}

void discard_from_sets(PatternRule& r, bool (*throw_first)(int)) {
  for (int t = 1; t <= 37; ++t) {
    if (r.own(t) == 4 && r.take_tile(kSetsQuad, t)) return;
  }
  if (two_pungs_four_pairs(r)) {
    if (r.take_most_visible(kFourPairsThrowFirst, 3, throw_first)) return;
    keep_every(r.hand, [&](int t) { return r.own(t) >= 3; });
    if (r.take_most_visible(kFourPairsAny, 3, any_tile)) return;
  }
  keep_sets(r);
  if (r.take_first(kSetsDead, [&](int t) { return r.visible(t) == 3; })) return;
  if (r.take_most_visible(kSetsThrowFirst, 3, throw_first)) return;
  r.take_most_visible(kSetsAny, 3, any_tile);
}

void discard_rule_all_pungs(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::all_pungs) return;
  PatternRule r(g, seat, pattern::all_pungs);
  if (r.take_first(kAllPungsQuad, [&](int t) { return r.own(t) == 4; })) return;
  if (r.take_most_visible(kAllPungsSingle, 3, [&](int t) { return r.own(t) == 1; })) return;
  // A pair with both other copies in view goes first; a pung is never broken.
  r.take_most_visible(kAllPungsPair, 2, [&](int t) { return r.own(t) == 2; });
}

void discard_rule_all_even_pungs(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::all_even_pungs) return;
  PatternRule r(g, seat, pattern::all_even_pungs);
  discard_from_sets(r, not_even_suit_tile);
}

void discard_rule_four_concealed_pungs(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::four_concealed_pungs) return;
  PatternRule r(g, seat, pattern::four_concealed_pungs);
  r.take_most_visible(kConcealedPungsSingle, 3, [&](int t) { return r.own(t) == 1; });
}

}  // namespace kokuhyo
