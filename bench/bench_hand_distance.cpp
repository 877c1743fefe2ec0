// The cost of the hand distance: building the single-suit table, one
// distance call, and the refresh of all four seats' distance tables.
#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/analysis.h"
#include "analysis/suit_table.h"
#include "analysis/suit_table_build.h"
#include "platform/files.h"

namespace kokuhyo {
namespace {

// Four 14-tile hands: a plain mixed hand, a one-suit hand with many heads to
// try, a pair-rich hand, and one with a declared pung (+ 200 slots).
constexpr HandSlots kHands[kSeats] = {
    {1, 2, 3, 5, 7, 13, 14, 18, 22, 23, 27, 31, 35, 35},
    {1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 9},
    {2, 2, 6, 6, 13, 13, 19, 24, 24, 28, 33, 33, 36, 37},
    {11, 12, 13, 15, 16, 22, 22, 26, 27, 28, 34, 234, 234, 234},
};
constexpr MeldCode kPungOfNorth = 1234;

std::unique_ptr<Game> distance_game(benchmark::State& state) {
  auto assets = std::make_shared<Assets>();
  load_suit_table(asset_dir() + "/data/hai.dat", *assets);
  if (!assets->suit_table_loaded) state.SkipWithError("data/hai.dat missing");
  auto g = std::make_unique<Game>();
  g->assets = assets;
  for (int seat = 0; seat < kSeats; ++seat) g->table.seat_hands[seat] = kHands[seat];
  g->table.seat_melds[3][0] = kPungOfNorth;
  return g;
}

void BM_GenerateSuitTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(generate_suit_table());
}
BENCHMARK(BM_GenerateSuitTable)->Unit(benchmark::kMillisecond);

// One call on seat Arg's hand, cycling through its slots.
void BM_ComputeHandDistance(benchmark::State& state) {
  auto g = distance_game(state);
  const int seat = static_cast<int>(state.range(0));
  int slot = 0;
  for (auto _ : state) {
    compute_hand_distance(*g, seat, slot);
    benchmark::DoNotOptimize(g->analysis.hand_distance);
    slot = slot == kHandSlots - 1 ? 0 : slot + 1;
  }
}
BENCHMARK(BM_ComputeHandDistance)->DenseRange(0, kSeats - 1);

void BM_RefreshDiscardMetrics(benchmark::State& state) {
  auto g = distance_game(state);
  for (auto _ : state) {
    refresh_discard_metrics(*g);
    benchmark::DoNotOptimize(g->com.decision_records);
  }
}
BENCHMARK(BM_RefreshDiscardMetrics)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kokuhyo
