// Steps of scenes whose screens are not built yet: each clears the back
// buffer so that every scene value runs and shows a frame.
#include "shell/scene_steps.h"

namespace kokuhyo {

namespace {
void blank_frame(Game& g) { fill_rect(g.shell.back_buffer, 0, 0, kScreenWidth, kScreenHeight, kWhite); }
}  // namespace

void draw_records_screen(Game& g) { blank_frame(g); }
void draw_delete_data_screen(Game& g) { blank_frame(g); }
void draw_help_differences(Game& g) { blank_frame(g); }
void draw_help_combination(Game& g) { blank_frame(g); }
void draw_help_rules(Game& g) { blank_frame(g); }
void draw_help_patterns(Game& g) { blank_frame(g); }
void draw_help_advice(Game& g) { blank_frame(g); }

}  // namespace kokuhyo
