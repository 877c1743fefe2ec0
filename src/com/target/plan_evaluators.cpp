// The whole-hand plan evaluators: All Types, Outside Hand and the plan of an
// open hand that no pattern suits.
#include <array>

#include "analysis/pattern_table.h"
#include "com/target/evaluator_reads.h"

namespace kokuhyo {

namespace {

using namespace target_reads;

// --- All types ------------------------------------------------------------------

// Groups 0..2 the suits, 3 the winds, 4 the dragons.
constexpr int kTypeGroups = 5;
constexpr int type_group(int t) { return is_suit_tile(t) ? tile_suit(t) : is_wind(t) ? 3 : 4; }

// (b + i, b + i + 1) held with a live end: a tile that completes it is not
// all in sight.
bool has_live_adjacent_partial(const Game& g, int b, int i) {
  return held(g, b + i) > 0 && held(g, b + i + 1) > 0 &&
         ((i >= 2 && visible(g, b + i - 1) < 4) || (i <= 7 && visible(g, b + i + 2) < 4));
}

// (b + i, b + i + 2) held with its middle tile not all in sight.
bool has_live_closed_partial(const Game& g, int b, int i) {
  return held(g, b + i) > 0 && held(g, b + i + 2) > 0 && visible(g, b + i + 1) < 4;
}

// Sets in at least four groups, or in three with a pair or a partial in
// another; every group must hold a tile.
bool all_types_sets_spread(const Game& g, const SeatMelds& melds) {
  std::array<int, kTypeGroups> tiles{};
  std::array<int, kTypeGroups> sets{};
  std::array<int, kTypeGroups> pairs{};
  for (const SeatMeld& m : melds) {
    tiles[type_group(m.tile)] += 3;
    ++sets[type_group(m.tile)];
  }
  for (int t = 1; t <= 37; ++t) {
    if (!is_playing_tile(t)) continue;
    const int grp = type_group(t);
    tiles[grp] += held(g, t);
    if (held(g, t) >= 3) ++sets[grp];
    if (held(g, t) == 2) ++pairs[grp];
  }
  std::array<int, 3> partials{};
  for (int suit = 0; suit < 3; ++suit) {
    const int b = 10 * suit;
    for (int i = 1; i <= 7; ++i) sets[suit] += holds_run(g.analysis.own_tile_count, b + i);
    if (sets[suit] > 0) continue;
    for (int i = 1; i <= 8; ++i) partials[suit] += has_live_adjacent_partial(g, b, i);
    if (partials[suit] > 0) continue;
    for (int i = 1; i <= 7; ++i) {
      partials[suit] += held(g, b + i + 1) == 0 && has_live_closed_partial(g, b, i);
    }
  }
  int with_set = 0;
  int with_block = 0;
  for (int grp = 0; grp < kTypeGroups; ++grp) {
    if (tiles[grp] == 0) return false;
    if (sets[grp] > 0) {
      ++with_set;
    } else if (pairs[grp] > 0 || (grp < 3 && partials[grp] > 0)) {
      ++with_block;
    }
  }
  return with_set >= 4 || (with_set >= 3 && with_block >= 1);
}

// Something already worth points: a value set, a concealed kong, two terminal
// or honour sets and melded kongs, or a live pair of a wind the seat scores.
bool has_value_promise(const Game& g, int seat, const SeatMelds& melds) {
  int small_points = 0;
  for (const SeatMeld& m : melds) {
    if (is_value_tile(g, seat, m.tile) || m.kind == kMeldConcealedKong) return true;
    if (is_pung_kind(m.kind) && !is_simple(m.tile)) ++small_points;
    if (m.kind == kMeldMeldedKong) ++small_points;
  }
  if (small_points >= 2) return true;
  for (int t = 31; t <= 37; ++t) {
    if (is_value_tile(g, seat, t) && held(g, t) >= 3) return true;
  }
  return is_live_pair(g, seat_wind_tile(g, seat)) || is_live_pair(g, prevalent_wind_tile(g));
}

// A set or a pair the honour group of first..last can still make; a value
// allowance lets a seen pair count.
bool has_honour_block(const Game& g, const SeatMelds& melds, int first, int last, bool allowance) {
  for (int t = first; t <= last; ++t) {
    if (held(g, t) >= 3 || has_pung_meld(melds, t)) return true;
    if (held(g, t) == 2 && (allowance || visible(g, t) <= 1)) return true;
  }
  return false;
}

bool suit_has_block(const Game& g, const SeatMelds& melds, int suit) {
  const int b = 10 * suit;
  for (const SeatMeld& m : melds) {
    if (is_suit_tile(m.tile) && tile_suit(m.tile) == suit) return true;
  }
  for (int i = 1; i <= 9; ++i) {
    if (held(g, b + i) >= 3 || (held(g, b + i) == 2 && visible(g, b + i) <= 1)) return true;
    if (i <= 7 && holds_run(g.analysis.own_tile_count, b + i)) return true;
    if (i <= 8 && has_live_adjacent_partial(g, b, i)) return true;
    if (i <= 7 && has_live_closed_partial(g, b, i)) return true;
  }
  return false;
}

// --- Outside hand ---------------------------------------------------------------

// Takes the terminal runs 1-2-3 and 7-8-9 in four passes over the suits.
int take_terminal_runs(TileCounts& rest) {
  int runs = 0;
  for (int pass = 0; pass < 4; ++pass) {
    for (int suit = 0; suit < 3; ++suit) {
      for (int first : {10 * suit + 1, 10 * suit + 7}) {
        if (!holds_run(rest, first)) continue;
        for (int k = 0; k < 3; ++k) --rest[first + k];
        ++runs;
      }
    }
  }
  return runs;
}

// Takes, once per suit and shape, the terminal partials whose waiting tile
// is not all known: 1-2, 8-9, 1-3, 7-9, 2-3, 7-8.
int take_terminal_partials(const Game& g, TileCounts& rest) {
  struct Partial {
    int a, b, wait;
  };
  constexpr Partial kPartials[] = {{1, 2, 3}, {8, 9, 7}, {1, 3, 2},
                                   {7, 9, 8}, {2, 3, 1}, {7, 8, 9}};
  int partials = 0;
  for (int suit = 0; suit < 3; ++suit) {
    const int b = 10 * suit;
    for (const Partial& p : kPartials) {
      if (rest[b + p.a] > 0 && rest[b + p.b] > 0 && known(g, b + p.wait) < 4) {
        --rest[b + p.a];
        --rest[b + p.b];
        ++partials;
      }
    }
  }
  return partials;
}

// The plan of terminal chows alone: runs, partials and pairs of 1 and 9.
bool terminal_chow_plan(const Game& g, const SeatMelds& melds) {
  TileCounts rest = g.analysis.own_tile_count;
  int runs = take_terminal_runs(rest);
  for (const SeatMeld& m : melds) runs += m.kind == kMeldChow;
  const int partials = take_terminal_partials(g, rest);
  int pairs = 0;
  for (int suit = 0; suit < 3; ++suit) {
    for (int t : {10 * suit + 1, 10 * suit + 9}) {
      if (rest[t] >= 2) {
        rest[t] -= 2;
        ++pairs;
      }
    }
  }
  return (runs + partials >= 4 && pairs >= 1) || (runs >= 2 && runs + partials >= 5);
}

// 1 when the double wind is a set, 2 when it is a live pair, else 0.
int double_wind_value(const Game& g, int seat, const SeatMelds& melds) {
  const int wind = seat_wind_tile(g, seat);
  if (wind != prevalent_wind_tile(g)) return 0;
  if (held(g, wind) >= 3 || has_pung_meld(melds, wind)) return 1;
  return held(g, wind) == 2 && visible(g, wind) < 2 ? 2 : 0;
}

// --- Open-hand plan -------------------------------------------------------------

// Small points the declared melds and concealed tiles already promise.
int open_hand_tally(const Game& g, int seat, const SeatMelds& melds) {
  std::array<std::array<int, 10>, 3> chows{};  // by suit and lowest number
  std::array<std::array<int, 10>, 3> pungs{};  // by suit and number
  int tally = 0;
  bool honour_pung = false;
  for (const SeatMeld& m : melds) {
    if (m.kind == kMeldChow) {
      ++chows[tile_suit(m.tile)][tile_number(m.tile)];
      continue;
    }
    if (!is_simple(m.tile)) tally += is_value_tile(g, seat, m.tile) ? 2 : 1;
    if (m.kind == kMeldMeldedKong) ++tally;
    if (is_honour(m.tile)) {
      honour_pung = true;
    } else {
      ++pungs[tile_suit(m.tile)][tile_number(m.tile)];
    }
  }
  for (int n = 1; n <= 9; ++n) {
    if ((pungs[0][n] > 0) + (pungs[1][n] > 0) + (pungs[2][n] > 0) == 2) tally += 2;
  }
  if (melds.count >= 2) {
    for (int n = 1; n <= 7; ++n) {
      int suits = 0;
      for (int s = 0; s < 3; ++s) {
        tally += chows[s][n] == 2;
        tally += n <= 6 && chows[s][n] > 0 && chows[s][n + 1] > 0;
        suits += chows[s][n] > 0;
      }
      tally += suits >= 2;
    }
    for (int s = 0; s < 3; ++s) tally += chows[s][1] == 1 && chows[s][7] == 1;
  }
  for (int s = 0; s < 3; ++s) {
    bool used = false;
    for (const SeatMeld& m : melds) used |= is_suit_tile(m.tile) && tile_suit(m.tile) == s;
    for (int n = 1; n <= 9; ++n) used |= held(g, 10 * s + n) > 0;
    if (!used) {
      ++tally;
      break;
    }
  }
  bool honour_pair = false;
  for (int t = 31; t <= 37; ++t) honour_pair |= held(g, t) >= 2;
  if (!honour_pung && !honour_pair) ++tally;
  // A pung inside a chow shape of its suit.
  for (int s = 0; s < 3; ++s) {
    for (int n = 1; n <= 9; ++n) {
      if (pungs[s][n] == 0) continue;
      for (int low = n - 2; low <= n; ++low) {
        if (low >= 1 && low <= 7 && chows[s][low] > 0) tally += 2;
      }
    }
  }
  return tally;
}

}  // namespace

void target_eval_all_types(Game& g, int seat, int level) {
  if (!target_points_allow(g, seat, pattern::all_types)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  std::array<int, kTypeGroups> melds_per_group{};
  for (const SeatMeld& m : melds) {
    if (++melds_per_group[type_group(m.tile)] >= 2) return;
  }
  // A hand near thirteen orphans or honours and knitted tiles goes there.
  const int standard = best_distance(g, seat, 0);
  const int orphans_form = best_distance(g, seat, 2);
  const int knitted_form = best_distance(g, seat, 3);
  if (standard > orphans_form || standard > knitted_form) return;
  if (knitted_form <= 3 || orphans_form <= 3) return;

  if (level == 3) {
    if (all_types_sets_spread(g, melds)) set_target(g, seat, pattern::all_types, 0);
    return;
  }
  if (level == 1 && !has_value_promise(g, seat, melds)) return;
  bool allowance = false;
  for (int t = 31; t <= 37; ++t) {
    if (!is_value_tile(g, seat, t)) continue;
    allowance |=
        held(g, t) >= 3 || (held(g, t) == 2 && visible(g, t) <= 1) || has_pung_meld(melds, t);
  }
  if (!has_honour_block(g, melds, 31, 34, allowance)) return;
  if (!has_honour_block(g, melds, 35, 37, allowance)) return;
  if (level != 2) {
    int suits = 0;
    for (int suit = 0; suit < 3; ++suit) suits += suit_has_block(g, melds, suit);
    if (suits < 2) return;
  }
  set_target(g, seat, pattern::all_types, 0);
}

void target_eval_outside_hand(Game& g, int seat, int least_claims) {
  if (!target_points_allow(g, seat, pattern::outside_hand)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  bool pung_meld = false;
  for (const SeatMeld& m : melds) {
    const int n = tile_number(m.tile);
    if (m.kind == kMeldChow ? n >= 2 && n <= 6 : is_simple(m.tile)) return;
    pung_meld |= m.kind != kMeldChow;
  }
  const SeatHandRecord& rec = g.table.seat_hand_records[seat];
  if (rec.claimed_count < least_claims) return;
  if (!pung_meld && terminal_chow_plan(g, melds)) {
    set_target(g, seat, pattern::outside_hand, 1);
    return;
  }

  const int value = double_wind_value(g, seat, melds);
  TileCounts rest = g.analysis.own_tile_count;
  int sets = take_terminal_runs(rest) + melds.count;
  sets += take_pungs(rest, orphans);
  const int partials = take_terminal_partials(g, rest);
  int pairs = 0;
  for (int t = 1; t <= 37; ++t) {
    if (rest[t] != 2) continue;
    if (is_terminal(t) || (is_honour(t) && visible(g, t) < 2)) ++pairs;
  }
  const int total = sets + partials + pairs;
  if (total < 5) return;
  if ((value > 0 && pairs >= 1) || value == 1) {
    set_target(g, seat, pattern::outside_hand, 2);
  } else if (rec.declared_count == 0 && sets >= 1 && pairs >= 1) {
    set_target(g, seat, pattern::outside_hand, 0);
  }
}

void target_eval_open_hand_fallback(Game& g, int seat) {
  // Only a seat that no other plan suits.
  if (g.com.target_pattern[seat] != 0) return;
  if (g.table.seat_hand_records[seat].declared_count == 0) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  if (has_meld_kind(melds, kMeldConcealedKong)) return;
  if (open_hand_tally(g, seat, melds) >= 2) {
    set_target(g, seat, pattern::fully_concealed_hand, 0);
    return;
  }
  bool outside_meld = false;
  bool pung_meld = false;
  for (const SeatMeld& m : melds) {
    const int n = tile_number(m.tile);
    outside_meld |= m.kind == kMeldChow ? n == 1 || n == 7 : !is_simple(m.tile);
    pung_meld |= m.kind != kMeldChow;
  }
  bool terminal_held = false;
  bool honour_pair = false;
  for (int t = 1; t <= 37; ++t) {
    terminal_held |= is_terminal(t) && held(g, t) > 0;
    honour_pair |= is_honour(t) && held(g, t) >= 2;
  }
  if (!outside_meld && !terminal_held && !honour_pair) {
    set_target(g, seat, pattern::fully_concealed_hand, 2);
  } else if (!pung_meld && !honour_pair) {
    set_target(g, seat, pattern::fully_concealed_hand, 1);
  }
}

}  // namespace kokuhyo
