/*
 * Checks the delete-data screen through its drawn pixels, its counters and the save file. The
 * parameterized test draws once with the pointer far away and once at the case's point, then
 * clicks and expects mark, deletion and saved file to agree. A second test sets the deleted flag
 * by hand and looks for the parts that replace the button.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "frontend/coded_sheets.h"
#include "frontend/records_screen.h"
#include "platform/files.h"
#include "shell/game_setup.h"
#include "shell/headless.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

// The 16 x 16 cell of the button's circle, as drawn.
std::vector<Pixel> circle(const Surface& s) {
  std::vector<Pixel> v;
  for (int y = 320; y < 336; ++y) {
    for (int x = 230; x < 246; ++x) v.push_back(s.at(x, y));
  }
  return v;
}

struct ButtonCase {
  const char* name;
  int x, y;
  bool on;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class DeleteButton : public ::testing::TestWithParam<ButtonCase> {};

// The mark and the click agree: both judge the pointer of the last move.
TEST_P(DeleteButton, MarksAndDeletesInsideItsBox) {
  const ButtonCase& c = GetParam();
  // Declared before the game, so the directory is destroyed after it.
  test::TempDir dir;
  HeadlessGame h(new_game(test::coded_assets(), 1, dir.path()));
  Game& g = h.game();
  g.shell.scene_id = kSceneDeleteRecords;
  // A nonzero count makes a deletion visible as 4 turning to 0.
  g.settings.saved_records.character_records[1].games = 4;
  h.move(0, 0);
  draw_delete_data_screen(g);
  // The unmarked circle serves as reference, so the test needs no knowledge of the glyph's pixels.
  const std::vector<Pixel> open = circle(g.shell.back_buffer);
  h.move(c.x, c.y);
  draw_delete_data_screen(g);
  EXPECT_EQ(circle(g.shell.back_buffer) != open, c.on);
  // The click carries (0, 0), outside the button, yet it must act on the point of the move before
  // it.
  h.left(0, 0);
  EXPECT_EQ(g.shell.records_deleted, c.on ? 1 : 0);
  EXPECT_EQ(g.settings.saved_records.character_records[1].games, c.on ? 0 : 4);
  // The directory starts without a save, so the file's presence shows that deleting also wrote it.
  EXPECT_EQ(read_whole_file(dir.file("save.dat")).has_value(), c.on);
}

// The box includes both of its edges, x 230..320 and y 320..336; the four misses each lie one
// pixel beyond one edge.
INSTANTIATE_TEST_SUITE_P(Frontend, DeleteButton,
                         ::testing::Values(ButtonCase{"TopLeft", 230, 320, true},
                                           ButtonCase{"BottomRight", 320, 336, true},
                                           ButtonCase{"LeftOfIt", 229, 330, false},
                                           ButtonCase{"RightOfIt", 321, 330, false},
                                           ButtonCase{"AboveIt", 250, 319, false},
                                           ButtonCase{"BelowIt", 250, 337, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeleteScreen, ShowsTheDoneLineInsteadOfTheButtonAfterDeleting) {
  test::TempDir dir;
  HeadlessGame h(new_game(test::coded_assets(), 1, dir.path()));
  Game& g = h.game();
  g.shell.scene_id = kSceneDeleteRecords;
  draw_delete_data_screen(g);
  EXPECT_TRUE(test::covers_background(g.shell.back_buffer, 230, 320, 320, 335));
  EXPECT_FALSE(test::covers_background(g.shell.back_buffer, 230, 360, 450, 375));
  g.shell.records_deleted = 1;
  // The pointer rests inside the old button box, so a hover mark drawn there after deletion would
  // be caught.
  h.move(250, 330);
  draw_delete_data_screen(g);
  EXPECT_FALSE(test::covers_background(g.shell.back_buffer, 230, 320, 320, 335));
  EXPECT_TRUE(test::covers_background(g.shell.back_buffer, 230, 360, 450, 375));
  // These four text rows must remain when the button has gone; y + 15 makes each checked band 16
  // rows high.
  for (int y : {180, 220, 260, 480}) EXPECT_TRUE(test::covers_background(g.shell.back_buffer, 210, y, 500, y + 15)) << y;
}

}  // namespace
}  // namespace kokuhyo
