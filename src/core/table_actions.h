// Small operations on the table state that the hand flow and the COM turn
// share: the wall, scene changes with the balloon pause, sound requests,
// hand-slot counts and the bookkeeping of a discard.
#pragma once

#include "core/game.h"
#include "core/hand_queries.h"

namespace kokuhyo {

// Takes the last live wall tile. The hand flow never draws from an empty
// wall; should it try, nothing is taken and 0 (no tile) comes back.
int take_from_wall(Game& g);

// Enters a scene that counts frames.
void enter_scene(Game& g, int scene);
// With the balloon option on, the scene just set waits behind the 30-frame
// balloon pause, the seat showing balloon meanwhile.
void pause_for_balloon(Game& g, int seat, int balloon);

// Scene 590 for seat: flower exposes that flower (all = 0) or every flower of
// the hand (all = 1); the flower balloon first with the balloon option.
void start_flower_exposure(Game& g, int seat, int flower, int all);

// Moves every flower of seat's hand to its rack while the rack has room,
// emptying its slot with a flower sound; pending_replacements becomes the
// number moved.
void expose_every_flower(Game& g, int seat);
// Draws one replacement into the first empty slot of seat's hand; false when
// the wall or the hand has no room left.
bool draw_replacement(Game& g, int seat);
// Draws the replacements seat's rack is owed, while the wall and the hand
// have room; pending_replacements keeps those still owed.
void draw_owed_replacements(Game& g, int seat);

// Free copies of tile (slots holding exactly it) among slots first..last.
int free_copies(const HandSlots& hand, int tile, int first = 0, int last = kDrawnSlot);
// Flowers 41..48 among slots 0..13.
int flower_count(const HandSlots& hand);
// Slots 0..12 holding a concealed tile.
int concealed_count_0_12(const HandSlots& hand);
// Sorts slots first..last ascending by value.
void sort_slots(HandSlots& hand, int first, int last);

// The tile of the discard on offer (without the call window's mark).
int offered_tile(const Game& g);
// The river entry of the discard on offer.
int& offered_entry(Game& g);

// The bookkeeping every discard shares: the tile goes to the seat's discard
// history and river with its tsumogiri mark. Both have room for every
// discard a hand can produce (kRiverCapacity, kDiscardHistoryCapacity); a
// table set up otherwise is still never written past their ends.
void record_discard(Game& g, int seat, int tile, int tsumogiri_mark);

}  // namespace kokuhyo
