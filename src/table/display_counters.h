// The table's display counters: state that only the picture reads (the
// slide-in of new discards and melds, the scores shown as differences, the
// false-win notice). A table frame advances them whether or not it is
// painted, so a run without a picture leaves the game as a drawn run does.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// The pointer over the centre panel turns the scores into differences to the
// player's, held 88 frames after it leaves. Runs before the frame's
// painting, which shows the view it leaves.
void update_score_diff_view(Game& g);

// Counts every seat's running river (meld) slide-in counters down by
// `frames` frames, none below 0.
void count_down_river_slides(TableState& t, int frames);
void count_down_meld_slides(TableState& t, int frames);

// A slide-in counter as it stands `ahead` count-downs later: a running
// counter falls to 0 and stops, one not running stays as it is.
constexpr int slide_ahead(int slide, int ahead) {
  if (slide <= 0) return slide;
  return slide > ahead ? slide - ahead : 0;
}

// What a table frame counts down after its painting: each seat's river and
// each seat's hand drawn counts every seat's slides down by one (four a
// frame), and the false-win notice runs one frame on while it is up.
void count_down_table_display(TableState& t);

}  // namespace kokuhyo
