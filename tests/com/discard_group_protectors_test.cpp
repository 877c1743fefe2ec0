/*
 * Checks which tiles the group protectors leave free to throw. free_after sets a hand, has it
 * split into blocks and runs the protectors on a working copy; a protected tile leaves that copy,
 * so what remains is free. The stage and fallback tests compare this remainder for one hand with a
 * block of every kind, and the later ones try single protectors on hands chosen for their edge
 * cases. The last test covers the snapshot of safe marks instead.
 */
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "com/discard/decomposition.h"
#include "com/discard/discard_stages.h"
#include "com/discard/group_protectors.h"
#include "com/discard_fixture.h"
#include "com/target/target.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

// A hand whose best split holds one block of every kind: the chow 1-2-3m,
// the pung 5p, the pair 5s, the two-sided 6-7m and the closed 2-4p, with 9s
// and East left over.
constexpr const char* kEveryBlock = "123m 555p 55s 67m 24p 9s 1z";

// Seat 1's hand decomposed as a stage begins, the tiles still free after the
// stage's protectors returned.
std::vector<int> free_after(Game& g, const char* hand, auto&& protect) {
  // The protectors take tiles out of working_hand only, so seat_hands keeps the whole hand. The
  // split must come before them, as they work from its blocks, and pung_count starts at 0 because
  // protect_pungs adds to it.
  test::set_hand(g, 1, hand);
  count_visible_tiles(g, 1);
  rebuild_own_tile_count(g, 1);
  g.com.working_hand = g.table.seat_hands[1];
  find_best_decomposition(g, 1);
  g.com.pung_count = 0;
  protect(g);
  return test::concealed_tiles(g.com.working_hand);
}

struct StageCase {
  int stage;
  int pairs_early;
  // Written in ascending tile order, the order in which free_after returns the tiles.
  const char* free_tiles;
};

class StageProtectors : public testing::TestWithParam<StageCase> {};

TEST_P(StageProtectors, KeepFewerGroupsStageByStage) {
  const StageCase& c = GetParam();
  auto g = test::com_game();
  ComStyle style{};
  style.protect_pairs_early = c.pairs_early;
  const auto free =
      free_after(*g, kEveryBlock, [&](Game& game) { run_stage_protectors(game, c.stage, style); });
  EXPECT_EQ(test::tiles_name(free), test::tiles_name(test::tiles(c.free_tiles)))
      << "stage " << c.stage;
}

// Stage 1 keeps the pair 5s only with pairs_early set, while stage 2 keeps it without. From there
// the closed block, the two-sided block, the pair and the pung are given up in turn. Stage 6 does
// not just shrink the set further: it frees the chow and keeps the pung again.
INSTANTIATE_TEST_SUITE_P(Stages, StageProtectors,
                         testing::Values(StageCase{1, 0, "55s 9s 1z"}, StageCase{1, 1, "9s 1z"},
                                         StageCase{2, 0, "24p 9s 1z"},
                                         StageCase{3, 0, "67m 24p 9s 1z"},
                                         StageCase{4, 0, "67m 24p 55s 9s 1z"},
                                         StageCase{5, 0, "67m 24p 555p 55s 9s 1z"},
                                         StageCase{6, 0, "123m 67m 24p 55s 9s 1z"}));

// Sub-steps 0 to 5 free the same tiles as stages 1 to 6 with the pair kept early; sub-step 6 frees
// the whole hand. The array takes its size from kFallbackSubSteps, so a larger constant needs more
// entries here, or the new ones are null.
TEST(StageProtectors, FallbackSubStepsKeepThePairsFromTheFirstOn) {
  const char* expected[kFallbackSubSteps] = {"9s 1z",
                                             "24p 9s 1z",
                                             "67m 24p 9s 1z",
                                             "67m 24p 55s 9s 1z",
                                             "67m 24p 555p 55s 9s 1z",
                                             "123m 67m 24p 55s 9s 1z",
                                             "123m 67m 24p 555p 55s 9s 1z"};
  // A new game for each sub-step, so that none starts from tiles an earlier one took out.
  for (int k = 0; k < kFallbackSubSteps; ++k) {
    auto g = test::com_game();
    const auto free =
        free_after(*g, kEveryBlock, [&](Game& game) { run_fallback_protectors(game, k); });
    EXPECT_EQ(test::tiles_name(free), test::tiles_name(test::tiles(expected[k])))
        << "sub-step " << k;
  }
}

