// claim_value_search_ready: a ready seat claims the offered tile only for a
// ready hand worth 8 that beats the one it holds, by points or, at equal
// points, by live winning tiles.
#include <algorithm>
#include <optional>

#include "analysis/pattern_table.h"
#include "com/claim/claim_rule_support.h"
#include "com/claim/claim_rules.h"
#include "com/claim/claim_what_if.h"

namespace kokuhyo {

namespace {

// Targets that forbid a melded kong of a ready hand worth 8 already.
constexpr int kKongVetoTargets[] = {
    pattern::chicken_hand, pattern::all_terminals_and_honours, pattern::all_honours,
    pattern::all_terminals, pattern::big_four_winds, pattern::big_three_dragons,
};

// The hand as it stands: its best live win (a win on the last copy counting
// 4 as a bare Chicken Hand, else 4 more) and the live copies, 4 - known, of
// its waits worth 8.
struct CurrentHand {
  int best = 0;
  int live_8 = 0;
};
std::optional<CurrentHand> current_hand(const DiscardWins& wins, const WhatIfTable& saved) {
  if (wins.count == 0) return std::nullopt;
  CurrentHand c;
  for (int i = 0; i < wins.count; ++i) {
    const WaitScore& w = wins.wins[i];
    int value = w.points;
    if (saved.visible()[w.wait] == 3) value = w.chicken ? 4 : value + 4;
    const int known = saved.known()[w.wait];
    if (known < 4 && value >= c.best) c.best = value;
    if (value >= 8) c.live_8 += 4 - known;
  }
  return c;
}

// The points of the pung of t the kong would give up: a double wind 4, a
// seat or prevalent wind or a dragon 2, another terminal or honour 1.
int pung_points(const Game& g, int seat, int t) {
  if (is_double_wind(g, seat, t)) return 4;
  if (is_value_honour(g, seat, t)) return 2;
  return is_terminal_or_honour(t) ? 1 : 0;
}

int triplets_held(const TileCounts& own) {
  return static_cast<int>(std::count_if(own.begin(), own.end(), [](int n) { return n == 3; }));
}

// A melded kong that passed the gate: not for a target built on sets the
// kong would not help, nor for a single-wait hand whose only triplet is T
// when the hand stays worth 8 without T's pung; always while the current
// hand is worth less than 8.
bool kong_allowed(const Game& g, int seat, int t, int wait_count, const CurrentHand& current) {
  if (current.best < 8) return true;
  const int target = g.com.target_pattern[seat];
  if (std::find(std::begin(kKongVetoTargets), std::end(kKongVetoTargets), target) != std::end(kKongVetoTargets)) {
    return false;
  }
  return !(wait_count == 1 && triplets_held(g.analysis.own_tile_count) == 1 &&
           current.best - pung_points(g, seat, t) - 1 >= 8);
}

// Records each discard of the claimed hand whose best win is worth 8 with
// some liveness and beats the current hand.
void simulate_claim(Game& g, int seat, const WhatIfTable& saved, int t, const SimulatedClaim& claim,
                    bool open_meld, const CurrentHand& current, ClaimOptionList& options) {
  for_each_ready_discard(g, seat, saved, t, claim, [&](const DiscardWins& wins) {
    int best = 0;
    int live = 0;
    for (int i = 0; i < wins.count; ++i) {
      const WaitScore& w = wins.wins[i];
      const int value = open_meld ? w.points : w.points_without_last_tile;
      best = std::max(best, value);
      if (value >= 8) live += 5 - saved.known()[w.wait];
    }
    const bool better = current.best < 8 || (best > current.best && live >= current.live_8) ||
                        (best == current.best && live > current.live_8);
    if (best < 8 || live <= 0 || !better) return;
    if (claim.call == kCallKong && !kong_allowed(g, seat, t, wins.count, current)) return;
    options.record({claim.call, claim.shape, best, live});
  });
}

}  // namespace

std::optional<ClaimOption> choose_ready_option(const ClaimOptionList& options) {
  std::optional<ClaimOption> chosen;
  for (const ClaimOption& o : options.entries()) {
    if (!takes_part(o)) continue;
    if (!chosen || o.value > chosen->value || (o.value == chosen->value && o.live > chosen->live)) chosen = o;
  }
  return chosen;
}

void claim_value_search_ready(Game& g, int seat) { claim_value_search_ready(g, seat, current_wins(g, seat)); }

void claim_value_search_ready(Game& g, int seat, const DiscardWins& wins) {
  if (flower_count(g.table.seat_hands[seat]) > 0) return;
  WhatIfTable saved(g, seat);
  const std::optional<CurrentHand> current = current_hand(wins, saved);
  if (!current) return;
  const bool open_meld = has_open_meld(g.table.seat_melds[seat]);
  const int t = offered_tile(g);
  std::array<SimulatedClaim, 5> claims;
  const int n = simulated_claims(g, seat, saved.hand(), t, true, claims);
  ClaimOptionList options;
  for (int k = 0; k < n; ++k) simulate_claim(g, seat, saved, t, claims[k], open_meld, *current, options);
  const std::optional<ClaimOption> chosen = choose_ready_option(options);
  if (!chosen) return;
  record_decision(g, seat, chosen->kind, kTraceReadySearch);
  g.table.chi_choice[seat] = chosen->shape;
}

}  // namespace kokuhyo
