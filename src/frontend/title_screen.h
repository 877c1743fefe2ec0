// The title screen (scene 10).
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Draws the title, the credit line and the key help into the back buffer.
void draw_title_screen(Game& g);

// Screen text at (x, y) in the screen font (black on an opaque white box).
// Does nothing when the font could not be loaded.
void draw_screen_text(Game& g, int x, int y, const char* utf8);

}  // namespace kokuhyo
