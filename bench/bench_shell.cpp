// The cost of a front-end frame: the title (step + frame loop) and a page
// of screen text filling the window.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "frontend/title_screen.h"
#include "shell/frame_loop.h"
#include "shell/headless.h"

namespace kokuhyo {
namespace {

std::string scratch_dir() {
  return (std::filesystem::temp_directory_path() / "kokuhyo-bench-data").string();
}

void BM_TitleFrame(benchmark::State& state) {
  HeadlessGame h(1, scratch_dir());
  for (auto _ : state) {
    run_frame(h.game());
    benchmark::DoNotOptimize(h.game().shell.back_buffer.pixels.data());
  }
}
BENCHMARK(BM_TitleFrame);

void BM_FullTextPage(benchmark::State& state) {
  HeadlessGame h(1, scratch_dir());
  Game& g = h.game();
  // 44 lines of 44 full-width characters: more text than any help page holds.
  std::string line;
  const char* sample[] = {"国", "標", "麻", "雀", "の", "ル", "ー", "ル", "和", "了"};
  for (int i = 0; i < 44; ++i) line += sample[i % 10];
  for (auto _ : state) {
    fill_rect(g.shell.back_buffer, 0, 0, kScreenWidth, kScreenHeight, kWhite);
    for (int row = 0; row < 44; ++row) draw_screen_text(g, 8, 8 + 16 * row, line.c_str());
    benchmark::DoNotOptimize(g.shell.back_buffer.pixels.data());
  }
}
BENCHMARK(BM_FullTextPage);

}  // namespace
}  // namespace kokuhyo
