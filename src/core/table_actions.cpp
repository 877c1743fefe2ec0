/*
 * Moves tiles between the wall, hands, flower racks and rivers, and switches scenes, all on the
 * one Game passed in. Exposing flowers counts the replacements owed, and a later step pays that
 * count off from the wall. Discards are appended to a river, whose last entry is then the tile on
 * offer.
 */
#include "core/table_actions.h"

#include <algorithm>

#include "core/sound_requests.h"

namespace kokuhyo {

int take_from_wall(Game& g) {
  TableState& t = g.table;
  if (t.wall_count <= 0) return kNoTile;
  t.wall_count -= 1;
  return t.wall[t.wall_count];
}

void enter_scene(Game& g, int scene) {
  g.shell.scene_id = scene;
  g.shell.scene_tick = 0;
}

void pause_for_balloon(Game& g, int seat, int balloon) {
  if (g.settings.options.voice_balloons != 1) return;
  // The scene to return to must be saved before enter_scene overwrites scene_id, so callers enter
  // the target scene first and pause afterwards.
  g.table.balloon_resume_scene = g.shell.scene_id;
  enter_scene(g, kSceneBalloonPause);
  g.table.balloon_type[seat] = balloon;
}

void start_flower_exposure(Game& g, int seat, int flower, int all) {
  TableState& t = g.table;
  t.flower_to_expose = flower;
  t.flower_seat = seat;
  t.flower_expose_all = all;
  enter_scene(g, kSceneFlowerInPlay);
  pause_for_balloon(g, seat, kBalloonFlower);
}

void expose_every_flower(Game& g, int seat) {
  TableState& t = g.table;
  FlowerRack& rack = t.flower_racks[seat];
  rack.pending_replacements = 0;
  for (int& slot : t.seat_hands[seat]) {
    // With the rack full, further flowers stay in the hand and no replacement is owed for them.
    if (!is_flower(slot) || rack.count >= kMaxFlowers) continue;
    rack.tiles[rack.count++] = slot;
    rack.pending_replacements += 1;
    slot = 0;
    request_sound_effect(g, kSeHana);
  }
}

bool draw_replacement(Game& g, int seat) {
  HandSlots& h = g.table.seat_hands[seat];
  const int slot = first_empty_slot(h);
  // Both checks come before the draw, so a failed call takes no tile from the wall.
  if (slot < 0 || g.table.wall_count <= 0) return false;
  h[slot] = take_from_wall(g);
  return true;
}

void draw_owed_replacements(Game& g, int seat) {
  FlowerRack& rack = g.table.flower_racks[seat];
  while (rack.pending_replacements > 0 && draw_replacement(g, seat)) rack.pending_replacements -= 1;
}

int free_copies(const HandSlots& hand, int tile, int first, int last) {
  int n = 0;
  // The exact comparison skips meld tiles: a 5 in a declared pung is stored as 205.
  for (int i = first; i <= last; ++i) n += hand[i] == tile ? 1 : 0;
  return n;
}

int flower_count(const HandSlots& hand) {
  return static_cast<int>(std::count_if(hand.begin(), hand.end(), is_flower));
}

int concealed_count_0_12(const HandSlots& hand) {
  return static_cast<int>(
      std::count_if(hand.begin(), hand.begin() + kDrawnSlot,
                    [](int v) { return v >= 1 && v <= 99; }));
}

void sort_slots(HandSlots& hand, int first, int last) {
  // The + 1 makes last inclusive. Empty slots (0) sort to the front, and meld tiles, 100 and up,
  // behind the concealed ones.
  std::sort(hand.begin() + first, hand.begin() + last + 1);
}

int offered_tile(const Game& g) {
  const TableState& t = g.table;
  const int d = t.discarder_seat;
  if (t.river_counts[d] <= 0) return kNoTile;
  // Drops the + 200 mark: 215 gives 15.
  return t.rivers[d][t.river_counts[d] - 1] % 100;
}

int& offered_entry(Game& g) {
  TableState& t = g.table;
  const int d = t.discarder_seat;
  // An empty river yields entry 0, so the reference is to a real element even then.
  return t.rivers[d][std::max(0, t.river_counts[d] - 1)];
}

void record_discard(Game& g, int seat, int tile, int tsumogiri_mark) {
  TableState& t = g.table;
  if (t.turn_counts[seat] < kDiscardHistoryCapacity) {
    t.discard_history[seat][t.turn_counts[seat]] = tile;
  }
  // Counts the turn even when the history is full. It can exceed river_counts, because claimed
  // discards leave the river.
  t.turn_counts[seat] += 1;
  const int r = t.river_counts[seat];
  if (r < kRiverCapacity) {
    t.tsumogiri_marks[seat][r] = tsumogiri_mark;
    t.rivers[seat][r] = tile;
    t.river_counts[seat] += 1;
  }
}

}  // namespace kokuhyo
