// The scenes that end a hand and the windows in which the player chooses an
// action: each draws the whole table first and its overlay on top. Only the
// win display changes game state.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Scene 700: one result box per seat (score, change, new score) unless the
// boxes are hidden, then the wall panel over them.
void hand_result_step(Game& g);
// Scene 710: counts to 50 and stays there; at frame 10 the winner's hand and
// every concealed kong turn up with the open sound; the pattern list shows
// from frame 50 unless hidden, then the wall panel.
void win_display_step(Game& g);
// Scenes 560 and 570: the call window with its four rows (win, pung, chow,
// kong) while it is open.
void call_window_step(Game& g);
void rob_kong_window_step(Game& g);
// Scenes 810 and 820: the prompt, and the hand tiles of the kong or chow
// under the pointer drawn from the other set of large faces.
void kong_choice_step(Game& g);
void chow_choice_step(Game& g);

// One seat's result box with its top-left at (x, y): the seat's name, score,
// the signed change and the new score.
void draw_seat_result_box(Game& g, int seat, int x, int y, int score, int delta);
// The win display's panel with its top-left at (x, y): the flagged patterns
// in columns of six with their points, and the total.
void draw_pattern_list(Game& g, int x, int y);
// The player's action window of the turn (win, kong, flower rows) while it
// is open.
void draw_action_window(Game& g);

}  // namespace kokuhyo
