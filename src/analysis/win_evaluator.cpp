// evaluate_win: the facts of one win and the best split of its 14 tiles.
#include <algorithm>

#include "analysis/analysis.h"
#include "analysis/group_search.h"
#include "analysis/knitted_shape.h"
#include "analysis/pattern_blocks.h"
#include "analysis/small_sort.h"
#include "analysis/tile_tables.h"
#include "core/hand_queries.h"

namespace kokuhyo {

namespace {

bool is_seven_pairs(const HandSlots& h) {
  for (int i = 0; i < kHandSlots; i += 2) {
    if (h[i] != h[i + 1]) return false;
  }
  return true;
}

// Three kinds held four times side by side, leaving the pair at one end.
bool three_quads(const HandSlots& h) {
  auto quad_at = [&](int i) { return h[i] == h[i + 3]; };
  return (quad_at(0) && quad_at(4) && quad_at(8)) || (quad_at(2) && quad_at(6) && quad_at(10));
}

// A concealed hand of suit tiles of one range of three numbers holding two
// suits of doubled chows (a suit of four of each counts twice).
bool doubled_chows_in_one_range(const HandSlots& h) {
  for (int low = 1; low <= 7; low += 3) {
    std::array<std::array<int, 3>, 3> counts{};
    bool in_range = true;
    for (int v : h) {
      const int n = tile_number(v) - low;
      if (v >= 30 || v < 1 || n < 0 || n > 2) {
        in_range = false;
        break;
      }
      ++counts[tile_suit(v)][n];
    }
    if (!in_range) continue;
    int doubled = 0;
    for (const auto& suit : counts) {
      const int fewest = std::min({suit[0], suit[1], suit[2]});
      doubled += (fewest >= 2) + (fewest >= 4);
    }
    if (doubled == 2) return true;
  }
  return false;
}

// A standard reading of a concealed hand becomes seven pairs when the 14
// tiles pair up, unless the groups are worth keeping: three kinds of four
// that really split into groups, or doubled chows of one range when the
// switch keeps size patterns out of seven pairs.
void recheck_seven_pairs(Game& g, int seat, const HandSlots& h) {
  AnalysisState& a = g.analysis;
  if (a.win_has_open_meld != 0 || a.hand_form != kFormStandard || !is_seven_pairs(h)) return;
  std::array<int, kScoringGroups> groups{};
  if (three_quads(h) && GroupSearch(h).split(0, groups)) return;
  if (g.settings.combination_rules.seven_pairs_with_size_patterns == 0 &&
      g.table.seat_hand_records[seat].claimed_count == 0 && doubled_chows_in_one_range(h)) {
    return;
  }
  a.hand_form = kFormSevenPairs;
  a.wait_count = 1;
  a.waits[0] = a.winning_tile;
}

int group_code(int value, bool chow) {
  const int mark = value / 100;
  const int tile = value % 100;
  if (chow) return (mark == kMeldChow ? kGroupMeldedChow : kGroupConcealedChow) * 100 + tile;
  constexpr std::array<int, 5> kind_by_mark = {kGroupConcealedPung, kGroupConcealedPung,
                                               kGroupMeldedPung, kGroupConcealedKong,
                                               kGroupMeldedKong};
  return kind_by_mark[mark % 5] * 100 + tile;
}

// The pair and the extra group beside the first knitted straight the hand
// holds.
void knitted_groups(AnalysisState& a) {
  for (const auto& row : knitted_layouts) {
    std::array<int, kHandSlots> rest{};
    int rest_count = 0;
    std::array<bool, 9> used{};
    int matched = 0;
    for (int v : a.winning_hand) {
      const int* it = std::find(row.begin(), row.begin() + 9, v);
      const int i = static_cast<int>(it - row.begin());
      if (it != row.begin() + 9 && !used[i]) {
        used[i] = true;
        ++matched;
      } else {
        rest[rest_count++] = v;
      }
    }
    if (matched != 9 || rest_count != 5) continue;
    const PairAndSet s = split_pair_and_set({rest[0], rest[1], rest[2], rest[3], rest[4]});
    if (!s.found) continue;
    a.best_groups[0] = s.pair_value % 100;
    a.best_groups[1] = group_code(s.set_value, s.set_is_chow);
    return;
  }
}

// Scores each search order's split and keeps the best, the lowest order
// among equals; the pattern table is left for the caller's own scoring. A
// split's points depend only on which groups it holds, not on their order,
// so orders that find the same groups score alike, and when all six find
// the same groups there is nothing to choose and nothing to score.
void choose_best_split(Game& g) {
  AnalysisState& a = g.analysis;
  const GroupSearch search(a.winning_hand);
  std::array<GroupSplit, kMaxSplits> splits;  // filled by all_splits
  const int count = search.all_splits(splits);
  if (count == 1) {
    a.best_groups = splits[0].groups;
    return;
  }
  std::array<std::array<int, kScoringGroups>, kSearchOrderCount> by_order{};
  std::array<std::array<int, kScoringGroups>, kSearchOrderCount> distinct;
  std::array<int, kSearchOrderCount> first_order{};
  int distinct_count = 0;
  for (int order = 0; order < kSearchOrderCount; ++order) {
    if (count > 0) {
      by_order[order] = first_split_of_order(splits, count, order).groups;
    } else if (count < 0) {
      search.split(order, by_order[order]);
    }
    std::array<int, kScoringGroups> multiset = by_order[order];
    sort_small(multiset);
    bool seen = false;
    for (int i = 0; i < distinct_count && !seen; ++i) seen = distinct[i] == multiset;
    if (seen) continue;
    distinct[distinct_count] = multiset;
    first_order[distinct_count++] = order;
  }
  a.best_groups = by_order[0];
  if (distinct_count < 2) return;
  const HandFacts hand = read_hand_facts(g, VisibleCounts::kWinningTileOnly);
  int best_total = -1;
  for (int i = 0; i < distinct_count; ++i) {
    const auto& groups = by_order[first_order[i]];
    const int total = run_pattern_blocks(a.pattern_table, hand, read_group_facts(groups, hand.winning_tile),
                                         g.settings.combination_rules, false);
    if (total > best_total) {
      best_total = total;
      a.best_groups = groups;
    }
  }
}

}  // namespace

void evaluate_win(Game& g, int seat, int tile, int win_type) {
  AnalysisState& a = g.analysis;
  const TableState& t = g.table;
  seat = std::clamp(seat, 0, kSeats - 1);
  a.scored_seat = seat;
  a.winning_tile = tile;
  a.win_on_discard = win_type;
  a.win_has_open_meld = has_open_meld(t.seat_melds[seat]);
  for (int i = 0; i < kDrawnSlot; ++i) a.winning_hand[i] = t.seat_hands[seat][i];
  a.winning_hand[kDrawnSlot] = tile;
  sort_network(a.winning_hand);
  recheck_seven_pairs(g, seat, a.winning_hand);
  a.scored_seat_wind = seat_wind(seat, t.dealer_seat);
  a.scored_round_wind = t.round_wind;
  a.scored_wait_count = a.wait_count;
  a.best_groups.fill(0);
  if (a.hand_form == kFormStandard) {
    choose_best_split(g);
  } else if (a.hand_form == kFormKnittedStraight) {
    knitted_groups(a);
  }
}

}  // namespace kokuhyo
