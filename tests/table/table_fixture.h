// A fresh game for table tests: four seats with COM characters 1..3 beside
// the player, no balloons, and hands written in the test notation.
#pragma once

#include <memory>
#include <string_view>

#include "core/game.h"
#include "support/hand_notation.h"

namespace kokuhyo::test {

std::unique_ptr<Game> table_game();

// Seat's concealed tiles from notation, from slot 0 on.
void set_hand(Game& g, int seat, std::string_view concealed);
// A declared meld: its code in the first free meld slot, copies slots of
// mark_tile + mark in the first empty hand slots, and the meld counters.
void add_meld(Game& g, int seat, int code, int mark_tile, int mark, int copies);

// Puts tile as the last entry of seat's river, the discard on offer.
void offer_discard(Game& g, int seat, int tile);

// Runs scene steps through the frame step until the scene is one of stop or
// limit frames have run; returns the scene reached.
int run_until(Game& g, std::initializer_list<int> stop, int limit = 200);

}  // namespace kokuhyo::test
