/*
 * Checks the flower rule, the decision to fold, the tiles thrown while folding and the last-resort
 * throw, each called directly on a staged game. Rivers go in before prepare(), because it builds
 * the visible counts; walls, distances and flags are set after it. The rule under test then leaves
 * its tile in the candidate list and its number and case in seat 1's decision record, where
 * expect_taken() reads them. The folding table looks at the seat's defending flag instead, and the
 * suit count check needs no game.
 */
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "com/discard/discard_rules.h"
#include "com/discard/hand_sort.h"
#include "com/discard_fixture.h"
#include "com/target/target.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

// Seat 1 about to decide with the given concealed tiles: counts built,
// working hand ready, no candidate yet.
void prepare(Game& g, const char* concealed, const std::vector<MeldCode>& melds = {}) {
  test::set_hand(g, 1, concealed, melds);
  count_visible_tiles(g, 1);
  rebuild_own_tile_count(g, 1);
  for (int i = 0; i < kHandSlots; ++i) {
    const int v = g.table.seat_hands[1][i];
    // Codes of 100 and up become empty slots, which the sort below moves behind the tiles.
    g.com.working_hand[i] = v < 100 ? v : 0;
  }
  sort_empty_last(g.com.working_hand);
  // A game can be prepared twice, as in the flower test; without this reset the tile taken the
  // first time would still stand as a candidate.
  g.com.discard_candidate_count = 0;
  g.com.discard_candidates = {};
}

struct Taken {
  int tile;  // 0 = nothing taken
  int rule;
  int case_code;
};

Taken taken(const Game& g) {
  // The record may still hold the rule and case of an earlier decision, so it is read only when
  // there is a candidate.
  if (g.com.discard_candidate_count == 0) return {0, 0, 0};
  const DecisionRecord& r = g.com.decision_records[1];
  return {g.com.discard_candidates[0], r.discard_rule, r.discard_case};
}

// A null tile means that nothing may be taken, and rule and case_code are then not compared.
// Otherwise the working hand must hold exactly one copy fewer than the seat's hand: with 11z dealt
// and 1z thrown, one 1z stays.
void expect_taken(const Game& g, const char* tile, int rule, int case_code) {
  const Taken t = taken(g);
  EXPECT_EQ(t.tile, tile ? test::tiles(tile)[0] : 0);
  if (tile) {
    EXPECT_EQ(t.rule, rule);
    EXPECT_EQ(t.case_code, case_code);
    EXPECT_EQ(std::count(g.com.working_hand.begin(), g.com.working_hand.end(), t.tile),
              std::count(g.table.seat_hands[1].begin(), g.table.seat_hands[1].end(), t.tile) - 1)
        << "the taken slot is emptied";
  }
}

// 2f is expected though 5f is written first, because the rule sees a sorted hand. In the second
// half claim_turn is set after prepare(), and the same hand must keep both flowers.
TEST(RuleFlower, ThrowsTheFirstFlowerExceptInTheTurnAfterAClaim) {
  auto g = test::com_game();
  prepare(*g, "123m 456p 789s 11z 5f 2f");
  rule_flower(*g, 1);
  expect_taken(*g, "2f", 700, 0);

  prepare(*g, "123m 456p 789s 11z 5f 2f");
  g->table.claim_turn = 1;
  rule_flower(*g, 1);
  expect_taken(*g, nullptr, 0, 0);
}

// Whether the seat folds: wall, distances by form, the ready evaluations.
struct FoldCase {
  const char* name;
  int wall;
  // One distance per hand form, of which the smallest decides: {3, 1, 13, 13} at wall 17 does not
  // fold, since one away folds only up to 15, though three away would fold up to 27.
  std::array<int, 4> distances;
  int false_win;
  bool declared;
  // Matters for a ready hand at wall 11: a closed one folds when this is 0, while one with a
  // declared meld goes by live_7 and folds at 0 there even if live_6 is 4.
  int live_6;
  int live_7;
  int defending;
};

class DecideDefenceFolding : public testing::TestWithParam<FoldCase> {};

