// The cost of the match flow: a whole match played headless, without drawing
// (the game logic alone) and with every frame drawn, the heaviest input
// handler (the player's discard with the four target refreshes) and a
// player's-turn frame with the advice.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "frontend/main_menu.h"
#include "shell/frame_loop.h"
#include "shell/headless.h"
#include "table/hit_boxes.h"

namespace kokuhyo {
namespace {

std::string scratch_dir() {
  return (std::filesystem::temp_directory_path() / "kokuhyo-bench-match").string();
}

// A plain player: discards its highest plain tile, passes every call.
void act(HeadlessGame& h) {
  Game& g = h.game();
  switch (g.shell.scene_id) {
    case kSceneTitle:
    case kSceneHandResult:
    case kSceneFinalResult:
    case kScenePlayerCallWindow:
    case kScenePlayerRobKongWindow:
      h.left();
      break;
    case kSceneMainMenu:
      for (const MenuEntry& e : menu_entries()) {
        if (e.item == kMenuFreeMatch) {
          h.move(e.x + 4, e.y + 8);
          h.left();
        }
      }
      break;
    case kSceneWinDisplay:
      if (g.shell.scene_tick >= 50) h.left();
      break;
    case kSceneSeat0Turn:
      for (int i = kDrawnSlot; i >= 0; --i) {
        if (!is_playing_tile(g.table.seat_hands[0][i])) continue;
        const SlotBox b = hand_slot_box(g, i);
        h.move((b.left + b.right) / 2, 680);
        h.left();
        break;
      }
      break;
    default:
      break;
  }
}

// Plays until the first frame of the player's turn after `turns` discards.
void play_to_player_turn(HeadlessGame& h, int turns) {
  for (int frame = 0; frame < 1'000'000; ++frame) {
    h.frames(1);
    Game& g = h.game();
    if (g.shell.scene_id == kSceneSeat0Turn && g.table.turn_counts[0] >= turns &&
        g.table.claim_turn == 0) {
      return;
    }
    act(h);
  }
}

// Argument: 0 without drawing, 1 with every frame drawn.
void BM_WholeMatch(benchmark::State& state) {
  std::uint32_t seed = 1;
  for (auto _ : state) {
    HeadlessGame h(seed++, scratch_dir());
    h.set_drawing(state.range(0) != 0);
    Game& g = h.game();
    h.frames(1);
    act(h);  // the title
    g.settings.options.com_discard_speed = 0;
    g.settings.options.hint_character = 0;
    bool ranked = false;
    for (;;) {
      h.frames(1);
      ranked = ranked || g.shell.scene_id == kSceneFinalResult;
      act(h);
      if (ranked && g.shell.scene_id == kSceneMainMenu) break;
    }
  }
  std::filesystem::remove_all(scratch_dir());
}
BENCHMARK(BM_WholeMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The state an input handler or a frame changes, restored between runs.
struct Snapshot {
  explicit Snapshot(const Game& g) : table(g.table), analysis(g.analysis), com(g.com), shell_scene(g.shell.scene_id),
                                     hover(g.shell.hover_item) {}
  void restore(Game& g) const {
    g.table = table;
    g.analysis = analysis;
    g.com = com;
    g.shell.scene_id = shell_scene;
    g.shell.hover_item = hover;
  }
  TableState table;
  AnalysisState analysis;
  ComState com;
  int shell_scene;
  int hover;
};

void BM_PlayerDiscardClick(benchmark::State& state) {
  HeadlessGame h(3, scratch_dir());
  h.frames(1);
  act(h);
  h.game().settings.options.hint_character = 1;
  play_to_player_turn(h, 6);
  Game& g = h.game();
  const SlotBox b = hand_slot_box(g, kDrawnSlot);
  h.move((b.left + b.right) / 2, 680);
  const auto before = std::make_unique<Snapshot>(g);
  for (auto _ : state) {
    h.left();
    state.PauseTiming();
    before->restore(g);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlayerDiscardClick)->Unit(benchmark::kMicrosecond);

void BM_PlayerTurnFrameWithAdvice(benchmark::State& state) {
  HeadlessGame h(5, scratch_dir());
  h.frames(1);
  act(h);
  h.game().settings.options.hint_character = 3;
  play_to_player_turn(h, 6);
  Game& g = h.game();
  for (auto _ : state) {
    frame_step(g);
    benchmark::DoNotOptimize(g.table.discard_hint_tile);
  }
}
BENCHMARK(BM_PlayerTurnFrameWithAdvice)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kokuhyo
