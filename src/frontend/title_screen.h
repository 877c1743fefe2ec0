// The title screen (scene 10).
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Draws the title, the credit line and the key help into the back buffer.
void draw_title_screen(Game& g);

// Screen text at (x, y) in the screen font (black on an opaque white box).
// Does nothing when the font could not be loaded.
void draw_screen_text(Game& g, int x, int y, const char* utf8);

// A fixed text of a screen at its top-left.
struct ScreenText {
  int x, y;
  const char* text;
};
inline void draw_screen_text(Game& g, const ScreenText& t) { draw_screen_text(g, t.x, t.y, t.text); }

}  // namespace kokuhyo
