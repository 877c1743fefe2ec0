// What the honour, suit, pung, special-form and plan evaluators read of the
// seat under evaluation: held and visible copies, the seat's melds, its value
// tiles, and the counting steps several of them share. Held counts are
// own_tile_count as the selector rebuilt it for this seat.
#pragma once

#include <initializer_list>

#include "analysis/tile_tables.h"
#include "com/target/target_evaluators.h"

namespace kokuhyo::target_reads {

inline int held(const Game& g, int t) { return g.analysis.own_tile_count[t]; }
inline int visible(const Game& g, int t) { return g.analysis.visible_tile_count[t]; }
inline int known(const Game& g, int t) { return g.analysis.known_tile_count[t]; }

// Held exactly twice with fewer than two copies in sight.
inline bool is_live_pair(const Game& g, int t) { return held(g, t) == 2 && visible(g, t) < 2; }

// A pung, concealed kong or melded kong: one set of three alike.
constexpr bool is_pung_kind(int kind) { return kind >= kMeldPung; }
constexpr bool is_kong_kind(int kind) { return kind >= kMeldConcealedKong; }

inline bool is_melded(const SeatMelds& melds, int t) {
  for (const SeatMeld& m : melds) {
    if (m.tile == t) return true;
  }
  return false;
}

inline bool has_pung_meld(const SeatMelds& melds, int t) {
  for (const SeatMeld& m : melds) {
    if (is_pung_kind(m.kind) && m.tile == t) return true;
  }
  return false;
}

inline bool has_meld_kind(const SeatMelds& melds, int kind) {
  for (const SeatMeld& m : melds) {
    if (m.kind == kind) return true;
  }
  return false;
}

// No meld but concealed kongs.
inline bool is_concealed_hand(const SeatMelds& melds) {
  for (const SeatMeld& m : melds) {
    if (m.kind != kMeldConcealedKong) return false;
  }
  return true;
}

inline int seat_wind_tile(const Game& g, int seat) {
  return wind_tile(seat_wind(seat, g.table.dealer_seat));
}
inline int prevalent_wind_tile(const Game& g) { return wind_tile(g.table.round_wind); }

// The seat wind, the prevalent wind and the three dragons.
inline bool is_value_tile(const Game& g, int seat, int t) {
  return is_dragon(t) || t == seat_wind_tile(g, seat) || t == prevalent_wind_tile(g);
}

inline int best_distance(const Game& g, int seat, int form) {
  return g.com.decision_records[seat].best_distance[form];
}

// The tiles of the seat's hand slots, declared meld tiles included (a kong
// keeps three slots); flowers are left out.
inline TileCounts slot_tile_counts(const Game& g, int seat) {
  TileCounts counts{};
  for (int v : g.table.seat_hands[seat]) {
    const int t = slot_tile(v);
    if (is_playing_tile(t)) ++counts[t];
  }
  return counts;
}

// The suit tiles a, a+1, a+2 of one suit, each held at least once.
inline bool holds_run(const TileCounts& counts, int a) {
  return counts[a] > 0 && counts[a + 1] > 0 && counts[a + 2] > 0;
}

// Takes the group of distinct tiles from counts as often as all of them
// remain; returns how often.
inline int take_each_time(TileCounts& counts, std::initializer_list<int> group) {
  int taken = 0;
  for (;;) {
    for (int t : group) {
      if (counts[t] == 0) return taken;
    }
    for (int t : group) --counts[t];
    ++taken;
  }
}

// Takes three copies of each listed tile held three times or more, as one
// set each; returns how many.
template <typename Tiles>
int take_pungs(TileCounts& counts, const Tiles& tiles) {
  int taken = 0;
  for (int t : tiles) {
    if (counts[t] >= 3) {
      counts[t] -= 3;
      ++taken;
    }
  }
  return taken;
}

// Takes each listed tile left exactly twice with fewer than two copies in
// sight, as one pair each; returns how many.
template <typename Tiles>
int take_live_pairs(const Game& g, TileCounts& counts, const Tiles& tiles) {
  int taken = 0;
  for (int t : tiles) {
    if (counts[t] == 2 && visible(g, t) < 2) {
      counts[t] = 0;
      ++taken;
    }
  }
  return taken;
}

// The knitted layout holding most of its first `tiles` entries (9: the
// knitted suit tiles, 16: with the honours), each present tile counted once;
// a layout with `dead_limit` or more of those tiles at four visible copies
// counts 0. The lowest row wins a tie, row 0 when every count is 0.
struct KnittedChoice {
  int row = 0;
  int count = 0;
};
inline KnittedChoice best_knitted_layout(const Game& g, int tiles, int dead_limit) {
  KnittedChoice best;
  for (int r = 0; r < static_cast<int>(knitted_layouts.size()); ++r) {
    int count = 0;
    int dead = 0;
    for (int k = 0; k < tiles; ++k) {
      const int t = knitted_layouts[r][k];
      if (held(g, t) > 0) ++count;
      if (visible(g, t) == 4) ++dead;
    }
    if (dead >= dead_limit) count = 0;
    if (count > best.count) best = {r, count};
  }
  return best;
}

}  // namespace kokuhyo::target_reads
