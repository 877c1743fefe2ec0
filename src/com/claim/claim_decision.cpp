/*
 * Decides what one seat does with the discard on offer, in falling order of priority. A win worth
 * enough is taken at once; otherwise two value searches run, then the claim rules for the seat's
 * target, and last the rules for its other candidate targets. The stages communicate through
 * claim_decided, which is cleared once before the searches and checked after each attempt, so the
 * first decision ends the work.
 */
#include <algorithm>

#include "analysis/analysis.h"
#include "analysis/pattern_table.h"
#include "com/claim/claim.h"
#include "com/claim/claim_rules.h"
#include "com/claim/claim_what_if.h"
#include "com/target/target.h"
#include "core/table_actions.h"

namespace kokuhyo {

namespace {

// The claim rules in the order they are tried; each acts only for its own
// target, so the order matters where targets are shared (target 0).
constexpr ClaimRule kClaimRules[] = {
    &claim_rule_two_melded_kongs,
    &claim_rule_outside_hand,
    &claim_rule_generic,
    &claim_rule_two_dragon_pungs,
    &claim_rule_mixed_shifted_chows,
    &claim_rule_all_pungs,
    &claim_rule_all_types,
    &claim_rule_half_flush,
    &claim_rule_mixed_triple_chow,
    &claim_rule_mixed_shifted_pungs,
    &claim_rule_mixed_straight,
    &claim_rule_chicken_hand,
    &claim_rule_reversible_tiles,
    &claim_rule_knitted_straight,
    &claim_rule_pure_shifted_chows,
    &claim_rule_three_suited_terminal_chows,
    &claim_rule_pure_straight,
    &claim_rule_triple_pung,
    &claim_rule_all_fives,
    &claim_rule_pure_triple_chow,
    &claim_rule_pure_shifted_pungs,
    &claim_rule_full_flush,
    &claim_rule_all_even_pungs,
    &claim_rule_upper_tiles,
    &claim_rule_middle_tiles,
    &claim_rule_lower_tiles,
    &claim_rule_four_pure_shifted_chows,
    &claim_rule_all_terminals_and_honours,
    &claim_rule_quadruple_chow,
    &claim_rule_four_pure_shifted_pungs,
    &claim_rule_pure_terminal_chows,
    &claim_rule_all_honours,
    &claim_rule_all_terminals,
    &claim_rule_big_four_winds,
    &claim_rule_big_three_dragons,
    &claim_rule_all_green,
};
// Adding or removing a rule fails to compile until this count is changed too.
static_assert(std::size(kClaimRules) == 36);

// The alternative targets, in pass order, with the rule run for each.
constexpr struct {
  int target;
  ClaimRule rule;
} kAlternativeRules[] = {
    {pattern::mixed_shifted_chows, &claim_rule_mixed_shifted_chows},
    {pattern::mixed_triple_chow, &claim_rule_mixed_triple_chow},
    {pattern::mixed_straight, &claim_rule_mixed_straight},
    {pattern::pure_straight, &claim_rule_pure_straight},
};

bool decided(const Game& g) { return g.com.claim_decided == 1; }

// Runs rule with the seat's target and variant exchanged for candidate k.
void run_with_candidate(Game& g, int seat, int k, ClaimRule rule) {
  // The rules read their target from the seat's own fields, so the candidate is swapped in for the
  // call. A decision copies the pattern into its trace before the swap back, so the trace names
  // the candidate while the seat keeps its original target.
  ComState& c = g.com;
  std::swap(c.target_pattern[seat], c.target_candidates[seat][k]);
  std::swap(c.target_param[seat], c.target_candidate_params[seat][k]);
  rule(g, seat);
  std::swap(c.target_pattern[seat], c.target_candidates[seat][k]);
  std::swap(c.target_param[seat], c.target_candidate_params[seat][k]);
}

// The outer loop runs over patterns, so every candidate of an earlier pattern is tried before one
// of a later pattern, whatever their slots.
void alternative_targets(Game& g, int seat) {
  const auto& candidates = g.com.target_candidates[seat];
  for (const auto& alt : kAlternativeRules) {
    for (int k = 0; k < 5; ++k) {
      if (candidates[k] != alt.target) continue;
      run_with_candidate(g, seat, k, alt.rule);
      if (decided(g)) return;
    }
  }
  // This pattern is retried only for a seat already aiming at it, which lets the rule run with the
  // variants stored among the candidates.
  if (g.com.target_pattern[seat] != pattern::pure_shifted_chows) return;
  for (int k = 0; k < 5; ++k) {
    if (candidates[k] != pattern::pure_shifted_chows) continue;
    run_with_candidate(g, seat, k, &claim_rule_pure_shifted_chows);
    if (decided(g)) return;
  }
}

}  // namespace

void decide_claim(Game& g, int seat) {
  TableState& t = g.table;
  const int tile = offered_tile(g);
  if (score_candidate_win(g, seat, tile, kOnDiscard)) {
    const int value = pattern_points(g);
    // Stored before the threshold test, so a 6-point win is noted for seat 0 although it sets no
    // win flag and the claim logic goes on.
    if (seat == 0) t.player_win_points = value;
    if (value >= 8) {
      t.call_flags[seat][kCallWin] = 1;
      return;
    }
  }
  if (t.wall_count <= 3 || t.seat_melds[seat][3] != 0) return;
  // A decision left from an earlier call would otherwise end this one after the first search.
  g.com.claim_decided = 0;
  count_visible_tiles(g, seat);
  rebuild_own_tile_count(g, seat);
  // The hand as it stands is scored once, for both searches and the guard.
  const DiscardWins current = current_wins(g, seat);
  claim_value_search(g, seat, 8, current);
  if (decided(g)) return;
  claim_value_search_ready(g, seat, current);
  if (decided(g)) return;
  const SeatHandRecord& r = t.seat_hand_records[seat];
  const int best = best_live_value(current, g.analysis.visible_tile_count, g.analysis.known_tile_count);
  // A best value of 6 ends the decision while nothing is declared, but with a declared meld the
  // rules still run; 7 ends it in both cases.
  if (best >= 8 || (r.declared_count == 0 && best >= 6) || (r.declared_count > 0 && best >= 7)) return;
  const int flowers = flower_count(t.seat_hands[seat]);
  if ((flowers >= 5 && r.claimed_count == 2) || (flowers >= 2 && r.claimed_count == 3)) return;
  // A defending seat skips only the target rules; the win test and both value searches have
  // already had their chance.
  if (r.defending == 1) return;
  for (ClaimRule rule : kClaimRules) {
    rule(g, seat);
    if (decided(g)) return;
  }
  alternative_targets(g, seat);
}

}  // namespace kokuhyo
