// The tiles that lie on the table outside the hands: the four rivers of
// discards, the four flower racks and the wall panel.
#include "table/display_counters.h"
#include "table/sheet_blit.h"
#include "table/table_renderer.h"
#include "table/tile_drawing.h"

namespace kokuhyo {

namespace {

constexpr int kRiverRowLength = 6;
constexpr int kRiverRows = 4;
constexpr int kRiverGridTiles = kRiverRows * kRiverRowLength;
// Positions along a row that a river can reach: the fourth row runs on to
// position 8.
constexpr int kRiverPositions = 9;

// A grid of lying tiles facing one seat: the tile at position p of row r,
// moved by a slide-in offset sl, lies at base + p * along + r * across +
// sl * slide.
struct TileGrid {
  Point base, along, across, slide;
  Point at(int p, int r, int sl = 0) const {
    return {base.x + p * along.x + r * across.x + sl * slide.x, base.y + p * along.y + r * across.y + sl * slide.y};
  }
};

constexpr TileGrid kRiverGrids[kSeats] = {
    {{266, 465}, {31, 0}, {0, 38}, {2, 1}},
    {{483, 412}, {0, -31}, {38, 0}, {1, -2}},
    {{421, 207}, {-31, 0}, {0, -38}, {-2, -1}},
    {{198, 257}, {0, 31}, {-38, 0}, {-1, 2}},
};
// Position c of row q of a flower rack.
constexpr TileGrid kRackGrids[kSeats] = {
    {{214, 585}, {-31, 0}, {0, -38}, {}},
    {{588, 467}, {0, 31}, {-38, 0}, {}},
    {{473, 67}, {31, 0}, {0, 38}, {}},
    {{94, 202}, {0, -31}, {38, 0}, {}},
};

// The shadow on the right-hand side of a lying tile at (x, y) facing seat;
// the strip may be made shorter from its top.
void lying_tile_shadow(Game& g, int seat, int x, int y, int trim = 0) {
  if (seat % 2 == 0) {
    put_shadow(g, x + 32, y + 14 + trim, 6, 38 - trim);
  } else {
    put_shadow(g, x + 39, y + 13 + trim, 6, 32 - trim);
  }
}

// A tile code that has a face.
constexpr bool has_face(int t) { return is_playing_tile(t) || is_flower(t); }

// A discard's place in its river: row r, position p along the row.
struct RiverPlace {
  int index;  // the river entry
  int r, p;
};

// Where the entries past the six-by-four grid lie: the first two continue
// the fourth row, the next two lie beside them at the end of the third row,
// in the corner the other rivers leave free, and the last continues the
// fourth row once more.
constexpr struct {
  int r, p;
} kRiverOverflow[kRiverCapacity - kRiverGridTiles] = {{3, 6}, {3, 7}, {2, 6}, {2, 7}, {3, 8}};

// The entries still in the river, numbered past the claimed ones.
int river_places(const Game& g, int seat, std::array<RiverPlace, kRiverCapacity>& out) {
  int k = 0;
  for (int i = 0; i < kRiverCapacity; ++i) {
    if (g.table.rivers[seat][i] == 0) continue;
    if (k < kRiverGridTiles) {
      out[k] = {i, k / kRiverRowLength, k % kRiverRowLength};
    } else {
      out[k] = {i, kRiverOverflow[k - kRiverGridTiles].r, kRiverOverflow[k - kRiverGridTiles].p};
    }
    ++k;
  }
  return k;
}

// Which places of a river hold a discard.
using RiverGrid = std::array<std::array<bool, kRiverPositions>, kRiverRows>;

bool held(const RiverGrid& grid, int r, int p) {
  return r >= 0 && r < kRiverRows && p >= 0 && p < kRiverPositions && grid[r][p];
}

// Red for the discard on offer in the player's call window, grey for one
// thrown straight from the draw when that option is on.
int discard_state(const Game& g, int seat, int index) {
  if (g.table.rivers[seat][index] >= 100) return kTileRed;
  if (g.settings.options.grey_tsumogiri == 1 && g.table.tsumogiri_marks[seat][index] == 1) return kTileGrey;
  return kTileNormal;
}

// Whether a settled discard gets its shadow: only where no tile of the same
// river drawn before it lies under the strip. The left seat's shadows fall on
// the row before (r - 1), so only a tile with that place empty gets one.
bool river_shadow(int seat, const RiverPlace& pl, const RiverGrid& grid) {
  switch (seat) {
    case 2: return pl.p == 0;
    case 3: return !held(grid, pl.r - 1, pl.p);
    default: return true;
  }
}

// The left seat's strip starts 1 pixel lower where the tile above and to the
// right covers its top.
int river_shadow_trim(int seat, const RiverPlace& pl, const RiverGrid& grid) {
  return seat == 3 && held(grid, pl.r - 1, pl.p - 1) ? 1 : 0;
}

void draw_discard(Game& g, int seat, const RiverPlace& pl, const RiverGrid& grid, int ahead) {
  const TileCode t = g.table.rivers[seat][pl.index] % 100;
  if (!has_face(t)) return;
  const int sl =
      g.settings.options.tile_move_animation == 1 ? slide_ahead(g.table.river_slide[seat][pl.index], ahead) : 0;
  const Point at = kRiverGrids[seat].at(pl.p, pl.r, sl);
  draw_tile_face(g, seat, discard_state(g, seat, pl.index), at.x, at.y, t);
  if (sl == 0 && river_shadow(seat, pl, grid)) {
    lying_tile_shadow(g, seat, at.x, at.y, river_shadow_trim(seat, pl, grid));
  }
}

// Whether flower i of a rack gets its shadow (the others lie under their
// neighbours).
bool rack_shadow(int seat, int i) {
  switch (seat) {
    case 0: return i % 4 == 0;
    case 1: return i < 4;
    default: return true;
  }
}

}  // namespace

void draw_river(Game& g, int seat) {
  paint_river(g, seat, 0);
  count_down_river_slides(g.table, 1);
}

void paint_river(Game& g, int seat, int ahead) {
  std::array<RiverPlace, kRiverCapacity> places{};
  const int n = river_places(g, seat, places);
  RiverGrid grid{};
  for (int k = 0; k < n; ++k) grid[places[k].r][places[k].p] = true;
  // Each seat's order lets the nearer tiles cover the shadows of the farther.
  switch (seat) {
    case 1:
      for (int p = kRiverPositions - 1; p >= 0; --p) {
        for (int k = 0; k < n; ++k) {
          if (places[k].p == p) draw_discard(g, seat, places[k], grid, ahead);
        }
      }
      break;
    case 2:
      for (int r = kRiverRows - 1; r >= 0; --r) {
        for (int k = 0; k < n; ++k) {
          if (places[k].r == r) draw_discard(g, seat, places[k], grid, ahead);
        }
      }
      break;
    default:
      for (int r = 0; r < kRiverRows; ++r) {
        for (int k = 0; k < n; ++k) {
          if (places[k].r == r) draw_discard(g, seat, places[k], grid, ahead);
        }
      }
      break;
  }
}

void draw_flower_rack(Game& g, int seat) {
  const FlowerRack& rack = g.table.flower_racks[seat];
  const TileGrid& grid = kRackGrids[seat];
  auto flower = [&](int i, bool with_shadow) {
    const TileCode t = rack.tiles[i];
    if (!is_flower(t)) return;
    const Point at = grid.at(i % 4, i / 4);
    draw_tile_face(g, seat, kTileNormal, at.x, at.y, t);
    if (with_shadow && rack_shadow(seat, i)) lying_tile_shadow(g, seat, at.x, at.y);
  };
  // The outer flowers first where the inner ones cover them; the left seat
  // lays all its shadows before its flowers.
  switch (seat) {
    case 0:
      for (int i = kMaxFlowers - 1; i >= 0; --i) flower(i, true);
      break;
    case 3:
      for (int i = kMaxFlowers - 1; i >= 0; --i) {
        if (!is_flower(rack.tiles[i])) continue;
        const Point at = grid.at(i % 4, i / 4);
        lying_tile_shadow(g, seat, at.x, at.y);
      }
      for (int i = kMaxFlowers - 1; i >= 0; --i) flower(i, false);
      break;
    default:
      for (int i = 0; i < kMaxFlowers; ++i) flower(i, true);
      break;
  }
}

void draw_wall_panel(Game& g) {
  if (g.settings.options.show_wall == 0) return;
  const TableState& t = g.table;
  put_cell(g, kWallPanel, 50, 140);
  // Four blocks of eighteen stacks of two, right to left and bottom to top;
  // the draws take the highest index first.
  for (int b = 0; b < 4; ++b) {
    for (int layer = 0; layer < 2; ++layer) {
      for (int stack = 0; stack < 18; ++stack) {
        const int w = 36 * b + 2 * stack + layer;
        if (w >= t.wall_count || !has_face(t.wall[w])) continue;
        put_cell(g, small_face_cell(t.wall[w]), 608 - 31 * stack, 511 - 38 * layer - 100 * b);
      }
    }
  }
}

}  // namespace kokuhyo
