// The cost of one COM discard decision and of its two heaviest parts: the
// target refresh and the decomposition search. The worst decision is found
// by a search over hands before it is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "analysis/analysis.h"
#include "analysis/suit_table.h"
#include "com/discard/decomposition.h"
#include "com/discard/discard.h"
#include "com/target/target.h"
#include "platform/files.h"

namespace kokuhyo {
namespace {

std::shared_ptr<const Assets> suit_assets() {
  static const std::shared_ptr<const Assets> assets = [] {
    auto a = std::make_shared<Assets>();
    load_suit_table(asset_dir() + "/data/hai.dat", *a);
    return a;
  }();
  return assets;
}

// A mid-hand table: seat 1 to decide with a plain mixed hand, the others
// with hands and rivers of their own.
constexpr HandSlots kTypicalHand = {2, 3, 4, 7, 8, 13, 15, 15, 22, 23, 24, 28, 32, 35};
constexpr HandSlots kOtherHands[] = {
    {1, 1, 5, 6, 9, 11, 12, 17, 18, 21, 26, 27, 33, 0},
    {4, 5, 6, 14, 16, 19, 19, 25, 25, 29, 31, 36, 37, 0},
    {3, 6, 9, 12, 14, 16, 18, 21, 22, 24, 34, 34, 36, 0},
};
constexpr int kRiverTiles[] = {31, 19, 1, 37, 29, 9, 34, 11, 21, 36, 33, 8};

std::unique_ptr<Game> table_game(benchmark::State* state) {
  auto g = std::make_unique<Game>();
  g->assets = suit_assets();
  if (state && !g->assets->suit_table_loaded) state->SkipWithError("data/hai.dat missing");
  g->table.wall_count = 60;
  g->table.seat_hands[1] = kTypicalHand;
  for (int k = 0; k < 3; ++k) g->table.seat_hands[k == 0 ? 0 : k + 1] = kOtherHands[k];
  for (int i = 0; i < static_cast<int>(std::size(kRiverTiles)); ++i) {
    const int s = i % kSeats;
    g->table.rivers[s][g->table.river_counts[s]++] = kRiverTiles[i];
    g->table.discard_history[s][g->table.turn_counts[s]++] = kRiverTiles[i];
  }
  refresh_discard_metrics(*g);
  return g;
}

void BM_TargetRefresh(benchmark::State& state) {
  auto g = table_game(&state);
  for (auto _ : state) {
    select_target_pattern(*g, 1);
    benchmark::DoNotOptimize(g->com.target_pattern);
  }
}
BENCHMARK(BM_TargetRefresh)->Unit(benchmark::kMicrosecond);

void BM_Decomposition(benchmark::State& state) {
  auto g = table_game(&state);
  count_visible_tiles(*g, 1);
  for (auto _ : state) {
    g->com.working_hand = kTypicalHand;
    find_best_decomposition(*g, 1);
    benchmark::DoNotOptimize(g->com.best_decomposition);
  }
}
BENCHMARK(BM_Decomposition)->Unit(benchmark::kMicrosecond);

// One decision on a copy of the state each time, as the advice runs it.
void time_decision(benchmark::State& state, const Game& start, int seat, int character) {
  auto g = std::make_unique<Game>(start);
  for (auto _ : state) {
    g->table.seat_hands[seat] = start.table.seat_hands[seat];
    choose_discard(*g, seat, character);
    benchmark::DoNotOptimize(g->com.discard_candidates);
  }
}

void BM_DiscardDecisionTypical(benchmark::State& state) {
  auto g = table_game(&state);
  time_decision(state, *g, 1, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DiscardDecisionTypical)->DenseRange(1, kComCharacters)->Unit(benchmark::kMicrosecond);

double decision_micros(Game& g, int seat) {
  const HandSlots hand = g.table.seat_hands[seat];
  const auto t0 = std::chrono::steady_clock::now();
  for (int k = 0; k < 3; ++k) {
    g.table.seat_hands[seat] = hand;
    choose_discard(g, seat, 1);
  }
  const auto t1 = std::chrono::steady_clock::now();
  g.table.seat_hands[seat] = hand;
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / 3;
}

// The fastest of five refreshes, so that a pre-empted run does not pick the
// hand.
double target_refresh_micros(Game& g, int seat) {
  double best = 1e9;
  for (int k = 0; k < 5; ++k) {
    const auto t0 = std::chrono::steady_clock::now();
    select_target_pattern(g, seat);
    const auto t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  return best;
}

// Fourteen tiles of seat 1 drawn from what the other hands and rivers leave,
// with at most four copies of a tile.
bool random_hand(Game& g, Rng& rng, int suit_bias, HandSlots& out) {
  std::array<int, kTileCountSize> left{};
  for (int t = 1; t <= 37; ++t) left[t] = is_playing_tile(t) ? 4 : 0;
  for (int s = 0; s < kSeats; ++s) {
    if (s != 1) {
      for (int v : g.table.seat_hands[s]) left[v % 100] -= v != 0;
    }
    for (int i = 0; i < g.table.river_counts[s]; ++i) --left[g.table.rivers[s][i]];
  }
  for (int i = 0; i < kHandSlots;) {
    int t = 1 + rng.next() % 37;
    if (suit_bias > 0 && rng.next() % 4 != 0) t = 10 * (suit_bias - 1) + 1 + rng.next() % 9;
    if (!is_playing_tile(t) || left[t] <= 0) continue;
    --left[t];
    out[i++] = t;
  }
  std::sort(out.begin(), out.end());
  return true;
}

// The hand found slowest for `micros`: random hands, some of them biased
// towards one suit (many throws then leave a ready hand with many waits, and
// many run patterns pass their thresholds), then single tile changes kept
// while they make it slower.
HandSlots worst_hand(Game& g, double (*micros)(Game&, int)) {
  Rng rng;
  rng.seed(20261219);
  HandSlots worst = kTypicalHand;
  double worst_time = 0;
  for (int n = 0; n < 600; ++n) {
    HandSlots h{};
    random_hand(g, rng, n % 4, h);
    g.table.seat_hands[1] = h;
    const double t = micros(g, 1);
    if (t > worst_time) worst_time = t, worst = h;
  }
  for (int n = 0; n < 600; ++n) {
    HandSlots h = worst;
    const int slot = rng.next() % kHandSlots;
    const int t = 1 + rng.next() % 29;
    if (!is_suit_tile(t) || std::count(h.begin(), h.end(), t) >= 4) continue;
    h[slot] = t;
    std::sort(h.begin(), h.end());
    g.table.seat_hands[1] = h;
    const double time = micros(g, 1);
    if (time > worst_time) worst_time = time, worst = h;
  }
  std::fprintf(stderr, "worst hand found:");
  for (int t : worst) std::fprintf(stderr, " %d", t);
  std::fprintf(stderr, " (%.1f us in the search)\n", worst_time);
  return worst;
}

void BM_DiscardDecisionWorst(benchmark::State& state) {
  auto g = table_game(&state);
  g->table.seat_hands[1] = worst_hand(*g, decision_micros);
  time_decision(state, *g, 1, 1);
}
BENCHMARK(BM_DiscardDecisionWorst)->Unit(benchmark::kMicrosecond);

void BM_TargetRefreshWorst(benchmark::State& state) {
  auto g = table_game(&state);
  g->table.seat_hands[1] = worst_hand(*g, target_refresh_micros);
  for (auto _ : state) {
    select_target_pattern(*g, 1);
    benchmark::DoNotOptimize(g->com.target_pattern);
  }
}
BENCHMARK(BM_TargetRefreshWorst)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kokuhyo
