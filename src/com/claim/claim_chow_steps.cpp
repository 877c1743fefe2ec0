/*
 * Turns a discard into a chow or pung claim when it advances a set of target runs. One step fills
 * the last gap in a run, one looks for another set among the tiles outside the runs, and one
 * gathers further copies of a single run. They work on tile counts or a local copy of the
 * concealed tiles, so the hand stays untouched, and a claim is recorded through decide_chow or
 * decide_pung just before returning true.
 */
#include "com/claim/claim_chow_steps.h"

#include <algorithm>

#include "com/claim/claim_rule_support.h"

namespace kokuhyo {

namespace {

bool in_run(int t, int low) { return t >= low && t <= low + 2; }

// Stopping at rank 7 keeps t + 2 inside the suit, so a run cannot spill into the next one.
bool holds_complete_chow(const TileCounts& c) {
  for (int suit = 0; suit < 3; ++suit) {
    for (int n = 1; n <= 7; ++n) {
      const int t = 10 * suit + n;
      if (c[t] >= 1 && c[t + 1] >= 1 && c[t + 2] >= 1) return true;
    }
  }
  return false;
}

// Counts kinds held exactly twice; three or four of a kind add nothing.
int pair_count(const TileCounts& c) { return static_cast<int>(std::count(c.begin(), c.end(), 2)); }

}  // namespace

bool claim_missing_run_tile(Game& g, int seat, int t, std::span<const int> runs) {
  const auto run = std::find_if(runs.begin(), runs.end(), [&](int low) { return in_run(t, low); });
  if (run == runs.end()) return false;
  const int low = *run;
  const HandSlots& hand = g.table.seat_hands[seat];
  // A declared chow makes all three tiles of its run count as held, so the held(t) test below also
  // turns away a run already declared.
  const bool declared = has_chow_from(g.table.seat_melds[seat], low);
  auto held = [&](int tile) { return declared || free_copies(hand, tile) > 0; };
  if (held(t) || !chow_possible(g, seat, t)) return false;
  for (int k = 0; k < 3; ++k) {
    if (low + k != t && !held(low + k)) return false;
  }
  decide_chow(g, seat, shape_in_run(t, low));
  return true;
}

bool claim_spare_group(Game& g, int seat, int t, std::span<const int> runs, PungCondition pung_condition) {
  const auto& melds = g.table.seat_melds[seat];
  const int declared = meld_count(melds);
  int declared_runs = 0;
  for (int low : runs) declared_runs += has_chow_from(melds, low);
  if (declared > declared_runs) return false;
  HandSlots spare{};
  const HandSlots& hand = g.table.seat_hands[seat];
  for (int i = 0; i < kHandSlots; ++i) spare[i] = is_playing_tile(hand[i]) ? hand[i] : 0;
  for (int low : runs) {
    if (has_chow_from(g.table.seat_melds[seat], low)) continue;
    int found = 0;
    for (int k = 0; k < 3; ++k) {
      const auto it = std::find(spare.begin(), spare.end(), low + k);
      if (it == spare.end()) continue;
      *it = 0;
      ++found;
    }
    // With no melds, holding only the 5 of run 4-5-6 ends the step, while holding none of the
    // three does not.
    if (declared == 0 && found == 1) return false;
  }
  TileCounts counts{};
  for (int v : spare) {
    if (v != 0) counts[v] += 1;
  }
  return claim_from_spare_tiles(g, seat, t, counts, pung_condition);
}

bool claim_from_spare_tiles(Game& g, int seat, int t, const TileCounts& spare, PungCondition pung_condition) {
  if (holds_complete_chow(spare) || std::any_of(spare.begin(), spare.end(), [](int n) { return n >= 3; })) {
    return false;
  }
  const int pairs = pair_count(spare);
  if (chow_possible(g, seat, t)) {
    const int rank = tile_number(t);
    // The two tiles each chow takes from the hand, by shape 3, 2, 1.
    const struct {
      int shape, first, second;
      bool fits;
    } chows[] = {{kChowLowest, t + 1, t + 2, rank <= 7},
                 {kChowMiddle, t - 1, t + 1, rank >= 2 && rank <= 8},
                 {kChowHighest, t - 2, t - 1, rank >= 3}};
    for (const auto& c : chows) {
      // The fits test must come first: for rank 1 or 9 the neighbour codes leave the suit and may
      // even fall below index 0.
      if (!c.fits || spare[c.first] == 0 || spare[c.second] == 0) continue;
      TileCounts rest = spare;
      rest[c.first] -= 1;
      rest[c.second] -= 1;
      // For T = 5, spare 3, 3, 4 is refused because taking 3 and 4 breaks the only pair; spare 3,
      // 4, 7, 7 keeps the sevens and is claimed.
      if (pairs == 0 || pair_count(rest) > 0) {
        decide_chow(g, seat, c.shape);
        return true;
      }
    }
  }
  // One of the two pairs is T itself, which the pung uses up, so the other remains as the hand's
  // pair.
  if (is_playing_tile(t) && spare[t] == 2 && pairs >= 2 && (!pung_condition || pung_condition(g, seat, t))) {
    decide_pung(g, seat);
    return true;
  }
  return false;
}

bool claim_repeated_run(Game& g, int seat, int t, int low, int needed) {
  if (!is_suit_tile(low) || tile_number(low) > 7 || !in_run(t, low)) return false;
  const auto& melds = g.table.seat_melds[seat];
  const int declared = static_cast<int>(std::count_if(melds.begin(), melds.end(), [&](MeldCode m) {
    return m != 0 && meld_type(m) == kMeldChow && meld_tile(m) == low;
  }));
  if (!discarder_on_left(g, seat)) return false;
  const HandSlots& hand = g.table.seat_hands[seat];
  // With needed 3 and one chow of the run declared, two copies are still wanted: holding one T
  // goes on, holding two stops.
  if (free_copies(hand, t) >= needed - declared) return false;
  for (int k = 0; k < 3; ++k) {
    if (low + k != t && free_copies(hand, low + k) == 0) return false;
  }
  decide_chow(g, seat, shape_in_run(t, low));
  return true;
}

}  // namespace kokuhyo
