// The rules of the one-suit limit targets with a fixed shape: Seven Shifted
// Pairs, Nine Gates and Pure Terminal Chows. Each throws honours and other
// suits first, then what the shape of the target suit cannot use.
#include "analysis/pattern_table.h"
#include "com/discard/discard_rules.h"
#include "com/discard/pattern_rule_support.h"

namespace kokuhyo {

namespace {

// The first steps of Nine Gates and Pure Terminal Chows, with their case
// codes: a single honour, most visible first; a tile of another suit or an
// honour held up to three times, singles first; an honour held two to four
// times, pairs first.
struct SharedCases {
  int single_honour;
  int off_suit;
  int honour_group;
};

bool take_off_suit_first(PatternRule& r, int suit, const SharedCases& cases) {
  auto off_suit = [suit](int t) { return tile_suit(t) != suit; };
  if (r.take_most_visible(cases.single_honour, 3,
                          [&](int t) { return is_honour(t) && r.own(t) == 1; }))
    return true;
  for (int c = 1; c <= 3; ++c) {
    if (r.take_first(cases.off_suit, [&](int t) { return off_suit(t) && r.own(t) == c; }))
      return true;
  }
  for (int c = 2; c <= 4; ++c) {
    if (r.take_first(cases.honour_group, [&](int t) { return is_honour(t) && r.own(t) == c; }))
      return true;
  }
  return false;
}

// The case codes of the three rules: their shared first steps, then each
// rule's own in the order tried.
constexpr SharedCases kNineGatesFirst = {0, 10, 1};
constexpr SharedCases kTerminalChowsFirst = {0, 1, 2};
enum OneSuitShapeCase : int {
  kShiftedPairsDead = 0,     // Seven Shifted Pairs: a tile with three in view;
  kShiftedPairsSingle = 10,  // then by own count: singles, triples, quads, pairs,
  kShiftedPairsTriple = 20,  // each + 0 an honour, + 1 another suit's tile,
  kShiftedPairsQuad = 30,    // + 2 a tile outside the window, + 3 (triples and
  kShiftedPairsPair = 40,    // quads) one inside it
  kNineGatesSpare = 20,      // Nine Gates: a tile beyond the thirteen of the shape
  kTerminalChowsSet = 3,     // Pure Terminal Chows: a tile held three times or more
  kTerminalChowsMiddle = 4,  // then a 4 or 6
};

// The thirteen tiles of Nine Gates by rank.
constexpr int kNineGatesRanks[] = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9};

}  // namespace

void discard_rule_seven_shifted_pairs(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::seven_shifted_pairs) return;
  PatternRule r(g, seat, pattern::seven_shifted_pairs);
  const int suit = r.param() / 10;
  const int low = r.param() % 10;  // the window of ranks low .. low + 6
  auto off_suit = [suit](int t) { return tile_suit(t) != suit; };
  auto out_of_window = [&](int t) {
    return tile_suit(t) == suit && (t % 10 < low || t % 10 > low + 6);
  };
  auto in_suit = [suit](int t) { return tile_suit(t) == suit; };

  if (r.take_first(kShiftedPairsDead, [&](int t) { return r.visible(t) == 3; })) return;
  // By own count (singles, triples, quads, pairs), each count by class; a
  // single or a pair of the window is never thrown.
  struct Row {
    int own;
    int base;
    bool in_suit;
  };
  constexpr Row kRows[] = {{1, kShiftedPairsSingle, false},
                           {3, kShiftedPairsTriple, true},
                           {4, kShiftedPairsQuad, true},
                           {2, kShiftedPairsPair, false}};
  for (const Row& row : kRows) {
    auto held = [&](auto in_class) {
      return [&, in_class](int t) { return r.own(t) == row.own && in_class(t); };
    };
    if (r.take_first(row.base, held(is_honour))) return;
    if (r.take_first(row.base + 1, held(off_suit))) return;
    if (r.take_first(row.base + 2, held(out_of_window))) return;
    if (row.in_suit && r.take_first(row.base + 3, held(in_suit))) return;
  }
}

void discard_rule_nine_gates(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::nine_gates) return;
  PatternRule r(g, seat, pattern::nine_gates);
  const int suit = r.param();
  if (take_off_suit_first(r, suit, kNineGatesFirst)) return;
  const HandSlots entry = r.hand;
  for (int rank : kNineGatesRanks) keep_copies(r.hand, 10 * suit + rank, 1);
  if (!r.take_first(kNineGatesSpare, any_tile)) r.hand = entry;
}

void discard_rule_pure_terminal_chows(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::pure_terminal_chows) return;
  PatternRule r(g, seat, pattern::pure_terminal_chows);
  const int suit = r.param();
  if (take_off_suit_first(r, suit, kTerminalChowsFirst)) return;
  auto in_suit = [suit](int t) { return tile_suit(t) == suit; };
  if (r.take_first(kTerminalChowsSet, [&](int t) { return in_suit(t) && r.own(t) >= 3; })) return;
  r.take_first(kTerminalChowsMiddle, [&](int t) { return in_suit(t) && (t % 10 == 4 || t % 10 == 6); });
}

}  // namespace kokuhyo
