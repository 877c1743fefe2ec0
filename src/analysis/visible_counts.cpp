// count_visible_tiles and mark_safe_tiles: the copies each seat can account
// for, and the tiles safe to throw against a seat waiting on its pair.
#include <algorithm>

#include "analysis/analysis.h"

namespace kokuhyo {

namespace {

// Only tiles are counted: an emptied river entry (0) or a stray code adds
// nothing, so the entries 0, 10, 20 and 30 that neighbour tests read past the
// ends of a suit stay 0.
void add_copies(TileCounts& counts, int code, int copies) {
  if (is_playing_tile(code)) counts[code] += copies;
}

}  // namespace

void count_visible_tiles(Game& g, int seat) {
  const TableState& t = g.table;
  TileCounts& visible = g.analysis.visible_tile_count;
  visible.fill(0);
  for (int s = 0; s < kSeats; ++s) {
    const int river_count = std::clamp(t.river_counts[s], 0, kRiverCapacity);
    for (int i = 0; i < river_count; ++i) add_copies(visible, t.rivers[s][i] % 100, 1);
    for (MeldCode m : t.seat_melds[s]) {
      const int tile = meld_tile(m);
      switch (meld_type(m)) {
        case kMeldChow:
          for (int k = 0; k < 3; ++k) add_copies(visible, tile + k, 1);
          break;
        case kMeldPung: add_copies(visible, tile, 3); break;
        case kMeldMeldedKong: add_copies(visible, tile, 4); break;
        default: break;  // a concealed kong stays hidden; 0 is no meld
      }
    }
  }
  TileCounts& known = g.analysis.known_tile_count;
  known = visible;
  if (seat < 0 || seat >= kSeats) return;
  for (int v : t.seat_hands[seat]) {
    if (is_playing_tile(v)) ++known[v];
  }
  for (MeldCode m : t.seat_melds[seat]) {
    if (meld_type(m) == kMeldConcealedKong) add_copies(known, meld_tile(m), 4);
  }
}

void mark_safe_tiles(Game& g) {
  for (int s = 0; s < kSeats; ++s) {
    if (g.table.seat_melds[s][kMaxMelds - 1] == 0) continue;
    for (int code = 1; code < kTileCountSize; ++code) {
      if (g.analysis.visible_tile_count[code] >= 3) g.analysis.safe_marks_live[s][code] = 1;
    }
  }
}

}  // namespace kokuhyo
