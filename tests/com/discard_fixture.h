// Games for the COM target and discard tests: a table built in a few lines
// from the tile notation, with the single-suit table of the tests' assets.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace kokuhyo::test {

// A fresh game on the assets of KOKUHYO_ASSET_DIR (single-suit table read
// once per process), 80 tiles in the wall, characters 1..6 free to choose.
std::unique_ptr<Game> com_game();

// Declared melds as the table records them (source 0).
constexpr MeldCode chow_meld(int lowest) { return make_meld(0, kMeldChow, lowest); }
constexpr MeldCode pung_meld(int tile) { return make_meld(0, kMeldPung, tile); }
constexpr MeldCode concealed_kong_meld(int tile) { return make_meld(1, kMeldConcealedKong, tile); }
constexpr MeldCode melded_kong_meld(int tile) { return make_meld(0, kMeldMeldedKong, tile); }

// Gives seat the concealed tiles in the order written, then the marked slots
// of each meld (a kong keeps three), then empty slots; records the melds in
// seat_melds and the declared and claimed counts (a concealed kong is not
// claimed). Throws past 14 slots.
void set_hand(Game& g, int seat, std::string_view concealed,
              const std::vector<MeldCode>& melds = {});

// Puts tiles into seat's river (and its discard history) in order.
void set_river(Game& g, int seat, std::string_view discards);

// Sets the decision record's distances so that every tile passes the tie
// filter, with d as the standard-form distance.
void set_flat_distance(Game& g, int seat, int d);

// The concealed tiles 1..48 of a hand, ascending.
std::vector<int> concealed_tiles(const HandSlots& slots);

// A table as play leaves it, drawn from a shuffled wall of 136 tiles and the
// flowers: every seat holds 14 slots (melds first declared from the wall, a
// kong keeping three marked slots), rivers and discard histories of a few
// tiles, a wall of 0..80 tiles left, safe marks and distance tables built.
// About one hand in four is one tile from a complete hand, so that many
// throws leave it ready; flowers stay in a hand now and then. Targets of
// seats with four melds are set as an earlier selection would have left
// them; claim_turn is left 0 for the test to set.
struct RandomTable {
  unsigned seed = 1;
  bool flowers = true;
};
void deal_random_table(Game& g, const RandomTable& options);

}  // namespace kokuhyo::test
