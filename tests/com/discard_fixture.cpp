/*
 * Builds game states for discard tests, either piece by piece or whole from a seed. Piecewise,
 * com_game supplies the game, set_hand and set_river fill its seats, and set_flat_distance presets
 * the distances. deal_random_table instead shuffles one Pool, lets deal_seat take melds and hands
 * from it, turns part of the rest into discards, and has the analysis derived once the table is
 * complete. Both ways store a declared meld as three slots of 100 times its type plus the tile,
 * which tells declared from concealed tiles within one hand.
 */
#include "com/discard_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>

#include "analysis/analysis.h"
#include "analysis/suit_table.h"
#include "support/hand_notation.h"

namespace kokuhyo::test {

namespace {

// The load runs once, in the static's initializer, but the check sits outside it, so a missing
// table fails each test that asks for a game and not just the first.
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
    // A chow from 1s (21) is stored as 121, 122, 123 and a pung of East (31) as 231 three times.
    // Four melds take 12 slots, so a fifth runs into the throw.
    for (int k = 0; k < 3; ++k) put(100 * type + (type == kMeldChow ? t + k : t));
    declared.at(m) = melds[m];
    ++rec.declared_count;
    if (type != kMeldConcealedKong) ++rec.claimed_count;
  }
  g.table.seat_hands[seat] = slots;
}

// Appends at the current counts: a second call continues the river instead of replacing it. River
// and history get the same tiles, as if no discard had been claimed.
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
    // Empty slots hold 0 and marked ones lie above 100, so the range test drops both.
    if (v >= 1 && v <= 48) out.push_back(v);
  }
  std::sort(out.begin(), out.end());
  return out;
}

namespace {

// The wall being dealt from: tiles taken from it one by one or by value.
struct Pool {
  // The back is drawn next; tiles given back go in at the front, to come up last.
  std::vector<int> tiles;
  // The caller's generator, not a copy, so that all choices follow one seeded sequence.
  std::mt19937& rng;

  int draw() {
    const int t = tiles.back();
    tiles.pop_back();
    return t;
  }
  bool take(int t) {
    const auto it = std::find(tiles.begin(), tiles.end(), t);
    if (it == tiles.end()) return false;
    tiles.erase(it);
    return true;
  }
  int held(int t) const { return static_cast<int>(std::count(tiles.begin(), tiles.end(), t)); }
  // Picks by kind, not by number of copies, and retries until the kind is held. The pool must
  // still hold a suit tile, or the loop never ends.
  int any_suit_tile() {
    for (;;) {
      const int t = 1 + static_cast<int>(rng() % 29);
      if (is_suit_tile(t) && held(t) > 0) return t;
    }
  }
};

// A set taken from the pool: a pung (kind 2) or a chow (kind 1) of tiles it
// still holds; 0 when the tries fail.
int take_set(Pool& pool, int kind) {
  for (int tries = 0; tries < 40; ++tries) {
    const int t = kind == kMeldPung ? 1 + static_cast<int>(pool.rng() % 37) : pool.any_suit_tile();
    if (kind == kMeldPung && is_playing_tile(t) && pool.held(t) >= 3) {
      for (int k = 0; k < 3; ++k) pool.take(t);
      return t;
    }
    // any_suit_tile has already found t itself in the pool. The rank limit keeps the run in its
    // suit: 17 gives 17, 18, 19, while 18 would reach 20.
    if (kind == kMeldChow && t % 10 <= 7 && pool.held(t + 1) > 0 && pool.held(t + 2) > 0) {
      for (int d = 0; d < 3; ++d) pool.take(t + d);
      return t;
    }
  }
  return 0;
}

// Target ids with the variants the discard rules read, for a frozen target.
constexpr int kFrozenTargets[][2] = {{0, 0},   {43, 3},  {55, 1}, {49, 2}, {31, 0},
                                     {47, 15}, {53, 14}, {28, 0}, {74, 0}};

void deal_seat(Game& g, Pool& pool, int seat) {
  std::mt19937& rng = pool.rng;
  HandSlots slots{};
  int n = 0;
  auto& melds = g.table.seat_melds[seat];
  melds = {};
  SeatHandRecord& rec = g.table.seat_hand_records[seat];
  rec = {};
  // Three seats in eight aim at no meld, two at one, and one each at two, three and four.
  const int meld_count = std::array{0, 0, 0, 1, 1, 2, 3, 4}[rng() % 8];
  for (int m = 0; m < meld_count; ++m) {
    const int roll = static_cast<int>(rng() % 8);
    const int type = roll < 3    ? kMeldChow
                     : roll < 6  ? kMeldPung
                     : roll == 6 ? kMeldConcealedKong
                                 : kMeldMeldedKong;
    const int t = take_set(pool, type == kMeldChow ? kMeldChow : kMeldPung);
    if (t == 0) continue;
    if (type >= kMeldConcealedKong && !pool.take(t)) continue;  // the implied fourth
    // Indexed by the melds really made, not by m, so a skipped one leaves no gap and the last
    // entry is filled only when the seat has four. The target choice in deal_random_table relies
    // on that.
    melds[rec.declared_count] =
        make_meld(type == kMeldConcealedKong ? 1 : static_cast<int>(rng() % 3), type, t);
    for (int k = 0; k < 3; ++k) slots[n++] = 100 * type + (type == kMeldChow ? t + k : t);
    ++rec.declared_count;
    if (type != kMeldConcealedKong) ++rec.claimed_count;
  }
  // Fixed before n grows further, because the final shuffle needs it to find where the concealed
  // part starts.
  const int concealed = kHandSlots - n;
  // Now and then the sets and pair of a complete hand with one tile swapped,
  // so that several throws leave it ready.
  if (rng() % 4 == 0) {
    // After one meld, 11 slots remain: three sets and a pair fill them, one tile goes back, and
    // the draw loop below supplies its replacement.
    std::vector<int> near;
    for (int k = rec.declared_count; k < kMaxMelds; ++k) {
      const int kind = rng() % 3 == 0 ? kMeldPung : kMeldChow;
      const int t = take_set(pool, kind);
      for (int d = 0; d < 3 && t != 0; ++d) near.push_back(kind == kMeldChow ? t + d : t);
    }
    for (int tries = 0; tries < 40; ++tries) {
      const int t = 1 + static_cast<int>(rng() % 37);
      if (is_playing_tile(t) && pool.held(t) >= 2) {
        pool.take(t);
        pool.take(t);
        near.insert(near.end(), {t, t});
        break;
      }
    }
    if (!near.empty() && static_cast<int>(near.size()) <= concealed) {
      // Moves a random tile to the end, where it can be popped without shifting the others.
      std::swap(near[rng() % near.size()], near.back());
      pool.tiles.insert(pool.tiles.begin(), near.back());
      near.pop_back();
      for (int t : near) slots[n++] = t;
    } else {
      pool.tiles.insert(pool.tiles.begin(), near.begin(), near.end());
    }
  }
  while (n < kHandSlots) {
    const int t = pool.draw();
    // Two flowers in three are refused; sent to the front, they do not come straight back on the
    // next draw.
    if (is_flower(t) && rng() % 3 != 0) {
      pool.tiles.insert(pool.tiles.begin(), t);
      continue;
    }
    slots[n++] = t;
  }
  // Only the concealed part is mixed; the marked slots stay in front, three to a meld.
  std::shuffle(slots.begin() + (kHandSlots - concealed), slots.end(), rng);
  g.table.seat_hands[seat] = slots;
}

}  // namespace

