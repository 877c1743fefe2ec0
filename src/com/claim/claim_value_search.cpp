// claim_value_search: claims the offered tile when a pung or chow and a
// follow-up discard leave a ready hand worth the threshold, choosing among
// such claims by points and then by live winning tiles.
#include <algorithm>
#include <optional>

#include "com/claim/claim_rule_support.h"
#include "com/claim/claim_rules.h"
#include "com/claim/claim_what_if.h"

namespace kokuhyo {

namespace {

// A what-if win's value as this search counts it, and whether Chicken Hand
// still stands. A win on the last copy of its tile is worth 4 as a bare
// Chicken Hand and otherwise 4 more, those 4 more only when add_four.
struct SearchValue {
  int value = 0;
  bool chicken = false;
};
SearchValue last_tile_adjusted(int points, bool chicken, int visible, bool add_four) {
  if (visible != 3) return {points, chicken};
  if (chicken) return {4, false};
  return {add_four ? points + 4 : points, false};
}

bool three_open_melds(const Game& g, int seat) {
  const auto& melds = g.table.seat_melds[seat];
  return std::all_of(melds.begin(), melds.begin() + 3, [](MeldCode m) {
    const int type = meld_type(m);
    return type == kMeldChow || type == kMeldPung || type == kMeldMeldedKong;
  });
}

// The quick test: taking T in place of some slot leads to a Chicken Hand
// win, to a 2-point win of a hand that has claimed nothing, or to a win
// worth the threshold. A seat with three open melds counts 6 more (the
// melded hand it is heading for) and no Chicken Hand.
bool taking_leads_anywhere(Game& g, int seat, const WhatIfTable& saved, int t, int threshold,
                           bool had_declared) {
  HandSlots hand = saved.hand();
  hand[kDrawnSlot] = t;
  DiscardScorer scorer(g, seat, hand);
  const bool open_three = three_open_melds(g, seat);
  const bool nothing_claimed = g.table.seat_hand_records[seat].claimed_count == 0;
  int top = 0;
  for (int s = 0; s < kHandSlots; ++s) {
    if (hand[s] >= 100) continue;
    const DiscardWins& wins = scorer.wins(s);
    for (int i = 0; i < wins.count; ++i) {
      const WaitScore& w = wins.wins[i];
      const SearchValue v = last_tile_adjusted(w.points + (open_three ? 6 : 0), w.chicken && !open_three,
                                               saved.visible()[w.wait], had_declared);
      if (v.chicken || (nothing_claimed && v.value == 2)) return true;
      top = std::max(top, v.value);
    }
  }
  return top >= threshold;
}

// Records, for each discard of the claimed hand that leaves it ready, the
// best value and its liveness; once a Chicken Hand win was seen, every
// later ready discard is recorded whatever it is worth.
void simulate_claim(Game& g, int seat, const WhatIfTable& saved, int t, const SimulatedClaim& claim,
                    int threshold, bool had_declared, ClaimOptionList& options) {
  bool route = false;
  for_each_ready_discard(g, seat, saved, t, claim, [&](const DiscardWins& wins) {
    int best = 0;
    int live = 0;
    for (int i = 0; i < wins.count; ++i) {
      const WaitScore& w = wins.wins[i];
      const SearchValue v = last_tile_adjusted(w.points, w.chicken, saved.visible()[w.wait], had_declared);
      route = route || v.chicken;
      if (v.value > best) {
        best = v.value;
        live = 0;
      }
      if (v.value == best) live += 5 - saved.known()[w.wait];
    }
    if (route || (best >= threshold && live > 0)) options.record({claim.call, claim.shape, best, live});
  });
}

}  // namespace

std::optional<ClaimOption> choose_value_option(const ClaimOptionList& options) {
  std::optional<ClaimOption> chosen;
  for (const ClaimOption& o : options.entries()) {
    if (takes_part(o) && (!chosen || o.value > chosen->value)) chosen = o;
  }
  if (!chosen) return chosen;
  const int top = chosen->value;
  for (const ClaimOption& o : options.entries()) {
    if (takes_part(o) && o.value >= top - 3 && o.live > chosen->live) chosen = o;
  }
  return chosen;
}

void claim_value_search(Game& g, int seat, int threshold) {
  claim_value_search(g, seat, threshold, current_wins(g, seat));
}

void claim_value_search(Game& g, int seat, int threshold, const DiscardWins& current) {
  if (flower_count(g.table.seat_hands[seat]) > 0) return;
  WhatIfTable saved(g, seat);
  if (best_live_value(current, saved.visible(), saved.known()) >= threshold) return;
  const int t = offered_tile(g);
  const bool had_declared = g.table.seat_hand_records[seat].declared_count > 0;
  if (!taking_leads_anywhere(g, seat, saved, t, threshold, had_declared)) return;
  std::array<SimulatedClaim, 5> claims;
  const int n = simulated_claims(g, seat, saved.hand(), t, false, claims);
  ClaimOptionList options;
  for (int k = 0; k < n; ++k) simulate_claim(g, seat, saved, t, claims[k], threshold, had_declared, options);
  const std::optional<ClaimOption> chosen = choose_value_option(options);
  if (!chosen) return;
  record_decision(g, seat, chosen->kind, kTraceValueSearch);
  g.table.chi_choice[seat] = chosen->shape;
}

}  // namespace kokuhyo
