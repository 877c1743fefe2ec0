// The rules of the one-suit targets: Full Flush (also serving Four Pure
// Shifted Chows, Quadruple Chow and Four Pure Shifted Pungs, whose variant
// carries the suit in its tens digit) and Half Flush. Both throw the tiles
// of the other two suits and loose honours; the character's late-honours
// switch decides when the loose honours go.
#include "analysis/pattern_table.h"
#include "com/discard/discard_rules.h"
#include "com/discard/pattern_rule_support.h"

namespace kokuhyo {

namespace {

// The flush suit of a target, -1 for a target neither rule serves.
int flush_suit(int target, int param) {
  switch (target) {
    case pattern::full_flush:
    case pattern::half_flush:
      return param;
    case pattern::four_pure_shifted_chows:
    case pattern::quadruple_chow:
    case pattern::four_pure_shifted_pungs:
      return param / 10;
    default:
      return -1;
  }
}

// The case codes of the two rules, in the order each tries them. The three
// loose-honour steps take base, base + 1 and base + 2.
enum FullFlushCase : int {
  kFullHonourQuad = 0,         // every honour held four times
  kFullDeadHonour = 1,         // every single honour with the rest in view
  kFullEarlyLooseHonours = 2,  // loose honours, unless the character keeps them late
  kFullLoneOffSuit = 100,      // every lone tile of the other suits
  kFullOpenOffSuit = 110,      // every single of theirs with no tile next to it
  kFullHalfOpenOffSuit = 120,  // every single of theirs bare on one side
  kFullOffSuitByCount = 9,     // + copies 1..4: every tile of theirs so held
  kFullLateLooseHonours = 20,  // loose honours, for a character that keeps them late
  kFullHonourPair = 23,        // the two last honours
};
enum HalfFlushCase : int {
  kHalfHonourQuad = 0,         // an honour held four times
  kHalfDeadHonour = 10,        // a single honour with the rest in view
  kHalfLoneOffSuit = 50,       // a lone tile of another suit, edge ranks first
  kHalfOffSuit = 51,           // any tile of another suit, edge ranks first
  kHalfLateLooseHonours = 30,  // loose honours, for a character that keeps them late
  kHalfHonourPair = 40,        // the two last honours, none declared
};

// How a flush step takes: every qualifying tile (Full Flush) or the first.
enum class Takes { kEvery, kFirst };

// Honours pred accepts, in code order: every one (its first slot each) or
// the first one held.
template <class Pred>
bool take_honours(PatternRule& r, Takes takes, int case_code, Pred&& pred) {
  if (takes == Takes::kEvery) return r.take_each_code(case_code, kHonours, pred) > 0;
  return r.take_first_code(case_code, kHonours, pred);
}

// The three loose-honour steps (cases base, base + 1, base + 2): a single
// honour with two copies in view; a single plain wind with one copy in view,
// then with none; a single honour likewise.
bool take_loose_honours(PatternRule& r, Takes takes, int base) {
  const int own_wind = seat_wind_tile(r.game(), r.seat());
  const int prevalent = prevalent_wind_tile(r.game());
  auto single_seen = [&](int v) {
    return [&r, v](int t) { return r.own(t) == 1 && r.visible(t) == v; };
  };
  if (take_honours(r, takes, base, single_seen(2))) return true;
  for (int v : {1, 0}) {
    if (take_honours(r, takes, base + 1, [&](int t) {
          return is_wind(t) && t != own_wind && t != prevalent && single_seen(v)(t);
        }))
      return true;
  }
  for (int v : {1, 0}) {
    if (take_honours(r, takes, base + 2, single_seen(v))) return true;
  }
  return false;
}

// No copy of a tile one or two ranks below (or above) t is held.
bool bare_below(const PatternRule& r, int t) { return r.bare(t, -2, -1); }
bool bare_above(const PatternRule& r, int t) { return r.bare(t, 1, 2); }
bool lone(const PatternRule& r, int t) {
  return r.own(t) == 1 && bare_below(r, t) && bare_above(r, t);
}

}  // namespace

void discard_rule_full_flush(Game& g, int seat, int late_honours_in_flush_rules) {
  const int target = g.com.target_pattern[seat];
  if (target == pattern::half_flush) return;
  const int suit = flush_suit(target, g.com.target_param[seat]);
  if (suit < 0) return;
  PatternRule r(g, seat, pattern::full_flush);
  auto off_suit = [suit](int t) { return is_suit_tile(t) && tile_suit(t) != suit; };

  if (take_honours(r, Takes::kEvery, kFullHonourQuad, [&](int t) { return r.own(t) == 4; })) return;
  auto dead_single = [&](int t) { return r.own(t) == 1 && r.visible(t) == 3; };
  if (take_honours(r, Takes::kEvery, kFullDeadHonour, dead_single)) return;
  if (late_honours_in_flush_rules == 0 && take_loose_honours(r, Takes::kEvery, kFullEarlyLooseHonours))
    return;
  if (r.take_every(kFullLoneOffSuit, [&](int t) { return off_suit(t) && lone(r, t); })) return;
  // Singles with no tile next to them, unless tiles two ranks away are held
  // on both sides; then singles open on one side.
  if (r.take_every(kFullOpenOffSuit, [&](int t) {
        return off_suit(t) && r.own(t) == 1 && r.own_near(t, -1) == 0 && r.own_near(t, 1) == 0 &&
               !(r.own_near(t, -2) > 0 && r.own_near(t, 2) > 0);
      }))
    return;
  if (r.take_every(kFullHalfOpenOffSuit, [&](int t) {
        return off_suit(t) && r.own(t) == 1 && (bare_below(r, t) || bare_above(r, t));
      }))
    return;
  for (int c = 1; c <= 4; ++c) {
    if (r.take_every(kFullOffSuitByCount + c, [&](int t) { return off_suit(t) && r.own(t) == c; })) return;
  }
  if (late_honours_in_flush_rules == 1 && take_loose_honours(r, Takes::kEvery, kFullLateLooseHonours)) return;
  int honour_slots = 0;
  for (int v : g.table.seat_hands[seat]) honour_slots += is_honour(slot_tile(v));
  if (honour_slots == 2) take_honours(r, Takes::kEvery, kFullHonourPair, any_tile);
}

void discard_rule_half_flush(Game& g, int seat, int late_honours_in_flush_rules) {
  if (g.com.target_pattern[seat] != pattern::half_flush) return;
  PatternRule r(g, seat, pattern::half_flush);
  const int suit = r.param();
  auto off_suit = [suit](int t) { return is_suit_tile(t) && tile_suit(t) != suit; };

  if (r.take_first(kHalfHonourQuad, [&](int t) { return is_honour(t) && r.own(t) == 4; })) return;
  auto dead_single = [&](int t) { return r.own(t) == 1 && r.visible(t) == 3; };
  if (r.take_first(kHalfDeadHonour, [&](int t) { return is_honour(t) && dead_single(t); })) return;
  if (suit >= 0 && suit <= 2) {
    for (int k = 0; k <= 4; ++k) {
      auto lone_off_suit = [&](int t) { return off_suit(t) && in_rank_class(t, k) && lone(r, t); };
      if (r.take_first(kHalfLoneOffSuit, lone_off_suit)) return;
    }
    for (int k = 0; k <= 4; ++k) {
      if (r.take_first(kHalfOffSuit, [&](int t) { return off_suit(t) && in_rank_class(t, k); })) return;
    }
  }
  if (late_honours_in_flush_rules == 1 && take_loose_honours(r, Takes::kFirst, kHalfLateLooseHonours)) return;
  const auto& melds = g.table.seat_melds[seat];
  const bool honour_meld = has_meld(melds, [](MeldCode m) { return is_honour(meld_tile(m)); });
  int honours = 0;
  for (int t : kHonours) honours += r.own(t);
  if (!honour_meld && honours == 2) r.take_first(kHalfHonourPair, is_honour);
}

}  // namespace kokuhyo
