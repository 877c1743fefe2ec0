// The cost of one claim decision: a plain hand that only the rules judge, a
// ready hand whose value searches simulate every claim, and the slowest
// decision found by a search over hands and offered tiles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "analysis/analysis.h"
#include "analysis/suit_table.h"
#include "com/claim/claim.h"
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

constexpr int kDecider = 2;
constexpr int kDiscarder = 1;  // on the decider's left

// Seat 2 judges seat 1's discard with 13 tiles; the others hold hands and
// rivers of their own.
constexpr HandSlots kPlainHand = {2, 3, 4, 7, 8, 13, 15, 15, 22, 23, 24, 28, 32, 0};
// Ready on 3-6 dots; a 5 of dots or of bamboo can be chowed or punged.
constexpr HandSlots kReadyHand = {2, 3, 4, 14, 15, 15, 16, 24, 25, 25, 26, 27, 28, 0};
constexpr HandSlots kOtherHands[] = {
    {1, 1, 5, 6, 9, 11, 12, 17, 18, 21, 26, 27, 33, 0},
    {4, 5, 6, 14, 16, 19, 19, 29, 29, 31, 36, 37, 37, 0},
    {3, 6, 9, 12, 14, 16, 18, 21, 22, 24, 34, 34, 36, 0},
};
constexpr int kRiverTiles[] = {31, 19, 1, 37, 29, 9, 34, 11, 21, 36, 33, 8};

std::unique_ptr<Game> table_game(benchmark::State* state, const HandSlots& decider, int offered) {
  auto g = std::make_unique<Game>();
  g->assets = suit_assets();
  if (state && !g->assets->suit_table_loaded) state->SkipWithError("data/hai.dat missing");
  g->table.wall_count = 60;
  g->table.seat_character = {0, 1, 2, 3};
  const int others[] = {0, 1, 3};
  for (int k = 0; k < 3; ++k) g->table.seat_hands[others[k]] = kOtherHands[k];
  g->table.seat_hands[kDecider] = decider;
  for (int i = 0; i < static_cast<int>(std::size(kRiverTiles)); ++i) {
    const int s = i % kSeats;
    g->table.rivers[s][g->table.river_counts[s]++] = kRiverTiles[i];
  }
  g->table.rivers[kDiscarder][g->table.river_counts[kDiscarder]++] = offered;
  g->table.discarder_seat = kDiscarder;
  return g;
}

void time_claim(benchmark::State& state, Game& g) {
  for (auto _ : state) {
    g.table.call_flags[kDecider] = {};
    decide_claim(g, kDecider);
    benchmark::DoNotOptimize(g.table.call_flags);
  }
}

void BM_ClaimDecisionPlain(benchmark::State& state) {
  auto g = table_game(&state, kPlainHand, 14);
  time_claim(state, *g);
}
BENCHMARK(BM_ClaimDecisionPlain)->Unit(benchmark::kMicrosecond);

void BM_ClaimDecisionReady(benchmark::State& state) {
  auto g = table_game(&state, kReadyHand, static_cast<int>(state.range(0)));
  time_claim(state, *g);
}
BENCHMARK(BM_ClaimDecisionReady)->Arg(15)->Arg(25)->Unit(benchmark::kMicrosecond);

double claim_micros(Game& g) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int k = 0; k < 3; ++k) {
    g.table.call_flags[kDecider] = {};
    decide_claim(g, kDecider);
  }
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / 3;
}

// Thirteen tiles from what the other hands and rivers leave, most of them of
// one suit when suit_bias is set (such hands are ready on many waits).
HandSlots random_hand(const Game& g, Rng& rng, int suit_bias) {
  std::array<int, kTileCountSize> left{};
  for (int t = 1; t <= 37; ++t) left[t] = is_playing_tile(t) ? 4 : 0;
  for (int s = 0; s < kSeats; ++s) {
    if (s != kDecider) {
      for (int v : g.table.seat_hands[s]) left[v % 100] -= v != 0;
    }
    for (int i = 0; i < g.table.river_counts[s]; ++i) --left[g.table.rivers[s][i] % 100];
  }
  HandSlots out{};
  for (int i = 0; i < kDrawnSlot;) {
    int t = 1 + rng.next() % 37;
    if (suit_bias > 0 && rng.next() % 4 != 0) t = 10 * (suit_bias - 1) + 1 + rng.next() % 9;
    if (!is_playing_tile(t) || left[t] <= 0) continue;
    --left[t];
    out[i++] = t;
  }
  std::sort(out.begin(), out.begin() + kDrawnSlot);
  return out;
}

// The slowest decision found: random hands and offered tiles, then single
// tile changes kept while they make the decision slower.
std::unique_ptr<Game> worst_table() {
  auto g = table_game(nullptr, kReadyHand, 15);
  int& offered = g->table.rivers[kDiscarder][g->table.river_counts[kDiscarder] - 1];
  Rng rng;
  rng.seed(20261219);
  HandSlots worst = kReadyHand;
  int worst_offer = offered;
  double worst_time = 0;
  auto consider = [&](const HandSlots& h, int t) {
    g->table.seat_hands[kDecider] = h;
    offered = t;
    const double time = claim_micros(*g);
    if (time > worst_time) worst_time = time, worst = h, worst_offer = t;
  };
  for (int n = 0; n < 800; ++n) {
    const HandSlots h = random_hand(*g, rng, n % 4);
    consider(h, h[rng.next() % kDrawnSlot]);
  }
  for (int n = 0; n < 800; ++n) {
    HandSlots h = worst;
    const int t = 1 + rng.next() % 29;
    if (!is_suit_tile(t) || std::count(h.begin(), h.end(), t) >= 4) continue;
    h[rng.next() % kDrawnSlot] = t;
    std::sort(h.begin(), h.begin() + kDrawnSlot);
    const int offer = rng.next() % 2 == 0 ? worst_offer : h[rng.next() % kDrawnSlot];
    if (std::count(h.begin(), h.end(), offer) >= 4) continue;
    consider(h, offer);
  }
  g->table.seat_hands[kDecider] = worst;
  offered = worst_offer;
  std::fprintf(stderr, "worst hand found:");
  for (int t : worst) std::fprintf(stderr, " %d", t);
  std::fprintf(stderr, ", offered %d (%.1f us in the search)\n", worst_offer, worst_time);
  return g;
}

void BM_ClaimDecisionWorst(benchmark::State& state) {
  static const std::unique_ptr<const Game> worst = worst_table();  // searched once per run
  auto g = std::make_unique<Game>(*worst);
  time_claim(state, *g);
}
BENCHMARK(BM_ClaimDecisionWorst)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kokuhyo
