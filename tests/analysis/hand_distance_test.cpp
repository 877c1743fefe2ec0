#include "analysis/hand_distance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/distance_fixture.h"
#include "analysis/distance_reference.h"
#include "analysis/split_search.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

using Distances = std::array<int, 4>;  // standard, seven pairs, orphans, honours and knitted

struct DistanceCase {
  const char* name;
  const char* concealed;
  std::vector<MeldCode> melds;
  int slot;  // the slot left out
  Distances expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then show the case name instead of raw bytes.
void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }

class HandDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(HandDistance, GivesEachFormsDistance) {
  const DistanceCase& c = GetParam();
  auto g = test::table_game();
  test::set_seat_hand(*g, 2, c.concealed, c.melds);
  compute_hand_distance(*g, 2, c.slot);
  EXPECT_EQ(g->analysis.hand_distance, c.expected);
}

constexpr MeldCode pung(int t) { return make_meld(1, kMeldPung, t); }
constexpr MeldCode chow(int t) { return make_meld(1, kMeldChow, t); }
constexpr MeldCode kong(int t) { return make_meld(1, kMeldMeldedKong, t); }

// With 13 tiles, slot 13 is empty and leaving it out loses nothing. Orphans count 13 less the
// distinct kinds, less one for a pair: twelve kinds and a pair give 13 - 12 - 1 = 0, eleven and a
// pair give 1. A quad serves as two pairs, so 1111m with four more pairs is ready. Any meld fixes
// the last three forms at 6, 13 and 13.
INSTANTIATE_TEST_SUITE_P(
    Hands, HandDistance,
    ::testing::Values(
        // Slot 12 is a tile of the meld: nothing is thrown, the hand is whole.
        DistanceCase{
            "complete beside a meld", "123m 456p 789s 55z", {pung(31)}, 12, {-1, 6, 13, 13}},
        DistanceCase{
            "complete beside a kong", "123m 456p 789s 55z", {kong(31)}, 13, {-1, 6, 13, 13}},
        DistanceCase{"ready on two pairs", "123m 456p 789s 1122z", {}, 13, {0, 4, 8, 8}},
        DistanceCase{
            "complete less its first tile", "123m 456p 789s 111z 55z", {}, 0, {0, 4, 9, 8}},
        DistanceCase{"ones, fives, nines and winds", "159m 159p 159s 1234z", {}, 13, {8, 6, 3, 6}},
        DistanceCase{"four melds and one tile",
                     "5z",
                     {pung(1), chow(12), pung(27), kong(33)},
                     13,
                     {0, 6, 13, 13}},
        DistanceCase{"seven pairs with a quad", "1111m 22p 33p 44s 55s 6z", {}, 13, {2, 0, 10, 9}},
        DistanceCase{"thirteen orphans", "19m 19p 19s 1234567z", {}, 13, {8, 6, 0, 4}},
        DistanceCase{"twelve orphans and a pair", "119m 19p 19s 123456z", {}, 13, {7, 5, 0, 5}},
        DistanceCase{"eleven orphans and a pair", "119m 19p 19s 12345z 5m", {}, 13, {7, 5, 1, 5}},
        DistanceCase{"honours and six knitted", "1234567z 147m 258p", {}, 13, {5, 6, 5, 0}},
        DistanceCase{"knitted straight ready", "147m 258p 369s 11z 23s", {}, 13, {0, 4, 9, 3}},
        DistanceCase{
            "knitted straight beside a chow", "147m 258p 369s 1z", {chow(21)}, 13, {0, 6, 13, 13}},
        DistanceCase{
            "one copy of a tile held twice", "1123m 9m 456p 789s 55z 1z", {}, 0, {1, 5, 7, 7}},
        DistanceCase{"flowers count for nothing", "123m 456p 789s 5z 12f", {}, 13, {2, 6, 10, 9}}));

