#include <gtest/gtest.h>

#include <algorithm>
#include <array>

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
