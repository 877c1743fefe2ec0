// The visible and known tile counts and the safe-tile marks.
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "support/hand_notation.h"
#include "table_builder.h"

namespace kokuhyo {
namespace {

using test::tiles;

void discard(Game& g, int seat, int value) {
  g.table.rivers[seat][g.table.river_counts[seat]++] = value;
}

class VisibleCounts : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seat 1: a pung of 5z, a chow 3-4-5 dots, a melded kong of 9s and a
    // concealed kong of 1m; seat 0 holds a concealed kong of 7z.
    test::set_seat_hand(g, 1, "1p", {"pung 5z", "chow 3p", "kong 9s", "concealed kong 1m"});
    test::set_seat_hand(g, 0, "123m 456m 789m 2z", {"concealed kong 7z"});
    discard(g, 2, 22);
    discard(g, 2, 22 + 200);  // on offer, with the claim window's mark
    discard(g, 3, 0);         // an emptied entry
  }
  Game g;
};

TEST_F(VisibleCounts, CountRiversAndDeclaredMeldsButNotConcealedKongs) {
  count_visible_tiles(g, 0);
  const TileCounts& v = g.analysis.visible_tile_count;
  EXPECT_EQ(v[22], 2) << "a marked river entry counts as its tile";
  EXPECT_EQ(v[35], 3);
  EXPECT_EQ(v[13] + v[14] + v[15], 3);
  EXPECT_EQ(v[29], 4);
  EXPECT_EQ(v[1], 0) << "a concealed kong is hidden";
  EXPECT_EQ(v[37], 0);
  EXPECT_EQ(v[0], 0) << "an emptied river entry counts for nothing";
  int total = 0;
  for (int n : v) total += n;
  EXPECT_EQ(total, 2 + 3 + 3 + 4);
}

TEST_F(VisibleCounts, KnownAddsTheSeatsOwnConcealedTilesAndConcealedKongs) {
  count_visible_tiles(g, 0);
  const TileCounts& k = g.analysis.known_tile_count;
  EXPECT_EQ(k[7], 1);
  EXPECT_EQ(k[32], 1);
  EXPECT_EQ(k[37], 4) << "own concealed kong";
  EXPECT_EQ(k[1], 1) << "seat 1's concealed kong stays unknown to seat 0";
  count_visible_tiles(g, 1);
  EXPECT_EQ(g.analysis.known_tile_count[1], 4);
  EXPECT_EQ(g.analysis.known_tile_count[11], 1);
  EXPECT_EQ(g.analysis.known_tile_count[35], 3) << "marked slots are not counted twice";
  EXPECT_EQ(g.analysis.visible_tile_count, [&] {
    count_visible_tiles(g, 3);
    return g.analysis.visible_tile_count;
  }()) << "the visible counts do not depend on the seat";
}

TEST_F(VisibleCounts, SafeMarksOnlyAgainstFourMeldsAndNeverTakenBack) {
  const MeldCode fourth = g.table.seat_melds[1][3];
  g.table.seat_melds[1][3] = 0;
  count_visible_tiles(g, 0);
  mark_safe_tiles(g);
  for (const auto& seat : g.analysis.safe_marks_live) {
    for (int mark : seat) ASSERT_EQ(mark, 0);
  }
  // Seat 1 declares its fourth meld; three 2s bamboo now in view.
  g.table.seat_melds[1][3] = fourth;
  discard(g, 3, 22);
  count_visible_tiles(g, 2);
  mark_safe_tiles(g);
  for (int t = 1; t < kTileCountSize; ++t) {
    const int expected = t == 22 || t == 35 || t == 29;
    EXPECT_EQ(g.analysis.safe_marks_live[1][t], expected) << t;
    EXPECT_EQ(g.analysis.safe_marks_live[0][t], 0) << t;
  }
  // A claimed discard leaves the river: the mark stays.
  g.table.river_counts[3] = 0;
  count_visible_tiles(g, 2);
  mark_safe_tiles(g);
  EXPECT_EQ(g.analysis.safe_marks_live[1][22], 1);
}

}  // namespace
}  // namespace kokuhyo