// The pair rule: a pair block is kept only as the hand's single pair-like
// shape, with no tile next to it left free.
struct PairCase {
  const char* name;
  const char* hand;
  // Takes chow tiles out of the working hand first, so that they no longer count as free
  // neighbours: in 55s 678s the 6s would otherwise lie next to the pair.
  bool protect_chows_first;
  bool pair_kept;
};

class PairBlocks : public testing::TestWithParam<PairCase> {};

TEST_P(PairBlocks, KeepTheOnlyPairWithoutFreeNeighbours) {
  const PairCase& c = GetParam();
  auto g = test::com_game();
  const auto free = free_after(*g, c.hand, [&](Game& game) {
    if (c.protect_chows_first) protect_chows(game);
    protect_pair_blocks(game);
  });
  // Without this check a split that never made 5s a block would leave the pair free and pass the
  // negative cases for the wrong reason. The last two digits of the entry are the tile.
  ASSERT_EQ(g->com.best_decomposition_row[0] % 100, 25) << "the pair 5s is a block";
  EXPECT_EQ(std::count(free.begin(), free.end(), 25) == 0, c.pair_kept);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, PairBlocks,
    testing::Values(PairCase{"OnlyPairLikeShape", "55s 19m 19p 3z", false, true},
                    PairCase{"HonourPairMakesTwo", "55s 19m 19p 33z", false, false},
                    PairCase{"LoneTerminalPairMakesTwo", "55s 11m 9m 19p", false, false},
                    PairCase{"TerminalPairWithAThreeIsNoPairShape", "55s 11m 3m 19p", false, true},
                    PairCase{"ThreeHonoursAreNoPair", "55s 19m 19p 333z", false, true},
                    PairCase{"FreeNeighbourBlocks", "55s 4s 19m 19p", false, false},
                    PairCase{"NeighboursKeptByAChow", "55s 678s 19m 1p", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The count comes from the blocks of the split, not from the tiles: with the working hand emptied,
// the pungs 5p and 7s still raise it from 1 to 3.
TEST(GroupProtectors, PungBlocksCountEvenWhenTheirTilesAreGone) {
  auto g = test::com_game();
  free_after(*g, "555p 777s 1z", [](Game&) {});
  g->com.working_hand = {};
  g->com.pung_count = 1;
  protect_pungs(*g);
  EXPECT_EQ(g->com.pung_count, 3);
}

// The hand splits into two chows, and protect_chows is the one protector not called, so all eight
// tiles must stay free.
TEST(GroupProtectors, ARowWithoutTheKindChangesNothing) {
  auto g = test::com_game();
  const auto free = free_after(*g, "123m 456p 9s 1z", [](Game& game) {
    protect_pungs(game);
    protect_pair_blocks(game);
    protect_two_sided_blocks(game);
    protect_closed_blocks(game);
  });
  EXPECT_EQ(test::tiles_name(free), "1m 2m 3m 4p 5p 6p 9s 1z");
}

TEST(SafeMarkSnapshot, CopiesTheLiveMarksOfTiles1To37AndRebuildsTheCounts) {
  auto g = test::com_game();
  test::set_hand(*g, 2, "123m 456p");
  test::set_river(*g, 3, "9s 9s");
  g->analysis.safe_marks_live[1][29] = 1;
  g->analysis.safe_marks_live[3][37] = 1;
  // Tile 41 lies beyond the copied range, so this mark must not reach the snapshot.
  g->analysis.safe_marks_live[0][41] = 1;
  g->com.safe_marks[2][5] = 1;  // left from an earlier decision
  snapshot_safe_marks(*g, 2);
  EXPECT_EQ(g->com.safe_marks[1][29], 1);
  EXPECT_EQ(g->com.safe_marks[3][37], 1);
  EXPECT_EQ(g->com.safe_marks[0][41], 0);
  EXPECT_EQ(g->com.safe_marks[2][5], 0);
  // Neither set_hand nor set_river counts tiles, so these numbers can only come from the snapshot
  // call: two 9s from the river and one 1m from seat 2's own hand.
  EXPECT_EQ(g->analysis.visible_tile_count[29], 2);
  EXPECT_EQ(g->analysis.known_tile_count[1], 1);
  // A live mark set afterwards must not show through, as the snapshot is a copy.
  g->analysis.safe_marks_live[1][1] = 1;
  EXPECT_EQ(g->com.safe_marks[1][1], 0);
}

}  // namespace
}  // namespace kokuhyo
