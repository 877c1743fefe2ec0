// The cost of the per-pattern parts of a discard decision: one pattern rule
// for its own target (the chooser runs the cascade once per stage), the
// pattern protectors and the defence filters against three seats showing
// limit hands.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "analysis/analysis.h"
#include "analysis/suit_table.h"
#include "com/discard/discard.h"
#include "com/discard/discard_rules.h"
#include "com/target/target.h"
#include "platform/files.h"

namespace kokuhyo {
namespace {

void half_flush(Game& g, int seat) { discard_rule_half_flush(g, seat, 1); }
void full_flush(Game& g, int seat) { discard_rule_full_flush(g, seat, 1); }

struct Served {
  int target;
  int param;
  void (*rule)(Game&, int);
};

constexpr Served kRules[] = {
    {23, 1, discard_rule_outside_hand},
    {28, 0, discard_rule_all_pungs},
    {30, 0, discard_rule_all_types},
    {31, 0, half_flush},
    {40, 0, discard_rule_chicken_hand},
    {41, 0, discard_rule_reversible_tiles},
    {52, 0, discard_rule_all_fives},
    {55, 0, full_flush},
    {56, 0, discard_rule_seven_pairs},
    {57, 0, discard_rule_greater_honours_and_knitted_tiles},
    {58, 0, discard_rule_all_even_pungs},
    {59, 0, discard_rule_upper_tiles},
    {60, 0, discard_rule_middle_tiles},
    {61, 0, discard_rule_lower_tiles},
    {63, 0, discard_rule_all_terminals_and_honours},
    {68, 0, discard_rule_pure_terminal_chows},
    {70, 0, discard_rule_all_honours},
    {71, 0, discard_rule_four_concealed_pungs},
    {72, 0, discard_rule_all_terminals},
    {75, 12, discard_rule_seven_shifted_pairs},
    {77, 0, discard_rule_thirteen_orphans},
    {78, 0, discard_rule_all_green},
    {79, 0, discard_rule_nine_gates},
};

// Seat 1 with a plain mixed hand, a few tiles in view.
constexpr HandSlots kHand = {2, 3, 4, 7, 8, 13, 15, 15, 22, 23, 24, 28, 32, 35};
constexpr int kSeen[] = {31, 19, 1, 37, 29, 9, 34, 11, 21, 36, 33, 8};

std::unique_ptr<Game> table() {
  auto g = std::make_unique<Game>();
  g->table.seat_hands[1] = kHand;
  for (int i = 0; i < static_cast<int>(std::size(kSeen)); ++i) {
    g->table.rivers[2][g->table.river_counts[2]++] = kSeen[i];
  }
  count_visible_tiles(*g, 1);
  rebuild_own_tile_count(*g, 1);
  return g;
}

// Arg 0: the typical hand; arg 1: every slot already protected, so that
// each case scans the hand and finds nothing (the rules that work on the
// whole hand still find a tile).
void BM_PatternRule(benchmark::State& state) {
  const Served& served = kRules[state.range(0)];
  auto game = table();
  Game& g = *game;
  g.com.target_pattern[1] = served.target;
  g.com.target_param[1] = served.param;
  HandSlots start = kHand;
  if (state.range(1) == 1) start.fill(0);
  for (auto _ : state) {
    g.com.working_hand = start;
    g.com.discard_candidate_count = 0;
    served.rule(g, 1);
    benchmark::DoNotOptimize(g.com.discard_candidates);
  }
  state.SetLabel(std::to_string(served.target));
}
BENCHMARK(BM_PatternRule)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kRules) - 1, 1), {0, 1}})
    ->Unit(benchmark::kNanosecond);

// All 23 pattern rules as one stage of the cascade runs them for a target
// that none of them serves.
void BM_PatternCascadeNoTarget(benchmark::State& state) {
  auto game = table();
  Game& g = *game;
  for (auto _ : state) {
    g.com.working_hand = kHand;
    g.com.discard_candidate_count = 0;
    for (const Served& s : kRules) s.rule(g, 1);
    benchmark::DoNotOptimize(g.com.working_hand);
  }
}
BENCHMARK(BM_PatternCascadeNoTarget)->Unit(benchmark::kNanosecond);

