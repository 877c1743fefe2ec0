// The cost of hand analysis: the wait calculator on ready hands, the whole
// scoring of a winning hand (concealed and with declared melds), and the
// visible-tile counts.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "analysis/analysis.h"
#include "support/ready_hands.h"

namespace kokuhyo {
namespace {

using test::ReadyHand;
using test::ready_hands;

using test::fill_bench_table;
using test::load_ready_hand;

void BM_FindWaits(benchmark::State& state) {
  const std::vector<ReadyHand> hands = ready_hands(static_cast<int>(state.range(0)));
  Game g;
  size_t i = 0;
  for (auto _ : state) {
    g.analysis.analysis_hand = hands[i].slots;
    g.analysis.skip_slot = kDrawnSlot;
    find_waits(g);
    benchmark::DoNotOptimize(g.analysis.wait_count);
    i = (i + 1) % hands.size();
  }
}
BENCHMARK(BM_FindWaits)->Arg(0)->Arg(2);

// The whole sequence of one win: find_waits, evaluate_win, evaluate_patterns.
void BM_ScoreWinningHand(benchmark::State& state) {
  const std::vector<ReadyHand> hands = ready_hands(static_cast<int>(state.range(0)));
  Game g;
  fill_bench_table(g);
  size_t i = 0;
  int wins = 0;
  for (auto _ : state) {
    load_ready_hand(g, hands[i]);
    wins += score_candidate_win(g, 0, hands[i].winning_tile, kOnDiscard);
    benchmark::DoNotOptimize(g.analysis.result_points);
    i = (i + 1) % hands.size();
  }
  if (wins != static_cast<int>(state.iterations())) state.SkipWithError("a hand did not win");
}
BENCHMARK(BM_ScoreWinningHand)->Arg(0)->Arg(1)->Arg(2)->Arg(4);

void BM_CountVisibleTiles(benchmark::State& state) {
  Game g;
  fill_bench_table(g);
  int seat = 0;
  for (auto _ : state) {
    count_visible_tiles(g, seat);
    benchmark::DoNotOptimize(g.analysis.known_tile_count);
    seat = (seat + 1) % kSeats;
  }
}
BENCHMARK(BM_CountVisibleTiles);

// The two halves of a scoring on their own: evaluate_win (the best split)
// and evaluate_patterns (the blocks, with the count rebuild), on the states
// the whole sequence left for concealed random hands.
struct ScoredHands {
  std::vector<ReadyHand> hands = ready_hands(0);
  std::unique_ptr<Game> g = std::make_unique<Game>();
  std::vector<AnalysisState> states;

  ScoredHands() {
    fill_bench_table(*g);
    for (const auto& h : hands) {
      load_ready_hand(*g, h);
      score_candidate_win(*g, 0, h.winning_tile, kOnDiscard);
      states.push_back(g->analysis);
    }
  }
};

// Arg 1 goes through the hands, Arg 0 repeats one.
void BM_EvaluatePatterns(benchmark::State& state) {
  ScoredHands s;
  Game& g = *s.g;
  size_t i = 0;
  for (auto _ : state) {
    g.analysis.best_groups = s.states[i].best_groups;
    g.analysis.winning_hand = s.states[i].winning_hand;
    g.analysis.winning_tile = s.states[i].winning_tile;
    g.analysis.hand_form = s.states[i].hand_form;
    evaluate_patterns(g);
    benchmark::DoNotOptimize(g.analysis.result_points);
    if (state.range(0)) i = (i + 1) % s.states.size();
  }
}
BENCHMARK(BM_EvaluatePatterns)->Arg(0)->Arg(1);

void BM_EvaluateWin(benchmark::State& state) {
  ScoredHands s;
  Game& g = *s.g;
  size_t i = 0;
  for (auto _ : state) {
    load_ready_hand(g, s.hands[i]);
    g.analysis.hand_form = s.states[i].hand_form;
    evaluate_win(g, 0, s.hands[i].winning_tile, kOnDiscard);
    benchmark::DoNotOptimize(g.analysis.best_groups);
    i = (i + 1) % s.hands.size();
  }
}
BENCHMARK(BM_EvaluateWin);

}  // namespace
}  // namespace kokuhyo
