/*
 * Draws one frame of the pattern explanation screen and lets the pointer choose the pattern. The
 * page decides the points heading and the name slots; the pointer test may then change the
 * selection kept in the shell. The selected block is drawn last, so a new choice shows in the same
 * frame. The selection is a help number and not a slot, so drawing its block does not depend on
 * the page.
 */
#include "frontend/pattern_help_screen.h"

#include "analysis/pattern_table.h"
#include "core/sound_requests.h"
#include "frontend/digit_cells.h"
#include "frontend/pattern_explanations.h"
#include "frontend/title_screen.h"
#include "table/background.h"

namespace kokuhyo {

namespace {

constexpr int kBlockX = 90, kHeadingY = 320, kLineStep = 30;
// A name slot shows "〇", a blank and the name; the name starts after them.
constexpr int kSlotNameOffset = 24;
// On page 3 the all_pungs slot (slot 2) shows its name through the cover cell.
constexpr int kAllPungsPage = 3;
// Slot 2 starts at x 90 + 140 * 2 = 370 and its name at 394, y 145; the cell begins two pixels to
// the left and one above.
constexpr int kAllPungsCoverX = 392, kAllPungsCoverY = 144;

constexpr const char* kPageLabels[kHelpPages] = {
    " 1 / 12", " 2 / 12", " 3 / 12", " 4 / 12", " 5 / 12",  " 6 / 12",
    " 7 / 12", " 8 / 12", " 9 / 12", "10 / 12", "11 / 12", "12 / 12"};

void draw_name_slots(Game& g, int page) {
  for (int slot = 0; slot < kHelpSlots; ++slot) {
    const ScreenBox box = pattern_slot_box(slot);
    const PatternExplanation* e = pattern_explanation(page_help_number(page, slot));
    // An empty slot has help number 0, for which the lookup gives null.
    if (e == nullptr) {
      draw_screen_text(g, box.x0, box.y0, " ");
      continue;
    }
    draw_screen_text(g, box.x0, box.y0, "〇 ");
    draw_screen_text(g, box.x0 + kSlotNameOffset, box.y0, pattern_names[e->pattern]);
  }
  // Has to follow the loop, or the slot's text would be drawn over the cell.
  if (page == kAllPungsPage) put_cell(g, kAllPungsName, kAllPungsCoverX, kAllPungsCoverY);
}

// Selects the first slot under the pointer that holds a pattern and marks it.
void hover_slots(Game& g, int page) {
  ShellState& sh = g.shell;
  for (int slot = 0; slot < kHelpSlots; ++slot) {
    const int h = page_help_number(page, slot);
    const ScreenBox box = pattern_slot_box(slot);
    // Skipping h 0 keeps an empty slot under the pointer from clearing the selection.
    if (h == 0 || !box.holds(sh.mouse_x, sh.mouse_y)) continue;
    // Compared before the assignment, so the sound is requested once on a change and not on each
    // frame the pointer rests in the box.
    if (h != sh.help_selected_pattern) request_sound_effect(g, kSeSelect);
    sh.help_selected_pattern = h;
    draw_screen_text(g, box.x0, box.y0, "●");
    return;
  }
}

SheetCell run_cell(int sheet, int cell) {
  // The back is not a tile face, so it is sorted out before either face lookup.
  if (cell == kTileBackCell) return face_sheet_back(sheet);
  return sheet == kHandSheet ? help_face_cell(cell) : face_cell_of(sheet, 0, cell);
}

void draw_block(Game& g, const PatternExplanation& e) {
  draw_screen_text(g, kBlockX, kHeadingY, e.heading);
  // The size test comes first, so a block that uses all six lines ends without reading past the
  // array.
  for (int k = 0; k < static_cast<int>(e.lines.size()) && e.lines[k] != nullptr; ++k) {
    draw_screen_text(g, kBlockX, kHeadingY + kLineStep * (k + 1), e.lines[k]);
  }
  if (e.cover.x != 0) put_cell(g, kAllPungsName, e.cover.x, e.cover.y);
  const TileRuns runs = explanation_runs(e);
  for (int i = 0; i < runs.count; ++i) {
    const TileRun& run = runs.runs[i];
    for (int k = 0; k < run.count; ++k) {
      put_cell(g, run_cell(run.sheet, run.cells[k]), run.x + 31 * k, run.y);
    }
  }
  for (const Caption& c : e.captions) {
    if (c.y != 0) draw_screen_text(g, kBlockX, c.y, c.text);
  }
}

}  // namespace

void draw_help_patterns(Game& g) {
  draw_background(g, 0);
  draw_screen_text(g, 60, 60, "あがり役の説明");
  // This indexes the page tables; outside 0..11 the frame ends with just the background and the
  // title.
  const int page = g.shell.screen_page;
  // The shell keeps the page in 0..11 on this screen.
  if (page < 0 || page >= kHelpPages) return;
  draw_points_heading(g, page_points[page], 112);
  draw_name_slots(g, page);
  // Runs after the slots, so the mark covers the circle, and before the selection is read below.
  hover_slots(g, page);
  draw_screen_text(g, 70, 270, "――――――――――――――――――――――――――――――――――――");
  put_cell(g, kArrowRight, kPatternNextPage.x0, kPatternNextPage.y0);
  put_cell(g, kArrowLeft, kPatternPreviousPage.x0, kPatternPreviousPage.y0);
  const int selected = g.shell.help_selected_pattern;
  if (selected == 0) {
    draw_screen_text(g, 230, 445, "< 左右キーで得点役を切り替え >");
    draw_screen_text(g, 334, 485, kPageLabels[page]);
  } else if (const PatternExplanation* e = pattern_explanation(selected)) {
    draw_block(g, *e);
  }
}

}  // namespace kokuhyo
