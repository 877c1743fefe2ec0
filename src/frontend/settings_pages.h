// The three settings pages: options (scene 110), support (120) and the
// combination switches (130). Each is a table of rows, one setting each, and a
// reset row; drawing and clicks read the same tables.
#pragma once

#include "core/game.h"

namespace kokuhyo {

void draw_options_page(Game& g);
void draw_support_page(Game& g);
void draw_combination_rules_page(Game& g);

// A left click on the current page (110, 120 or 130): the first row whose box
// holds the pointer cycles its setting (or resets the page) and requests the
// select sound; a click in no box does nothing. Returns whether a box was hit.
bool settings_page_click(Game& g);

}  // namespace kokuhyo
