// The pattern explanation screen (scene 1030): the patterns of one point
// value per page, and the explanation of the pattern last pointed at.
#pragma once

#include "core/game.h"
#include "frontend/screen_box.h"

namespace kokuhyo {

// The page arrows (drawn at each box's top-left), clicked and keyed alike.
inline constexpr ScreenBox kPatternPreviousPage{20, 350, 40, 370};
inline constexpr ScreenBox kPatternNextPage{680, 350, 700, 370};

// The box of name slot 0..15 of a page: the circle before the name.
constexpr ScreenBox pattern_slot_box(int slot) {
  return mark_box(90 + 140 * (slot % 4), 145 + 30 * (slot / 4));
}

// One frame of page screen_page. The first name slot of the page that holds
// a pattern and whose box holds the pointer selects it: help_selected_pattern
// takes its help number and, when that changed, the select sound is
// requested. The selection stays when the pointer leaves; its block is drawn,
// or, with nothing selected, the key hint and the page number.
void draw_help_patterns(Game& g);

}  // namespace kokuhyo
