// The main menu (scene 90): six play and data items on the left, five help
// items on the right.
#pragma once

#include <span>

#include "core/game.h"
#include "frontend/screen_box.h"

namespace kokuhyo {

// MenuItem: the value of hover_item on the menu; 0 = no item.
enum MenuItem : int {
  kMenuNone = 0,
  kMenuFreeMatch = 1,
  kMenuOptions = 2,
  kMenuSupport = 3,
  kMenuCombinationRules = 4,
  kMenuMatchRecords = 5,
  kMenuDeleteRecords = 6,
  kMenuHelpGameRules = 11,
  kMenuHelpPatternExplanations = 12,
  kMenuHelpPatternRules = 13,
  kMenuHelpDifferences = 14,
  kMenuHelpBeginnerAdvice = 15,
};

struct MenuEntry {
  int item;
  int scene;  // the scene the item opens (a free match enters it by its setup)
  int x, y;   // where the text stands; its box is x..right, y..y + 16
  int right;
  const char* text;
  constexpr ScreenBox box() const { return text_box(x, y, right); }
};

// The eleven items, left column first, each column top down.
std::span<const MenuEntry> menu_entries();

// The item whose box (bounds included) holds (x, y), or kMenuNone.
int menu_item_at(int x, int y);

// Draws the items, with "●" over the "〇" of the item under the pointer.
void draw_main_menu(Game& g);

}  // namespace kokuhyo
