// Games for the hand-distance tests: the generated single-suit table and a
// seat's hand written in the tile notation.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace kokuhyo::test {

// The assets holding the single-suit table of the tests' asset directory
// (KOKUHYO_ASSET_DIR), read once. Null, with a test failure, when it is
// missing.
std::shared_ptr<const Assets> table_assets();

// A game on those assets.
std::unique_ptr<Game> table_game();

// Gives seat the concealed tiles, then the slots of each meld (a chow's three
// tiles + 100, a pung's + 200, a kong's three + 300 or + 400), the melds
// declared in seat_melds and empty slots last.
void set_seat_hand(Game& g, int seat, std::string_view concealed,
                   const std::vector<MeldCode>& melds = {});

}  // namespace kokuhyo::test
