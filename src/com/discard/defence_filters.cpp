// The defence filters: each recognises one limit hand in another seat's
// declared melds and keeps back the tiles that would feed it, unless the
// tile is marked safe against that seat or the deciding seat can account
// for enough of its copies. A filter that would leave nothing throwable
// drops its own holds (the earlier filters' holds stay).
#include <algorithm>

#include "analysis/analysis.h"
#include "analysis/tile_tables.h"
#include "com/discard/discard_rules.h"
#include "com/discard/pattern_rule_support.h"

namespace kokuhyo {

namespace {

// The tiles a filter holds back against one seat, in the order tried.
struct Feeders {
  std::array<int, 13> tiles{};
  int count = 0;
  void add(int t) { tiles[count++] = t; }
};

// One filter: the melds a seat must have declared, the shape it looks for
// (which lists the tiles that would feed it; none when the shape is
// absent), the known-count limit below which a tile is held back (0: no
// count test) and whether it stops at the first tile that passes.
struct Filter {
  int min_melds;
  int max_melds;
  void (*feeders)(const MeldSlots&, Feeders&);
  int limit;
  bool first_only;
};

bool has_meld_of(const MeldSlots& melds, int t) {
  return has_meld(melds, [t](MeldCode m) { return meld_tile(m) == t; });
}

// Of the tiles given, those with a meld (by has) number exactly n: the
// others feed the shape.
template <class Tiles>
void missing_when(const MeldSlots& melds, const Tiles& tiles, int n, bool (*has)(const MeldSlots&, int),
                  Feeders& out) {
  const int held = static_cast<int>(
      std::count_if(tiles.begin(), tiles.end(), [&](int t) { return has(melds, t); }));
  if (held != n) return;
  for (int t : tiles) {
    if (!has(melds, t)) out.add(t);
  }
}

constexpr std::array<int, 6> kTerminals = {1, 9, 11, 19, 21, 29};

void big_three_dragons(const MeldSlots& m, Feeders& out) {
  missing_when(m, kDragons, 2, has_meld_of, out);
}
void four_winds(const MeldSlots& m, Feeders& out) { missing_when(m, kWinds, 3, has_meld_of, out); }
void all_honours(const MeldSlots& m, Feeders& out) { missing_when(m, kHonours, 4, has_meld_of, out); }
void all_terminals(const MeldSlots& m, Feeders& out) {
  missing_when(m, kTerminals, 4, has_pung_of, out);
}

void all_green(const MeldSlots& melds, Feeders& out) {
  const bool green = std::all_of(melds.begin(), melds.end(), [](MeldCode m) {
    const int t = meld_tile(m);
    if (is_chow_meld(m)) return t == 22;
    return is_pung_meld(m) &&
           std::find(green_tiles.begin(), green_tiles.end(), t) != green_tiles.end();
  });
  if (!green) return;
  for (int t : green_tiles) out.add(t);
}

void all_terminals_and_honours(const MeldSlots& melds, Feeders& out) {
  const bool outside = std::all_of(melds.begin(), melds.end(), [](MeldCode m) {
    return is_pung_meld(m) && (is_terminal(meld_tile(m)) || is_honour(meld_tile(m)));
  });
  const bool honour =
      std::any_of(melds.begin(), melds.end(), [](MeldCode m) { return is_honour(meld_tile(m)); });
  if (!outside || !honour) return;
  for (int t : kTerminals) out.add(t);
  for (int t : kHonours) out.add(t);
}

// Four melds of one suit; honours form no suit here.
void full_flush(const MeldSlots& melds, Feeders& out) {
  const int suit = tile_suit(meld_tile(melds[0]));
  const bool one_suit = std::all_of(melds.begin(), melds.end(), [suit](MeldCode m) {
    return is_suit_tile(meld_tile(m)) && tile_suit(meld_tile(m)) == suit;
  });
  if (!one_suit) return;
  for (int rank = 1; rank <= 9; ++rank) out.add(10 * suit + rank);
}

// Three pungs of three numbers in the suit of the first meld: the numbers
// that would make a fourth shifted pung with them. Honour pungs form no
// suit here.
void four_pure_shifted_pungs(const MeldSlots& melds, Feeders& out) {
  const int first = meld_tile(melds[0]);
  if (!is_suit_tile(first)) return;
  const int base = first - first % 10;
  std::array<bool, 11> marked{};  // by number, 0 and 10 never marked
  for (int k = 0; k < 3; ++k) {
    const MeldCode m = melds[k];
    if (!is_pung_meld(m) || !is_suit_tile(meld_tile(m)) || meld_tile(m) - meld_tile(m) % 10 != base)
      return;
    marked[meld_tile(m) % 10] = true;
  }
  if (std::count(marked.begin(), marked.end(), true) != 3) return;
  for (int n = 1; n <= 7; ++n) {
    if (marked[n] && marked[n + 1] && marked[n + 2]) {
      if (n > 1) out.add(base + n - 1);
      if (n + 3 <= 9) out.add(base + n + 3);
    }
    if (n <= 6 && marked[n] && marked[n + 3] && marked[n + 2] && !marked[n + 1])
      out.add(base + n + 1);
    if (n <= 6 && marked[n] && marked[n + 3] && marked[n + 1] && !marked[n + 2])
      out.add(base + n + 2);
  }
}

constexpr Filter kFullFlush{4, 4, full_flush, 0, false};
constexpr Filter kAllTerminalsAndHonours{4, 4, all_terminals_and_honours, 4, false};
constexpr Filter kFourPureShiftedPungs{3, 3, four_pure_shifted_pungs, 3, false};
constexpr Filter kAllHonours{4, 4, all_honours, 4, false};
constexpr Filter kAllTerminals{4, 4, all_terminals, 4, false};
constexpr Filter kFourWinds{3, 4, four_winds, 4, true};
constexpr Filter kBigThreeDragons{2, 4, big_three_dragons, 4, true};
constexpr Filter kAllGreen{4, 4, all_green, 4, false};

// The deciding seat's known counts as the decision's safe-mark snapshot
// built them. The ready-hand decider's what-ifs rebuild the counts for their
// what-if hands and the later rules read them as those leave them, so the
// filters count afresh on the restored hand and put the counts back.
TileCounts decision_known_counts(Game& g, int seat) {
  AnalysisState& a = g.analysis;
  const TileCounts visible = a.visible_tile_count;
  const TileCounts known = a.known_tile_count;
  count_visible_tiles(g, seat);
  const TileCounts decision_known = a.known_tile_count;
  a.visible_tile_count = visible;
  a.known_tile_count = known;
  return decision_known;
}

// Holds back each feeder against seat s that is not marked safe against s
// and of which fewer copies than the filter's limit are known; true when the
// filter stops at the first such tile.
bool hold_back(Game& g, int s, const Filter& filter, const Feeders& feeders,
               const TileCounts& known) {
  for (int k = 0; k < feeders.count; ++k) {
    const int t = feeders.tiles[k];
    if (g.com.safe_marks[s][t] != 0 || (filter.limit > 0 && known[t] >= filter.limit)) continue;
    keep_every(g.com.working_hand, [t](int x) { return x == t; });
    g.com.defence_holds[t] = 1;
    if (filter.first_only) return true;
  }
  return false;
}

void run_filter(Game& g, int seat, const Filter& filter) {
  ComState& com = g.com;
  com.defence_backup = com.working_hand;
  const TileCounts holds_on_entry = com.defence_holds;
  TileCounts known{};
  bool counted = false;
  for (int s = 0; s < kSeats; ++s) {
    const MeldSlots& melds = g.table.seat_melds[s];
    const int n = meld_count(melds);
    if (s == seat || n < filter.min_melds || n > filter.max_melds) continue;
    if (g.table.seat_hand_records[s].false_win != 0) continue;
    Feeders feeders;
    filter.feeders(melds, feeders);
    if (feeders.count == 0) continue;
    if (filter.limit > 0 && !counted) {
      known = decision_known_counts(g, seat);
      counted = true;
    }
    if (hold_back(g, s, filter, feeders, known)) break;
  }
  if (!holds_throwable_tile(com.working_hand)) {
    com.working_hand = com.defence_backup;
    com.defence_holds = holds_on_entry;
  }
}

}  // namespace

void defend_full_flush(Game& g, int seat) { run_filter(g, seat, kFullFlush); }
void defend_all_terminals_and_honours(Game& g, int seat) {
  run_filter(g, seat, kAllTerminalsAndHonours);
}
void defend_four_pure_shifted_pungs(Game& g, int seat) {
  run_filter(g, seat, kFourPureShiftedPungs);
}
void defend_all_honours(Game& g, int seat) { run_filter(g, seat, kAllHonours); }
void defend_all_terminals(Game& g, int seat) { run_filter(g, seat, kAllTerminals); }
void defend_four_winds(Game& g, int seat) { run_filter(g, seat, kFourWinds); }
void defend_big_three_dragons(Game& g, int seat) { run_filter(g, seat, kBigThreeDragons); }
void defend_all_green(Game& g, int seat) { run_filter(g, seat, kAllGreen); }

namespace {

constexpr Protector kDefenceFilters[] = {
    defend_full_flush,
    defend_all_terminals_and_honours,
    defend_four_pure_shifted_pungs,
    defend_all_honours,
    defend_all_terminals,
    defend_four_winds,
    defend_big_three_dragons,
    defend_all_green,
};

}  // namespace

std::span<const Protector> defence_filters() { return kDefenceFilters; }

}  // namespace kokuhyo
