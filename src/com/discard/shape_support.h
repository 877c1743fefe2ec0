// What the generic shape rules and the chow-target protectors share: counts
// read around a tile without leaving its suit, windows of counts on
// consecutive ranks, the edge-first sweep over the working hand, and the
// seat's value winds.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "analysis/pattern_table.h"
#include "com/discard/rule_support.h"
#include "core/seat_winds.h"

namespace kokuhyo {

// c of the tile d ranks from t: 0 past either end of t's suit, and an honour
// has no neighbours. Shape tests read every count through this, so a test
// that looks several ranks away never reaches a tile of another suit.
constexpr int count_at(const TileCounts& c, int t, int d) {
  if (is_honour(t)) return d == 0 ? c[t] : 0;
  if (!is_suit_tile(t)) return 0;
  const int r = t % 10 + d;
  return r >= 1 && r <= 9 ? c[t + d] : 0;
}

// How many slots of hand hold each tile 1..37; flowers and empty slots are
// not counted.
constexpr TileCounts count_tiles(const HandSlots& hand) {
  TileCounts c{};
  for (int t : hand) {
    if (is_playing_tile(t)) ++c[t];
  }
  return c;
}

// The slots of hand holding a tile 1..37.
constexpr int count_playing_tiles(const HandSlots& hand) {
  int n = 0;
  for (int t : hand) n += is_playing_tile(t);
  return n;
}

// Counts on consecutive ranks starting `from` ranks from t: '0'..'4' ask for
// that count exactly, '+' for at least one, '.' for anything. An empty
// window asks nothing.
struct Window {
  int from = 0;
  std::string_view counts;
};

constexpr bool fits(const TileCounts& c, int t, const Window& w) {
  for (int k = 0; k < static_cast<int>(w.counts.size()); ++k) {
    const char want = w.counts[k];
    const int n = count_at(c, t, w.from + k);
    if (want == '.') continue;
    if (want == '+' ? n < 1 : n != want - '0') return false;
  }
  return true;
}

// The first slot of hand in slot order holding a tile 1..37 for which
// accept(t) holds; -1 when none does.
template <typename Accept>
int first_slot(const HandSlots& hand, Accept&& accept) {
  for (int i = 0; i < kHandSlots; ++i) {
    if (is_playing_tile(hand[i]) && accept(hand[i])) return i;
  }
  return -1;
}

// The first slot holding t, -1 when none does.
inline int first_slot_of(const HandSlots& hand, int t) {
  return first_slot(hand, [t](int u) { return u == t; });
}

// Edge first: for d = 0..last_d the suit tiles of rank d + 1 or 9 - d (1 and
// 9, then 2 and 8, ..., 5 alone at d = 4, then 6 and 4, 7 and 3), each d in
// slot order; honours_every_d lets the honours in at every d after the suit
// tiles of that d. visit(slot, t, d) returns true to stop; the result is the
// slot it stopped at, -1 when it never did.
template <typename Visit>
int sweep_edge_first(const HandSlots& hand, int last_d, bool honours_every_d, Visit&& visit) {
  for (int d = 0; d <= last_d; ++d) {
    for (int i = 0; i < kHandSlots; ++i) {
      const int t = hand[i];
      const bool in_sweep =
          is_suit_tile(t) ? (t % 10 == d + 1 || t % 10 == 9 - d) : honours_every_d && is_honour(t);
      if (in_sweep && visit(i, t, d)) return i;
    }
  }
  return -1;
}

// Which end of the sweep a shape is looked for at: rank d + 1, rank 9 - d or
// either.
enum class SweepSide { kEither, kLow, kHigh };

// One case of a shape rule: a suit tile of rank rank_lo..rank_hi with the
// free counts of `free` around it and the held counts of `held`. wait is
// the rank offset of the tile the shape waits on, for the rules that order
// their shapes by how many copies of it are seen.
struct ShapeCase {
  int code;
  int rank_lo;
  int rank_hi;
  Window free;
  Window held{};
  SweepSide side = SweepSide::kEither;
  int wait = 0;
};

struct ShapeMatch {
  int slot;
  int code;
};

// The counts a shape rule reads for the deciding seat: free (the tiles of
// working_hand), held (own_tile_count), visible and known.
struct ShapeCounts {
  TileCounts free;
  const TileCounts& held;
  const TileCounts& visible;
  const TileCounts& known;
};

inline ShapeCounts shape_counts(const Game& g) {
  return {count_tiles(g.com.working_hand), g.analysis.own_tile_count, g.analysis.visible_tile_count,
          g.analysis.known_tile_count};
}

inline bool meets(const ShapeCounts& c, int t, const ShapeCase& sc) {
  const int r = t % 10;
  return is_suit_tile(t) && r >= sc.rank_lo && r <= sc.rank_hi && fits(c.free, t, sc.free) &&
         fits(c.held, t, sc.held);
}

// Edge first over d = 0..last_d, each slot trying the cases in order; the
// first slot whose tile meets a case (on its side of the sweep) and for
// which also(t, case) holds.
template <typename Also>
std::optional<ShapeMatch> find_shape_edge_first(const Game& g, const ShapeCounts& c, int last_d,
                                                std::span<const ShapeCase> cases, Also&& also) {
  std::optional<ShapeMatch> found;
  sweep_edge_first(g.com.working_hand, last_d, false, [&](int slot, int t, int d) {
    for (const ShapeCase& sc : cases) {
      const int r = t % 10;
      if ((sc.side == SweepSide::kLow && r != d + 1) || (sc.side == SweepSide::kHigh && r != 9 - d))
        continue;
      if (meets(c, t, sc) && also(t, sc)) {
        found = ShapeMatch{slot, sc.code};
        return true;
      }
    }
    return false;
  });
  return found;
}

// The same in plain slot order.
template <typename Also>
std::optional<ShapeMatch> find_shape_in_slot_order(const Game& g, const ShapeCounts& c,
                                                   std::span<const ShapeCase> cases, Also&& also) {
  const HandSlots& hand = g.com.working_hand;
  for (int i = 0; i < kHandSlots; ++i) {
    for (const ShapeCase& sc : cases) {
      if (meets(c, hand[i], sc) && also(hand[i], sc)) return ShapeMatch{i, sc.code};
    }
  }
  return std::nullopt;
}

// c holds the chow t, t + 1, t + 2.
constexpr bool chow_at(const TileCounts& c, int t) {
  return is_suit_tile(t) && t % 10 <= 7 && c[t] > 0 && c[t + 1] > 0 && c[t + 2] > 0;
}

// Removals on a copy of the counts, each taking the first match in tile
// order (the highest chow: the last); false when there is none.
inline bool remove_chow(TileCounts& c, bool highest) {
  for (int k = 1; k <= 29; ++k) {
    const int t = highest ? 30 - k : k;
    if (chow_at(c, t)) {
      --c[t], --c[t + 1], --c[t + 2];
      return true;
    }
  }
  return false;
}
// n copies of the lowest tile held n times or more.
inline bool remove_copies(TileCounts& c, int n) {
  for (int t = 1; t <= 37; ++t) {
    if (c[t] >= n) {
      c[t] -= n;
      return true;
    }
  }
  return false;
}

// The targets built on chows (and Mixed Shifted Pungs) that the chow-target
// rules and shape protectors serve.
constexpr bool is_chow_family_target(int target) {
  using namespace pattern;
  return target == mixed_shifted_chows || target == mixed_triple_chow ||
         target == mixed_shifted_pungs || target == mixed_straight || target == knitted_straight ||
         target == pure_shifted_chows || target == pure_straight;
}

// The hand's only honours are one pair: the held honours number two and
// one tile accounts for both.
inline bool only_honour_pair(const TileCounts& held) {
  int total = 0;
  bool pair = false;
  for (int t = 31; t <= 37; ++t) {
    total += held[t];
    pair |= held[t] == 2;
  }
  return total == 2 && pair;
}

}  // namespace kokuhyo
