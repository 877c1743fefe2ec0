// The COM claim decision linked into one program with the table's calls: a
// rule that decides on a chow only records it (flag and chi_choice); taking
// the tile is left to the claims steps. A decision helper that shared a name
// and signature with a table call would be bound to the call wherever it is
// not inlined: scripts/test.sh runs these in its unoptimised build as well.
#include <gtest/gtest.h>

#include "com/claim/claim.h"
#include "table/table_fixture.h"

namespace kokuhyo {
namespace {

struct ChowDecisionCase {
  const char* name;
  int target;
  int param;
  const char* concealed;
  int pung_tile;  // a declared pung of this tile, 0 for none
  int offered;    // discarded by seat 1, on the left of seat 2
  int shape;
};

class ComClaimOnTheTable : public testing::TestWithParam<ChowDecisionCase> {};

TEST_P(ComClaimOnTheTable, ChowDecisionLeavesTheTableAsItWas) {
  const ChowDecisionCase& c = GetParam();
  auto g = test::table_game();
  TableState& t = g->table;
  test::set_hand(*g, 2, c.concealed);
  if (c.pung_tile != 0) test::add_meld(*g, 2, make_meld(0, kMeldPung, c.pung_tile), c.pung_tile, 200, 3);
  g->com.target_pattern[2] = c.target;
  g->com.target_param[2] = c.param;
  test::offer_discard(*g, 1, c.offered);
  g->shell.scene_id = seat_claims_scene(1);
  g->shell.scene_tick = 3;
  const Game before = *g;

  decide_claim(*g, 2);

  EXPECT_EQ(t.call_flags[2], (std::array<int, 4>{0, 0, 1, 0}));
  EXPECT_EQ(t.chi_choice[2], c.shape);
  EXPECT_EQ(g->com.claim_decided, 1);
  EXPECT_EQ(t.seat_hands, before.table.seat_hands);
  EXPECT_EQ(t.seat_melds, before.table.seat_melds);
  EXPECT_EQ(t.rivers, before.table.rivers);
  EXPECT_EQ(t.river_counts, before.table.river_counts);
  EXPECT_EQ(g->shell.scene_id, before.shell.scene_id);
  EXPECT_EQ(g->shell.scene_tick, before.shell.scene_tick);
  EXPECT_EQ(t.claim_turn, 0);
  EXPECT_EQ(t.claim_turn_no_popup, 0);
  EXPECT_EQ(t.claim_turn_no_tsumogiri, 0);
  EXPECT_EQ(t.seat_hand_records[2].declared_count, before.table.seat_hand_records[2].declared_count);
}

// Chows decided by three rules: the chicken hand, the no-target ladder and
// All Types.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComClaimOnTheTable,
    testing::Values(
        ChowDecisionCase{"ChickenHandCompletesAPair", 40, 0, "23m 45p 67s 789m 12p 9s", 0, 4, kChowHighest},
        ChowDecisionCase{"NoTargetLadderLowestRun", 25, 0, "3467m 1z", 29, 5, kChowLowest},
        ChowDecisionCase{"AllTypesSuitWithoutASet", 30, 0, "46s 234m 55p 7p 1z", 1, 25, kChowMiddle}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
