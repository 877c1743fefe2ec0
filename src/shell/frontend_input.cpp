/*
 * Sends mouse clicks on the front-end screens to a handler picked by scene_id. The handlers work
 * from the pointer position in the shell state and change the scene, page and selection fields
 * there. Settings and records are read on leaving the title, while options and combination rules
 * are written on the way back to the menu.
 */
#include "shell/frontend_input.h"

#include "core/data_files.h"
#include "frontend/main_menu.h"
#include "frontend/pattern_help_screen.h"
#include "frontend/records_screen.h"
#include "frontend/settings_pages.h"
#include "shell/input.h"
#include "shell/sounds.h"
#include "table/match_flow.h"

namespace kokuhyo {

namespace {

// Loading happens here so that the data is in place before the menu can open a page that uses it.
void title_click(Game& g) {
  g.shell.scene_id = kSceneMainMenu;
  request_sound_effect(g, kSeOk);
  read_settings_and_records(g);
}

// The state a screen starts from when the menu opens it.
void enter_from_menu(ShellState& sh, int item) {
  // These fields outlive a visit. screen_page is even shared by several screens, so without the
  // reset page 11 of the pattern explanations would carry over to the rules, which have only pages
  // 0 to 2.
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
  // A free match is set up by start_match; the other items just take their scene from the menu
  // table.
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
  // Without these resets the tick count and hovered item of the final result would carry over into
  // the menu.
  sh.scene_tick = 0;
  sh.hover_item = 0;
  request_sound_effect(g, kSeOk);
}

// The records screen's four arrows.
void records_click(Game& g) {
  ShellState& sh = g.shell;
  const int x = sh.mouse_x, y = sh.mouse_y;
  if (kRecordsRightArrow.holds(x, y)) {
    sh.records_page_character = (sh.records_page_character + 1) % 7;
    request_sound_effect(g, kSeSelect);
  } else if (kRecordsLeftArrow.holds(x, y)) {
    // Adding 6 modulo 7 steps back by one without going negative: 3 becomes 2, and 0 wraps to 6.
    sh.records_page_character = (sh.records_page_character + 6) % 7;
    request_sound_effect(g, kSeSelect);
  } else if (kRecordsUpArrow.holds(x, y)) {
    // The sound depends on the result, so an arrow press that the key handler turns down stays
    // silent.
    if (records_key_up(g)) request_sound_effect(g, kSeSelect);
  } else if (kRecordsDownArrow.holds(x, y)) {
    if (records_key_down(g)) request_sound_effect(g, kSeSelect);
  }
}

// The delete button arms again only when the screen is entered anew.
void delete_records_click(Game& g) {
  ShellState& sh = g.shell;
  if (!kDeleteButton.holds(sh.mouse_x, sh.mouse_y) || sh.records_deleted == 1) return;
  // The records in memory are cleared first, so that the write stores the cleared state.
  clear_saved_records(g);
  write_records(g);
  sh.records_deleted = 1;
  request_sound_effect(g, kSeSelect);
}

void pattern_explanations_click(Game& g) {
  ShellState& sh = g.shell;
  const int x = sh.mouse_x, y = sh.mouse_y;
  int step = 0;
  // 11 is one page back modulo 12, so page 0 goes to 11. A step of 0 means that neither arrow was
  // hit.
  if (kPatternPreviousPage.holds(x, y)) step = 11;
  else if (kPatternNextPage.holds(x, y)) step = 1;
  if (step == 0) return;
  sh.screen_page = (sh.screen_page + step) % 12;
  sh.help_selected_pattern = 0;
  request_sound_effect(g, kSeSelect);
}

}  // namespace

// The help scenes are tested as a range, so their ids must stay consecutive, and any id placed
// between the two ends counts as front end.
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
    case kSceneOptionsPage:
    case kSceneSupportPage:
    case kSceneCombinationRulesPage: settings_page_click(g); break;
    case kSceneMatchRecords: records_click(g); break;
    case kSceneDeleteRecords: delete_records_click(g); break;
    case kSceneHelpPatternRules:
      g.shell.screen_page = (g.shell.screen_page + 1) % 3;
      request_sound_effect(g, kSeSelect);
      break;
    case kSceneHelpPatternExplanations: pattern_explanations_click(g); break;
    default: break;
  }
}

// Every page but the title, the menu and the final ranking is left with a
// right click; the settings pages write their file then.
void frontend_right_click(Game& g) {
  // The scene is remembered because scene_id is overwritten before the writes below need to know
  // which page was left.
  const int scene = g.shell.scene_id;
  if (scene == kSceneTitle || scene == kSceneMainMenu || scene == kSceneFinalResult) return;
  g.shell.scene_id = kSceneMainMenu;
  request_sound_effect(g, kSeOk);
  if (scene == kSceneOptionsPage || scene == kSceneSupportPage) write_options(g);
  if (scene == kSceneCombinationRulesPage) write_combination_rules(g);
}

}  // namespace kokuhyo
