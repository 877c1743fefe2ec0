// Builds the table state of one seat's hand in a line, for the analysis
// tests: concealed tiles in the hand notation and declared melds as words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace kokuhyo::test {

// A declared meld: "chow 3p" (3-4-5 dots), "pung 5z", "kong 7z" (melded),
// "concealed kong 1s". Throws std::invalid_argument on anything else.
struct Meld {
  int type = 0;
  int tile = 0;
};
Meld parse_meld(std::string_view words);

// Puts the concealed tiles and then the melds' tiles (three slots each, a
// kong's fourth implied) into seat's slots 0..12, slot 13 empty, and fills
// seat_melds, declared_count and claimed_count. Throws unless the slots hold
// exactly 13 tiles.
void set_seat_hand(Game& g, int seat, std::string_view concealed,
                   const std::vector<std::string>& melds = {});

// analysis_hand := seat's slots 0..12 with slot 13 empty, skip_slot 13;
// runs find_waits and returns the waits in order.
std::vector<int> waits_of(Game& g, int seat = 0);

// The waits of a hand given directly.
std::vector<int> waits_of(Game& g, std::string_view concealed,
                          const std::vector<std::string>& melds = {});

}  // namespace kokuhyo::test
