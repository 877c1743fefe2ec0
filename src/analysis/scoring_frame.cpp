// evaluate_patterns: the fixed order of the pattern blocks, the post-pass
// and the totals.
#include "analysis/analysis.h"
#include "analysis/pattern_blocks.h"

namespace kokuhyo {

namespace {

using Block = void (*)(ScoringPass&);

// The order of the blocks: the ways of winning run as 37, 38, 36, 39, and
// Seven Pairs after the size patterns so that its switches can clear them.
constexpr Block kBlockOrder[] = {
    blocks::pure_double_chow,
    blocks::mixed_double_chow,
    blocks::two_terminal_chows,
    blocks::pung_of_terminals_or_honours,
    blocks::short_straight,
    blocks::melded_kong,
    blocks::one_voided_suit,
    blocks::no_honours,
    blocks::wait_patterns,
    blocks::self_drawn,
    blocks::dragon_pung,
    blocks::prevalent_wind,
    blocks::seat_wind,
    blocks::double_pung,
    blocks::two_concealed_pungs,
    blocks::concealed_kong,
    blocks::all_simples,
    blocks::tile_hog,
    blocks::all_chows,
    blocks::concealed_hand,
    blocks::two_melded_kongs,
    blocks::outside_hand,
    blocks::last_tile,
    blocks::fully_concealed_hand,
    blocks::two_dragon_pungs,
    blocks::mixed_shifted_chows,
    blocks::all_pungs,
    blocks::two_concealed_kongs,
    blocks::all_types,
    blocks::half_flush,
    blocks::melded_hand,
    blocks::mixed_triple_chow,
    blocks::mixed_shifted_pungs,
    blocks::mixed_straight,
    blocks::robbing_the_kong,
    blocks::last_tile_draw,
    blocks::out_with_replacement_tile,
    blocks::last_tile_claim,
    blocks::reversible_tiles,
    blocks::big_three_winds,
    blocks::knitted_straight,
    blocks::lesser_honours_and_knitted_tiles,
    blocks::upper_four,
    blocks::lower_four,
    blocks::pure_shifted_chows,
    blocks::three_suited_terminal_chows,
    blocks::pure_straight,
    blocks::triple_pung,
    blocks::three_concealed_pungs,
    blocks::all_fives,
    blocks::pure_triple_chow,
    blocks::pure_shifted_pungs,
    blocks::full_flush,
    blocks::greater_honours_and_knitted_tiles,
    blocks::all_even_pungs,
    blocks::upper_tiles,
    blocks::middle_tiles,
    blocks::lower_tiles,
    blocks::seven_pairs,
    blocks::four_pure_shifted_chows,
    blocks::all_terminals_and_honours,
    blocks::three_kongs,
    blocks::quadruple_chow,
    blocks::four_pure_shifted_pungs,
    blocks::little_three_dragons,
    blocks::pure_terminal_chows,
    blocks::little_four_winds,
    blocks::all_honours,
    blocks::four_concealed_pungs,
    blocks::all_terminals,
    blocks::big_four_winds,
    blocks::big_three_dragons,
    blocks::seven_shifted_pairs,
    blocks::four_kongs,
    blocks::thirteen_orphans,
    blocks::all_green,
    blocks::nine_gates,
};

void chicken_hand(ScoringPass& p) {
  if (p.hand.form != kFormStandard) return;
  for (int id = 0; id < kFlowerPattern; ++id) {
    if (p.has(id)) return;
  }
  p.flag(pattern::chicken_hand);
}

void flower_tiles(ScoringPass& p) {
  if (p.hand.flowers > 0) p.flag_counted(pattern::flower_tiles, p.hand.flowers);
}

// Beside a chow pattern worth 8 or more, only the first of the one-point
// chow patterns stands.
void one_point_chow_rule(ScoringPass& p) {
  using namespace pattern;
  if (!p.has(mixed_triple_chow) && !p.has(mixed_straight) && !p.has(pure_straight)) return;
  constexpr int kOnePointChows[] = {pure_double_chow, mixed_double_chow, two_terminal_chows,
                                    short_straight};
  int flagged = 0;
  for (int id : kOnePointChows) flagged += p.has(id);
  if (flagged < 2) return;
  bool kept = false;
  for (int id : kOnePointChows) {
    if (p.has(id) && !kept) {
      kept = true;
    } else {
      p.clear(id);
    }
  }
}

}  // namespace

int run_pattern_blocks(std::array<PatternEntry, kPatterns>& table, const HandFacts& hand,
                       const GroupFacts& groups, const CombinationRules& rules) {
  for (PatternEntry& e : table) e.flag = 0;
  ScoringPass p{table, hand, groups, rules};
  for (Block block : kBlockOrder) block(p);
  chicken_hand(p);
  flower_tiles(p);
  one_point_chow_rule(p);
  int total = 0;
  for (const PatternEntry& e : table) total += e.flag ? e.points : 0;
  return total;
}

void evaluate_patterns(Game& g) {
  const HandFacts hand = read_hand_facts(g);
  const GroupFacts groups = read_group_facts(g.analysis.best_groups);
  g.analysis.hand_points =
      run_pattern_blocks(g.analysis.pattern_table, hand, groups, g.settings.combination_rules);
  g.analysis.result_points = g.analysis.hand_points;
}

int pattern_points(const Game& g) {
  int total = 0;
  for (int id = 0; id < kFlowerPattern; ++id) {
    const PatternEntry& e = g.analysis.pattern_table[id];
    if (e.flag) total += e.points;
  }
  return total;
}

}  // namespace kokuhyo
