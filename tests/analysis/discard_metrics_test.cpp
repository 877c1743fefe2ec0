#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "analysis/analysis.h"
#include "analysis/distance_fixture.h"

namespace kokuhyo {
namespace {

using Distances = std::array<int, 4>;  // standard, seven pairs, orphans, honours and knitted

// Seat 1 holds a hand one tile from ready with the 1m twice, seat 3 a complete
// hand beside a declared pung of East; seats 0 and 2 hold nothing.
class DiscardMetrics : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ = test::table_game();
    test::set_seat_hand(*g_, 1, "1123m 9m 456p 789s 55z 1z");
    test::set_seat_hand(*g_, 3, "123m 456p 789s 55z", {make_meld(2, kMeldPung, 31)});
    for (auto& rec : g_->com.decision_records) rec.distance_after_discard.fill(5);
    refresh_discard_metrics(*g_);
  }
  const DecisionRecord& rec(int seat) const { return g_->com.decision_records[seat]; }

  std::unique_ptr<Game> g_;
};

TEST_F(DiscardMetrics, MeldSlotsGiveTheDistanceWithNothingThrown) {
  const DecisionRecord& r = rec(3);
  std::array<int, kHandSlots> standard{};
  standard.fill(0);
  standard[11] = standard[12] = standard[13] = -1;
  EXPECT_EQ(r.slot_distance[0], standard);
  EXPECT_EQ(r.best_distance, (Distances{-1, 6, 13, 13}));
  for (int f = 1; f < 4; ++f) {
    for (int i = 0; i < kHandSlots; ++i) EXPECT_EQ(r.slot_distance[f][i], f == 1 ? 6 : 13);
  }
  // The pung's tile is not concealed: throwing it is not on offer.
  EXPECT_EQ(r.distance_after_discard[31], 8);
  EXPECT_EQ(r.distance_after_discard[1], 0);
  EXPECT_EQ(r.distance_after_discard[35], 0);
}

TEST_F(DiscardMetrics, ATileHeldTwiceGivesOneDistanceForBothSlots) {
  const DecisionRecord& r = rec(1);
  EXPECT_EQ(r.slot_distance[0][0], 1);
  EXPECT_EQ(r.slot_distance[0][1], 1);
  EXPECT_EQ(r.distance_after_discard[1], 1);
  // Throwing the 5z breaks the only pair outside the characters.
  EXPECT_EQ(r.distance_after_discard[35], 2);
  EXPECT_EQ(r.best_distance, (Distances{1, 4, 7, 7}));
}

TEST_F(DiscardMetrics, CodesNotHeldGiveEightAndFlowerEntriesAreLeftAlone) {
  for (int seat = 0; seat < kSeats; ++seat) {
    const DecisionRecord& r = rec(seat);
    const HandSlots& hand = g_->table.seat_hands[seat];
    for (int t = 0; t < kTileTableSize; ++t) {
      const bool held = t > 0 && std::find(hand.begin(), hand.end(), t) != hand.end();
      if (t >= kTileCountSize) {
        EXPECT_EQ(r.distance_after_discard[t], 5) << "seat " << seat << " code " << t;
      } else if (!held) {
        EXPECT_EQ(r.distance_after_discard[t], 8) << "seat " << seat << " code " << t;
      }
    }
  }
  EXPECT_EQ(rec(0).best_distance, (Distances{8, 6, 13, 13}));
  EXPECT_EQ(rec(2).best_distance, (Distances{8, 6, 13, 13}));
}

// The refresh against its definition, 56 calls of compute_hand_distance, on
// random tables: concealed tiles, flowers, meld slots and empty slots, and
// hands rich in pairs.
TEST(DiscardMetricsRefresh, GivesWhatEachSlotsOwnCallGives) {
  auto g = test::table_game();
  std::mt19937 rng(5);
  for (int round = 0; round < 300; ++round) {
    for (int seat = 0; seat < kSeats; ++seat) {
      HandSlots hand{};
      auto& declared = g->table.seat_melds[seat];
      declared = {};
      const int melds = static_cast<int>(rng() % 3);
      TileCounts cnt{};
      int placed = 0;
      for (int m = 0; m < melds; ++m) {
        declared[m] = make_meld(1, kMeldPung, 35 + m);
        for (int k = 0; k < 3; ++k) hand[placed++] = 200 + 35 + m;
      }
      const int last = kHandSlots - static_cast<int>(rng() % 3);
      const bool pairs = round % 2 == 0;
      while (placed < last) {
        int t = 1 + static_cast<int>(rng() % 37);
        if (rng() % 20 == 0) t = 41 + static_cast<int>(rng() % 8);  // a flower
        if (t < 41 && (!is_playing_tile(t) || cnt[t] + (pairs ? 2 : 1) > 4)) continue;
        const int copies = pairs && t < 41 && placed + 2 <= last ? 2 : 1;
        for (int k = 0; k < copies; ++k) hand[placed++] = t;
        if (t < 41) cnt[t] += copies;
      }
      std::shuffle(hand.begin(), hand.end(), rng);
      g->table.seat_hands[seat] = hand;
    }
    refresh_discard_metrics(*g);
    const std::array<int, 4> left = g->analysis.hand_distance;
    for (int seat = 0; seat < kSeats; ++seat) {
      for (int i = 0; i < kHandSlots; ++i) {
        compute_hand_distance(*g, seat, i);
        for (int f = 0; f < 4; ++f) {
          ASSERT_EQ(g->com.decision_records[seat].slot_distance[f][i], g->analysis.hand_distance[f])
              << "round " << round << " seat " << seat << " slot " << i << " form " << f;
        }
      }
    }
    // The last call of the refresh is seat 3's last slot.
    EXPECT_EQ(left, g->analysis.hand_distance) << "round " << round;
  }
}

TEST(DiscardMetricsWithoutTable, StandardIsEightAndTheOtherFormsKeepTheLastValues) {
  Game g;
  g.assets = std::make_shared<Assets>();
  test::set_seat_hand(g, 0, "123m 456p 789s 1122z");
  g.analysis.hand_distance = {0, 2, 3, 4};
  refresh_discard_metrics(g);
  for (const DecisionRecord& r : g.com.decision_records) {
    EXPECT_EQ(r.best_distance, (Distances{8, 2, 3, 4}));
    for (int i = 0; i < kHandSlots; ++i) EXPECT_EQ(r.slot_distance[0][i], 8);
  }
  EXPECT_EQ(g.com.decision_records[0].distance_after_discard[31], 8);
}

}  // namespace
}  // namespace kokuhyo
