/*
 * Builds a game in the middle of play by writing the table state directly, and steps its frames
 * until a wanted scene comes. A test creates the game, then sets a hand, then adds melds: set_hand
 * replaces the whole hand and would wipe the meld tiles.
 */
#include "table/table_fixture.h"

#include <algorithm>

#include "shell/frame_loop.h"
#include "shell/headless.h"

namespace kokuhyo::test {

std::unique_ptr<Game> table_game() {
  auto g = std::make_unique<Game>();
  g->assets = HeadlessGame::shared_assets();  // the single-suit table of the hand distance
  g->table.seat_character = {0, 1, 2, 3};
  g->settings.options.voice_balloons = 0;
  g->table.com_speed_frames = 4;
  g->table.wall_count = 40;
  for (int i = 0; i < 40; ++i) g->table.wall[i] = 31 + i % 4;
  return g;
}

void set_hand(Game& g, int seat, std::string_view concealed) {
  g.table.seat_hands[seat] = hand(concealed);
}

void add_meld(Game& g, int seat, int code, int mark_tile, int mark, int copies) {
  auto& melds = g.table.seat_melds[seat];
  *std::find(melds.begin(), melds.end(), 0) = code;
  // Zero marks a free slot, so the hand must still have as many empty slots as copies.
  HandSlots& h = g.table.seat_hands[seat];
  for (int k = 0; k < copies; ++k) *std::find(h.begin(), h.end(), 0) = mark_tile + mark;
  g.table.seat_hand_records[seat].declared_count += 1;
  if (meld_type(code) != kMeldConcealedKong) g.table.seat_hand_records[seat].claimed_count += 1;
}

void offer_discard(Game& g, int seat, int tile) {
  TableState& t = g.table;
  t.rivers[seat][t.river_counts[seat]++] = tile;
  t.discarder_seat = seat;
}

int run_until(Game& g, std::initializer_list<int> stop, int limit) {
  for (int i = 0; i < limit; ++i) {
    // Checked before each step, so a game already in a wanted scene runs no frame.
    if (std::find(stop.begin(), stop.end(), g.shell.scene_id) != stop.end()) break;
    frame_step(g);
  }
  return g.shell.scene_id;
}

}  // namespace kokuhyo::test
