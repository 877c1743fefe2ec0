// The fullest tables a hand can reach: four melds of one kind on every side
// with full rivers and racks, every notice on. Nothing is cut from outside a
// sheet, and the hands and melds leave the rivers and racks uncovered.
#include <gtest/gtest.h>

#include "table/busy_table.h"
#include "table/renderer_fixture.h"
#include "table/overlays.h"
#include "table/table_renderer.h"

namespace kokuhyo {
namespace {

class BusyTableTest : public ::testing::TestWithParam<int> {};

TEST_P(BusyTableTest, NoBlitLeavesItsSheet) {
  auto g = test::drawing_game();
  test::fill_busy_table(*g, GetParam());
  test::everything_on(*g);
  Game& game = *g;
  for (int id = 0; id < kPatterns; id += 4) game.analysis.pattern_table[id].flag = 1;
  game.analysis.result_points = 888;
  game.table.action_popup_open = 1;
  game.table.popup_x = 630;
  game.table.popup_y = 564;
  game.table.player_options = {1, 1, 1, 1};
  game.table.kong_choice = 1;
  game.table.kong_candidates = {37, 0, 0};
  game.table.chi_choice[0] = 1;
  game.table.chow_choice_slots = {12, 12};
  constexpr struct {
    int scene;
    void (*step)(Game&);
  } kSteps[] = {
      {kSceneSeat0Turn, &draw_table},          {kSceneSeat0Turn, &draw_action_window},
      {kScenePlayerCallWindow, &call_window_step}, {kScenePlayerRobKongWindow, &rob_kong_window_step},
      {kScenePlayerKongChoice, &kong_choice_step}, {kScenePlayerChowChoice, &chow_choice_step},
      {kSceneHandResult, &hand_result_step},   {kSceneWinDisplay, &win_display_step},
  };
  game.shell.scene_tick = 49;
  for (const auto& s : kSteps) {
    game.shell.scene_id = s.scene;
    s.step(game);
  }
  EXPECT_EQ(game.shell.back_buffer.source_clips, 0);
}

TEST_P(BusyTableTest, HandsAndMeldsLeaveTheRiversAndRacksUncovered) {
  auto g = test::drawing_game();
  test::fill_busy_table(*g, GetParam());
  g->settings.options.open_hands = 1;
  draw_table(*g);
  const Surface full = g->shell.back_buffer;
  // The same table without hands: only the hands and melds can differ.
  for (HandSlots& h : g->table.seat_hands) h.fill(0);
  for (auto& m : g->table.seat_melds) m.fill(0);
  draw_table(*g);
  struct Block {
    const char* what;
    int x, y, w, h;
  };
  const Block kTables[] = {
      {"bottom river", 266, 465, 286, 166}, {"right river", 483, 164, 159, 293},
      {"top river", 173, 93, 286, 166},     {"left river", 84, 257, 159, 293},
      {"bottom rack", 121, 547, 131, 90},   {"right rack", 550, 467, 83, 138},
      {"top rack", 473, 67, 131, 90},       {"left rack", 94, 109, 83, 138},
  };
  for (const Block& b : kTables) {
    EXPECT_TRUE(test::same_block(full, g->shell.back_buffer, b.x, b.y, b.w, b.h)) << b.what;
  }
}

std::string kind_name(const ::testing::TestParamInfo<int>& info) {
  constexpr const char* kNames[] = {"", "Chows", "Pungs", "ConcealedKongs", "MeldedKongs"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Kinds, BusyTableTest,
                         ::testing::Values(kMeldChow, kMeldPung, kMeldConcealedKong, kMeldMeldedKong), kind_name);

}  // namespace
}  // namespace kokuhyo
