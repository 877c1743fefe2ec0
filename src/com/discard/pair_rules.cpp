// The pair shape rules: too many pairs, dead or half-dead pairs, two pairs
// on adjacent ranks, and a single beside (or one rank from) a pair, which
// they turn into a partial chow by throwing a tile of the pair.
#include <algorithm>
#include <array>

#include "com/discard/discard_rules.h"
#include "com/discard/shape_support.h"

namespace kokuhyo {

namespace {

constexpr int kPairCountRule = 20;
constexpr int kAdjacentPairsRule = 41;
constexpr int kSingleBesidePairRule = 42;
constexpr int kSingleNextToPairRule = 43;
constexpr int kSingleGapPairRule = 44;

// The tiles held exactly twice among the free tiles, ascending.
struct PairList {
  std::array<int, 7> tiles{};
  int size = 0;
};

PairList free_pairs(const TileCounts& free) {
  PairList list;
  for (int t = 1; t <= 37 && list.size < 7; ++t) {
    if (free[t] == 2) list.tiles[list.size++] = t;
  }
  return list;
}

// Three pairs two ranks apart in one suit (case 120 throws the middle),
// then two (cases 130 and 131 throw the outer one).
constexpr ShapeCase kMiddleOfThreePairs[] = {
    {.code = 120, .rank_lo = 3, .rank_hi = 7, .free = {-4, "002020200"}},
};
constexpr ShapeCase kOuterOfTwoPairs[] = {
    {.code = 130, .rank_lo = 1, .rank_hi = 7, .free = {-2, "002020"}},
    {.code = 131, .rank_lo = 3, .rank_hi = 9, .free = {-3, "020200"}},
};

// A terminal with nothing free on its inner side within two ranks.
bool lone_terminal(const TileCounts& free, int t) {
  if (!is_terminal(t)) return false;
  return t % 10 == 1 ? fits(free, t, {1, "00"}) : fits(free, t, {-2, "00"});
}

// With exactly three pairs, a pair to break without the tie filter.
std::optional<ShapeMatch> break_one_of_three_pairs(const Game& g, const ShapeCounts& c) {
  const HandSlots& hand = g.com.working_hand;
  const auto any = [](int, const ShapeCase&) { return true; };
  if (only_honour_pair(c.held)) {
    const int slot = first_slot(hand, [](int t) { return is_honour(t); });
    if (slot >= 0) return ShapeMatch{slot, 100};
  }
  if (auto m = find_shape_in_slot_order(g, c, kMiddleOfThreePairs, any)) return m;
  if (auto m = find_shape_edge_first(g, c, 4, kOuterOfTwoPairs, any)) return m;
  const int slot = first_slot(
      hand, [&](int t) { return c.free[t] == 2 && (is_honour(t) || lone_terminal(c.free, t)); });
  if (slot >= 0) return ShapeMatch{slot, 110};
  return std::nullopt;
}

// A tile with two copies in view whose remaining copies are hard to pair:
// an honour (case 40), then a terminal with nothing free on its inner side.
std::optional<ShapeMatch> half_dead_tile(const Game& g, int seat, const ShapeCounts& c) {
  const HandSlots& hand = g.com.working_hand;
  const auto half_dead = [&](int t) { return c.visible[t] == 2 && passes_tie_filter(g, seat, t); };
  int slot = first_slot(hand, [&](int t) { return is_honour(t) && half_dead(t); });
  if (slot >= 0) return ShapeMatch{slot, 40};
  slot = first_slot(hand, [&](int t) { return lone_terminal(c.free, t) && half_dead(t); });
  if (slot >= 0) return ShapeMatch{slot, hand[slot] % 10 == 1 ? 41 : 42};
  return std::nullopt;
}

// The honours of an only honour pair, scanned for cases 0..3 in turn: a
// wind worth nothing, two copies in view, no value wind, a value wind that
// is not a double wind.
std::optional<ShapeMatch> honour_of_only_pair(const Game& g, int seat, const ShapeCounts& c) {
  const int own = seat_wind_tile(g, seat);
  const int prevalent = prevalent_wind_tile(g);
  const auto value_wind = [&](int t) { return t == own || t == prevalent; };
  const auto fits_case = [&](int k, int t) {
    switch (k) {
      case 0:
        return !value_wind(t) && !is_dragon(t);
      case 1:
        return c.visible[t] == 2;
      case 2:
        return !value_wind(t);
      default:
        return value_wind(t) && own != prevalent;
    }
  };
  for (int k = 0; k < 4; ++k) {
    const int slot = first_slot(g.com.working_hand, [&](int t) {
      return is_honour(t) && passes_tie_filter(g, seat, t) && fits_case(k, t);
    });
    if (slot >= 0) return ShapeMatch{slot, k};
  }
  return std::nullopt;
}

// The pair cases of mode 0, tried in order over the whole pair list.
enum class PairKind { kHonourTwoSeen, kTerminal, kOuter, kAny, kNoValue };
struct PairCase {
  int code;
  int pungs;  // -1: only without pungs, 1: only with some, 0: either
  int known;  // the pair's known count, -1 any
  PairKind kind;
};
constexpr PairCase kPairCases[] = {
    {40, -1, -1, PairKind::kHonourTwoSeen},
    {10, 0, 4, PairKind::kTerminal},
    {11, 0, 4, PairKind::kOuter},
    {12, 0, 4, PairKind::kAny},
    {1, 1, -1, PairKind::kNoValue},
    {20, 0, 3, PairKind::kTerminal},
    {21, 0, 3, PairKind::kOuter},
    {22, 0, 3, PairKind::kAny},
    {30, 0, -1, PairKind::kTerminal},
    {31, 0, -1, PairKind::kOuter},
    {32, 0, -1, PairKind::kAny},
};

std::optional<ShapeMatch> pair_by_case(const Game& g, int seat, const ShapeCounts& c,
                                       const PairList& pairs) {
  const int own = seat_wind_tile(g, seat);
  const int prevalent = prevalent_wind_tile(g);
  const int pungs = g.com.pung_count;
  const auto of_kind = [&](PairKind kind, int p) {
    const int r = p % 10;
    switch (kind) {
      case PairKind::kHonourTwoSeen:
        return is_honour(p) && c.visible[p] == 2;
      case PairKind::kTerminal:
        return is_terminal(p);
      case PairKind::kOuter:
        return is_suit_tile(p) && (r <= 2 || r >= 8);
      case PairKind::kNoValue:
        return p != own && p != prevalent && !is_dragon(p);
      case PairKind::kAny:
        return true;
    }
    return false;
  };
  for (const PairCase& pc : kPairCases) {
    if ((pc.pungs < 0 && pungs != 0) || (pc.pungs > 0 && pungs == 0)) continue;
    for (int k = 0; k < pairs.size; ++k) {
      const int p = pairs.tiles[k];
      if ((pc.known >= 0 && c.known[p] != pc.known) || !of_kind(pc.kind, p)) continue;
      if (!passes_tie_filter(g, seat, p)) continue;
      return ShapeMatch{first_slot_of(g.com.working_hand, p), pc.code};
    }
  }
  return std::nullopt;
}

// The free counts with every tile of a complete run of three free ranks
// taken out, all its copies with it (runs judged before any is taken out);
// honours stay.
TileCounts run_cleared(const TileCounts& free) {
  TileCounts cleared = free;
  for (int base : {0, 10, 20}) {
    for (int r = 1; r <= 7; ++r) {
      const int t = base + r;
      if (free[t] > 0 && free[t + 1] > 0 && free[t + 2] > 0) {
        cleared[t] = cleared[t + 1] = cleared[t + 2] = 0;
      }
    }
  }
  return cleared;
}

// Terminals and honours among all 14 slots of the seat, meld tiles (and a
// flower left in the hand) included.
int terminal_load(const HandSlots& slots) {
  int n = 0;
  for (int v : slots) n += v != 0 && (v % 10 == 1 || v % 10 == 9 || v % 100 > 30);
  return n;
}

// Of adjacent pairs t, t+1 with equal visibility, the offset thrown, by the
// rank of t; the few-terminals row gives up the terminal of 1-2 and 8-9.
constexpr std::array<int, 9> kAdjacentThrowFewTerminals = {0, 0, 1, 1, 1, 0, 0, 0, 1};
constexpr std::array<int, 9> kAdjacentThrow = {0, 1, 1, 1, 1, 0, 0, 0, 0};

// One of the single-beside-pair rules: a single k ranks from a pair (k = 1
// beside it, k = 2 across a gap), both clear of complete runs.
struct SingleBesidePair {
  int rule;
  int ordinary_pairs_needed;
  int rank_lo;
  int rank_hi;
  int k;
};

void take_pair_beside_single(Game& g, int seat, const SingleBesidePair& m) {
  const ShapeCounts c = shape_counts(g);
  const TileCounts r = run_cleared(c.free);
  const int own = seat_wind_tile(g, seat);
  const int prevalent = prevalent_wind_tile(g);
  int live_value_pairs = 0;
  for (int t : {own, prevalent, kWhiteDragon, kGreenDragon, kRedDragon}) {
    live_value_pairs += r[t] == 2 && c.visible[t] < 2;
  }
  int ordinary_pairs = 0;
  for (int t = 1; t <= 34; ++t) {
    ordinary_pairs += r[t] == 2 && (is_suit_tile(t) || is_wind(t)) && t != own && t != prevalent;
  }
  if (live_value_pairs == 0 && ordinary_pairs < m.ordinary_pairs_needed) return;

  const int k = m.k;
  for (int base : {0, 10, 20}) {
    for (int n = m.rank_lo; n <= m.rank_hi; ++n) {
      const int t = base + n;
      const bool gap_clear = k == 1 || r[t + 1] == 0;
      // Case 0: the single below the pair; case 1: the pair below the single.
      const int pair_tile[2] = {r[t] == 1 && r[t + k] == 2 && gap_clear ? t + k : 0,
                                r[t] == 2 && r[t + k] == 1 && gap_clear ? t : 0};
      for (int case_code = 0; case_code < 2; ++case_code) {
        const int p = pair_tile[case_code];
        if (p == 0 || !passes_tie_filter(g, seat, p)) continue;
        return take_candidate(g, seat, first_slot_of(g.com.working_hand, p), m.rule, case_code);
      }
    }
  }
}

// Targets that want their pairs and pungs, for which a pair beside a single
// is not broken.
constexpr int kKeepsPairsBesideSingles[] = {
    pattern::mixed_shifted_chows, pattern::mixed_triple_chow,  pattern::mixed_shifted_pungs,
    pattern::mixed_straight,      pattern::knitted_straight,   pattern::pure_shifted_chows,
    pattern::pure_straight,       pattern::triple_pung,        pattern::three_concealed_pungs,
    pattern::pure_triple_chow,    pattern::pure_shifted_pungs, pattern::big_three_dragons,
};

// With no target, no honour and a single terminal in the hand: that
// terminal when it stands beside a pair.
constexpr ShapeCase kLoneTerminalBesidePair[] = {
    {.code = 100, .rank_lo = 1, .rank_hi = 1, .free = {0, "1200"}},
    {.code = 101, .rank_lo = 9, .rank_hi = 9, .free = {-3, "0021"}},
};

bool take_lone_terminal_beside_pair(Game& g, int seat) {
  if (g.com.target_pattern[seat] != 0) return false;
  const TileCounts& held = g.analysis.own_tile_count;
  for (int t = 31; t <= 37; ++t) {
    if (held[t] != 0) return false;
  }
  int terminals = 0;
  for (int t : {1, 9, 11, 19, 21, 29}) terminals += held[t];
  if (terminals != 1) return false;
  const auto found = find_shape_in_slot_order(g, shape_counts(g), kLoneTerminalBesidePair,
                                              [](int, const ShapeCase&) { return true; });
  if (found) take_candidate(g, seat, found->slot, kSingleBesidePairRule, found->code);
  return found.has_value();
}

}  // namespace

void rule_pair_count(Game& g, int seat, int mode) {
  const ShapeCounts c = shape_counts(g);
  const PairList pairs = free_pairs(c.free);
  if (pairs.size < 2) return;
  auto take = [&](const std::optional<ShapeMatch>& m) {
    if (m) take_candidate(g, seat, m->slot, kPairCountRule, 1000 * mode + m->code);
    return m.has_value();
  };
  if (pairs.size == 3 && take(break_one_of_three_pairs(g, c))) return;
  if (mode == 3) return;
  if (mode == 2) {
    if (pairs.size <= 3) take(half_dead_tile(g, seat, c));
    return;
  }
  if (only_honour_pair(c.held) && take(honour_of_only_pair(g, seat, c))) return;
  if (mode == 1) return;
  take(pair_by_case(g, seat, c, pairs));
}

void rule_adjacent_pairs(Game& g, int seat) {
  const ShapeCounts c = shape_counts(g);
  const TileCounts r = run_cleared(c.free);
  int pairs = 0;
  for (int t = 1; t <= 37; ++t) pairs += r[t] == 2;
  if (pairs < 2) return;
  const bool few_terminals = terminal_load(g.table.seat_hands[seat]) <= 3;
  for (int base : {0, 10, 20}) {
    for (int n = 1; n <= 8; ++n) {
      const int t = base + n;
      if (r[t] != 2 || r[t + 1] != 2) continue;
      int thrown = 0;
      int case_code = 0;
      if (c.visible[t] > c.visible[t + 1]) {
        thrown = t;
      } else if (c.visible[t] < c.visible[t + 1]) {
        thrown = t + 1, case_code = 1;
      } else {
        thrown = t + (few_terminals ? kAdjacentThrowFewTerminals : kAdjacentThrow)[n];
        case_code = 10;
      }
      if (!passes_tie_filter(g, seat, thrown)) continue;
      return take_candidate(g, seat, first_slot_of(g.com.working_hand, thrown), kAdjacentPairsRule,
                            case_code);
    }
  }
}

void rule_single_beside_pair(Game& g, int seat) {
  const int target = g.com.target_pattern[seat];
  if (std::find(std::begin(kKeepsPairsBesideSingles), std::end(kKeepsPairsBesideSingles), target) !=
      std::end(kKeepsPairsBesideSingles)) {
    return;
  }
  if (take_lone_terminal_beside_pair(g, seat)) return;
  take_pair_beside_single(g, seat, {kSingleBesidePairRule, 2, 1, 8, 1});
}

void rule_single_next_to_pair(Game& g, int seat) {
  take_pair_beside_single(g, seat, {kSingleNextToPairRule, 3, 2, 7, 1});
}

void rule_single_gap_pair(Game& g, int seat) {
  take_pair_beside_single(g, seat, {kSingleGapPairRule, 3, 1, 7, 2});
}

}  // namespace kokuhyo