TEST_P(DecideDefenceFolding, FoldsWhenTheWallIsShortForTheDistance) {
  const FoldCase& c = GetParam();
  auto g = test::com_game();
  prepare(*g, "123m 456p 789s 3s 5s",
          c.declared ? std::vector{test::pung_meld(32)} : std::vector<MeldCode>{});
  g->table.wall_count = c.wall;
  g->com.decision_records[1].best_distance = c.distances;
  SeatHandRecord& rec = g->table.seat_hand_records[1];
  rec.false_win = c.false_win;
  rec.ready_evals[4].live_6 = c.live_6;
  rec.ready_evals[7].live_7 = c.live_7;
  // Starts at the opposite of the expected value, so a row fails if decide_defence leaves the flag
  // alone.
  rec.defending = 1 - c.defending;
  decide_defence(*g, 1);
  EXPECT_EQ(rec.defending, c.defending);
}

// The rows pin the limits from both sides: one away folds at 15 but not at 16, two away at 19 but
// not 20, three away at 27 but not 28. A wall of 3 folds even a ready hand with live tiles, and a
// false win folds at 80.
INSTANTIATE_TEST_SUITE_P(
    Tables, DecideDefenceFolding,
    testing::Values(FoldCase{"FalseWin", 80, {3, 6, 13, 13}, 1, false, 0, 0, 1},
                    FoldCase{"WallOf3", 3, {0, 6, 13, 13}, 0, false, 9, 9, 1},
                    FoldCase{"WallOf4Ready", 4, {0, 6, 13, 13}, 0, false, 9, 9, 0},
                    FoldCase{"ReadyWithoutLive6", 11, {0, 6, 13, 13}, 0, false, 0, 0, 1},
                    FoldCase{"ReadyWithLive6", 11, {0, 6, 13, 13}, 0, false, 4, 0, 0},
                    FoldCase{"OpenReadyWithoutLive7", 11, {0, 6, 13, 13}, 0, true, 4, 0, 1},
                    FoldCase{"OpenReadyWithLive7", 11, {0, 6, 13, 13}, 0, true, 4, 4, 0},
                    FoldCase{"ReadyWithLive6At12", 12, {0, 6, 13, 13}, 0, false, 0, 0, 0},
                    FoldCase{"OneAwayAt15", 15, {1, 6, 13, 13}, 0, false, 0, 0, 1},
                    FoldCase{"OneAwayAt16", 16, {1, 6, 13, 13}, 0, false, 0, 0, 0},
                    FoldCase{"TwoAwayAt19", 19, {2, 6, 13, 13}, 0, false, 0, 0, 1},
                    FoldCase{"TwoAwayAt20", 20, {2, 6, 13, 13}, 0, false, 0, 0, 0},
                    FoldCase{"ThreeAwayAt27", 27, {3, 6, 13, 13}, 0, false, 0, 0, 1},
                    FoldCase{"ThreeAwayAt28", 28, {3, 6, 13, 13}, 0, false, 0, 0, 0},
                    // The best form counts: seven pairs one away at 17.
                    FoldCase{"BestFormCounts", 17, {3, 1, 13, 13}, 0, false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// While folding: a tile every copy of which is in the hand or in view.
struct DeadTileCase {
  const char* name;
  const char* hand;
  const char* river;  // of seat 2
  const char* tile;   // nullptr: nothing taken
  int case_code;
};

class DecideDefenceTiles : public testing::TestWithParam<DeadTileCase> {};

TEST_P(DecideDefenceTiles, TakesAnAccountedTileOnceHonoursAreSeen) {
  const DeadTileCase& c = GetParam();
  auto g = test::com_game();
  test::set_river(*g, 2, c.river);
  prepare(*g, c.hand);
  g->table.wall_count = 2;  // folds
  decide_defence(*g, 1);
  ASSERT_EQ(g->table.seat_hand_records[1].defending, 1);
  expect_taken(*g, c.tile, 900, c.case_code);
}

// Rivers that account for honours: East, South and West all seen.
constexpr const char* kHonoursSeen = "1111z 2222z 3333z";

// The suit codes tell which dead neighbours shut out every chow through the tile. 5m fits 345, 456
// and 567: without 4m and 6m (10) none can form; without 3m and 6m (11) 345 lacks its 3 and the
// others their 6; without 4m and 7m (12) the first two lack the 4 and 567 the 7. The first row has
// 11 honours in the river and takes nothing, though all four 7z are accounted for; the rows that
// take a tile have at least 12.
INSTANTIATE_TEST_SUITE_P(
    Tables, DecideDefenceTiles,
    testing::Values(DeadTileCase{"FewHonoursSeenTakesNothing", "7z 234m 456p 789s 5s 5s 1p",
                                 "1111z 2222z 777z", nullptr, 0},
                    DeadTileCase{"HonourAccountedFor", "7z 234m 456p 789s 5s 5s 1p",
                                 "1111z 2222z 777z 3333z", "7z", 0},
                    DeadTileCase{"FourHonourKindsAccountedFor", "4z 5z 6z 7z 19m 19p 19s 5s 5s",
                                 "444z 555z 666z 777z", "4z", 0},
                    // 5m with 4m and 6m all accounted for.
                    DeadTileCase{"SuitTileBetweenDeadNeighbours",
                                 "5m 2p 8p 23s 68s 1p 9p 6p 4p 3p 7p",
                                 "1111z 2222z 3333z 555m 4444m 6666m", "5m", 10},
                    // 2m: only 3m is checked (no 1m), case 10.
                    DeadTileCase{"RankTwoSkipsBelow", "2m 2p 8p 23s 68s 1p 9p 6p 4p 3p 7p",
                                 "1111z 2222z 3333z 222m 3333m", "2m", 10},
                    // 5m with 3m and 6m dead, 4m alive: case 11.
                    DeadTileCase{"TwoBelowAndOneAbove", "5m 2p 8p 23s 68s 1p 9p 6p 4p 3p 7p",
                                 "1111z 2222z 3333z 555m 3333m 6666m", "5m", 11},
                    // 5m with 4m and 7m dead, 6m alive: case 12.
                    DeadTileCase{"OneBelowAndTwoAbove", "5m 2p 8p 23s 68s 1p 9p 6p 4p 3p 7p",
                                 "1111z 2222z 3333z 555m 4444m 7777m", "5m", 12},
                    DeadTileCase{"NothingAccountedFor", "5m 2p 8p 23s 68s 1p 9p 6p 4p 3p 7p",
                                 kHonoursSeen, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// While folding: what the other seats have just thrown.
struct SafeTileCase {
  const char* name;
  const char* hand;
  // The last tile written is the latest discard. With "6p 1m" for the previous seat, 6p is passed
  // over although it is in hand, and the opposite seat's 7s is taken.
  std::array<const char*, 4> rivers;  // by seat; seat 1 decides
  const char* tile;
  int case_code;
};

class RuleSafeTile : public testing::TestWithParam<SafeTileCase> {};

TEST_P(RuleSafeTile, FollowsTheLastDiscardsOfPreviousOppositeAndNextSeat) {
  const SafeTileCase& c = GetParam();
  auto g = test::com_game();
  for (int s = 0; s < kSeats; ++s) test::set_river(*g, s, c.rivers[s]);
  prepare(*g, c.hand);
  g->table.seat_hand_records[1].defending = 1;
  rule_safe_tile(*g, 1);
  expect_taken(*g, c.tile, 910, c.case_code);
}

// The first row matches all three seats and expects the previous one's tile; the second removes
// that match and expects the opposite seat's ahead of the next seat's.
INSTANTIATE_TEST_SUITE_P(
    Tables, RuleSafeTile,
    testing::Values(
        // Seat 0 is the previous seat, 3 the opposite, 2 the next.
        SafeTileCase{"PreviousSeatsLastDiscard", "4m 6p 7s 2z", {"1m 6p", "", "4m", "7s"}, "6p", 0},
        SafeTileCase{"OppositeSeatsLastDiscard", "4m 6p 7s 2z", {"6p 1m", "", "4m", "7s"}, "7s", 2},
        SafeTileCase{"NextSeatsLastDiscard", "4m 6p 7s 2z", {"6p 1m", "", "4m", "9s"}, "4m", 4},
        // Three visible: not at case 0, but an honour at case 1.
        SafeTileCase{"VisibleHonourAtCase1", "4m 6p 7s 2z", {"22z 2z", "", "", ""}, "2z", 1},
        SafeTileCase{
            "ThreeVisibleSuitTileAtCase20", "4m 6p 7s 2z", {"66p 6p", "", "", ""}, "6p", 20},
        SafeTileCase{
            "DiscardedByAllThree", "4m 6p 7s 2z", {"7s 1m", "", "7s 9m", "7s 8m"}, "7s", 10},
        SafeTileCase{"NothingMatches", "4m 6p 7s 2z", {"1m", "", "2m", "3m"}, nullptr, 0},
        SafeTileCase{"EmptyRiversMatchNothing", "4m 6p 7s 2z", {"", "", "", ""}, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// 6p is in hand and is the previous seat's last discard, so a folding seat would take it; here the
// defending flag is not raised.
TEST(RuleSafeTile, DoesNothingWhileNotFolding) {
  auto g = test::com_game();
  test::set_river(*g, 0, "6p");
  prepare(*g, "4m 6p 7s 2z");
  rule_safe_tile(*g, 1);
  expect_taken(*g, nullptr, 0, 0);
}

// The last resort of stage 7, by phase.
struct FallbackCase {
  const char* name;
  const char* hand;
  int step;
  int keep_tie_filter;
  const char* not_best;  // tiles whose throw worsens the distance
  const char* tile;
  // The hundreds give the kind of choice and the rest is the step: an honour at step 2 is 102, the
  // suit tiles at steps 3 and 4 are 203 and 204, those at 5 and 6 are 305 and 306.
  int case_code;
};

class RuleFallback : public testing::TestWithParam<FallbackCase> {};

TEST_P(RuleFallback, TakesByPhase) {
  const FallbackCase& c = GetParam();
  auto g = test::com_game();
  prepare(*g, c.hand);
  test::set_flat_distance(*g, 1, 2);
  // Raises the listed tiles above the level distance of 2: with the filter on, 1m and 2m are
  // passed over for 3m; with it off, 1m is taken.
  for (int t : test::tiles(c.not_best)) g->com.decision_records[1].distance_after_discard[t] = 3;
  rule_fallback(*g, 1, c.step, c.keep_tie_filter);
  expect_taken(*g, c.tile, 800, c.case_code);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RuleFallback,
    testing::Values(
        FallbackCase{"ShortSuitWhileAnotherIsEmpty", "12345678m 45p 11z 5z", 3, 1, "", "4p", 203},
        FallbackCase{"AllSuitsHeldGoesToHonours", "1234567m 45p 5s 11z 5z", 0, 1, "", "5z", 100},
        FallbackCase{"HonourPairAfterSingles", "1234567m 45p 5s 11z 55z", 2, 1, "", "1z", 102},
        FallbackCase{"IsolatedSuitTile", "1234567m 9m 45p 5s 89s", 4, 1, "", "5s", 204},
        FallbackCase{"SuitTileByOwnCount", "1234567m 45p 45s 78s", 5, 1, "", "1m", 305},
        FallbackCase{"TieFilterSkipsWorseThrows", "1234567m 45p 45s 78s", 5, 1, "1m 2m", "3m", 305},
        FallbackCase{"WithoutTheFilterAnyTile", "1234567m 45p 45s 78s", 6, 0, "1m 2m", "1m", 306},
        FallbackCase{"FlowersAreNeverTaken", "1f 2f", 6, 0, "", nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RuleFallback, SuitCountsSkipFlowersAndEmptySlots) {
  // The last count is for honours, here the single 7z. The extra parentheses keep the macro from
  // splitting the array at its commas.
  EXPECT_EQ(count_tiles_by_suit(test::hand("12p 345s 6f 0x 7z 8f")),
            (std::array<int, 4>{0, 2, 3, 1}));
}

}  // namespace
}  // namespace kokuhyo
