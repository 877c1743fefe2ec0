/*
 * Drives the title and final-result screens through a headless game and checks what a left click
 * loads, resets and requests. The title tests first put files in a temporary folder or leave them
 * out, then click into the menu, go back with Enter and click again. Memory is changed between the
 * steps, so the values after the last click show whether they came from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "core/data_files.h"
#include "shell/headless.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

// Every title click reads the files again: a key toggle made since comes back
// from option.dat when there is one, and stays when there is none.
struct TitleReload {
  const char* name;
  bool option_file;
  int open_hands;  // after Z, Enter and a second title click
};
void PrintTo(const TitleReload& c, std::ostream* os) { *os << c.name; }

class TitleClick : public ::testing::TestWithParam<TitleReload> {};

TEST_P(TitleClick, ReadsTheFilesAgain) {
  const TitleReload& c = GetParam();
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  ShellState& sh = h.game().shell;
  // Written before Z is pressed, so option.dat holds open_hands 0.
  if (c.option_file) write_options(h.game());
  sh.scene_tick = 12;
  h.left(300, 300);
  EXPECT_EQ(sh.scene_id, kSceneMainMenu);
  EXPECT_EQ(sh.scene_tick, 12);
  EXPECT_EQ(sh.se_request[kSeOk], 1);
  // Z sets open_hands to 1 in memory only. The next title click reads 0 back from the file, or
  // finds no file and leaves the 1.
  h.key(Key::Z);
  h.key(Key::Enter);
  ASSERT_EQ(sh.scene_id, kSceneTitle);
  h.left(10, 10);
  EXPECT_EQ(sh.scene_id, kSceneMainMenu);
  EXPECT_EQ(h.game().settings.options.open_hands, c.open_hands);
}

INSTANTIATE_TEST_SUITE_P(Frontend, TitleClick,
                         ::testing::Values(TitleReload{"WithOptionFile", true, 0},
                                           TitleReload{"WithoutOptionFile", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TitleClick, SaveDeletedBetweenClicksClearsTheSavedRecords) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  Game& g = h.game();
  RecordBlocks& saved = g.settings.saved_records;
  saved.character_records[3] = {2, 2, 2, 2, 2, {2, 2, 2, 2}};
  saved.pattern_counts[5][7] = 2;
  write_records(g);
  // Wiped in memory, so the 2s expected after the click can only come from save.dat.
  saved = RecordBlocks{};
  h.left(300, 300);
  EXPECT_EQ(saved.character_records[3].games, 2);
  EXPECT_EQ(saved.pattern_counts[5][7], 2);

  std::filesystem::remove(dir.file("save.dat"));
  h.key(Key::Enter);
  h.left(300, 300);
  // Without save.dat the click zeroes the counts, but these two fields keep the 2 loaded earlier.
  EXPECT_EQ(saved.character_records[3].unused_marker, 2);
  EXPECT_EQ(saved.character_records[3].unused_2, 2);
  EXPECT_EQ(saved.character_records[3].games, 0);
  EXPECT_EQ(saved.character_records[3].place_counts[3], 0);
  EXPECT_EQ(saved.pattern_counts[5][7], 0);
}

TEST(FinalResultClick, ReturnsToTheMenu) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  ShellState& sh = h.game().shell;
  sh.scene_id = kSceneFinalResult;
  sh.scene_tick = 400;
  sh.hover_item = 5;
  h.left(1, 1);
  EXPECT_EQ(sh.scene_id, kSceneMainMenu);
  EXPECT_EQ(sh.scene_tick, 0);
  EXPECT_EQ(sh.hover_item, 0);
  EXPECT_EQ(sh.se_request[kSeOk], 1);
}

}  // namespace
}  // namespace kokuhyo
