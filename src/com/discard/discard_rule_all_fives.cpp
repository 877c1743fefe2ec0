// All Fives: throws the tiles no group with a 5 can use (honours, 1s, 2s,
// 8s, 9s), then sets aside the groups and partial groups built around 5s
// among the 3s to 7s and throws what is left over, setting aside less in
// each of four sweeps.
#include <algorithm>

#include "analysis/pattern_table.h"
#include "com/discard/discard_rules.h"
#include "com/discard/pattern_rule_support.h"
#include "core/hand_queries.h"

namespace kokuhyo {

namespace {

using Hand = HandSlots;

// The rule's case codes, in the order tried; each sweep writes its code for
// a tile other than a 5 and its code + 1 for any tile.
enum AllFivesCase : int {
  kLoneHonour = 0,       // an honour held once
  kLoneOne = 1,          // a lone 1 (2 for a lone 9)
  kLoneTwo = 3,          // a lone 2 (4 for a lone 8)
  kHonourSet = 10,       // an honour held 2, 3 or 4 times
  kOuterRank = 11,       // a 1 or 9, then a 2 or 8
  kAllGroupsSweep = 40,  // sweep setting aside runs, pungs, partials and pairs
  kNoPairsSweep = 50,    // runs, pungs and partials
  kNoPungsSweep = 20,    // runs and partials
  kRunsOnlySweep = 30,   // runs only
};

// The groups around 5s a sweep sets aside, each worked suit by suit: runs
// (each cleared as often as all three tiles are held), a pung of 5s (once),
// partials (likewise as often as both are held) and a pair of 5s. Each
// cleared copy is the first slot holding its tile, so the groups are taken
// on the counts and the slots cleared afterwards.
enum Groups : unsigned { kFiveRuns = 1, kFivePungs = 2, kFivePartials = 4, kFivePairs = 8 };

void set_aside(Hand& hand, unsigned groups) {
  constexpr int kRuns[][3] = {{3, 4, 5}, {5, 6, 7}, {4, 5, 6}};
  constexpr int kPartials[][2] = {{3, 4}, {6, 7}, {4, 5}, {5, 6}, {3, 5}, {5, 7}, {4, 6}};
  const TileCounts held = count_tiles(hand);
  TileCounts left = held;
  for (int base : {0, 10, 20}) {
    int* n = &left[base];  // by rank
    if (groups & kFiveRuns) {
      for (const auto& run : kRuns) {
        while (n[run[0]] > 0 && n[run[1]] > 0 && n[run[2]] > 0) {
          for (int rank : run) --n[rank];
        }
      }
    }
    if ((groups & kFivePungs) && n[5] >= 3) n[5] -= 3;
    if (groups & kFivePartials) {
      for (const auto& partial : kPartials) {
        while (n[partial[0]] > 0 && n[partial[1]] > 0) {
          for (int rank : partial) --n[rank];
        }
      }
    }
    if ((groups & kFivePairs) && n[5] == 2) n[5] = 0;
  }
  for (int t = 1; t <= 29; ++t) keep_copies(hand, t, held[t] - left[t]);
}

// The four sweeps with their case codes: a tile other than a 5 first, else
// any tile.
struct Sweep {
  unsigned groups;
  int case_code;
};
constexpr Sweep kSweeps[] = {
    {kFiveRuns | kFivePungs | kFivePartials | kFivePairs, kAllGroupsSweep},
    {kFiveRuns | kFivePungs | kFivePartials, kNoPairsSweep},
    {kFiveRuns | kFivePartials, kNoPungsSweep},
    {kFiveRuns, kRunsOnlySweep},
};

}  // namespace

void discard_rule_all_fives(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::all_fives) return;
  PatternRule r(g, seat, pattern::all_fives);
  // A single with no tile from..to ranks away.
  auto bare = [&](int t, int from, int to) { return r.own(t) == 1 && r.bare(t, from, to); };

  if (r.take_first(kLoneHonour, [&](int t) { return is_honour(t) && r.own(t) == 1; })) return;
  // Lone 1s and 9s, then lone 2s and 8s: one pass each, cases by rank.
  for (int low : {1, 2}) {
    const int slot = first_slot(r.hand, [&](int t) {
      return (is_rank(t, low) && bare(t, -1, 2)) || (is_rank(t, 10 - low) && bare(t, -2, 1));
    });
    if (slot >= 0) {
      const int rank = r.hand[slot] % 10;
      r.take(slot, (low == 1 ? kLoneOne : kLoneTwo) + (rank > 5));
      return;
    }
  }
  for (int n = 2; n <= 4; ++n) {
    if (r.take_first(kHonourSet, [&](int t) { return is_honour(t) && r.own(t) == n; })) return;
  }
  if (r.take_first(kOuterRank, [](int t) { return is_rank(t, 1) || is_rank(t, 9); })) return;
  if (r.take_first(kOuterRank, [](int t) { return is_rank(t, 2) || is_rank(t, 8); })) return;

  // Only 3s to 7s are left.
  const Hand entry = r.hand;
  for (const Sweep& sweep : kSweeps) {
    set_aside(r.hand, sweep.groups);
    if (r.take_first(sweep.case_code, [](int t) { return t % 10 != 5; })) return;
    if (r.take_first(sweep.case_code + 1, any_tile)) return;
    r.hand = entry;
  }
}

}  // namespace kokuhyo
