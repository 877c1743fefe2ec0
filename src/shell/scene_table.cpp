/*
 * Maps a scene id to the step that runs for it. The rows form one constant array in ascending id
 * order, which find_scene needs for its binary search; scene_table hands out the same array for
 * walking through. Many rows share a step function, and since a step receives only the game, the
 * id has to carry which seat acts. An id without a row gives null, which a caller must test before
 * using the step.
 */
#include "shell/scene_table.h"

#include <algorithm>

#include "shell/scene_steps.h"

namespace kokuhyo {

namespace {

// The ids of a seat's draw, turn and claim checks repeat every 90: the draws are 200, 290, 380 and
// 470 for seats 0 to 3. Within a block the win checks come first, then pung and kong, then chow,
// starting from the seat after the discarder; chow has a row for that next seat alone. The call,
// rob-kong and choice windows have draws_table false because their steps call draw_table
// themselves and lay a window or prompt on top, which a table drawn after the step would cover.
constexpr SceneRow kScenes[] = {
    {10, "title", &draw_title_screen, false},
    {40, "deal", &deal_step, false},
    {50, "sort_hands", &sort_hands_step, false},
    {60, "initial_flowers", &initial_flowers_step, false},
    {70, "final_result", &draw_final_result, false},
    {90, "main_menu", &draw_main_menu, false},
    {110, "options_page", &draw_options_page, false},
    {120, "support_page", &draw_support_page, false},
    {130, "combination_rules_page", &draw_combination_rules_page, false},
    {140, "match_records", &draw_records_screen, false},
    {150, "delete_records", &draw_delete_data_screen, false},
    {200, "seat0_draw", &seat_draw_step, true},
    {210, "seat0_turn", &player_turn_step, false},
    {211, "seat0_discard_claims", &player_discard_claims_step, true},
    {220, "seat0_discard_win_by_seat1", &win_check_step, true},
    {230, "seat0_discard_win_by_seat2", &win_check_step, true},
    {240, "seat0_discard_win_by_seat3", &win_check_step, true},
    {250, "seat0_discard_pung_kong_by_seat1", &pung_kong_check_step, true},
    {260, "seat0_discard_pung_kong_by_seat2", &pung_kong_check_step, true},
    {270, "seat0_discard_pung_kong_by_seat3", &pung_kong_check_step, true},
    {280, "seat0_discard_chow_by_seat1", &chow_check_step, true},
    {290, "seat1_draw", &seat_draw_step, true},
    {300, "seat1_turn", &com_turn_step, true},
    {301, "seat1_discard_claims", &com_discard_claims_step, true},
    {310, "seat1_discard_win_by_seat2", &win_check_step, true},
    {320, "seat1_discard_win_by_seat3", &win_check_step, true},
    {330, "seat1_discard_win_by_seat0", &win_check_step, true},
    {340, "seat1_discard_pung_kong_by_seat2", &pung_kong_check_step, true},
    {350, "seat1_discard_pung_kong_by_seat3", &pung_kong_check_step, true},
    {360, "seat1_discard_pung_kong_by_seat0", &pung_kong_check_step, true},
    {370, "seat1_discard_chow_by_seat2", &chow_check_step, true},
    {380, "seat2_draw", &seat_draw_step, true},
    {390, "seat2_turn", &com_turn_step, true},
    {391, "seat2_discard_claims", &com_discard_claims_step, true},
    {400, "seat2_discard_win_by_seat3", &win_check_step, true},
    {410, "seat2_discard_win_by_seat0", &win_check_step, true},
    {420, "seat2_discard_win_by_seat1", &win_check_step, true},
    {430, "seat2_discard_pung_kong_by_seat3", &pung_kong_check_step, true},
    {440, "seat2_discard_pung_kong_by_seat0", &pung_kong_check_step, true},
    {450, "seat2_discard_pung_kong_by_seat1", &pung_kong_check_step, true},
    {460, "seat2_discard_chow_by_seat3", &chow_check_step, true},
    {470, "seat3_draw", &seat_draw_step, true},
    {480, "seat3_turn", &com_turn_step, true},
    {481, "seat3_discard_claims", &com_discard_claims_step, true},
    {490, "seat3_discard_win_by_seat0", &win_check_step, true},
    {500, "seat3_discard_win_by_seat1", &win_check_step, true},
    {510, "seat3_discard_win_by_seat2", &win_check_step, true},
    {520, "seat3_discard_pung_kong_by_seat0", &pung_kong_check_step, true},
    {530, "seat3_discard_pung_kong_by_seat1", &pung_kong_check_step, true},
    {540, "seat3_discard_pung_kong_by_seat2", &pung_kong_check_step, true},
    {550, "seat3_discard_chow_by_seat0", &chow_check_step, true},
    {560, "player_call_window", &call_window_step, false},
    {570, "player_rob_kong_window", &rob_kong_window_step, false},
    {590, "flower_in_play", &flower_in_play_step, false},
    {600, "exhaustive_draw", &exhaustive_draw_step, true},
    {620, "balloon_pause", &balloon_pause_step, true},
    {700, "hand_result", &hand_result_step, false},
    {710, "win_display", &win_display_step, false},
    {810, "player_kong_choice", &kong_choice_step, false},
    {820, "player_chow_choice", &chow_choice_step, false},
    {900, "seat0_kong_replacement", &kong_replacement_step, false},
    {910, "seat1_kong_replacement", &kong_replacement_step, false},
    {920, "seat2_kong_replacement", &kong_replacement_step, false},
    {930, "seat3_kong_replacement", &kong_replacement_step, false},
    {1000, "help_differences", &draw_help_differences, false},
    {1010, "help_pattern_rules", &draw_help_combination, false},
    {1020, "help_game_rules", &draw_help_rules, false},
    {1030, "help_pattern_explanations", &draw_help_patterns, false},
    {1050, "help_beginner_advice", &draw_help_advice, false},
};
// Checks the number of rows, not their order: a new row needs its sorted place in the array as
// well as a higher count here.
static_assert(std::size(kScenes) == 69);

}  // namespace

// The span refers to static data, so it stays valid for the whole run and nothing has to be freed.
std::span<const SceneRow> scene_table() { return kScenes; }

const SceneRow* find_scene(int scene_id) {
  // Finds the first row whose id is not below scene_id: for 205 that is row 210, for 1050 the last
  // row, for 1051 the end.
  const auto* it = std::lower_bound(std::begin(kScenes), std::end(kScenes), scene_id,
                                    [](const SceneRow& r, int id) { return r.id < id; });
  // The end must be tested first, since there is no row to read there. The id test then turns a
  // gap such as 205 into null.
  return (it != std::end(kScenes) && it->id == scene_id) ? it : nullptr;
}

}  // namespace kokuhyo
