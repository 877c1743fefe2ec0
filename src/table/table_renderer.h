// The in-game table, painted into the back buffer once per frame while a
// hand is in progress. It is a view of the table state: it changes only its
// display counters (river_slide, meld_slide, the player's
// false_win_notice_ticks, score_diff_view and score_diff_ticks, see
// table/display_counters.h), which the game logic never reads.
#pragma once

#include <array>

#include "core/game.h"

namespace kokuhyo {

// One table frame: paints the whole table (cloth, centre panel, rivers,
// flower racks, hands and melds, then the banner, balloons, message strip,
// payer mark, the player's strip and the wall panel, later layers covering
// earlier ones) and advances the display counters. With an empty back
// buffer, where every copy would fall outside, the painting is skipped and
// only the counters advance, as a painted frame advances them.
void draw_table(Game& g);

// The centre panel with the wall count, names, scores (as differences to
// the player's while the pointer is over the panel and 88 frames after),
// the round-wind marker and the dice; first updates the difference view.
void draw_table_frame(Game& g);
// draw_table_frame's painting alone, of the difference view as it stands.
void paint_table_frame(Game& g);

// Seat 0..3's discards in rows of six (past 24 the fourth row runs on to
// nine and the third to eight), each facing its seat; then counts down
// every seat's river_slide by one.
void draw_river(Game& g, int seat);
// draw_river's painting alone, the slide-in counters taken `ahead`
// count-downs on; it changes nothing but the back buffer.
void paint_river(Game& g, int seat, int ahead);

// Seat 0..3's exposed flowers in two rows of four.
void draw_flower_rack(Game& g, int seat);

// With options.show_wall on: the panel with the tiles still in the wall.
void draw_wall_panel(Game& g);

// The nine tiles the target strip shows for a pattern and its variant (as
// the target selector stores it), three groups of three; all 0 for a
// pattern that shows none or a variant out of its range.
std::array<int, 9> target_hover_tiles(int pattern, int param);

// The player's strip of target patterns: the target and its five
// alternatives, and the hover tiles of the one under the pointer.
void draw_target_strip(Game& g);

}  // namespace kokuhyo
