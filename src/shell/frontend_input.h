// Clicks on the front-end screens: title, menu, pages, records, help.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Scenes drawn by the front end (their input is handled here).
bool is_frontend_scene(int scene_id);

void frontend_left_click(Game& g);
void frontend_right_click(Game& g);

}  // namespace kokuhyo
