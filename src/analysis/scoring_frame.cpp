// evaluate_patterns: the fixed order of the pattern blocks, the post-pass
// and the totals.
#include "analysis/analysis.h"
#include "analysis/pattern_blocks.h"

namespace kokuhyo {

namespace {

// The blocks in their fixed order: the ways of winning run as 37, 38, 36,
// 39, and Seven Pairs after the size patterns so that its switches can clear
// them. (Direct calls: one call site per block keeps them cheap.)
void run_blocks_in_order(ScoringPass& p) {
  // Every block gets the same pass and so meets the flags that earlier blocks left there. Moving a
  // call can therefore change which patterns remain, not just when they are found.
  blocks::pure_double_chow(p);
  blocks::mixed_double_chow(p);
  blocks::two_terminal_chows(p);
  blocks::pung_of_terminals_or_honours(p);
  blocks::short_straight(p);
  blocks::melded_kong(p);
  blocks::one_voided_suit(p);
  blocks::no_honours(p);
  blocks::wait_patterns(p);
  blocks::self_drawn(p);
  blocks::dragon_pung(p);
  blocks::prevalent_wind(p);
  blocks::seat_wind(p);
  blocks::double_pung(p);
  blocks::two_concealed_pungs(p);
  blocks::concealed_kong(p);
  blocks::all_simples(p);
  blocks::tile_hog(p);
  blocks::all_chows(p);
  blocks::concealed_hand(p);
  blocks::two_melded_kongs(p);
  blocks::outside_hand(p);
  blocks::last_tile(p);
  blocks::fully_concealed_hand(p);
  blocks::two_dragon_pungs(p);
  blocks::mixed_shifted_chows(p);
  blocks::all_pungs(p);
  blocks::two_concealed_kongs(p);
  blocks::all_types(p);
  blocks::half_flush(p);
  blocks::melded_hand(p);
  blocks::mixed_triple_chow(p);
  blocks::mixed_shifted_pungs(p);
  blocks::mixed_straight(p);
  blocks::robbing_the_kong(p);
  blocks::last_tile_draw(p);
  blocks::out_with_replacement_tile(p);
  blocks::last_tile_claim(p);
  blocks::reversible_tiles(p);
  blocks::big_three_winds(p);
  blocks::knitted_straight(p);
  blocks::lesser_honours_and_knitted_tiles(p);
  blocks::upper_four(p);
  blocks::lower_four(p);
  blocks::pure_shifted_chows(p);
  blocks::three_suited_terminal_chows(p);
  blocks::pure_straight(p);
  blocks::triple_pung(p);
  blocks::three_concealed_pungs(p);
  blocks::all_fives(p);
  blocks::pure_triple_chow(p);
  blocks::pure_shifted_pungs(p);
  blocks::full_flush(p);
  blocks::greater_honours_and_knitted_tiles(p);
  blocks::all_even_pungs(p);
  blocks::upper_tiles(p);
  blocks::middle_tiles(p);
  blocks::lower_tiles(p);
  blocks::seven_pairs(p);
  blocks::four_pure_shifted_chows(p);
  blocks::all_terminals_and_honours(p);
  blocks::three_kongs(p);
  blocks::quadruple_chow(p);
  blocks::four_pure_shifted_pungs(p);
  blocks::little_three_dragons(p);
  blocks::pure_terminal_chows(p);
  blocks::little_four_winds(p);
  blocks::all_honours(p);
  blocks::four_concealed_pungs(p);
  blocks::all_terminals(p);
  blocks::big_four_winds(p);
  blocks::big_three_dragons(p);
  blocks::seven_shifted_pairs(p);
  blocks::four_kongs(p);
  blocks::thirteen_orphans(p);
  blocks::all_green(p);
  blocks::nine_gates(p);
}

// Runs after all the blocks, since it asks whether any flag is left, and before flower_tiles, so
// that scoring flowers do not keep a hand without patterns from getting it.
void chicken_hand(ScoringPass& p) {
  if (p.hand.form == kFormStandard && !p.flags.any_pattern()) p.flag(pattern::chicken_hand);
}

void flower_tiles(ScoringPass& p) {
  if (p.hand.flowers > 0) p.flag_counted(pattern::flower_tiles, p.hand.flowers);
}

// Beside a chow pattern worth 8 or more, only the first of the one-point
// chow patterns stands.
void one_point_chow_rule(ScoringPass& p) {
  using namespace pattern;
  if (!p.has(mixed_triple_chow) && !p.has(mixed_straight) && !p.has(pure_straight)) return;
  // The order decides which pattern survives, because the loop below keeps the first one flagged.
  constexpr int kOnePointChows[] = {pure_double_chow, mixed_double_chow, two_terminal_chows,
                                    short_straight};
  int flagged = 0;
  for (int id : kOnePointChows) flagged += p.has(id);
  // With none or one flagged there is nothing to choose between.
  if (flagged < 2) return;
  bool kept = false;
  for (int id : kOnePointChows) {
    // With mixed_double_chow and short_straight flagged beside pure_straight, the first id is not
    // flagged and is cleared to no effect, mixed_double_chow is kept, and the last two are
    // cleared.
    if (p.has(id) && !kept) {
      kept = true;
    } else {
      p.clear(id);
    }
  }
}

}  // namespace

// Collects the flags in a pass of its own and returns the sum of their points. Trial scorings can
// pass write_flags as false to get the total without storing the flags in the table.
int run_pattern_blocks(std::array<PatternEntry, kPatterns>& table, const HandFacts& hand,
                       const GroupFacts& groups, const CombinationRules& rules, bool write_flags) {
  ScoringPass p{table, hand, groups, rules, PatternFlags{}, false};
  run_blocks_in_order(p);
  chicken_hand(p);
  flower_tiles(p);
  one_point_chow_rule(p);
  // Must follow the post-pass, or the table would keep one-point chows that have just been cleared
  // and lack the chicken hand and flowers.
  if (write_flags) p.flags.write_to(table);
  int total = 0;
  p.flags.for_each([&](int id) { total += table[id].points; });
  return total;
}

// Expects the scoring context and best_groups to be set already. The hand is read first because
// the group facts need its winning tile.
void evaluate_patterns(Game& g) {
  const HandFacts hand = read_hand_facts(g, VisibleCounts::kRebuild);
  const GroupFacts groups = read_group_facts(g.analysis.best_groups, hand.winning_tile);
  g.analysis.hand_points =
      run_pattern_blocks(g.analysis.pattern_table, hand, groups, g.settings.combination_rules, true);
  g.analysis.result_points = g.analysis.hand_points;
}

// Adds up the flags stored in the pattern table, so it reflects the last scoring that wrote them.
int pattern_points(const Game& g) {
  int total = 0;
  // Stops short of kFlowerPattern, so the sum can be lower than hand_points, which takes in every
  // flagged pattern.
  for (int id = 0; id < kFlowerPattern; ++id) {
    const PatternEntry& e = g.analysis.pattern_table[id];
    if (e.flag) total += e.points;
  }
  return total;
}

}  // namespace kokuhyo
