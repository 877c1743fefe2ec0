// The ready-hand decider: which throw leaves the best ready hand, and whether
// its winning tiles are worth taking it now.
#include <algorithm>
#include <utility>

#include "analysis/analysis.h"
#include "analysis/pattern_table.h"
#include "com/discard/discard.h"
#include "com/discard/discard_rules.h"
#include "com/discard/rule_support.h"
#include "com/target/chow_target_runs.h"
#include "core/hand_queries.h"

namespace kokuhyo {

namespace {

using namespace pattern;

// ReadyDiscardEval::wait_kind.
enum WaitKind : int {
  kSingleWait = 1,
  kEdgeWait = 2,
  kClosedWait = 3,
  kSevenPairsWait = 4,
  kThirteenOrphansWait = 5,
  kKnittedWait = 6,  // either honours-and-knitted-tiles pattern
};

// The flags that name the wait of a scored win and its wait_kind; a later
// entry overrides.
constexpr std::pair<int, WaitKind> kWaitKinds[] = {
    {single_wait, kSingleWait},
    {edge_wait, kEdgeWait},
    {closed_wait, kClosedWait},
    {seven_pairs, kSevenPairsWait},
    {thirteen_orphans, kThirteenOrphansWait},
    {lesser_honours_and_knitted_tiles, kKnittedWait},
    {greater_honours_and_knitted_tiles, kKnittedWait},
};

// The case codes the decider writes in the trace: the last step that moved
// the choice, in the order the steps run.
namespace ready_case {
enum : int {
  kMostPoints = 1,              // the most points with live waits, edge tiles first
  kMostLiveAtMostPoints = 2,    // then the most live copies at those points
  kBestLowestValue = 3,         // else the best lowest value with live waits
  kSingleOverEdgeOrClosed = 4,  // equal numbers: a single wait over an edge or closed one
  kCentralSingleWait = 30,      // equal numbers: the most central tile of a single wait
  kCentralSevenPairsWait = 31,  // ... of a seven-pairs wait
  kMoreLive8 = 6,               // more live waits worth 8
  kLive8SingleWait = 46,        // a single wait worth 9 at least, two or more live worth 8
  kMoreLive7 = 36,              // as many worth 8, more worth 7
  kMoreLive6 = 37,              // as many worth 8 and 7, more worth 6 (no meld declared)
  kOnlyLive7 = 9,               // none worth 8 live anywhere: more worth 7
  kOnlyLive6 = 8,               // concealed, none worth 8: more worth 6
  kTwoOfOneSuit = 13,           // + suit 0..2: the two tiles of a suit beside an absent one
};
}  // namespace ready_case

bool flagged(const Game& g, int pattern) { return g.analysis.pattern_table[pattern].flag == 1; }

// The value of the win just scored as the ready rule weighs it: no credit for
// a replacement-tile win, and a last copy is worth 4 more (a Chicken Hand on
// it counts 4 in all).
int ready_win_points(const Game& g, int w) {
  int points = 0;
  for (int p = 0; p < kFlowerPattern; ++p) {
    if (p != out_with_replacement_tile && flagged(g, p)) {
      points += g.analysis.pattern_table[p].points;
    }
  }
  if (g.analysis.visible_tile_count[w] == 3) points = flagged(g, chicken_hand) ? 4 : points + 4;
  return points;
}

// Scores every winning tile of the hand left by throwing slot i into e.
void evaluate_throw(Game& g, int seat, int i, ReadyDiscardEval& e) {
  AnalysisState& a = g.analysis;
  a.analysis_hand = g.table.seat_hands[seat];
  a.skip_slot = i;
  find_waits(g);
  e.tile = a.analysis_hand[i];
  // The scorer may shrink the waits; iterate a copy.
  const auto waits = a.waits;
  const int wait_count = a.wait_count;
  for (int k = 0; k < wait_count; ++k) {
    const int w = waits[k];
    HandSlots& hand = g.table.seat_hands[seat];
    const HandSlots saved = hand;
    hand[i] = w;
    std::swap(hand[i], hand[kDrawnSlot]);
    ++g.table.turn_counts[seat];
    const bool wins = score_candidate_win(g, seat, w, kOnDiscard);
    --g.table.turn_counts[seat];
    hand = saved;
    if (!wins) continue;

    const int points = ready_win_points(g, w);
    const int live = 5 - a.known_tile_count[w];
    if (e.max_points < points) {
      e.max_points = points;
      e.max_live = 0;
    }
    if (e.min_points == 0 || e.min_points > points) e.min_points = points;
    if (points == e.max_points) e.max_live += live;
    if (points == e.min_points) e.min_live += live;
    if (points >= 8) e.live_8 += live;
    if (points >= 7) e.live_7 += live;
    if (points >= 6) e.live_6 += live;
    for (auto [pattern, kind] : kWaitKinds) {
      if (flagged(g, pattern)) e.wait_kind = kind;
    }
  }
}

// The slot chosen so far and the case that chose it.
struct Choice {
  int slot = 0;
  int case_code = 0;
  bool fired = false;
  void set(int i, int c) {
    slot = i;
    case_code = c;
    fired = true;
  }
};

using Evals = std::array<ReadyDiscardEval, kHandSlots>;

bool same_numbers(const ReadyDiscardEval& a, const ReadyDiscardEval& b) {
  return a.max_points == b.max_points && a.min_points == b.min_points && a.max_live == b.max_live &&
         a.min_live == b.min_live;
}

// Cases 1 to 3: the most points with live winning tiles, edge tiles first,
// then the most live copies of those, else the best lowest value.
void choose_by_points(const Evals& ev, Choice& c) {
  int best = 0;
  int second = 0;
  for (int k = 0; k <= 4; ++k) {
    for (int i = 0; i < kHandSlots; ++i) {
      const int t = ev[i].tile;
      if ((is_honour(t) || in_rank_class(t, k)) && ev[i].max_points > best && ev[i].max_live > 0) {
        c.set(i, ready_case::kMostPoints);
        best = ev[i].max_points;
        second = ev[i].max_live;
      }
    }
  }
  for (int i = 0; i < kHandSlots; ++i) {
    if (ev[i].max_points == best && ev[i].max_live > second) {
      c.set(i, ready_case::kMostLiveAtMostPoints);
      second = ev[i].max_live;
    }
  }
  if (c.fired) return;
  for (int i = 0; i < kHandSlots; ++i) {
    if (ev[i].min_points > best && ev[i].min_live > 0) {
      c.set(i, ready_case::kBestLowestValue);
      best = ev[i].min_points;
      second = ev[i].min_live;
    }
  }
}

// Cases 4, 30 and 31: among throws of equal numbers, a single wait over an
// edge or closed one, and a central tile for a single or seven-pairs wait.
void prefer_better_wait(const Evals& ev, Choice& c) {
  const int kind = ev[c.slot].wait_kind;
  if (kind == kEdgeWait || kind == kClosedWait) {
    for (int i = 0; i < kHandSlots; ++i) {
      if (same_numbers(ev[i], ev[c.slot]) && ev[i].wait_kind == kSingleWait) {
        c.set(i, ready_case::kSingleOverEdgeOrClosed);
        break;
      }
    }
  }
  for (auto [wanted, case_code] : {std::pair{kSingleWait, ready_case::kCentralSingleWait},
                                   std::pair{kSevenPairsWait, ready_case::kCentralSevenPairsWait}}) {
    if (ev[c.slot].wait_kind != wanted) continue;
    const ReadyDiscardEval chosen = ev[c.slot];
    for (int k = 4; k >= 0; --k) {
      int found = -1;
      for (int i = 0; i < kHandSlots && found < 0; ++i) {
        if (in_rank_class(ev[i].tile, k) && same_numbers(ev[i], chosen) &&
            ev[i].wait_kind == wanted) {
          found = i;
        }
      }
      if (found >= 0) {
        c.set(found, case_code);
        break;
      }
    }
  }
}

// Cases 6, 46, 36, 37, 9 and 8: more live winning tiles of 8, 7 and 6 points.
void prefer_live_tiles(const Game& g, int seat, bool open, const Evals& ev, Choice& c) {
  const bool limit_in_reach = std::any_of(ev.begin(), ev.end(), [](const ReadyDiscardEval& e) {
    return e.max_points >= 64 && e.live_8 >= 1;
  });
  if (!limit_in_reach) {
    int best = ev[c.slot].live_8;
    for (int i = 0; i < kHandSlots; ++i) {
      if (ev[i].live_8 > best) {
        c.set(i, ready_case::kMoreLive8);
        best = ev[i].live_8;
      }
    }
    for (int i = 0; i < kHandSlots; ++i) {
      if (ev[i].min_points >= 9 && ev[i].live_8 >= 2 && ev[i].live_8 >= best &&
          ev[i].wait_kind == kSingleWait) {
        {
          c.set(i, ready_case::kLive8SingleWait);
          best = ev[i].live_8;
        }
      }
    }
    best = ev[c.slot].live_7;
    for (int i = 0; i < kHandSlots; ++i) {
      if (ev[i].live_8 == ev[c.slot].live_8 && ev[i].live_7 > best) {
        c.set(i, ready_case::kMoreLive7);
        best = ev[i].live_7;
      }
    }
    if (g.table.seat_hand_records[seat].declared_count == 0) {
      best = ev[c.slot].live_6;
      for (int i = 0; i < kHandSlots; ++i) {
        if (ev[i].live_8 == ev[c.slot].live_8 && ev[i].live_7 == ev[c.slot].live_7 &&
            ev[i].live_6 > best) {
          {
            c.set(i, ready_case::kMoreLive6);
            best = ev[i].live_6;
          }
        }
      }
    }
  }
  const bool any_8 = std::any_of(ev.begin(), ev.end(), [](auto& e) { return e.live_8 > 0; });
  const bool any_7 = std::any_of(ev.begin(), ev.end(), [](auto& e) { return e.live_7 > 0; });
  if (!any_8 && any_7) {
    int best = ev[c.slot].live_7;
    for (int i = 0; i < kHandSlots; ++i) {
      if (ev[i].live_7 > 0 && ev[i].live_7 > best) {
        c.set(i, ready_case::kOnlyLive7);
        best = ev[i].live_7;
      }
    }
  }
  const bool worth_8 = std::any_of(ev.begin(), ev.end(), [](const ReadyDiscardEval& e) {
    return e.max_points >= 8 && (e.live_8 > 0 || e.live_7 > 0);
  });
  if (!open && !worth_8) {
    int best = ev[c.slot].live_6;
    for (int i = 0; i < kHandSlots; ++i) {
      if (ev[i].live_6 > 0 && ev[i].live_6 > best) {
        c.set(i, ready_case::kOnlyLive6);
        best = ev[i].live_6;
      }
    }
  }
}

// Cases 13 to 15: a concealed hand with exactly two tiles of a suit and
// another suit absent throws from those two.
void prefer_one_suit(const Game& g, int seat, const Evals& ev, Choice& c) {
  const SeatHandRecord& rec = g.table.seat_hand_records[seat];
  if (rec.claimed_count != 0 || ev[c.slot].live_8 != 0) return;
  std::array<int, 4> suits{};
  for (int v : g.table.seat_hands[seat]) {
    if (is_playing_tile(v % 100)) ++suits[(v % 100) / 10];
  }
  const TileCounts& own = g.analysis.own_tile_count;
  const bool honour_set = std::any_of(own.begin() + 31, own.end(), [](int n) { return n == 3; });
  if (suits[3] > 0 && !honour_set && g.com.target_pattern[seat] == half_flush) return;
  for (int s = 0; s < 3; ++s) {
    if (suits[s] != 2 || (suits[(s + 1) % 3] != 0 && suits[(s + 2) % 3] != 0)) continue;
    for (int i = 0; i < kHandSlots; ++i) {
      if (is_suit_tile(ev[i].tile) && ev[i].tile / 10 == s) {
        c.set(i, ready_case::kTwoOfOneSuit + s);
        break;
      }
    }
  }
}

// A chosen throw without live 8-point winning tiles is still taken for a run
// target whose nine tiles the other slots and declared chows nearly cover.
bool run_target_covered(const Game& g, int seat, const Evals& ev, int chosen) {
  const auto runs = chow_target_runs(g.com.target_pattern[seat], g.com.target_param[seat]);
  if (!runs) return false;
  const int tile = ev[chosen].tile;
  bool run_tile = false;
  for (int start : *runs) run_tile |= tile >= start && tile <= start + 2;
  if (run_tile && g.analysis.own_tile_count[tile] == 1) return false;
  int covered = 0;
  for (int start : *runs) {
    const bool declared = has_chow_from(g.table.seat_melds[seat], start);
    for (int d = 0; d < 3; ++d) {
      bool held = declared;
      for (int i = 0; i < kHandSlots && !held; ++i) held = i != chosen && ev[i].tile == start + d;
      covered += held;
    }
  }
  return covered >= 7;
}

}  // namespace

std::array<ReadyDiscardEval, kHandSlots> evaluate_ready_discards(Game& g, int seat) {
  const HandSlots& hand = g.table.seat_hands[seat];
  Evals ev{};
  // Only concealed tiles are thrown; an empty slot is no throw. Throwing
  // either of two copies leaves the same tiles, so each tile is scored once,
  // at its last slot: the what-ifs then end, as slot by slot, on the last
  // throw that leaves a ready hand, whose counts the later rules read.
  for (int i = 0; i < kHandSlots; ++i) {
    const bool copy_later = std::find(hand.begin() + i + 1, hand.end(), hand[i]) != hand.end();
    if (is_playing_tile(hand[i]) && !copy_later) evaluate_throw(g, seat, i, ev[i]);
  }
  for (int i = 0; i < kHandSlots; ++i) {
    if (!is_playing_tile(hand[i])) continue;
    const auto last = std::find(hand.rbegin(), hand.rend(), hand[i]);
    ev[i] = ev[kHandSlots - 1 - (last - hand.rbegin())];
  }
  return ev;
}

bool ready_hand_decider_evaluates(const Game& g, int seat) {
  const HandSlots& hand = g.table.seat_hands[seat];
  return g.table.wall_count > 3 && std::none_of(hand.begin(), hand.end(), is_flower);
}

void ready_hand_discard(Game& g, int seat) {
  if (!ready_hand_decider_evaluates(g, seat)) return;
  const bool open = has_open_meld(g.table.seat_melds[seat]);

  SeatHandRecord& rec = g.table.seat_hand_records[seat];
  Evals& ev = rec.ready_evals;
  ev = evaluate_ready_discards(g, seat);
  rec.ready_discard_found = std::any_of(ev.begin(), ev.end(), [](const ReadyDiscardEval& e) {
    return e.max_live > 0 || e.min_live > 0;
  });
  if (rec.ready_discard_found == 0) return;

  Choice c;
  choose_by_points(ev, c);
  prefer_better_wait(ev, c);
  prefer_live_tiles(g, seat, open, ev, c);
  prefer_one_suit(g, seat, ev, c);

  const ReadyDiscardEval& chosen = ev[c.slot];
  bool take = chosen.live_8 > 0;
  if (!take) take = run_target_covered(g, seat, ev, c.slot);
  if (!take) {
    if (chosen.live_6 == 0 || (open && chosen.live_7 == 0)) {
      DecisionRecord& dr = g.com.decision_records[seat];
      std::fill(dr.distance_after_discard.begin() + 1, dr.distance_after_discard.begin() + 38,
                dr.best_distance[0]);
      return;
    }
  }
  HandSlots& work = g.com.working_hand;
  const auto it = std::find(work.begin(), work.end(), chosen.tile);
  if (it == work.end()) return;
  *it = 0;
  g.com.discard_candidates[0] = chosen.tile;
  g.com.discard_candidate_count = 1;
  g.com.decision_records[seat].discard_rule = 0;
  g.com.decision_records[seat].discard_case = c.case_code;
}

}  // namespace kokuhyo
