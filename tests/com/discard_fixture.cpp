#include "com/discard_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "analysis/suit_table.h"
#include "support/hand_notation.h"

namespace kokuhyo::test {

namespace {

std::shared_ptr<const Assets> suit_table_assets() {
  static const std::shared_ptr<const Assets> assets = [] {
    auto a = std::make_shared<Assets>();
    const char* dir = std::getenv("KOKUHYO_ASSET_DIR");
    load_suit_table(std::string(dir ? dir : "assets") + "/data/hai.dat", *a);
    return a;
  }();
  if (!assets->suit_table_loaded) ADD_FAILURE() << "data/hai.dat missing from KOKUHYO_ASSET_DIR";
  return assets;
}

}  // namespace

std::unique_ptr<Game> com_game() {
  auto g = std::make_unique<Game>();
  g->assets = suit_table_assets();
  g->table.wall_count = 80;
  for (int s = 0; s < kSeats; ++s) g->table.seat_character[s] = s;
  return g;
}

void set_hand(Game& g, int seat, std::string_view concealed, const std::vector<MeldCode>& melds) {
  HandSlots slots{};
  size_t n = 0;
  auto put = [&](int value) {
    if (n >= slots.size()) throw std::invalid_argument("more than 14 slots");
    slots[n++] = value;
  };
  for (int t : tiles(concealed)) put(t);
  auto& declared = g.table.seat_melds[seat];
  declared = {};
  SeatHandRecord& rec = g.table.seat_hand_records[seat];
  rec.declared_count = 0;
  rec.claimed_count = 0;
  for (size_t m = 0; m < melds.size(); ++m) {
    const int type = meld_type(melds[m]);
    const int t = meld_tile(melds[m]);
    for (int k = 0; k < 3; ++k) put(100 * type + (type == kMeldChow ? t + k : t));
    declared.at(m) = melds[m];
    ++rec.declared_count;
    if (type != kMeldConcealedKong) ++rec.claimed_count;
  }
  g.table.seat_hands[seat] = slots;
}

void set_river(Game& g, int seat, std::string_view discards) {
  for (int t : tiles(discards)) {
    g.table.rivers[seat].at(g.table.river_counts[seat]++) = t;
    g.table.discard_history[seat].at(g.table.turn_counts[seat]++) = t;
  }
}

void set_flat_distance(Game& g, int seat, int d) {
  DecisionRecord& rec = g.com.decision_records[seat];
  rec.best_distance = {d, d, d, d};
  rec.distance_after_discard.fill(d);
}

std::vector<int> concealed_tiles(const HandSlots& slots) {
  std::vector<int> out;
  for (int v : slots) {
    if (v >= 1 && v <= 48) out.push_back(v);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace kokuhyo::test