// The eight filters against three seats each showing a limit hand that the
// filters recognise (the known counts are counted afresh once per filter).
void BM_DefenceFilters(benchmark::State& state) {
  auto game = table();
  Game& g = *game;
  g.table.seat_melds[0] = {make_meld(0, kMeldPung, 35), make_meld(0, kMeldPung, 36), 0, 0};
  g.table.seat_melds[2] = {make_meld(0, kMeldPung, 23), make_meld(0, kMeldPung, 24),
                           make_meld(0, kMeldPung, 25), 0};
  g.table.seat_melds[3] = {make_meld(0, kMeldChow, 21), make_meld(0, kMeldPung, 26),
                           make_meld(0, kMeldPung, 27), make_meld(0, kMeldChow, 27)};
  for (auto _ : state) {
    g.com.working_hand = kHand;
    for (Protector filter : defence_filters()) filter(g, 1);
    benchmark::DoNotOptimize(g.com.working_hand);
  }
}
BENCHMARK(BM_DefenceFilters)->Unit(benchmark::kNanosecond);

// Whole decisions of seat 1 on hands whose target is served by a pattern
// rule or protector, the other seats' hands and rivers as in a mid hand.
constexpr HandSlots kPatternHands[] = {
    {23, 23, 23, 24, 24, 24, 25, 25, 25, 26, 26, 26, 27, 28},  // one suit, many waits
    {1, 1, 5, 5, 12, 12, 17, 17, 26, 26, 33, 35, 35, 8},       // pairs
    {1, 9, 11, 19, 21, 29, 31, 32, 33, 35, 36, 14, 15, 26},    // orphans
    {31, 31, 32, 32, 33, 34, 35, 35, 36, 37, 37, 2, 13, 24},   // honours
    {2, 3, 4, 7, 8, 13, 15, 15, 22, 23, 24, 28, 32, 35},       // plain
};
constexpr HandSlots kOtherHands[] = {
    {1, 1, 5, 6, 9, 11, 12, 17, 18, 21, 26, 27, 33, 0},
    {4, 5, 6, 14, 16, 19, 19, 25, 25, 29, 31, 36, 37, 0},
    {3, 6, 9, 12, 14, 16, 18, 21, 22, 24, 34, 34, 36, 0},
};

void BM_DecisionOnPatternHand(benchmark::State& state) {
  auto g = std::make_unique<Game>();
  auto assets = std::make_shared<Assets>();
  load_suit_table(asset_dir() + "/data/hai.dat", *assets);
  if (!assets->suit_table_loaded) state.SkipWithError("data/hai.dat missing");
  g->assets = assets;
  g->table.wall_count = 60;
  const HandSlots& hand = kPatternHands[state.range(0)];
  g->table.seat_hands[1] = hand;
  for (int k = 0; k < 3; ++k) g->table.seat_hands[k == 0 ? 0 : k + 1] = kOtherHands[k];
  for (int i = 0; i < static_cast<int>(std::size(kSeen)); ++i) {
    const int s = (i % 3) + (i % 3 >= 1);
    g->table.rivers[s][g->table.river_counts[s]++] = kSeen[i];
    g->table.discard_history[s][g->table.turn_counts[s]++] = kSeen[i];
  }
  refresh_discard_metrics(*g);
  for (auto _ : state) {
    g->table.seat_hands[1] = hand;
    choose_discard(*g, 1, 1);
    benchmark::DoNotOptimize(g->com.discard_candidates);
  }
  state.SetLabel("target " + std::to_string(g->com.target_pattern[1]));
}
BENCHMARK(BM_DecisionOnPatternHand)
    ->DenseRange(0, std::size(kPatternHands) - 1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kokuhyo
