// The claim rules of repeated and parallel chows: Pure Triple Chow and
// Quadruple Chow add copies of their run; Mixed Triple Chow and Mixed
// Shifted Chows take the missing tile of a target run, else build the
// hand's fourth set.
#include <array>

#include "analysis/pattern_table.h"
#include "com/claim/claim_chow_steps.h"
#include "com/claim/claim_rule_support.h"
#include "com/claim/claim_rules.h"
#include "com/target/chow_layouts.h"

namespace kokuhyo {

namespace {

void repeated_run_rule(Game& g, int seat, int target, int needed) {
  if (g.com.target_pattern[seat] != target) return;
  claim_repeated_run(g, seat, offered_tile(g), g.com.target_param[seat], needed);
}

// The parallel-run rules: the missing run tile first, then the spare group.
void parallel_run_rule(Game& g, int seat, std::span<const int> runs, PungCondition pung_condition) {
  const int t = offered_tile(g);
  if (!claim_missing_run_tile(g, seat, t, runs)) claim_spare_group(g, seat, t, runs, pung_condition);
}

// Some tile of the kind is held twice or more.
bool paired(const TileCounts& own, bool (*kind)(int)) {
  for (int t = 1; t <= 37; ++t) {
    if (kind(t) && own[t] >= 2) return true;
  }
  return false;
}

// A pung that scores besides the shifted chows: a value honour; a terminal
// while no honour is paired; or, for runs within 2..8, a simple while no
// terminal or honour is paired (All Simples).
bool shifted_chows_pung_scores(const Game& g, int seat, int t) {
  if (is_value_honour(g, seat, t)) return true;
  const TileCounts& own = g.analysis.own_tile_count;
  if (!paired(own, &is_honour) && is_terminal(t)) return true;
  const int offset = g.com.target_param[seat] % 10;
  return !paired(own, &is_terminal_or_honour) && offset >= 2 && offset <= 4 && is_suit_tile(t) &&
         tile_number(t) >= 2 && tile_number(t) <= 8;
}

}  // namespace

void claim_rule_pure_triple_chow(Game& g, int seat) { repeated_run_rule(g, seat, pattern::pure_triple_chow, 3); }

void claim_rule_quadruple_chow(Game& g, int seat) { repeated_run_rule(g, seat, pattern::quadruple_chow, 4); }

void claim_rule_mixed_triple_chow(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::mixed_triple_chow) return;
  const int n = g.com.target_param[seat];
  if (n < 1 || n > 7) return;
  const std::array<int, 3> runs = {n, 10 + n, 20 + n};
  parallel_run_rule(g, seat, runs, nullptr);
}

void claim_rule_mixed_shifted_chows(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::mixed_shifted_chows) return;
  const int a = g.com.target_param[seat] / 10;
  const int o = g.com.target_param[seat] % 10;
  if (g.com.target_param[seat] < 0 || a > 5 || o < 1 || o > 5) return;
  std::array<int, 3> runs{};
  for (int k = 0; k < 3; ++k) runs[k] = shifted_chow_arrangements[a][k] + o;
  parallel_run_rule(g, seat, runs, &shifted_chows_pung_scores);
}

}  // namespace kokuhyo