// The seed fixes the table for a given standard library, since std::shuffle may differ between
// implementations. An added or removed rng call changes what follows it for the same seed.
void deal_random_table(Game& g, const RandomTable& options) {
  std::mt19937 rng(options.seed);
  Pool pool{{}, rng};
  for (int t = 1; t <= 37; ++t) {
    if (is_playing_tile(t)) pool.tiles.insert(pool.tiles.end(), 4, t);
  }
  if (options.flowers) {
    for (int f = kFirstFlower; f <= kLastFlower; ++f) pool.tiles.push_back(f);
  }
  std::shuffle(pool.tiles.begin(), pool.tiles.end(), rng);
  TableState& t = g.table;
  t = {};
  for (int seat = 0; seat < kSeats; ++seat) deal_seat(g, pool, seat);
  for (int seat = 0; seat < kSeats; ++seat) {
    t.seat_character[seat] = seat == 0 ? 0 : 1 + static_cast<int>(rng() % 6);
    const int discards = static_cast<int>(rng() % 12);
    for (int k = 0; k < discards; ++k) {
      const int tile = pool.draw();
      // A flower uses up one of the draws without entering river or history, so a seat can show
      // fewer discards than were rolled.
      if (is_flower(tile)) continue;
      t.discard_history[seat][t.turn_counts[seat]++] = tile;
      // Now and then a discard was claimed and left the river.
      if (rng() % 6 != 0) t.rivers[seat][t.river_counts[seat]++] = tile;
    }
    const bool claimed = t.seat_hand_records[seat].claimed_count > 0;
    g.com.target_pattern[seat] = 0;
    g.com.target_param[seat] = 0;
    if (t.seat_melds[seat][3] != 0) {
      const auto& frozen = kFrozenTargets[rng() % std::size(kFrozenTargets)];
      g.com.target_pattern[seat] = frozen[0];
      g.com.target_param[seat] = frozen[1];
    }
    if (claimed && rng() % 3 == 0) t.seat_hand_records[seat].discarding_after_claim = 1;
    if (rng() % 40 == 0) t.seat_hand_records[seat].false_win = 1;
  }
  t.wall_count = std::min<int>(static_cast<int>(rng() % 81), static_cast<int>(pool.tiles.size()));
  t.dealer_seat = static_cast<int>(rng() % 4);
  t.round_wind = static_cast<int>(rng() % 4);
  // These steps read the finished table, so they come after the hands, rivers and targets are set.
  refresh_discard_metrics(g);
  for (int seat = 0; seat < kSeats; ++seat) {
    count_visible_tiles(g, seat);
    mark_safe_tiles(g);
  }
}

}  // namespace kokuhyo::test
