// The honour and terminal limit evaluators: Big Three Dragons, Big Four
// Winds, All Honours, All Terminals, All Terminals and Honours and Thirteen
// Orphans.
#include <cstddef>

#include "analysis/pattern_table.h"
#include "com/target/evaluator_reads.h"

namespace kokuhyo {

namespace {

using namespace target_reads;

constexpr int kDragons[] = {35, 36, 37};
constexpr int kWinds[] = {31, 32, 33, 34};

// Not melded, two or more copies in sight and held fewer than three times:
// the tile can no longer become the seat's set.
bool is_dead_honour(const Game& g, const SeatMelds& melds, int t) {
  return !is_melded(melds, t) && visible(g, t) >= 2 && held(g, t) < 3;
}

// Pungs (melded or held three times) and pairs (held exactly twice) among
// the given honours.
struct HonourSets {
  int pungs = 0;
  int pairs = 0;
};
template <std::size_t N>
HonourSets honour_sets(const Game& g, const SeatMelds& melds, const int (&honours)[N]) {
  HonourSets s;
  for (int t : honours) {
    if (is_melded(melds, t) || held(g, t) >= 3) {
      ++s.pungs;
    } else if (held(g, t) == 2) {
      ++s.pairs;
    }
  }
  return s;
}

bool big_three_dragons_level_passes(const Game& g, const SeatMelds& melds, int level) {
  if (level == 0) {
    int groups = 0;
    for (int t : kDragons) {
      if (held(g, t) >= 3 || is_live_pair(g, t) || is_melded(melds, t)) ++groups;
    }
    return groups >= 2;
  }
  const HonourSets s = honour_sets(g, melds, kDragons);
  switch (level) {
    case 1:
      return s.pungs + s.pairs >= 3;
    case 2:
      return s.pungs == 2 || (s.pungs == 1 && s.pairs == 2);
    default:
      return s.pungs >= 2 && s.pungs + s.pairs == 3;
  }
}

bool big_four_winds_level_passes(const Game& g, const SeatMelds& melds, int level) {
  int sum = 0;
  switch (level) {
    case 1:
      for (int t : kWinds) sum += (is_melded(melds, t) ? 1 : 0) + (held(g, t) >= 2 ? 1 : 0);
      return sum >= 4;
    case 2:
      for (int t : kWinds) sum += is_melded(melds, t) || held(g, t) >= 3 ? 3 : held(g, t);
      return sum >= 9;
    case 3: {
      const HonourSets s = honour_sets(g, melds, kWinds);
      return s.pungs == 4 || (s.pungs == 3 && s.pairs == 1) || (s.pungs == 2 && s.pairs == 2);
    }
    default:
      return true;
  }
}

// The terminal-only and terminal-and-honour targets differ only in the tiles
// they want and how many of those may be spent.
struct TerminalPlan {
  int pattern;
  bool honours_wanted;
  int spent_limit;
  bool wanted(int t) const { return is_terminal(t) || (honours_wanted && is_honour(t)); }
};

void evaluate_terminal_plan(Game& g, int seat, int level, const TerminalPlan& plan) {
  if (!target_points_allow(g, seat, plan.pattern)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  int sets = 0;
  for (const SeatMeld& m : melds) {
    if (m.kind == kMeldChow || !plan.wanted(m.tile)) return;
    ++sets;
  }
  int pairs_held = 0;
  bool unwanted_pair = false;
  int spent = 0;
  int live_pairs = 0;
  for (int t = 1; t <= 37; ++t) {
    if (!is_playing_tile(t)) continue;
    const bool wanted = plan.wanted(t);
    if (!wanted && held(g, t) >= 3) return;
    if (held(g, t) == 2) {
      ++pairs_held;
      unwanted_pair |= !wanted;
    }
    if (!wanted) continue;
    if (visible(g, t) >= 2) ++spent;
    if (held(g, t) >= 3) ++sets;
    if (is_live_pair(g, t)) ++live_pairs;
  }
  // A concealed hand of five pairs aims at seven pairs unless all are wanted.
  if (g.table.seat_hand_records[seat].claimed_count == 0 && pairs_held == 5 && unwanted_pair) {
    return;
  }
  if (spent >= plan.spent_limit) return;
  if (sets + live_pairs < 4) return;
  set_target(g, seat, plan.pattern, level);
}

}  // namespace

void target_eval_big_three_dragons(Game& g, int seat, int level) {
  if (!target_points_allow(g, seat, pattern::big_three_dragons)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  int other_sets = 0;
  for (const SeatMeld& m : melds) {
    if (m.kind == kMeldChow || !is_dragon(m.tile)) ++other_sets;
  }
  if (other_sets >= 3) return;
  int dead = 0;
  for (int t : kDragons) {
    if (!is_melded(melds, t) && visible(g, t) >= 3) return;
    if (is_dead_honour(g, melds, t)) ++dead;
  }
  if (dead >= 2) return;
  if (!big_three_dragons_level_passes(g, melds, level)) return;
  set_target(g, seat, pattern::big_three_dragons, level);
}

void target_eval_big_four_winds(Game& g, int seat, int level) {
  if (!target_points_allow(g, seat, pattern::big_four_winds)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  for (const SeatMeld& m : melds) {
    if (m.kind == kMeldChow || !is_wind(m.tile)) return;
  }
  int dead = 0;
  int strength = 0;
  for (int t : kWinds) {
    if (is_dead_honour(g, melds, t)) ++dead;
    strength +=
        (is_melded(melds, t) ? 1 : 0) + (held(g, t) >= 3 ? 1 : 0) + (is_live_pair(g, t) ? 1 : 0);
  }
  if (dead >= 2 || strength < 3) return;
  if (!big_four_winds_level_passes(g, melds, level)) return;
  // The variant tells the claim rules how far the winds are spent: none or
  // one wind with two copies in sight keeps the seat to wind claims (0, 1);
  // from two such winds on it may also claim one set of other tiles (2).
  int spent = 0;
  for (int t : kWinds) {
    if (visible(g, t) >= 2) ++spent;
  }
  set_target(g, seat, pattern::big_four_winds, spent < 2 ? spent : 2);
}

void target_eval_all_honours(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::all_honours)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  for (const SeatMeld& m : melds) {
    if (is_suit_tile(m.tile)) return;
  }
  int sets = 0;
  int pairs = 0;
  int honour_tiles = 0;
  int spent = 0;
  int visible_honours = 0;
  for (int t = 31; t <= 37; ++t) {
    if (held(g, t) >= 3 || is_melded(melds, t)) ++sets;
    if (is_live_pair(g, t)) ++pairs;
    honour_tiles += held(g, t);
    if (!is_melded(melds, t) && visible(g, t) >= 2 && held(g, t) <= 2) ++spent;
    visible_honours += visible(g, t);
  }
  if (sets + pairs >= 4 || (sets + pairs >= 3 && honour_tiles >= 10)) {
    if (spent < 3) set_target(g, seat, pattern::all_honours, 0);
    return;
  }
  // Too few sets yet: a concealed seat rich in honours collects them.
  if (melds.count > 0 || visible_honours >= 15) return;
  if (honour_tiles >= 10) set_target(g, seat, pattern::all_honours, 1);
}

void target_eval_all_terminals(Game& g, int seat, int level) {
  evaluate_terminal_plan(g, seat, level, {pattern::all_terminals, false, 3});
}

void target_eval_all_terminals_and_honours(Game& g, int seat, int level) {
  evaluate_terminal_plan(g, seat, level, {pattern::all_terminals_and_honours, true, 10});
}

void target_eval_thirteen_orphans(Game& g, int seat, int threshold, int knitted_threshold) {
  if (!target_points_allow(g, seat, pattern::thirteen_orphans)) return;
  if (seat_melds_of(g, seat).count > 0) return;
  int orphan_count = 0;
  bool orphan_pair = false;
  for (int t : orphans) {
    if (visible(g, t) == 4) return;
    if (held(g, t) > 0) ++orphan_count;
    orphan_pair |= held(g, t) >= 2;
  }
  if (orphan_pair) ++orphan_count;
  const KnittedChoice knitted = best_knitted_layout(g, 16, 3);
  if (orphan_count < threshold) return;
  // A hand nearer the knitted forms leaves the orphans alone.
  if (knitted.count > orphan_count && knitted.count >= knitted_threshold) return;
  set_target(g, seat, pattern::thirteen_orphans, knitted.row);
}

}  // namespace kokuhyo
