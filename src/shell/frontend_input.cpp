#include "shell/frontend_input.h"

#include "shell/sounds.h"

namespace kokuhyo {

bool is_frontend_scene(int s) {
  return s == kSceneTitle || s == kSceneFinalResult || s == kSceneMainMenu ||
         s == kSceneOptionsPage || s == kSceneSupportPage ||
         s == kSceneCombinationRulesPage || s == kSceneMatchRecords ||
         s == kSceneDeleteRecords || (s >= kSceneHelpDifferences && s <= kSceneHelpBeginnerAdvice);
}

void frontend_left_click(Game& g) {
  ShellState& sh = g.shell;
  switch (sh.scene_id) {
    case kSceneTitle:
      sh.scene_id = kSceneMainMenu;
      request_sound_effect(g, kSeOk);
      break;
    default:
      break;
  }
}

void frontend_right_click(Game& g) { (void)g; }

}  // namespace kokuhyo
