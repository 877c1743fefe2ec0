/*
 * Builds the games the distance tests run on: the suit table is read from disk once and shared by
 * every game made here, while each game gets its own hands, concealed tiles first and meld slots
 * after.
 */
#include "analysis/distance_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "analysis/suit_table.h"
#include "support/hand_notation.h"

namespace kokuhyo::test {

std::shared_ptr<const Assets> table_assets() {
  static const std::shared_ptr<const Assets> assets = [] {
    auto a = std::make_shared<Assets>();
    const char* dir = std::getenv("KOKUHYO_ASSET_DIR");
    load_suit_table(std::string(dir ? dir : "assets") + "/data/hai.dat", *a);
    return a;
  }();
  // This check sits outside the one-time load, so each test that asks for the table fails, not
  // just the first.
  if (!assets->suit_table_loaded) ADD_FAILURE() << "data/hai.dat missing from KOKUHYO_ASSET_DIR";
  return assets;
}

std::unique_ptr<Game> table_game() {
  auto g = std::make_unique<Game>();
  g->assets = table_assets();
  return g;
}

void set_seat_hand(Game& g, int seat, std::string_view concealed,
                   const std::vector<MeldCode>& melds) {
  HandSlots slots{};
  size_t n = 0;
  auto put = [&](int value) {
    if (n >= slots.size()) throw std::invalid_argument("more than 14 slots");
    slots[n++] = value;
  };
  for (int t : tiles(concealed)) put(t);
  auto& declared = g.table.seat_melds[seat];
  declared = {};
  for (size_t m = 0; m < melds.size(); ++m) {
    const int type = meld_type(melds[m]);
    const int t = meld_tile(melds[m]);
    // A kong also fills three slots, so 11 concealed tiles and a pung of 31 give 231 in slots 11
    // to 13.
    for (int k = 0; k < 3; ++k) put(100 * type + (type == kMeldChow ? t + k : t));
    declared.at(m) = melds[m];
  }
  g.table.seat_hands[seat] = slots;
}

}  // namespace kokuhyo::test
