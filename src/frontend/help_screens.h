// The four prose help screens: the rules of the game (scene 1020), the
// differences from Japanese mahjong (1000), advice for beginners (1050) and
// the rules for counting patterns on three pages with tile examples (1010).
// Each frame draws the background, the title, the lines in order, then the
// pictures.
#pragma once

#include <span>

#include "core/game.h"
#include "frontend/title_screen.h"

namespace kokuhyo {

void draw_help_rules(Game& g);
void draw_help_differences(Game& g);
void draw_help_advice(Game& g);
// Page screen_page (0..2) with its page mark and the footer.
void draw_help_combination(Game& g);
inline constexpr int kCombinationHelpPages = 3;

// Every line of a prose screen, the title first, in drawing order; for the
// pattern-rule help those of page 0..2.
std::span<const ScreenText> help_rules_lines();
std::span<const ScreenText> help_differences_lines();
std::span<const ScreenText> help_advice_lines();
std::span<const ScreenText> help_combination_lines(int page);

}  // namespace kokuhyo
