#include "shell/game_input.h"

namespace kokuhyo {

void game_left_click(Game&) {}
void game_right_click(Game&) {}
void game_mouse_move(Game&) {}

}  // namespace kokuhyo
