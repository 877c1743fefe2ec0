#include "shell/frontend_input.h"

#include "core/data_files.h"
#include "frontend/main_menu.h"
#include "shell/sounds.h"
#include "table/match_flow.h"

namespace kokuhyo {

namespace {

void title_click(Game& g) {
  g.shell.scene_id = kSceneMainMenu;
  request_sound_effect(g, kSeOk);
  read_settings_and_records(g);
}

// The state a screen starts from when the menu opens it.
void enter_from_menu(ShellState& sh, int item) {
  switch (item) {
    case kMenuMatchRecords:
      sh.records_page_character = 0;
      sh.records_focus = 0;
      sh.screen_page = 0;
      break;
    case kMenuDeleteRecords:
      sh.records_deleted = 0;
      break;
    case kMenuHelpPatternExplanations:
      sh.screen_page = 0;
      sh.help_selected_pattern = 0;
      break;
    case kMenuHelpPatternRules:
      sh.screen_page = 0;
      break;
    default:
      break;
  }
}

// hover_item keeps the item clicked; the match setup sets it back to 0.
void menu_click(Game& g) {
  ShellState& sh = g.shell;
  sh.hover_item = menu_item_at(sh.mouse_x, sh.mouse_y);
  if (sh.hover_item == kMenuNone) return;
  if (sh.hover_item == kMenuFreeMatch) {
    start_match(g);
  } else {
    for (const MenuEntry& e : menu_entries()) {
      if (e.item == sh.hover_item) sh.scene_id = e.scene;
    }
    enter_from_menu(sh, sh.hover_item);
  }
  request_sound_effect(g, kSeOk);
}

void final_result_click(Game& g) {
  record_final_result(g);
  ShellState& sh = g.shell;
  sh.scene_id = kSceneMainMenu;
  sh.scene_tick = 0;
  sh.hover_item = 0;
  request_sound_effect(g, kSeOk);
}

}  // namespace

bool is_frontend_scene(int s) {
  return s == kSceneTitle || s == kSceneFinalResult || s == kSceneMainMenu ||
         s == kSceneOptionsPage || s == kSceneSupportPage ||
         s == kSceneCombinationRulesPage || s == kSceneMatchRecords ||
         s == kSceneDeleteRecords || (s >= kSceneHelpDifferences && s <= kSceneHelpBeginnerAdvice);
}

void frontend_left_click(Game& g) {
  switch (g.shell.scene_id) {
    case kSceneTitle: title_click(g); break;
    case kSceneMainMenu: menu_click(g); break;
    case kSceneFinalResult: final_result_click(g); break;
    default: break;
  }
}

// The title, the menu and the final ranking have no right-click action.
void frontend_right_click(Game& g) { (void)g; }

}  // namespace kokuhyo
