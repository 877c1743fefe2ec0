/*
 * Lays out the menu from one constant table that drawing and hit testing both read, so the marked
 * item is the one a lookup at the pointer returns. Nothing is stored between calls.
 */
#include "frontend/main_menu.h"

#include "frontend/title_screen.h"
#include "table/background.h"

namespace kokuhyo {

namespace {

// For each column, the x where its texts start and the right edge its boxes share.
constexpr int kLeftX = 180, kLeftRight = 295;
constexpr int kRightX = 400, kRightRight = 540;
// Row i of a column stands at y = kTopY + kRowStep * i.
constexpr int kTopY = 200, kRowStep = 45;

// Row 3 stands at 200 + 45 * 3 = 335.
constexpr int row_y(int i) { return kTopY + kRowStep * i; }

constexpr MenuEntry kEntries[] = {
    {kMenuFreeMatch, kSceneDeal, kLeftX, row_y(0), kLeftRight, "〇 フリー対局"},
    {kMenuOptions, kSceneOptionsPage, kLeftX, row_y(1), kLeftRight, "〇 オプション"},
    {kMenuSupport, kSceneSupportPage, kLeftX, row_y(2), kLeftRight, "〇 サポート機能"},
    {kMenuCombinationRules, kSceneCombinationRulesPage, kLeftX, row_y(3), kLeftRight,
     "〇 複合役の設定"},
    {kMenuMatchRecords, kSceneMatchRecords, kLeftX, row_y(4), kLeftRight, "〇 対局データ"},
    {kMenuDeleteRecords, kSceneDeleteRecords, kLeftX, row_y(5), kLeftRight, "〇 データ削除"},
    {kMenuHelpGameRules, kSceneHelpGameRules, kRightX, row_y(0), kRightRight,
     "〇 中国麻将のルール"},
    {kMenuHelpPatternExplanations, kSceneHelpPatternExplanations, kRightX, row_y(1),
     kRightRight, "〇 あがり役の説明"},
    {kMenuHelpPatternRules, kSceneHelpPatternRules, kRightX, row_y(2), kRightRight,
     "〇 あがり役のルール"},
    {kMenuHelpDifferences, kSceneHelpDifferences, kRightX, row_y(3), kRightRight,
     "〇 日本麻雀との違い"},
    {kMenuHelpBeginnerAdvice, kSceneHelpBeginnerAdvice, kRightX, row_y(4), kRightRight,
     "〇 初心者へのアドバイス"},
};

}  // namespace

std::span<const MenuEntry> menu_entries() { return kEntries; }

int menu_item_at(int x, int y) {
  int item = kMenuNone;
  for (const MenuEntry& e : kEntries) {
    // The loop runs on after a hit, but boxes 16 high on rows 45 apart, in separate columns,
    // cannot overlap. At (200, 250) only row 1 of the left column matches, y 245 to 261, giving
    // kMenuOptions.
    if (e.box().holds(x, y)) item = e.item;
  }
  return item;
}

void draw_main_menu(Game& g) {
  draw_background(g, 0);
  const int mx = g.shell.mouse_x, my = g.shell.mouse_y;
  for (const MenuEntry& e : kEntries) {
    draw_screen_text(g, e.x, e.y, e.text);
    // Drawn after the text and at the same place, so the filled circle lands on the open one that
    // starts each text.
    if (e.box().holds(mx, my)) draw_screen_text(g, e.x, e.y, "●");
  }
}

}  // namespace kokuhyo
