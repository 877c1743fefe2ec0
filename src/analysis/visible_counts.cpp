// count_visible_tiles and mark_safe_tiles: the copies each seat can account
// for, and the tiles safe to throw against a seat waiting on its pair.
#include <algorithm>
#include <cstdint>

#include "analysis/analysis.h"

namespace kokuhyo {

namespace {

// Copies a declared meld shows, by MeldType: at its tile, and at each of the
// two tiles above it (a chow). Empty entries and concealed kongs show none.
constexpr std::array<int, 5> kShownAtTile = {0, 1, 3, 0, 4};
constexpr std::array<int, 5> kShownAbove = {0, 1, 0, 0, 0};

}  // namespace

void count_visible_tiles(Game& g, int seat) {
  const TableState& t = g.table;
  // Tallied by code first, so that no entry needs a test on its way in;
  // only the tiles are kept. An emptied river entry (0) or a stray code adds
  // nothing, and the entries 0, 10, 20 and 30 that neighbour tests read past
  // the ends of a suit stay 0.
  std::array<std::uint16_t, 104> tally{};  // at most 104 river entries + 16 melds x 4
  for (int s = 0; s < kSeats; ++s) {
    const int river_count = std::clamp(t.river_counts[s], 0, kRiverCapacity);
    for (int i = 0; i < river_count; ++i) {
      // Entries are plain codes but for a stray value; the test spares the
      // common case the division.
      const unsigned u = static_cast<unsigned>(t.rivers[s][i]);
      ++tally[u < 100u ? u : u % 100u];
    }
    for (MeldCode m : t.seat_melds[s]) {
      if (m == 0) continue;
      const unsigned u = static_cast<unsigned>(m);
      const unsigned type = u % 1000u / 100u;
      const unsigned tile = u % 100u;
      if (type > 4) continue;
      tally[tile] += kShownAtTile[type];
      tally[tile + 1] += kShownAbove[type];
      tally[tile + 2] += kShownAbove[type];
    }
  }
  // A straight widening copy; then the four entries below 38 that are no
  // tile are cleared.
  TileCounts& visible = g.analysis.visible_tile_count;
  for (int c = 0; c < kTileCountSize; ++c) visible[c] = tally[c];
  for (int c = 0; c < kTileCountSize; c += 10) visible[c] = 0;
  TileCounts& known = g.analysis.known_tile_count;
  known = visible;
  if (seat < 0 || seat >= kSeats) return;
  // Every concealed code 1..37 counted (any other value into entry 0), then
  // the entries that are no tile cleared again, as they were in visible.
  for (int v : t.seat_hands[seat]) known[static_cast<unsigned>(v) - 1u < kTileCountSize - 1u ? v : 0] += 1;
  for (int c = 0; c < kTileCountSize; c += 10) known[c] = 0;
  for (MeldCode m : t.seat_melds[seat]) {
    if (meld_type(m) == kMeldConcealedKong && is_playing_tile(meld_tile(m))) known[meld_tile(m)] += 4;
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