// The four-sets count over random hands against every split of the hand.
TEST(HandDistance, FourSetsMatchAnExhaustiveSplitSearch) {
  auto assets = test::table_assets();
  // The fixed seed repeats the same sequence on each run, so a reported round can be reached
  // again.
  std::mt19937 rng(7);
  std::vector<int> wall;
  for (int t = 1; t <= 37; ++t) {
    if (is_playing_tile(t)) wall.insert(wall.end(), 4, t);
  }
  for (int round = 0; round < 600; ++round) {
    std::shuffle(wall.begin(), wall.end(), rng);
    const int melds = static_cast<int>(rng() % 5);
    // Each meld stands for three tiles, and the last term picks a hand before or after its
    // discard: no melds give 13 or 14 tiles, four melds give 1 or 2.
    const int tiles = 14 - 3 * melds - static_cast<int>(rng() % 2);
    // Runs of one suit make the splits worth comparing: half the hands are
    // drawn from one suit only.
    TileCounts cnt{};
    const bool one_suit = round % 2 == 1;
    for (int i = 0, placed = 0; placed < tiles; ++i) {
      const int t = one_suit ? 1 + static_cast<int>(rng() % 9) : wall[i];
      // Matters for one-suit rounds, which draw with replacement; a fifth copy is skipped and
      // drawn again. The wall holds just four of each tile.
      if (cnt[t] == 4) continue;
      ++cnt[t];
      ++placed;
    }
    ASSERT_EQ(four_sets_distance(cnt, melds, assets->suit_pattern_table),
              test::exhaustive_four_sets_distance(cnt, melds))
        << "round " << round;
  }
}

// Where random hands draw their concealed tiles from: the whole wall, or a
// pool that makes one form's shapes common.
struct HandKind {
  const char* name;
  std::vector<int> pool;  // codes, each up to four times
  bool pairs;             // tiles drawn two at a time
};

std::vector<int> codes_of(std::string_view notation) { return test::tiles(notation); }

// Every form's distance of every slot of random hands against the same steps
// worked on plain counts with the table's halving search.
TEST(HandDistance, EverySlotMatchesTheStepByStepReckoning) {
  auto g = test::table_game();
  const auto& table = g->assets->suit_pattern_table;
  const HandKind kinds[] = {
      {"mixed", codes_of("123456789m 123456789p 123456789s 1234567z"), false},
      {"pair-rich", codes_of("123456789m 123456789p 123456789s 1234567z"), true},
      {"one suit", codes_of("123456789p"), false},
      {"one suit in pairs", codes_of("123456789s"), true},
      {"knitted and honours", codes_of("147m 258p 369s 1234567z 5m 6s"), false},
      {"orphans", codes_of("19m 19p 19s 1234567z 2m 8s"), false},
  };
  std::mt19937 rng(11);
  for (const HandKind& kind : kinds) {
    for (int round = 0; round < 700; ++round) {
      const int melds = round % 7 < 4 ? 0 : static_cast<int>(rng() % 5);
      const int concealed = 14 - 3 * melds - static_cast<int>(rng() % 2);
      TileCounts cnt{};
      HandSlots hand{};
      int placed = 0;
      while (placed < concealed) {
        const int t = kind.pool[rng() % kind.pool.size()];
        const int copies = kind.pairs && placed + 2 <= concealed ? 2 : 1;
        if (cnt[t] + copies > 4) continue;
        for (int k = 0; k < copies; ++k) hand[placed++] = t;
        cnt[t] += copies;
      }
      std::shuffle(hand.begin(), hand.begin() + placed, rng);
      auto& declared = g->table.seat_melds[1];
      declared = {};
      for (int m = 0; m < melds; ++m) {
        declared[m] = make_meld(1, kMeldPung, 31 + m);
        for (int k = 0; k < 3; ++k) hand[placed++] = 200 + 31 + m;
      }
      g->table.seat_hands[1] = hand;
      for (int slot = 0; slot < kHandSlots; ++slot) {
        TileCounts left = cnt;
        if (is_playing_tile(hand[slot])) --left[hand[slot]];
        compute_hand_distance(*g, 1, slot);
        ASSERT_EQ(g->analysis.hand_distance, test::reference_hand_distance(left, melds, table))
            << kind.name << ", round " << round << ", slot " << slot;
      }
    }
  }
}

TEST(HandDistance, WithoutTheTableGivesEightAndLeavesTheOtherFormsAlone) {
  auto missing = std::make_shared<Assets>();
  // Flagged as read but short: the search needs the whole table.
  auto truncated = std::make_shared<Assets>();
  truncated->suit_table_loaded = true;
  truncated->suit_pattern_table.resize(100);
  for (const auto& assets : {missing, truncated}) {
    Game g;
    g.assets = assets;
    test::set_seat_hand(g, 0, "123m 456p 789s 1122z");
    // With the table this hand gives 0, 4, 8, 8. Preset values show that only the standard entry
    // is overwritten, 3 becoming 8.
    g.analysis.hand_distance = {3, 4, 5, 6};
    compute_hand_distance(g, 0, 13);
    EXPECT_EQ(g.analysis.hand_distance, (Distances{8, 4, 5, 6}));
  }
}

}  // namespace
}  // namespace kokuhyo
