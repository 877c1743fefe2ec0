/*
 * Finds the explanation block of a help number across two tables, and flattens a block's example
 * rows into runs of tiles ready to be drawn in order.
 */
#include "frontend/pattern_explanations.h"

namespace kokuhyo {

const PatternExplanation* pattern_explanation(int help_number) {
  // The first table has 43 blocks, so number 43 is its last entry and 44 becomes index 44 - 43 - 1
  // = 0 of the second.
  const int low = static_cast<int>(kExplanationsTo8Points.size());
  if (help_number >= 1 && help_number <= low) return &kExplanationsTo8Points[help_number - 1];
  if (help_number > low && help_number <= kHelpPatterns) {
    return &kExplanationsFrom12Points[help_number - low - 1];
  }
  return nullptr;
}

namespace {

void add_run(TileRuns& runs, int sheet, int x, int y, const int* cells, int count) {
  TileRun& r = runs.runs[runs.count++];
  r.sheet = sheet;
  r.x = x;
  r.y = y;
  r.count = count;
  for (int i = 0; i < count; ++i) r.cells[i] = cells[i];
}

}  // namespace

TileRuns explanation_runs(const PatternExplanation& e) {
  TileRuns runs;
  for (const ExampleRow& row : e.rows) {
    if (row.y == 0) continue;
    const TileList& hand = row.hand;
    add_run(runs, row.hand_sheet, row.hand_x, row.y, hand.cells.data(), hand.count);
    if (hand.winning != 0) {
      // For 13 tiles from x 110 the last stands at 110 + 31 * 12 = 482, and a win_step of 44 puts
      // the winning tile at 526.
      const int last_x = row.hand_x + 31 * (hand.count - 1);
      add_run(runs, row.hand_sheet, last_x + row.win_step, row.y, &hand.winning, 1);
    }
    for (const ExampleMeld& m : row.melds) {
      if (m.x != 0) add_run(runs, row.meld_sheet, m.x, row.y, m.tiles.cells.data(), m.tiles.count);
    }
  }
  return runs;
}

}  // namespace kokuhyo
