/*
 * Calls key_down directly on a new game and checks the shell state at once, without running a
 * frame. The table covers the arrow keys on the records and pattern pages. The other tests cover
 * the option toggles, Enter and Escape. Since no frame runs, sound requests stay set and can be
 * read after the key.
 */
#include <gtest/gtest.h>

#include "shell/game_setup.h"
#include "shell/headless.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

// A key pressed on a scene: what changes and whether select is requested.
struct KeyCase {
  const char* name;
  int scene;
  Key key;
  // The want_ fields are listed in the same order as the starting ones, so a row reads as focus,
  // page, character before and then after.
  int records_focus, screen_page, records_page_character;  // before
  int want_focus, want_page, want_character;               // after
  bool select;
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, ActsAndSounds) {
  const KeyCase c = GetParam();
  test::TempDir dir;
  auto g = new_game(HeadlessGame::shared_assets(), 1, dir.path());
  ShellState& sh = g->shell;
  sh.scene_id = c.scene;
  sh.records_focus = c.records_focus;
  sh.screen_page = c.screen_page;
  sh.records_page_character = c.records_page_character;
  sh.help_selected_pattern = 17;
  key_down(*g, c.key);
  EXPECT_EQ(sh.records_focus, c.want_focus);
  EXPECT_EQ(sh.screen_page, c.want_page);
  EXPECT_EQ(sh.records_page_character, c.want_character);
  EXPECT_EQ(sh.se_request[kSeSelect], c.select ? 1 : 0);
  EXPECT_EQ(sh.se_request[kSeOk], 0);
  // No key in the table may leave the scene, even one that turns a page.
  EXPECT_EQ(sh.scene_id, c.scene);
}

// On scene 140 focus 0 is the summary, 1 the patterns and 2 the recent games. Left and Right wrap
// the character over 0..6, and on scene 1030 they wrap the page over 0..11. Up from focus 1 goes
// from page 2 to 1, and from page 0 to the summary. Down stops silently at page 3, while Down from
// the recent games returns to the summary.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        KeyCase{"RecordsLeftWraps", 140, Key::Left, 0, 0, 0, 0, 0, 6, true},
        KeyCase{"RecordsRightWraps", 140, Key::Right, 0, 0, 6, 0, 0, 0, true},
        KeyCase{"PatternsLeftWraps", 1030, Key::Left, 0, 0, 0, 0, 11, 0, true},
        KeyCase{"PatternsRight", 1030, Key::Right, 0, 11, 0, 0, 0, 0, true},
        KeyCase{"LeftElsewhereOnlySounds", 90, Key::Left, 0, 2, 3, 0, 2, 3, true},
        KeyCase{"RecordsUpFromPatterns", 140, Key::Up, 1, 2, 0, 1, 1, 0, true},
        KeyCase{"RecordsUpFromFirstPage", 140, Key::Up, 1, 0, 0, 0, 0, 0, true},
        KeyCase{"RecordsUpFromSummary", 140, Key::Up, 0, 0, 0, 2, 0, 0, true},
        KeyCase{"RecordsUpAtRecentIsSilent", 140, Key::Up, 2, 0, 0, 2, 0, 0, false},
        KeyCase{"RecordsDownToPatterns", 140, Key::Down, 0, 0, 0, 1, 0, 0, true},
        KeyCase{"RecordsDownNextPage", 140, Key::Down, 1, 2, 0, 1, 3, 0, true},
        KeyCase{"RecordsDownAtLastPageIsSilent", 140, Key::Down, 1, 3, 0, 1, 3, 0, false},
        KeyCase{"RecordsDownFromRecent", 140, Key::Down, 2, 0, 0, 0, 0, 0, true},
        KeyCase{"UpElsewhereIsSilent", 90, Key::Up, 1, 2, 0, 1, 2, 0, false},
        KeyCase{"OtherKeyIsSilent", 140, Key::Other, 1, 2, 0, 1, 2, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Keys, PatternPageTurnClearsTheSelection) {
  test::TempDir dir;
  auto g = new_game(HeadlessGame::shared_assets(), 1, dir.path());
  g->shell.scene_id = 1030;
  g->shell.help_selected_pattern = 12;
  key_down(*g, Key::Right);
  EXPECT_EQ(g->shell.help_selected_pattern, 0);
}

TEST(Keys, OptionTogglesWorkOnEveryScene) {
  for (int scene : {10, 90, 140, 200, 710}) {
    test::TempDir dir;
    auto g = new_game(HeadlessGame::shared_assets(), 1, dir.path());
    g->shell.scene_id = scene;
    Options& o = g->settings.options;
    // One press must give 1, so these toggles have to start at 0 in a new game.
    key_down(*g, Key::Z);
    key_down(*g, Key::X);
    EXPECT_EQ(o.open_hands, 1);
    EXPECT_EQ(o.show_wall, 1);
    key_down(*g, Key::C);
    EXPECT_EQ(o.grey_tsumogiri, 1);
    EXPECT_EQ(g->shell.message_id, kMessageTsumogiri);
    key_down(*g, Key::V);
    // The V message replaces the one C has just set.
    EXPECT_EQ(g->shell.message_id, kMessageKnittedSupport);
    EXPECT_EQ(g->shell.message_ticks, 120);
    // With the press above this makes three: 0 to 1, 1 to 2, 2 to 0.
    key_down(*g, Key::V);
    key_down(*g, Key::V);
    EXPECT_EQ(o.knitted_support, 0) << "V cycles 0, 1, 2";
    key_down(*g, Key::Z);
    EXPECT_EQ(o.open_hands, 0);
    // A request is a flag and not a count: seven key presses still leave 1.
    EXPECT_EQ(g->shell.se_request[kSeSelect], 1);
    EXPECT_EQ(g->shell.scene_id, scene);
  }
}

TEST(Keys, EnterReturnsToTheTitleFromAnyScene) {
  for (int scene : {90, 300, 560, 700, 70, 1030}) {
    test::TempDir dir;
    auto g = new_game(HeadlessGame::shared_assets(), 1, dir.path());
    g->shell.scene_id = scene;
    // Set to a nonzero value so that the reset to 0 can be seen.
    g->shell.scene_tick = 17;
    key_down(*g, Key::Enter);
    EXPECT_EQ(g->shell.scene_id, kSceneTitle);
    EXPECT_EQ(g->shell.scene_tick, 0);
    // Comparing the whole array shows that Enter requests no sound at all.
    EXPECT_EQ(g->shell.se_request, (std::array<int, 6>{}));
  }
}

TEST(Keys, EscapeAsksToClose) {
  test::TempDir dir;
  auto g = new_game(HeadlessGame::shared_assets(), 1, dir.path());
  key_down(*g, Key::Escape);
  EXPECT_TRUE(g->shell.quit_requested);
}

}  // namespace
}  // namespace kokuhyo
