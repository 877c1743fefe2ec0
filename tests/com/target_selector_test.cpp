/*
 * Exercises select_target_pattern as a whole, the tile counts it rebuilds, and the entry tests
 * that decide whether an evaluator may run. The selector tests first plant stale values in g.com
 * or build the counts for another seat, so that a skipped clear or rebuild shows up as a wrong
 * value. The entry tests need no hand, because they look only at the seat's current target, its
 * lock and the pattern asked about.
 */
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "com/discard_fixture.h"
#include "com/target/target.h"
#include "com/target/target_evaluators.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

// A hand no plan fits: scattered suit tiles and two lone honours (with more
// lone honours it would aim at Greater Honours and Knitted Tiles).
constexpr const char* kScatteredHand = "159m 13478p 269s 15z";

// Each field gets a nonzero value, since a field left at zero could not show whether the selector
// cleared it.
void set_stale_target(Game& g, int seat) {
  g.com.target_pattern[seat] = 55;
  g.com.target_param[seat] = 1;
  g.com.target_candidates[seat] = {49, 33, 0, 0, 0};
  g.com.target_candidate_params[seat] = {1, 4, 0, 0, 0};
  g.com.chow_target_lock[seat] = 1;
}

TEST(TargetSelector, ClearsTargetVariantAlternativesAndLockBeforeTheCascade) {
  for (int seat = 0; seat < kSeats; ++seat) {
    // A new game for each seat keeps the target and counts of one round out of the next.
    auto g = test::com_game();
    test::set_hand(*g, seat, kScatteredHand);
    set_stale_target(*g, seat);
    // No plan fits this hand, so the zeros checked below show that the stale values were cleared
    // and not replaced.
    select_target_pattern(*g, seat);
    EXPECT_EQ(g->com.target_pattern[seat], 0) << "seat " << seat;
    EXPECT_EQ(g->com.target_param[seat], 0);
    EXPECT_EQ(g->com.target_candidates[seat], (std::array<int, 5>{}));
    EXPECT_EQ(g->com.target_candidate_params[seat], (std::array<int, 5>{}));
    EXPECT_EQ(g->com.chow_target_lock[seat], 0);
  }
}

TEST(TargetSelector, FourMeldsKeepTheTargetButRebuildTheCounts) {
  auto g = test::com_game();
  test::set_hand(*g, 2, "5p 7f",
                 {test::pung_meld(11), test::chow_meld(13), test::concealed_kong_meld(17),
                  test::melded_kong_meld(19)});
  // This hand differs from seat 2's, so counts left over from the first selection would fail the
  // checks on seat 2.
  test::set_hand(*g, 1, "123456789m 11122z");
  test::set_river(*g, 3, "5p 5p 9m");
  set_stale_target(*g, 2);
  // Counts last built for another seat.
  select_target_pattern(*g, 1);
  // Taken after the selection for seat 1, so the comparisons below cover only what the second call
  // does.
  const ComState before = g->com;

  select_target_pattern(*g, 2);

  EXPECT_EQ(g->com.target_pattern[2], before.target_pattern[2]);
  EXPECT_EQ(g->com.target_param[2], before.target_param[2]);
  EXPECT_EQ(g->com.target_candidates[2], before.target_candidates[2]);
  EXPECT_EQ(g->com.target_candidate_params[2], before.target_candidate_params[2]);
  EXPECT_EQ(g->com.chow_target_lock[2], 1);
  // Only the 5p (code 15) is expected; the 7f is left out of the count.
  TileCounts own{};
  own[15] = 1;
  EXPECT_EQ(g->analysis.own_tile_count, own);
  EXPECT_EQ(g->analysis.visible_tile_count[15], 3);  // two in the river, one in the chow
  // The three visible copies plus the 5p in the hand.
  EXPECT_EQ(g->analysis.known_tile_count[15], 4);
  EXPECT_EQ(g->analysis.known_tile_count[17], 4);  // the seat's own concealed kong
}

TEST(TargetSelector, OwnCountsHoldConcealedTilesOnly) {
  auto g = test::com_game();
  test::set_hand(*g, 3, "1123m 55z 3f 0x", {test::pung_meld(1), test::chow_meld(21)});
  rebuild_own_tile_count(*g, 3);
  TileCounts own{};
  // The pung of 1m is declared, so own[1] stays at the two tiles held and does not become five; 3f
  // and 0x add nothing.
  own[1] = 2, own[2] = 1, own[3] = 1, own[35] = 2;
  EXPECT_EQ(g->analysis.own_tile_count, own);
}

// The entry tests the evaluators open with.
struct EntryCase {
  const char* name;
  int target;
  int lock;
  // The pattern being asked about, whose points are weighed against those of the target already
  // set.
  int pattern;
  bool points_allow;
  bool primary_allows;
};

class EntryTests : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryTests, FollowThePointsOfTheTargetAndTheLock) {
  const EntryCase& c = GetParam();
  auto g = test::com_game();
  g->com.target_pattern[1] = c.target;
  // Only the chow check reacts to the lock: with no target and lock 1, target_points_allow stays
  // true and chow_primary_allows turns false.
  g->com.chow_target_lock[1] = c.lock;
  EXPECT_EQ(target_points_allow(*g, 1, c.pattern), c.points_allow);
  EXPECT_EQ(chow_primary_allows(*g, 1, c.pattern), c.primary_allows);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, EntryTests,
    testing::Values(EntryCase{"NoTarget", 0, 0, 49, true, true},
                    EntryCase{"FewerPoints", 31, 0, 49, true, true},    // 6 < 16
                    EntryCase{"EqualPoints", 47, 0, 49, false, false},  // 16 = 16
                    EntryCase{"MorePoints", 55, 0, 49, false, false},   // 24 > 16
                    EntryCase{"LockedChowTarget", 33, 1, 49, true, false},
                    EntryCase{"LockWithoutTarget", 0, 1, 27, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameterized suite is registered as Targets/EntryTests, so this plain test forms a separate
// suite and does not use the fixture.
TEST(EntryTests, RerankPassesRunOnlyForTheirChowTargets) {
  auto g = test::com_game();
  for (int target : {0, 27, 33, 35, 47, 49, 55}) {
    g->com.target_pattern[0] = target;
    // Must name the same targets as the list passed below. 0, 47 and 55 are the cases outside it.
    const bool listed = target == 27 || target == 33 || target == 35 || target == 49;
    EXPECT_EQ(chow_rerank_allows(*g, 0, {27, 33, 35, 49}), listed) << target;
  }
}

TEST(TargetSelector, ThePlayersSeatIsSelectedLikeAComSeat) {
  auto g = test::com_game();
  test::set_hand(*g, 0, kScatteredHand);
  test::set_hand(*g, 2, kScatteredHand);
  select_target_pattern(*g, 0);
  // Copied because the next call rebuilds the same shared counts for seat 2.
  const TileCounts own0 = g->analysis.own_tile_count;
  select_target_pattern(*g, 2);
  EXPECT_EQ(g->com.target_pattern[0], g->com.target_pattern[2]);
  EXPECT_EQ(g->com.target_param[0], g->com.target_param[2]);
  EXPECT_EQ(own0, g->analysis.own_tile_count);
}

}  // namespace
}  // namespace kokuhyo
