/*
 * Drives the main menu with simulated mouse messages and checks which item a point belongs to,
 * which scene it opens, which state is reset and which sound is asked for. Clicks and the hover
 * mark are tested against the same item boxes, and both depend on the pointer position stored by
 * an earlier message. Tests therefore move first and click or draw afterwards; one test leaves the
 * move out to show the delay.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "frontend/main_menu.h"
#include "shell/headless.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

constexpr int kMatchSetup = -1;  // the scene is the free-match setup's to choose

struct MenuClick {
  const char* name;
  int x, y;
  // kMenuNone when the point lies in no box; the click must then leave the scene as it was.
  int item;   // hover_item afterwards
  int scene;  // scene_id afterwards
};
void PrintTo(const MenuClick& c, std::ostream* os) { *os << c.name; }

class MenuClicks : public ::testing::TestWithParam<MenuClick> {};

// The pointer moves to (x, y), then the button goes down there: the click is
// judged at (x, y), the position of the previous mouse message.
TEST_P(MenuClicks, OpenTheItemUnderThePointer) {
  const MenuClick& c = GetParam();
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  ShellState& sh = h.game().shell;
  sh.scene_id = kSceneMainMenu;
  // This and the values below are arbitrary but nonzero, so a field that was reset can be told
  // from one left alone.
  sh.scene_tick = 37;
  sh.records_page_character = 4;
  sh.records_focus = 2;
  sh.screen_page = 3;
  sh.records_deleted = 1;
  sh.help_selected_pattern = 9;
  h.move(c.x, c.y);
  h.left();
  // Free match hands the scene over to the match setup, so only the sound and the page fields are
  // checked for it.
  if (c.scene != kMatchSetup) {
    EXPECT_EQ(sh.hover_item, c.item);
    EXPECT_EQ(sh.scene_id, c.scene);
    EXPECT_EQ(sh.scene_tick, 37);
  }
  // The request is read before a frame runs, so it shows the click's own effect on the shell
  // state.
  EXPECT_EQ(sh.se_request[kSeOk], c.item == kMenuNone ? 0 : 1);
  EXPECT_EQ(sh.se_request[kSeSelect], 0);
  // Only the screen opened starts from its first page.
  const bool records = c.item == kMenuMatchRecords;
  // Three items reset the shared screen_page: the records, the pattern explanations and the
  // pattern rules. For the others it must still be 3.
  const bool page_reset = records || c.item == kMenuHelpPatternExplanations ||
                          c.item == kMenuHelpPatternRules;
  EXPECT_EQ(sh.records_page_character, records ? 0 : 4);
  EXPECT_EQ(sh.records_focus, records ? 0 : 2);
  EXPECT_EQ(sh.screen_page, page_reset ? 0 : 3);
  // Opening the delete screen clears the flag of an earlier deletion, so its button is offered
  // again.
  EXPECT_EQ(sh.records_deleted, c.item == kMenuDeleteRecords ? 0 : 1);
  EXPECT_EQ(sh.help_selected_pattern, c.item == kMenuHelpPatternExplanations ? 0 : 9);
}

// Boxes include their edges: the left column spans x 180..295, the right one 400..540, and a row
// is 17 high, as 200..216 for free match. The misses lie just past an edge or in a gap; (295, 441)
// still hits the delete row and (295, 442) does not. y 425 belongs to that row on the left but to
// nothing on the right.
INSTANTIATE_TEST_SUITE_P(
    Menu, MenuClicks,
    ::testing::Values(
        MenuClick{"FreeMatchTopLeft", 180, 200, kMenuFreeMatch, kMatchSetup},
        MenuClick{"FreeMatchBottomRight", 295, 216, kMenuFreeMatch, kMatchSetup},
        MenuClick{"RightOfFreeMatch", 296, 216, kMenuNone, kSceneMainMenu},
        MenuClick{"BelowFreeMatch", 295, 217, kMenuNone, kSceneMainMenu},
        MenuClick{"LeftOfFreeMatch", 179, 200, kMenuNone, kSceneMainMenu},
        MenuClick{"AboveFreeMatch", 180, 199, kMenuNone, kSceneMainMenu},
        MenuClick{"BetweenRows", 200, 220, kMenuNone, kSceneMainMenu},
        MenuClick{"LastGapBeforeOptions", 200, 244, kMenuNone, kSceneMainMenu},
        MenuClick{"Options", 180, 245, kMenuOptions, kSceneOptionsPage},
        MenuClick{"Support", 250, 306, kMenuSupport, kSceneSupportPage},
        MenuClick{"CombinationRules", 295, 335, kMenuCombinationRules,
                  kSceneCombinationRulesPage},
        MenuClick{"MatchRecords", 180, 396, kMenuMatchRecords, kSceneMatchRecords},
        MenuClick{"DeleteRecords", 295, 441, kMenuDeleteRecords, kSceneDeleteRecords},
        MenuClick{"BelowDeleteRecords", 295, 442, kMenuNone, kSceneMainMenu},
        MenuClick{"BetweenColumns", 350, 200, kMenuNone, kSceneMainMenu},
        MenuClick{"GameRules", 400, 200, kMenuHelpGameRules, kSceneHelpGameRules},
        MenuClick{"LeftOfGameRules", 399, 200, kMenuNone, kSceneMainMenu},
        MenuClick{"PatternExplanations", 540, 261, kMenuHelpPatternExplanations,
                  kSceneHelpPatternExplanations},
        MenuClick{"RightOfPatternExplanations", 541, 261, kMenuNone, kSceneMainMenu},
        MenuClick{"PatternRules", 470, 290, kMenuHelpPatternRules, kSceneHelpPatternRules},
        MenuClick{"Differences", 400, 351, kMenuHelpDifferences, kSceneHelpDifferences},
        MenuClick{"BeginnerAdvice", 540, 396, kMenuHelpBeginnerAdvice,
                  kSceneHelpBeginnerAdvice},
        // The right column has no sixth row.
        MenuClick{"BelowTheHelpColumn", 400, 425, kMenuNone, kSceneMainMenu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuClick, IsJudgedWhereThePointerWasBeforeTheClick) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  ShellState& sh = h.game().shell;
  sh.scene_id = kSceneMainMenu;
  h.move(0, 0);
  // The click's own point is on the options item, but it is only stored for the next message.
  h.left(180, 245);  // judged at (0, 0): nothing
  EXPECT_EQ(sh.scene_id, kSceneMainMenu);
  EXPECT_EQ(sh.hover_item, kMenuNone);
  EXPECT_EQ(sh.se_request[kSeOk], 0);
  h.left(0, 0);  // judged at (180, 245), the previous click's position
  EXPECT_EQ(sh.scene_id, kSceneOptionsPage);
  EXPECT_EQ(sh.hover_item, kMenuOptions);
}

TEST(MenuClick, PlaysOkWhenAnItemOpens) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  h.game().shell.scene_id = kSceneMainMenu;
  // A gap between two rows comes first, to show that a click on nothing stays silent even after a
  // frame.
  h.move(200, 220);
  h.left();
  h.frames(1);
  EXPECT_TRUE(h.sounds().empty());
  h.move(400, 335);
  h.left();
  h.frames(1);
  // Comparing the whole list also catches a sound played twice or an extra one.
  EXPECT_EQ(h.sounds(), std::vector<std::string>{"wave/ok.wav"});
}

TEST(MenuRightClick, DoesNothing) {
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  ShellState& sh = h.game().shell;
  for (int scene : {kSceneTitle, kSceneMainMenu, kSceneFinalResult}) {
    sh.scene_id = scene;
    // The point lies on the options item, so a right click treated like a left one would change
    // the scene.
    h.move(180, 245);
    h.right();
    EXPECT_EQ(sh.scene_id, scene);
    EXPECT_EQ(sh.se_request, (std::array<int, kSoundEffects>{}));
  }
}

// The hover mark: "●" over the "〇" of the item under the pointer, drawn from
// the same position the click is judged at.
struct HoverCase {
  const char* name;
  int x, y;
  int marked;  // the item drawn with the mark, kMenuNone for none
};
void PrintTo(const HoverCase& c, std::ostream* os) { *os << c.name; }

class MenuHover : public ::testing::TestWithParam<HoverCase> {};

// Compares the 16 x 16 block at the same place in two pictures and stops at the first pixel that
// differs.
bool same_cell(const Surface& a, const Surface& b, int x, int y) {
  for (int dy = 0; dy < 16; ++dy) {
    for (int dx = 0; dx < 16; ++dx) {
      if (a.at(x + dx, y + dy) != b.at(x + dx, y + dy)) return false;
    }
  }
  return true;
}

TEST_P(MenuHover, MarksOnlyTheItemUnderThePointer) {
  const HoverCase& c = GetParam();
  test::TempDir dir;
  HeadlessGame h(1, dir.path());
  // The mark is drawn as text, so without a font the marked item could not differ from the plain
  // picture.
  if (!h.game().shell.text) GTEST_SKIP() << "no screen font";
  h.game().shell.scene_id = kSceneMainMenu;
  // Parks the pointer away from the items to get a picture without a mark.
  h.move(700, 700);
  h.frames(1);
  // Held by value and not by reference, because the next frame draws into the back buffer again.
  const Surface plain = h.back_buffer();
  h.move(c.x, c.y);
  h.frames(1);
  for (const MenuEntry& e : menu_entries()) {
    // Equal cells are expected for the items that are not marked; with kMenuNone that means the
    // whole menu, so a stray mark on another item fails as well.
    EXPECT_EQ(same_cell(plain, h.back_buffer(), e.x, e.y), e.item != c.marked) << e.text;
    // The rest of the text is the same with or without the mark.
    EXPECT_TRUE(same_cell(plain, h.back_buffer(), e.x + 24, e.y)) << e.text;
  }
}

// The corner (295, 216) and its neighbour (296, 216) repeat points of the click table, so mark and
// click must share the same edge.
INSTANTIATE_TEST_SUITE_P(
    Menu, MenuHover,
    ::testing::Values(HoverCase{"None", 700, 700, kMenuNone},
                      HoverCase{"FreeMatchCorner", 295, 216, kMenuFreeMatch},
                      HoverCase{"JustOutside", 296, 216, kMenuNone},
                      HoverCase{"BetweenRows", 200, 220, kMenuNone},
                      HoverCase{"DeleteRecords", 180, 425, kMenuDeleteRecords},
                      HoverCase{"BeginnerAdvice", 540, 380, kMenuHelpBeginnerAdvice}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
