/*
 * Tries claims and discards out on the live table and scores the wins each would leave. A search
 * saves the seat in a WhatIfTable, lists claims from that saved hand, writes one into the seat's
 * arrays, then has score_discard rate the 13 tiles left after a discard. Scoring overwrites the
 * seat's hand and the shared analysis state, so the WhatIfTable must be built before the first
 * change and outlive the last score.
 */
#include "com/claim/claim_what_if.h"

#include <algorithm>

#include "analysis/analysis.h"
#include "analysis/pattern_table.h"
#include "com/claim/claim_rule_support.h"

namespace kokuhyo {

WhatIfTable::WhatIfTable(Game& g, int seat)
    : g_(g),
      seat_(seat),
      hand_(g.table.seat_hands[seat]),
      melds_(g.table.seat_melds[seat]),
      visible_(g.analysis.visible_tile_count),
      known_(g.analysis.known_tile_count) {}

WhatIfTable::~WhatIfTable() {
  restore();
  g_.analysis.visible_tile_count = visible_;
  g_.analysis.known_tile_count = known_;
}

// Puts back hand and melds only, ready for the next claim; the live tile counts wait for the
// destructor, so a search in progress reads visible() and known() instead.
void WhatIfTable::restore() const {
  g_.table.seat_hands[seat_] = hand_;
  g_.table.seat_melds[seat_] = melds_;
}

int simulated_claims(const Game& g, int seat, const HandSlots& hand, int t, bool with_kong,
                     std::array<SimulatedClaim, 5>& out) {
  auto held = [&](int tile) { return free_copies(hand, tile) > 0; };
  int n = 0;
  if (discarder_on_left(g, seat) && t < 30 && is_suit_tile(t)) {
    // The rank limits keep each chow inside one suit. Holding 3, 4, 6 and 7 when 5 is offered
    // gives all three chows, with low 4, then 5, then 3.
    const int rank = tile_number(t);
    if (rank >= 2 && rank <= 8 && held(t - 1) && held(t + 1)) out[n++] = {kCallChow, kChowMiddle, kMeldChow, t - 1};
    if (rank <= 7 && held(t + 1) && held(t + 2)) out[n++] = {kCallChow, kChowLowest, kMeldChow, t};
    if (rank >= 3 && held(t - 1) && held(t - 2)) out[n++] = {kCallChow, kChowHighest, kMeldChow, t - 2};
  }
  if (!is_playing_tile(t)) return n;
  const int copies = free_copies(hand, t);
  if (with_kong && copies == 3) out[n++] = {kCallKong, 0, kMeldMeldedKong, t};
  if (copies >= 2) out[n++] = {kCallPung, 0, kMeldPung, t};
  return n;
}

HandSlots place_claimed_hand(Game& g, int seat, const WhatIfTable& saved, int t, const SimulatedClaim& claim) {
  HandSlots claimed = saved.hand();
  claimed[kDrawnSlot] = t;
  auto mark_first = [&](int tile) {
    // Marking changes the slot's value, so the next search for the same tile passes it and finds
    // the next copy.
    const auto it = std::find(claimed.begin(), claimed.end(), tile);
    if (it != claimed.end()) *it += 100 * claim.meld_type;
  };
  for (int k = 0; k < 3; ++k) mark_first(claim.meld_type == kMeldChow ? claim.low + k : claim.low);
  g.table.seat_hands[seat] = claimed;
  auto& melds = g.table.seat_melds[seat];
  melds = saved.melds();
  const auto empty = std::find(melds.begin(), melds.end(), 0);
  if (empty != melds.end()) *empty = make_meld(0, claim.meld_type, claim.low);
  return claimed;
}

DiscardWins score_discard(Game& g, int seat, const HandSlots& hand, int s) {
  AnalysisState& a = g.analysis;
  HandSlots& slots = g.table.seat_hands[seat];
  int n = 0;
  for (int i = 0; i < kHandSlots; ++i) {
    if (i != s) slots[n++] = hand[i];
  }
  slots[kDrawnSlot] = 0;
  a.skip_slot = kDrawnSlot;
  a.analysis_hand = slots;
  find_waits(g);
  DiscardWins out;
  out.count = a.wait_count;
  const auto waits = a.waits;
  const int form = a.hand_form;
  for (int i = 0; i < out.count; ++i) {
    // The wait calculator reads only these 13 tiles and writes only its
    // waits and form, so restoring them is running it afresh; the scoring
    // may have re-read the hand as seven pairs.
    a.waits = waits;
    a.wait_count = out.count;
    a.hand_form = form;
    a.analysis_hand[kDrawnSlot] = waits[i];
    evaluate_win(g, seat, waits[i], kOnDiscard);
    evaluate_patterns(g);
    WaitScore& w = out.wins[i];
    w.wait = waits[i];
    w.points = pattern_points(g);
    const PatternEntry& last = a.pattern_table[pattern::last_tile];
    // Last Tile counts towards the total only while flagged, so only then is it taken off.
    w.points_without_last_tile = w.points - (last.flag == 1 ? last.points : 0);
    w.chicken = a.pattern_table[pattern::chicken_hand].flag == 1;
  }
  return out;
}

DiscardWins current_wins(Game& g, int seat) {
  const WhatIfTable saved(g, seat);
  // Dropping the drawn slot leaves slots 0..12 as they stand.
  return score_discard(g, seat, saved.hand(), kDrawnSlot);
}

int best_live_value(const DiscardWins& current, const TileCounts& visible, const TileCounts& known) {
  int best = 0;
  for (int i = 0; i < current.count; ++i) {
    const WaitScore& w = current.wins[i];
    if (known[w.wait] >= 4) continue;
    int value = w.points;
    // With three copies visible, a 6-point win counts 10, but a Chicken Hand counts 4 whatever its
    // points.
    if (visible[w.wait] == 3) value = w.chicken ? 4 : value + 4;
    best = std::max(best, value);
  }
  return best;
}

const DiscardWins& DiscardScorer::wins(int s) {
  // Equal tiles share the first one's entry: if slots 3 and 7 match, both use entry 3. A repeat
  // returns the stored wins without touching the table, so the seat's slots may still show another
  // discard.
  const int first = static_cast<int>(std::find(hand_.begin(), hand_.begin() + s, hand_[s]) - hand_.begin());
  if (!scored_[first]) {
    wins_[first] = score_discard(g_, seat_, hand_, first);
    scored_[first] = true;
  }
  return wins_[first];
}

}  // namespace kokuhyo
