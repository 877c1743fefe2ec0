// The scenes of a hand outside the seat blocks: the kong replacement (with
// the robbing of an added kong), a flower exposed in play, the exhaustive
// draw and the balloon pause.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// With automatic flowers (options.flowers 2) and a flower in the player's
// hand: the exposure of all of them starts; true when it did.
bool start_automatic_flowers(Game& g);

// Scene 900 + 10 s: robbers win at frame 10, the replacement draw at 20, the
// declarer's turn at 30.
void kong_replacement_step(Game& g);
// Scene 590: the flower(s) of flower_seat to the rack at frame 1, the wall
// checked at 5, replacements at 6, the turn again at 14 (the player's at 20).
// When the wall runs out before every replacement is drawn, the hand ends as
// an exhaustive draw.
void flower_in_play_step(Game& g);
// Scene 600: the banner, the concealed kongs turned up, the hand result at 120.
void exhaustive_draw_step(Game& g);
// Scene 620: 30 frames, then balloon_resume_scene.
void balloon_pause_step(Game& g);

}  // namespace kokuhyo
