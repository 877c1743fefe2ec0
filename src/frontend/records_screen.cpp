/*
 * Draws one frame of the records screen from the character, view and page kept in the shell, none
 * of which it changes. The background goes first, then the chosen view, then the page mark, arrows
 * and key help around it.
 */
#include "frontend/records_screen.h"

#include "frontend/digit_cells.h"
#include "frontend/records_views.h"
#include "frontend/title_screen.h"
#include "table/background.h"

namespace kokuhyo {

void draw_records_name_plate(Game& g, int c, int x) {
  // Only character 0, the player, can switch plates; the others use their own index as the row.
  const bool female_player = c == 0 && g.settings.options.player_voice_female == 1;
  put_cell(g, gendered_name_plate(female_player ? kFemalePlayerPlateRow : c), x, 72);
}

void draw_records_screen(Game& g) {
  const ShellState& sh = g.shell;
  const int c = sh.records_page_character;
  const int view = sh.records_focus;
  const int page = sh.screen_page;
  draw_background(g, 0);
  // The shell keeps the character in 0..6 and the page in 0..3 on this screen.
  if (c < 0 || c >= kCharacters) return;
  switch (view) {
    case kViewResults: draw_results_view(g, c); break;
    case kViewPatternCounts: draw_pattern_counts_view(g, c, page); break;
    case kViewRecentGames: draw_recent_games_view(g, c); break;
    // An unknown view shows no records but still gets the frame below.
    default: break;
  }
  put_cell(g, character_page_mark(c), 10, 10);
  // Each arrow shows where it leads somewhere.
  put_cell(g, kArrowRight, kRecordsRightArrow.x0, kRecordsRightArrow.y0);
  put_cell(g, kArrowLeft, kRecordsLeftArrow.x0, kRecordsLeftArrow.y0);
  // The views form one vertical chain: recent games is its top end and the last pattern page its
  // bottom end, and each end drops its arrow.
  if (view != kViewRecentGames) put_cell(g, kArrowUp, kRecordsUpArrow.x0, kRecordsUpArrow.y0);
  if (!(view == kViewPatternCounts && page == kPatternCountPages - 1)) {
    put_cell(g, kArrowDown, kRecordsDownArrow.x0, kRecordsDownArrow.y0);
  }
  if (view == kViewPatternCounts && page == 0) {
    draw_screen_text(g, 170, 605, "<< 和了に同じ役が複数あっても1回としています >>");
  }
  draw_screen_text(g, 152, 655, "[ 上下キー：データ、左右キー：キャラクターの切り替え ]");
}

}  // namespace kokuhyo
