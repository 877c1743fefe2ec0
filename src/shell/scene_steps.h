// Every scene step the frame loop can run, gathered from the subsystems that
// own them. A step takes the game and reads its seat from scene_id where it
// needs one.
#pragma once

#include "core/game.h"
#include "table/table_renderer.h"

namespace kokuhyo {

void draw_title_screen(Game& g);
void deal_step(Game& g);
void sort_hands_step(Game& g);
void initial_flowers_step(Game& g);
void draw_final_result(Game& g);
void draw_main_menu(Game& g);
void draw_options_page(Game& g);
void draw_support_page(Game& g);
void draw_combination_rules_page(Game& g);
void draw_records_screen(Game& g);
void draw_delete_data_screen(Game& g);
void seat_draw_step(Game& g);
void player_turn_step(Game& g);
void player_discard_claims_step(Game& g);
void win_check_step(Game& g);
void pung_kong_check_step(Game& g);
void chow_check_step(Game& g);
void com_turn_step(Game& g);
void com_discard_claims_step(Game& g);
void call_window_step(Game& g);
void rob_kong_window_step(Game& g);
void flower_in_play_step(Game& g);
void exhaustive_draw_step(Game& g);
void balloon_pause_step(Game& g);
void hand_result_step(Game& g);
void win_display_step(Game& g);
void kong_choice_step(Game& g);
void chow_choice_step(Game& g);
void kong_replacement_step(Game& g);
void draw_help_differences(Game& g);
void draw_help_combination(Game& g);
void draw_help_rules(Game& g);
void draw_help_patterns(Game& g);
void draw_help_advice(Game& g);

// draw_table, run after the steps marked so in the scene table, is the
// table renderer's (table/table_renderer.h).

}  // namespace kokuhyo
