/*
 * Checks the river checker against small hand-made games. A RiverModel says what each seat
 * discarded and what should still lie in its river, table_of turns it into a matching TableState,
 * and the tests then damage that table and expect check_rivers to return a message. The last test
 * covers discarded_tile, which finds a discard by comparing the hand before and after it.
 */
#include <gtest/gtest.h>

#include "support/hand_notation.h"
#include "tools/play_checks.h"

namespace kokuhyo {
namespace {

// Seat 1 discarded 5m, 7p (claimed), 3s, and 2z, which was won on.
RiverModel model() {
  RiverModel m;
  // Tiles are numbered by suit: 1..9 for m, 11..19 for p, 21..29 for s, honours from 31 and
  // flowers from 41.
  m.discards[1] = {5, 17, 23, 32};
  // The two missing discards leave different traces: the claimed 17 is gone and 23 has moved up,
  // while the won-on 32 leaves a 0 that still counts. The seat thus has four discards but a river
  // count of 3.
  m.river[1] = {5, 23, 0};
  return m;
}

// Copies without checking bounds, so the model must fit the table's arrays.
TableState table_of(const RiverModel& m) {
  TableState t;
  for (int s = 0; s < kSeats; ++s) {
    for (size_t i = 0; i < m.discards[s].size(); ++i) t.discard_history[s][i] = m.discards[s][i];
    for (size_t i = 0; i < m.river[s].size(); ++i) t.rivers[s][i] = m.river[s][i];
    t.turn_counts[s] = static_cast<int>(m.discards[s].size());
    t.river_counts[s] = static_cast<int>(m.river[s].size());
  }
  return t;
}

TEST(Rivers, HoldTheHandsDiscardsAndNothingElse) {
  const RiverModel m = model();
  EXPECT_TRUE(check_rivers(m, table_of(m), -1).empty());
  struct Broken {
    const char* name;
    void (*damage)(TableState&);
  };
  // The last case puts the mark of 200 on the empty entry, giving a bare 200, which must not pass
  // as empty.
  const Broken cases[] = {
      {"claimed discard left in the river", [](TableState& t) { t.rivers[1][1] = 17; }},
      {"entry past the count", [](TableState& t) { t.rivers[1][3] = 9; }},
      {"entry at the far end", [](TableState& t) { t.rivers[1].back() = 9; }},
      {"won-on discard still there", [](TableState& t) { t.rivers[1][2] = 32; }},
      {"count short", [](TableState& t) { t.river_counts[1] = 2; }},
      {"history entry changed", [](TableState& t) { t.discard_history[1][1] = 18; }},
      {"history past its count", [](TableState& t) { t.discard_history[1].back() = 4; }},
      {"history count short", [](TableState& t) { t.turn_counts[1] = 3; }},
      {"another seat's river", [](TableState& t) { t.rivers[0][0] = 5; }},
      {"offer mark without an open window", [](TableState& t) { t.rivers[1][2] = 200; }},
  };
  for (const Broken& c : cases) {
    // A fresh table for each case, so that one damage cannot hide behind another.
    TableState t = table_of(m);
    c.damage(t);
    EXPECT_FALSE(check_rivers(m, t, -1).empty()) << c.name;
  }
}

TEST(Rivers, OfferMarkOnlyOnTheOfferedDiscard) {
  RiverModel m;
  m.discards[3] = {11, 12};
  m.river[3] = {11, 12};
  TableState t = table_of(m);
  // The mark turns 12 into 212, which is accepted only when the last argument names this seat.
  t.rivers[3][1] += 200;
  EXPECT_TRUE(check_rivers(m, t, 3).empty());
  EXPECT_FALSE(check_rivers(m, t, 2).empty());
  t.rivers[3][1] -= 200;
  t.rivers[3][0] += 200;  // not the last discard
  EXPECT_FALSE(check_rivers(m, t, 3).empty());
}

TEST(Rivers, DiscardsBeyondTheArraysAreLost) {
  // A seat that discards once more than its river can hold.
  RiverModel m;
  TableState t;
  const int capacity = static_cast<int>(t.rivers[2].size());
  // The bound is inclusive on purpose: it makes one tile more than the river holds.
  for (int i = 0; i <= capacity; ++i) m.river[2].push_back(1 + i % 9);
  m.discards[2] = m.river[2];
  t = table_of(RiverModel{});
  for (int i = 0; i < capacity; ++i) t.rivers[2][i] = m.river[2][i];
  t.river_counts[2] = capacity;
  EXPECT_FALSE(check_rivers(m, t, -1).empty());
}

TEST(Rivers, DiscardedTileIsTheOneThatLeftTheHand) {
  struct Case {
    const char* before;
    const char* after;
    int tile;
  };
  // The answer is 0 unless exactly one tile left and nothing else changed.
  const Case cases[] = {
      {"123m 456p 789s 1122z 3z", "123m 456p 789s 1122z", 33},
      {"123m 456p 789s 1122z 3z", "23m 456p 789s 1122z 3z", 1},  // from the middle
      {"123m 456p 789s 1122z 1f", "123m 456p 789s 1122z", 41},   // a flower
      {"123m 456p 789s 1122z 3z", "123m 456p 789s 1122z 4z", 0}, // a tile changed
      {"123m 456p 789s 1122z 3z", "123m 456p 789s 122z", 0},     // two left
      {"123m 456p 789s 1122z 3z", "123m 456p 789s 1122z 3z", 0}, // none left
  };
  for (const Case& c : cases) {
    EXPECT_EQ(discarded_tile(test::hand(c.before), test::hand(c.after)), c.tile) << c.before << " -> " << c.after;
  }
  // Meld tiles never count as discarded.
  HandSlots before = test::hand("123m 456p 789s 3z");
  // The ten tiles fill slots 0..9, so the meld takes the three free slots and the 33 sits in slot
  // 9.
  before[10] = before[11] = before[12] = 205;
  HandSlots after = before;
  after[9] = 0;
  EXPECT_EQ(discarded_tile(before, after), 33);
  after = before;
  after[11] = 0;
  EXPECT_EQ(discarded_tile(before, after), 0);
}

}  // namespace
}  // namespace kokuhyo
