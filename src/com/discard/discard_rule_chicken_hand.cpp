// Chicken Hand: the seat builds its hand from one of the chicken templates
// (its variant); the rule throws what lies outside the template, then the
// template tiles a declared meld has made surplus, then duplicates, then
// honours.
#include <algorithm>

#include "analysis/pattern_table.h"
#include "com/discard/discard_rules.h"
#include "com/discard/pattern_rule_support.h"
#include "com/target/pattern_layouts.h"

namespace kokuhyo {

namespace {

using Template = std::array<int, 16>;

// The rule's case codes, in the order tried.
enum ChickenHandCase : int {
  kQuad = 0,            // a copy of a quad
  kSurplusFurther = 1,  // after a declared pung of the template: a further tile
  kOffTemplate = 10,    // a suit tile neither in the template nor beside its pairs
  kCoveredPair = 20,    // a tile of a template pair a declared chow covers
  kDoubled = 30,        // a suit tile held twice or more outside the further tiles
  kHonourSet = 40,      // an honour held three times or more
  kLoneHonour = 41,     // an honour held once
};

bool among(const Template& e, int from, int to, int t) {
  return std::find(e.begin() + from, e.begin() + to + 1, t) != e.begin() + to + 1;
}

// Template pair i (entries 2i, 2i+1) or one of its two completion tiles.
bool of_pair(const Template& e, int i, int t) {
  return t == e[2 * i] - 1 || t == e[2 * i] || t == e[2 * i + 1] || t == e[2 * i + 1] + 1;
}

}  // namespace

void discard_rule_chicken_hand(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::chicken_hand) return;
  const int row = g.com.target_param[seat];
  if (row < 0 || row >= static_cast<int>(chicken_templates.size())) return;
  const Template& e = chicken_templates[row];
  PatternRule r(g, seat, pattern::chicken_hand);

  // A declared chow that holds both tiles of a template pair covers it; a
  // declared pung of a fourth-block tile makes the others surplus.
  std::array<bool, 3> covered{};
  bool pung_hit = false;
  for (MeldCode m : g.table.seat_melds[seat]) {
    if (m == 0) continue;
    const int t = meld_tile(m);
    if (is_chow_meld(m)) {
      for (int i = 0; i < 3; ++i) covered[i] = covered[i] || t == e[2 * i] || t == e[2 * i] - 1;
    } else if (among(e, 5, 15, t)) {
      pung_hit = true;
    }
  }
  auto further = [&](int t) { return among(e, 6, 15, t); };
  auto covered_pair = [&](int t) {
    for (int i = 0; i < 3; ++i) {
      if (covered[i] && of_pair(e, i, t)) return true;
    }
    return false;
  };

  if (r.take_first(kQuad, [&](int t) { return r.own(t) == 4; })) return;
  if (pung_hit && r.take_first(kSurplusFurther, [&](int t) { return is_suit_tile(t) && further(t); })) return;
  if (r.take_first(kOffTemplate, [&](int t) {
        return is_suit_tile(t) && !among(e, 0, 15, t) &&
               !(of_pair(e, 0, t) || of_pair(e, 1, t) || of_pair(e, 2, t));
      }))
    return;
  if (r.take_first(kCoveredPair, [&](int t) { return is_suit_tile(t) && covered_pair(t); })) return;
  if (r.take_first(kDoubled, [&](int t) { return is_suit_tile(t) && !further(t) && r.own(t) >= 2; }))
    return;
  if (r.take_first(kHonourSet, [&](int t) { return is_honour(t) && r.own(t) >= 3; })) return;
  r.take_first(kLoneHonour, [&](int t) { return is_honour(t) && r.own(t) == 1; });
}

}  // namespace kokuhyo
