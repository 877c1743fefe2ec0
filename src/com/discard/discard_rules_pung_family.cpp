// The rules of the targets built from pungs: All Pungs, All Even Pungs and
// Four Concealed Pungs, and the set-keeping steps they share with the
// terminal and honour rules.
#include "analysis/pattern_table.h"
#include "com/discard/discard_rules.h"
#include "com/discard/set_keeping.h"

namespace kokuhyo {

namespace {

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
    if (r.own(t) == 4 && r.take_tile(0, t)) return;
  }
  if (two_pungs_four_pairs(r)) {
    if (r.take_most_visible(10, 3, throw_first)) return;
    keep_every(r.hand, [&](int t) { return r.own(t) >= 3; });
    if (r.take_most_visible(11, 3, any_tile)) return;
  }
  keep_sets(r);
  if (r.take_first(20, [&](int t) { return r.visible(t) == 3; })) return;
  if (r.take_most_visible(21, 3, throw_first)) return;
  r.take_most_visible(22, 3, any_tile);
}

void discard_rule_all_pungs(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::all_pungs) return;
  PatternRule r(g, seat, pattern::all_pungs);
  if (r.take_first(0, [&](int t) { return r.own(t) == 4; })) return;
  if (r.take_most_visible(10, 3, [&](int t) { return r.own(t) == 1; })) return;
  // A pair with both other copies in view goes first; a pung is never broken.
  r.take_most_visible(1, 2, [&](int t) { return r.own(t) == 2; });
}

void discard_rule_all_even_pungs(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::all_even_pungs) return;
  PatternRule r(g, seat, pattern::all_even_pungs);
  discard_from_sets(r, not_even_suit_tile);
}

void discard_rule_four_concealed_pungs(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::four_concealed_pungs) return;
  PatternRule r(g, seat, pattern::four_concealed_pungs);
  r.take_most_visible(0, 3, [&](int t) { return r.own(t) == 1; });
}

}  // namespace kokuhyo
