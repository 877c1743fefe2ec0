/*
 * Clicks through the settings, records, delete and help pages of a headless game and checks the
 * changed state, the requested sounds and the files written. Settings change in memory on a left
 * click and reach the disk when the page is left with a right click; Enter leaves without saving.
 * Most tests set scene_id directly instead of walking there through the menu. Each game gets its
 * own temporary folder, so a file found there was written by that test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <ostream>

#include "core/data_files.h"
#include "platform/files.h"
#include "shell/headless.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

// A left click on a settings page: the pointer is moved there first, so the
// click is judged at that position.
struct PageClick {
  const char* name;
  int scene;
  int x, y;
  // A pointer to member lets one table reach different settings. When option and rule are both
  // null, the click must change nothing.
  int Options::*option;  // the option that must change, or null
  int CombinationRules::*rule;
  int before, after;
  bool select;
};
void PrintTo(const PageClick& c, std::ostream* os) { *os << c.name; }

class SettingsPageClicks : public ::testing::TestWithParam<PageClick> {};

TEST_P(SettingsPageClicks, CycleTheRowUnderThePointer) {
  const PageClick& c = GetParam();
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  Game& g = h.game();
  g.shell.scene_id = c.scene;
  // The starting value is set before the copies below are taken, so the copies differ later only
  // if the click changed something.
  if (c.option) g.settings.options.*c.option = c.before;
  if (c.rule) g.settings.combination_rules.*c.rule = c.before;
  const Options options_before = g.settings.options;
  const CombinationRules rules_before = g.settings.combination_rules;
  h.move(c.x, c.y);
  // Without coordinates the click uses the position of the last move.
  h.left();
  if (c.option) {
    EXPECT_EQ(g.settings.options.*c.option, c.after);
  }
  if (c.rule) {
    EXPECT_EQ(g.settings.combination_rules.*c.rule, c.after);
  }
  if (!c.option && !c.rule) {
    // Comparing all the bytes catches a miss that changes some other setting, not just the nearest
    // row.
    EXPECT_EQ(std::memcmp(&options_before, &g.settings.options, sizeof(Options)), 0);
    EXPECT_EQ(std::memcmp(&rules_before, &g.settings.combination_rules, sizeof rules_before), 0);
  }
  EXPECT_EQ(g.shell.se_request[kSeSelect], c.select ? 1 : 0);
  EXPECT_EQ(g.shell.scene_id, c.scene);
}

using O = Options;
using R = CombinationRules;
// The boxes include their far edge: from a corner at (100, 150), a click at (116, 166) still
// counts, while x 117 or y 167 misses. Rows step up by one and wrap after their last value, so
// com_discard_speed goes 1 to 2 and 2 to 0, and hint_character 3 to 4 and 6 to 0. A miss must also
// stay silent.
INSTANTIATE_TEST_SUITE_P(
    Pages, SettingsPageClicks,
    ::testing::Values(
        PageClick{"SpeedCorner", 110, 100, 150, &O::com_discard_speed, nullptr, 2, 0, true},
        PageClick{"SpeedFarCorner", 110, 116, 166, &O::com_discard_speed, nullptr, 1, 2, true},
        PageClick{"PastTheBoxRight", 110, 117, 166, nullptr, nullptr, 0, 0, false},
        PageClick{"PastTheBoxBelow", 110, 116, 167, nullptr, nullptr, 0, 0, false},
        PageClick{"LeftColumnBalloons", 110, 100, 440, &O::voice_balloons, nullptr, 1, 0, true},
        PageClick{"RightColumnEffects", 110, 380, 440, &O::sound_effects, nullptr, 1, 0, true},
        PageClick{"PlayerVoice", 110, 390, 530, &O::player_voice_female, nullptr, 0, 1, true},
        PageClick{"FlowersThreeWay", 110, 100, 310, &O::flowers, nullptr, 2, 0, true},
        PageClick{"HintCycles", 120, 100, 230, &O::hint_character, nullptr, 6, 0, true},
        PageClick{"HintSteps", 120, 100, 230, &O::hint_character, nullptr, 3, 4, true},
        PageClick{"Threshold", 120, 110, 190, &O::knitted_support_threshold, nullptr, 1, 2, true},
        PageClick{"SupportMiss", 120, 100, 200, nullptr, nullptr, 0, 0, false},
        PageClick{"RuleZero", 130, 100, 150, nullptr, &R::seven_pairs_with_all_types, 1, 0, true},
        PageClick{"RuleFive", 130, 116, 316, nullptr, &R::kong_last_tile_both, 0, 1, true},
        PageClick{"RuleGap", 130, 100, 170, nullptr, nullptr, 0, 0, false},
        PageClick{"RuleRightOfBox", 130, 117, 150, nullptr, nullptr, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsPages, OptionResetKeepsTheWallAndThePlayersVoice) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  Game& g = h.game();
  Options& o = g.settings.options;
  g.shell.scene_id = kSceneOptionsPage;
  // Starts from the defaults, so only the six fields set below can differ from them.
  o = Options{};
  o.com_discard_speed = 2;
  o.flowers = 0;
  o.deal_flowers = 0;
  o.show_wall = 1;
  o.player_voice_female = 1;
  o.hint_character = 4;
  h.move(105, 585);
  h.left();
  // The defaults plus the three values that must survive. hint_character is among them because it
  // is set on the support page, not on this one.
  Options want;
  want.show_wall = 1;
  want.player_voice_female = 1;
  want.hint_character = 4;
  EXPECT_EQ(std::memcmp(&o, &want, sizeof want), 0);
  EXPECT_EQ(g.shell.se_request[kSeSelect], 1);
}

TEST(SettingsPages, SupportResetTouchesOnlyTheSupportSettings) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  Game& g = h.game();
  Options& o = g.settings.options;
  g.shell.scene_id = kSceneSupportPage;
  o.knitted_support = 2;
  o.knitted_support_threshold = 0;
  o.hint_character = 5;
  o.score_confirmation = 2;
  o.show_com_targets = 1;
  // Not a support setting, so it must survive the reset, while the five set above return to their
  // defaults.
  o.open_hands = 1;
  h.move(100, 350);
  h.left();
  Options want;
  want.open_hands = 1;
  EXPECT_EQ(std::memcmp(&o, &want, sizeof want), 0);
}

TEST(SettingsPages, RuleResetRestoresTheDefaults) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  Game& g = h.game();
  g.shell.scene_id = kSceneCombinationRulesPage;
  g.settings.combination_rules = {0, 0, 0, 1, 1, 0};
  h.move(116, 376);
  h.left();
  const CombinationRules want;
  EXPECT_EQ(std::memcmp(&g.settings.combination_rules, &want, sizeof want), 0);
}

// Leaving a page with a right click: back to the menu with ok, and only the
// settings pages write their file, always whole.
struct Leave {
  int scene;
  const char* file;  // written, or null
  // Not looked at when file is null.
  size_t bytes;
};

class LeavingPages : public ::testing::TestWithParam<Leave> {};

TEST_P(LeavingPages, WritesOnlyItsFile) {
  const Leave& c = GetParam();
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  Game& g = h.game();
  g.shell.scene_id = c.scene;
  h.right(50, 50);
  EXPECT_EQ(g.shell.scene_id, kSceneMainMenu);
  EXPECT_EQ(g.shell.se_request[kSeOk], 1);
  // All three files are tried for every scene, so a page that writes another page's file fails
  // too.
  for (const char* f : {"option.dat", "rule_yaku.dat", "save.dat"}) {
    const auto bytes = read_whole_file(dir.file(f));
    if (c.file && std::string(f) == c.file) {
      // Stops here when the file is missing, as the size check below dereferences the optional.
      ASSERT_TRUE(bytes) << f;
      EXPECT_EQ(bytes->size(), c.bytes);
    } else {
      EXPECT_FALSE(bytes) << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, LeavingPages,
                         ::testing::Values(Leave{110, "option.dat", 76},
                                           Leave{120, "option.dat", 76},
                                           Leave{130, "rule_yaku.dat", 24},
                                           Leave{140, nullptr, 0}, Leave{150, nullptr, 0},
                                           Leave{1000, nullptr, 0}, Leave{1010, nullptr, 0},
                                           Leave{1020, nullptr, 0}, Leave{1030, nullptr, 0},
                                           Leave{1050, nullptr, 0}));

TEST(LeavingPages, EnterLeavesWithoutWriting) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  h.game().shell.scene_id = kSceneOptionsPage;
  h.move(100, 150);
  // Changes the discard speed in memory, so there is an unsaved change when Enter is pressed.
  h.left();
  h.key(Key::Enter);
  EXPECT_FALSE(read_whole_file(dir.file("option.dat")));
}

TEST(RecordsScreen, ArrowsActLikeTheKeys) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  ShellState& sh = h.game().shell;
  sh.scene_id = kSceneMatchRecords;
  h.move(680, 340);
  h.left();
  EXPECT_EQ(sh.records_page_character, 1);
  // Two clicks on the left arrow go from character 1 to 0 and then wrap to 6.
  h.move(40, 360);
  h.left();
  h.left();
  EXPECT_EQ(sh.records_page_character, 6);
  h.move(360, 700);  // down: summary -> patterns page 0
  h.left();
  EXPECT_EQ(sh.records_focus, 1);
  h.move(350, 20);  // up: back to the summary
  h.left();
  EXPECT_EQ(sh.records_focus, 0);
  // The earlier clicks have requested select, so the flags are cleared before checking for
  // silence.
  sh.se_request = {};
  sh.records_focus = 2;
  // The pointer still rests on the up arrow from the last move.
  h.left();  // up at the recent games changes nothing and is silent
  EXPECT_EQ(sh.records_focus, 2);
  EXPECT_EQ(sh.se_request[kSeSelect], 0);
}

TEST(DeleteScreen, DeletesOnceUntilEnteredAgain) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  Game& g = h.game();
  RecordBlocks& saved = g.settings.saved_records;
  saved.character_records[2].games = 5;
  g.settings.working_records.character_records[2].games = 7;
  g.shell.scene_id = kSceneDeleteRecords;
  // One pixel left of the button, whose column 230 already counts.
  h.move(229, 320);
  h.left();
  EXPECT_EQ(saved.character_records[2].games, 5) << "outside the button";
  h.move(230, 336);
  h.left();
  EXPECT_EQ(saved.character_records[2].games, 0);
  // Only the saved records are deleted; the working records keep their 7.
  EXPECT_EQ(g.settings.working_records.character_records[2].games, 7);
  // This flag blocks a further deletion until the screen is entered again from the menu.
  EXPECT_EQ(g.shell.records_deleted, 1);
  ASSERT_TRUE(read_whole_file(dir.file("save.dat")));
  EXPECT_EQ(read_whole_file(dir.file("save.dat"))->size(), 5040u);
  g.shell.se_request = {};
  // Filled again so that an unwanted second deletion would show.
  saved.character_records[2].games = 3;
  h.left();
  EXPECT_EQ(saved.character_records[2].games, 3) << "a second click does nothing";
  EXPECT_EQ(g.shell.se_request[kSeSelect], 0);
  // The right click goes back to the menu, where the next left click picks the delete item.
  h.right();
  h.move(200, 430);
  h.left();  // the menu's delete item enters the screen again and arms the button
  ASSERT_EQ(g.shell.scene_id, kSceneDeleteRecords);
  h.move(300, 330);
  h.left();
  EXPECT_EQ(saved.character_records[2].games, 0);
}

TEST(HelpScreens, PatternRulesTurnOnAnyClickPatternsOnTheArrows) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  ShellState& sh = h.game().shell;
  sh.scene_id = kSceneHelpPatternRules;
  // The page starts at 0, so three clicks give 1, 2 and then 0 again. The click position is far
  // from any arrow on purpose.
  for (int want : {1, 2, 0}) {
    h.left(5, 700);
    EXPECT_EQ(sh.screen_page, want);
  }
  sh.scene_id = kSceneHelpPatternExplanations;
  // A nonzero selection, so that the page turn can be seen to clear it.
  sh.help_selected_pattern = 9;
  // The loop above left the page at 0, so the left arrow wraps to 11 and the right arrow below
  // wraps back to 0.
  h.move(30, 360);
  h.left();
  EXPECT_EQ(sh.screen_page, 11);
  EXPECT_EQ(sh.help_selected_pattern, 0);
  h.move(690, 350);
  h.left();
  EXPECT_EQ(sh.screen_page, 0);
  sh.se_request = {};
  // Between the two arrows, where a click must neither turn the page nor sound.
  h.move(360, 360);
  h.left();
  EXPECT_EQ(sh.screen_page, 0);
  EXPECT_EQ(sh.se_request[kSeSelect], 0);
  for (int scene : {1000, 1020, 1050}) {
    sh.scene_id = scene;
    h.left(100, 100);
    EXPECT_EQ(sh.scene_id, scene);
    EXPECT_EQ(sh.se_request[kSeSelect], 0);
  }
}

}  // namespace
}  // namespace kokuhyo
