// The cost of the bitmap sheets: painting all 39 (done at build time),
// reading them at start, and drawing four full hands with their melds, as
// every frame of a hand does.
#include <benchmark/benchmark.h>

#include "platform/files.h"
#include "resources/sheets.h"
#include "shell/headless.h"
#include "table/tile_drawing.h"

namespace kokuhyo {
namespace {

void BM_PaintSheets(benchmark::State& state) {
  for (auto _ : state) {
    SheetSet sheets;
    std::string error;
    if (!paint_sheets(sheets, &error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(sheets);
  }
}
BENCHMARK(BM_PaintSheets)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadSheets(benchmark::State& state) {
  for (auto _ : state) {
    SheetSet sheets;
    std::string error;
    if (!load_sheets(asset_dir(), sheets, &error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(sheets);
  }
}
BENCHMARK(BM_LoadSheets)->Unit(benchmark::kMillisecond);

// Every seat with melds of every kind and a full concealed hand; the player
// hovering a tile with the discard advice and the knitted support on.
std::unique_ptr<Game> four_hands(bool open_hands) {
  auto g = std::make_unique<Game>();
  g->assets = HeadlessGame::shared_assets();
  TableState& t = g->table;
  t.seat_hands[0] = {2, 3, 4, 16, 17, 18, 33, 215, 215, 215, 113, 114, 115, 33};
  t.seat_melds[0] = {make_meld(2, kMeldPung, 15), make_meld(1, kMeldChow, 13), 0, 0};
  t.seat_hands[1] = {1, 1, 9, 21, 22, 23, 35, 36, 37, 41, 427, 427, 427, 12};
  t.seat_melds[1] = {make_meld(1, kMeldMeldedKong, 27), 0, 0, 0};
  t.seat_hands[2] = {5, 6, 7, 24, 25, 26, 34, 331, 331, 331, 111, 112, 113, 19};
  t.seat_melds[2] = {make_meld(1, kMeldConcealedKong, 31), make_meld(2, kMeldChow, 11), 0, 0};
  t.seat_hands[3] = {8, 8, 232, 232, 232, 106, 107, 108, 412, 412, 412, 0, 0, 28};
  t.seat_melds[3] = {make_meld(0, kMeldPung, 32), make_meld(0, kMeldChow, 6), make_meld(2, kMeldMeldedKong, 12), 0};
  g->shell.scene_id = kSceneSeat0Turn;
  g->shell.hover_item = 3;
  g->settings.options.open_hands = open_hands ? 1 : 0;
  g->settings.options.hint_character = 1;
  g->settings.options.knitted_support = 2;
  t.discard_hint_tile = 17;
  return g;
}

void BM_DrawFourHands(benchmark::State& state) {
  auto g = four_hands(state.range(0) == 1);
  for (auto _ : state) {
    for (int seat = 0; seat < kSeats; ++seat) draw_seat_hand(*g, seat);
    benchmark::DoNotOptimize(g->shell.back_buffer.pixels.data());
  }
}
BENCHMARK(BM_DrawFourHands)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kokuhyo
