/*
 * Checks the scene table, the per-frame work, mouse positions and the frame-rate display. Most
 * tests build a game in a temporary directory, set its shell state by hand and then call run_frame
 * or a single drawing or measuring function. Time comes from now_ms, which the tests set
 * themselves, so the results do not depend on the speed of the machine. Where digits matter, sheet
 * 0 is replaced by flat colours that can be recognised in the back buffer.
 */
#include <gtest/gtest.h>

#include "shell/frame_loop.h"
#include "shell/game_setup.h"
#include "shell/headless.h"
#include "shell/input.h"
#include "shell/scene_table.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

TEST(SceneTable, HoldsTheSixtyNineScenesInOrder) {
  const auto rows = scene_table();
  ASSERT_EQ(rows.size(), 69u);
  // Strictly rising ids also rule out duplicates.
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].id, rows[i].id);
  // Every seat block follows b = 200 + 90 s.
  for (int s = 0; s < 4; ++s) {
    const int b = 200 + 90 * s;
    for (int off : {0, 10, 11, 20, 30, 40, 50, 60, 70, 80}) {
      const SceneRow* row = find_scene(b + off);
      ASSERT_NE(row, nullptr) << b + off;
      // Of these 40 scenes only 210, seat 0 with offset 10, does not draw the table.
      EXPECT_EQ(row->draws_table, s != 0 || off != 10) << b + off;
    }
  }
  EXPECT_EQ(find_scene(11), nullptr);
  EXPECT_EQ(find_scene(1040), nullptr);
  EXPECT_STREQ(find_scene(620)->name, "balloon_pause");
}

TEST(FrameLoop, EverySceneRunsAFrame) {
  test::TempDir dir;
  auto g = new_game(HeadlessGame::shared_assets(), 1, dir.path());
  for (const SceneRow& row : scene_table()) {
    // Set anew for each row, since a frame may move on to another scene. One game serves all rows,
    // so state left by earlier scenes carries over. The test passes if no frame crashes.
    g->shell.scene_id = row.id;
    run_frame(*g);
  }
  SUCCEED();
}

TEST(FrameLoop, MessageStripCountsDown) {
  test::TempDir dir;
  auto g = new_game(HeadlessGame::shared_assets(), 1, dir.path());
  key_down(*g, Key::C);
  // After 119 frames one tick is left. The first of the two further frames uses it up, and the
  // second shows that the count stops at 0 and does not go negative.
  for (int i = 0; i < 119; ++i) run_frame(*g);
  EXPECT_EQ(g->shell.message_ticks, 1);
  run_frame(*g);
  run_frame(*g);
  EXPECT_EQ(g->shell.message_ticks, 0);
}

// A click is judged with the position of the previous mouse message.
TEST(MouseOrder, ClickUsesThePreviousPositionThenStoresItsOwn) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  Game& g = h.game();
  h.move(10, 20);
  EXPECT_EQ(g.shell.mouse_x, 10);
  // On the title any click counts; what matters is when the position moves.
  h.left(300, 400);
  EXPECT_EQ(g.shell.scene_id, kSceneMainMenu);
  EXPECT_EQ(g.shell.mouse_x, 300);
  EXPECT_EQ(g.shell.mouse_y, 400);
  // Only the low 16 bits are kept: -1 becomes 65535, and 70000 becomes 70000 - 65536 = 4464.
  h.move(-1, 70000);
  EXPECT_EQ(g.shell.mouse_x, 65535) << "positions are unsigned 16-bit words";
  EXPECT_EQ(g.shell.mouse_y, 70000 & 0xffff);
}

// The frame-rate digits are cut from sheet 101 at (10 d, 0), 9 x 15.
class FrameRateDigits : public ::testing::TestWithParam<std::pair<int, std::array<int, 3>>> {};

TEST_P(FrameRateDigits, ShowThreeDigits) {
  auto assets = std::make_shared<Assets>();
  Surface& sheet = assets->sheets[0];
  sheet = Surface(100, 15, kWhite);
  // The red channel holds the digit, so a pixel on the screen tells which cell was drawn.
  for (int d = 0; d < 10; ++d) fill_rect(sheet, 10 * d, 0, 9, 15, rgb(d, 100, 200));
  test::TempDir dir;
  auto g = new_game(assets, 1, dir.path());
  draw_frame_rate_digits(*g, GetParam().first);
  for (int i = 0; i < 3; ++i) {
    // The probes are the top-left and bottom-right pixels of each 9 x 15 digit: for the first,
    // (684, 10) and (692, 24).
    EXPECT_EQ(g->shell.back_buffer.at(684 + 9 * i, 10), rgb(GetParam().second[i], 100, 200));
    EXPECT_EQ(g->shell.back_buffer.at(692 + 9 * i, 24), rgb(GetParam().second[i], 100, 200));
  }
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

// Just the last three digits are shown, padded with zeros: 1234 gives 2, 3, 4 and 1000 gives 0, 0,
// 0.
INSTANTIATE_TEST_SUITE_P(Rates, FrameRateDigits,
                         ::testing::Values(std::pair{0, std::array{0, 0, 0}},
                                           std::pair{7, std::array{0, 0, 7}},
                                           std::pair{99, std::array{0, 9, 9}},
                                           std::pair{1000, std::array{0, 0, 0}},
                                           std::pair{1234, std::array{2, 3, 4}}));

TEST(FrameRate, MeasuredOverMoreThanASecond) {
  test::TempDir dir;
  auto g = new_game(HeadlessGame::shared_assets(), 1, dir.path());
  int rate = 0;
  for (int i = 0; i < 100; ++i) {
    // The 100 calls fall at 10 to 1000 ms, so the last one is exactly at the limit and still gives
    // no sample.
    g->shell.now_ms = 10 * (i + 1);
    rate = measure_frame_rate(*g);
  }
  EXPECT_EQ(rate, 0) << "no sample until more than a second has passed";
  g->shell.now_ms = 1001;
  rate = measure_frame_rate(*g);
  // The call at 1001 ms is the 101st, and integer division makes 101000 / 1001 = 100. At 1500 ms
  // just 499 ms have passed since, so the rate stays.
  EXPECT_EQ(rate, 101 * 1000 / 1001);
  g->shell.now_ms = 1500;
  EXPECT_EQ(measure_frame_rate(*g), rate) << "the rate holds between samples";
}

TEST(FrameRate, DrawnOnlyWithTheOption) {
  auto assets = std::make_shared<Assets>();
  // One flat colour on the digit sheet is enough here: its presence at (684, 10) shows that digits
  // were drawn, whatever the rate.
  assets->sheets[0] = Surface(100, 15, rgb(1, 2, 3));
  test::TempDir dir;
  auto g = new_game(assets, 1, dir.path());
  g->shell.scene_id = 5;
  run_frame(*g);
  EXPECT_NE(g->shell.back_buffer.at(684, 10), rgb(1, 2, 3));
  g->settings.options.show_frame_rate = 1;
  run_frame(*g);
  EXPECT_EQ(g->shell.back_buffer.at(684, 10), rgb(1, 2, 3));
}

}  // namespace
}  // namespace kokuhyo
