// Whole frames of the busiest front-end screens: a records page full of
// names and numbers, and a pattern explanation with two example rows.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "shell/frame_loop.h"
#include "shell/headless.h"

namespace kokuhyo {
namespace {

std::string scratch_dir() {
  return (std::filesystem::temp_directory_path() / "kokuhyo-bench-data").string();
}

void fill_records(RecordBlocks& r, int c) {
  r.character_records[c].games = 1234;
  r.character_records[c].total_score = -56789;
  r.character_records[c].place_counts = {300, 310, 320, 304};
  r.character_stats[c] = {19744, 18000, 4000, 1500, 900, 0, 3000, 60000, 88, 8, 250, -180,
                          40000, 9000, 2500, 20000, 30000, 30000, 45000, 12};
  for (int i = 0; i < kRecentGames; ++i) r.recent_games[c][i] = {1225 + i, 1 + i % 4, -95 + 37 * i, 3, 1, 2};
  for (int id = 0; id < kPatterns; ++id) r.pattern_counts[c][id] = 37 * id % 4000;
}

// One frame of the records screen in a view (and page).
void BM_RecordsFrame(benchmark::State& state) {
  HeadlessGame h(1, scratch_dir());
  Game& g = h.game();
  fill_records(g.settings.saved_records, 0);
  g.shell.scene_id = kSceneMatchRecords;
  g.shell.records_focus = static_cast<int>(state.range(0));
  g.shell.screen_page = static_cast<int>(state.range(1));
  for (auto _ : state) {
    run_frame(g);
    benchmark::DoNotOptimize(g.shell.back_buffer.pixels.data());
  }
}
BENCHMARK(BM_RecordsFrame)->Args({0, 0})->Args({1, 0})->Args({1, 3})->Args({2, 0});

// The explanation of help number 9 (two rows, two captions, four lines)
// with the pointer on its name, so the hover runs every frame.
void BM_PatternExplanationFrame(benchmark::State& state) {
  HeadlessGame h(1, scratch_dir());
  Game& g = h.game();
  g.shell.scene_id = kSceneHelpPatternExplanations;
  h.move(95, 210);
  for (auto _ : state) {
    run_frame(g);
    benchmark::DoNotOptimize(g.shell.back_buffer.pixels.data());
  }
}
BENCHMARK(BM_PatternExplanationFrame);

// The second page of the pattern-rule help: prose and five tile strips.
void BM_PatternRulesFrame(benchmark::State& state) {
  HeadlessGame h(1, scratch_dir());
  Game& g = h.game();
  g.shell.scene_id = kSceneHelpPatternRules;
  g.shell.screen_page = 1;
  for (auto _ : state) {
    run_frame(g);
    benchmark::DoNotOptimize(g.shell.back_buffer.pixels.data());
  }
}
BENCHMARK(BM_PatternRulesFrame);

}  // namespace
}  // namespace kokuhyo
