// Every view and page of the records, delete-data and help screens drawn with
// the game's own sheets: no cell leaves its sheet. With KOKUHYO_SCREEN_PNG_DIR
// set, each frame is also saved there as a PNG to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "analysis/pattern_table.h"
#include "shell/headless.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

// A player and a COM character with a few matches behind them.
void fill_records(RecordBlocks& r) {
  // Only characters 0 and 3 get data. The records_results_empty case shows character 5, which this
  // function leaves untouched.
  for (int c : {0, 3}) {
    // The figures agree with each other: the place counts 2 + 1 + 3 + 1 add up to the 7 games, and
    // the loop below writes 7 recent games.
    r.character_records[c].games = 7;
    r.character_records[c].total_score = c == 0 ? -123 : 456;
    r.character_records[c].place_counts = {2, 1, 3, 1};
    CharacterStats& s = r.character_stats[c];
    s = {112, 100, 25, 10, 5, 0, 15, 500, 88, 8, 150, -80, 1200, 40, 12, 300, 150, 130, 200, 1};
    for (int i = 0; i < 7; ++i) {
      // Signs alternate and sizes grow, so the rows differ: i = 3 gives {4, 4, -61, 3, 1, 0}.
      r.recent_games[c][i] = {i + 1, 1 + i % 4, (i % 2 ? -1 : 1) * (10 + 17 * i), i, i / 2, i % 3};
    }
    // Counts stay within 0 to 25 and mix one- and two-digit numbers: for character 0, id 3 gives
    // 21 and id 4 gives 28 % 26 = 2.
    for (int id = 0; id < kPatterns; ++id) r.pattern_counts[c][id] = (id * 7 + c) % 26;
  }
}

struct ShotCase {
  const char* name;
  int scene;
  int character, view, page;  // records_page_character, records_focus, screen_page
  int selected;               // help_selected_pattern
  int mouse_x, mouse_y;
  int deleted;                // records_deleted
};
// GoogleTest finds this by argument lookup and prints the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

class ScreenShots : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ScreenShots, DrawInsideTheirSheets) {
  const ShotCase& c = GetParam();
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  Game& g = h.game();
  fill_records(g.settings.saved_records);
  ShellState& sh = g.shell;
  sh.scene_id = c.scene;
  sh.records_page_character = c.character;
  sh.records_focus = c.view;
  sh.screen_page = c.page;
  sh.help_selected_pattern = c.selected;
  sh.records_deleted = c.deleted;
  h.move(c.mouse_x, c.mouse_y);
  // Cleared right before the frame, after all the state is set, so the check below counts only the
  // clips of the frame under test.
  sh.back_buffer.source_clips = 0;
  h.frames(1);
  EXPECT_EQ(sh.back_buffer.source_clips, 0);
  // getenv returns null when the variable is unset, and then nothing is saved. When it is set, a
  // failed save fails the test.
  if (const char* out = std::getenv("KOKUHYO_SCREEN_PNG_DIR")) {
    std::string error;
    EXPECT_TRUE(h.save_png(std::string(out) + "/" + c.name + ".png", &error)) << error;
  }
}

// Values follow the field order of ShotCase: patterns_melded_hand is scene 1030, page 3, with the
// mouse at (235, 180). The two delete cases differ only in the last flag, and patterns_nine_gates
// sets the selected pattern to 81 instead of placing the mouse. A name serves as both test suffix
// and PNG file name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Frontend, ScreenShots,
    ::testing::Values(
        ShotCase{"records_results_player", 140, 0, 0, 0, 0, 0, 0, 0},
        ShotCase{"records_results_com3", 140, 3, 0, 0, 0, 0, 0, 0},
        ShotCase{"records_results_empty", 140, 5, 0, 0, 0, 0, 0, 0},
        ShotCase{"records_patterns_1", 140, 0, 1, 0, 0, 0, 0, 0},
        ShotCase{"records_patterns_2", 140, 3, 1, 1, 0, 0, 0, 0},
        ShotCase{"records_patterns_3", 140, 3, 1, 2, 0, 0, 0, 0},
        ShotCase{"records_patterns_4", 140, 0, 1, 3, 0, 0, 0, 0},
        ShotCase{"records_recent", 140, 3, 2, 0, 0, 0, 0, 0},
        ShotCase{"delete_before", 150, 0, 0, 0, 0, 250, 330, 0},
        ShotCase{"delete_after", 150, 0, 0, 0, 0, 250, 330, 1},
        ShotCase{"help_rules", 1020, 0, 0, 0, 0, 0, 0, 0},
        ShotCase{"help_differences", 1000, 0, 0, 0, 0, 0, 0, 0},
        ShotCase{"help_advice", 1050, 0, 0, 0, 0, 0, 0, 0},
        ShotCase{"help_combination_1", 1010, 0, 0, 0, 0, 0, 0, 0},
        ShotCase{"help_combination_2", 1010, 0, 0, 1, 0, 0, 0, 0},
        ShotCase{"help_combination_3", 1010, 0, 0, 2, 0, 0, 0, 0},
        ShotCase{"patterns_page_1", 1030, 0, 0, 0, 0, 0, 0, 0},
        ShotCase{"patterns_single_wait", 1030, 0, 0, 0, 0, 370, 205, 0},
        ShotCase{"patterns_flowers", 1030, 0, 0, 0, 0, 95, 240, 0},
        ShotCase{"patterns_two_melded_kongs", 1030, 0, 0, 2, 0, 95, 150, 0},
        ShotCase{"patterns_all_pungs", 1030, 0, 0, 3, 0, 375, 150, 0},
        ShotCase{"patterns_melded_hand", 1030, 0, 0, 3, 0, 235, 180, 0},
        ShotCase{"patterns_reversible", 1030, 0, 0, 4, 0, 235, 210, 0},
        ShotCase{"patterns_all_even_pungs", 1030, 0, 0, 7, 0, 235, 180, 0},
        ShotCase{"patterns_four_kongs", 1030, 0, 0, 11, 0, 515, 150, 0},
        ShotCase{"patterns_nine_gates", 1030, 0, 0, 11, 81, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
