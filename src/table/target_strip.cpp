// The player's target strip: the pattern the COM logic would aim at with the
// player's hand, its alternatives, and the nine tiles of the one under the
// pointer for the run and knitted patterns.
#include "analysis/pattern_table.h"
#include "analysis/tile_tables.h"
#include "com/target/chow_target_runs.h"
#include "table/sheet_blit.h"
#include "table/table_renderer.h"

namespace kokuhyo {

namespace {

constexpr int kStripEntries = 6;
constexpr int kEntryStep = 90;

// The three runs of a run target laid out as its nine tiles.
std::array<int, 9> run_tiles(const std::array<int, 3>& runs) {
  std::array<int, 9> tiles{};
  for (int r = 0; r < 3; ++r) {
    for (int j = 0; j < 3; ++j) tiles[3 * r + j] = runs[r] + j;
  }
  return tiles;
}

std::array<int, 9> knitted_tiles(int row) {
  std::array<int, 9> tiles{};
  if (row < 0 || row >= static_cast<int>(knitted_layouts.size())) return tiles;
  for (int c = 0; c < 9; ++c) tiles[c] = knitted_layouts[row][c];
  return tiles;
}

// Entry i of the strip: the target (i = 0) or alternative i - 1.
struct StripEntry {
  int pattern, param;
};
StripEntry strip_entry(const Game& g, int i) {
  const ComState& c = g.com;
  if (i == 0) return {c.target_pattern[0], c.target_param[0]};
  return {c.target_candidates[0][i - 1], c.target_candidate_params[0][i - 1]};
}

// The entry whose box holds the pointer (the boxes overlap by ten pixels;
// the left one wins), or -1.
int hovered_entry(const Game& g) {
  const int x = g.shell.mouse_x, y = g.shell.mouse_y;
  if (y < kPlayerStripAt.y || y > kPlayerStripAt.y + 30) return -1;
  for (int i = 0; i < kStripEntries; ++i) {
    if (x >= 95 + kEntryStep * i && x <= 185 + kEntryStep * i) return i;
  }
  return -1;
}

}  // namespace

std::array<int, 9> target_hover_tiles(int pattern, int param) {
  switch (pattern) {
    case pattern::mixed_shifted_chows:
    case pattern::mixed_triple_chow:
    case pattern::mixed_straight:
    case pattern::pure_shifted_chows:
    case pattern::pure_straight:
      if (const auto runs = chow_target_runs(pattern, param)) return run_tiles(*runs);
      return {};
    case pattern::knitted_straight:
    case pattern::greater_honours_and_knitted_tiles:
      return knitted_tiles(param);
    default:
      return {};
  }
}

void draw_target_strip(Game& g) {
  for (int i = 0; i < kStripEntries; ++i) {
    const int id = strip_entry(g, i).pattern;
    if (id >= 1 && has_boxed_pattern_name(id)) {
      put_cell(g, boxed_pattern_name(id), kPlayerStripAt.x + kEntryStep * i, kPlayerStripAt.y);
    }
  }
  const int hovered = hovered_entry(g);
  if (hovered < 0) return;
  const StripEntry e = strip_entry(g, hovered);
  const std::array<int, 9> tiles = target_hover_tiles(e.pattern, e.param);
  if (tiles[0] == 0) return;
  constexpr int kFrameX = 100, kFrameY = 540;
  put_cell(g, kHoverFrame, kFrameX, kFrameY);
  for (int c = 0; c < 9; ++c) {
    put_cell(g, small_face_cell(tiles[c]), kFrameX + hover_tile_x(c), kFrameY + kHoverTileY);
  }
}

}  // namespace kokuhyo
