/*
 * Advances counters that the table picture reads, apart from any painting. The score view is set
 * from the pointer position, while slides and the notice simply run down to 0.
 */
#include "table/display_counters.h"

namespace kokuhyo {

namespace {

constexpr int kDiffViewFrames = 90;

// The centre panel, over which the scores turn into differences.
constexpr bool over_centre_panel(int x, int y) { return x >= 250 && x <= 470 && y >= 270 && y <= 450; }

template <class Rows>
void count_down(Rows& rows, int frames) {
  for (auto& row : rows) {
    for (int& s : row) s = slide_ahead(s, frames);
  }
}

}  // namespace

void update_score_diff_view(Game& g) {
  TableState& t = g.table;
  if (over_centre_panel(g.shell.mouse_x, g.shell.mouse_y)) {
    t.score_diff_view = 1;
    t.score_diff_ticks = kDiffViewFrames;
  }
  // The frame that sets 90 already counts it to 89, so once the pointer leaves, 88 more frames
  // show differences and the next one ends them.
  if (t.score_diff_ticks > 0 && --t.score_diff_ticks == 0) t.score_diff_view = 0;
}

void count_down_river_slides(TableState& t, int frames) { count_down(t.river_slide, frames); }

void count_down_meld_slides(TableState& t, int frames) { count_down(t.meld_slide, frames); }

void count_down_table_display(TableState& t) {
  // With four seats, a slide of 10 goes to 6, 2 and then 0.
  count_down_river_slides(t, kSeats);
  count_down_meld_slides(t, kSeats);
  SeatHandRecord& me = t.seat_hand_records[0];
  if (me.false_win == 1 && me.false_win_notice_ticks > 0) --me.false_win_notice_ticks;
}

}  // namespace kokuhyo
