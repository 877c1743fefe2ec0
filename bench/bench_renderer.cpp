// The cost of painting the table: a busy table (four melds on every side,
// full rivers and racks, open hands, every notice), with and without the
// full wall panel, and the same table with the win display's pattern list.
#include <benchmark/benchmark.h>

#include "shell/headless.h"
#include "table/busy_table.h"
#include "table/overlays.h"
#include "table/table_renderer.h"

namespace kokuhyo {
namespace {

std::unique_ptr<Game> busy_game(int kind) {
  auto g = std::make_unique<Game>();
  g->assets = HeadlessGame::shared_assets();
  g->table.seat_character = {0, 1, 2, 3};
  g->shell.scene_id = kSceneSeat0Turn;
  test::fill_busy_table(*g, kind);
  test::everything_on(*g);
  return g;
}

// Arguments: the kind of the four melds on every side, and the wall panel
// (key X) shown or not.
void BM_DrawBusyTable(benchmark::State& state) {
  auto g = busy_game(static_cast<int>(state.range(0)));
  g->settings.options.show_wall = static_cast<int>(state.range(1));
  for (auto _ : state) {
    draw_table(*g);
    benchmark::DoNotOptimize(g->shell.back_buffer.pixels.data());
  }
}
BENCHMARK(BM_DrawBusyTable)
    ->Args({kMeldChow, 0})
    ->Args({kMeldMeldedKong, 0})
    ->Args({kMeldMeldedKong, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_WinDisplayFrame(benchmark::State& state) {
  auto g = busy_game(kMeldPung);
  for (int id = 0; id < 18; ++id) g->analysis.pattern_table[id].flag = 1;
  g->shell.scene_id = kSceneWinDisplay;
  g->shell.scene_tick = 50;
  for (auto _ : state) {
    win_display_step(*g);
    benchmark::DoNotOptimize(g->shell.back_buffer.pixels.data());
  }
}
BENCHMARK(BM_WinDisplayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kokuhyo
