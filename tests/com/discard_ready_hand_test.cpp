#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/discard/hand_sort.h"
#include "com/discard_fixture.h"
#include "com/target/target.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

// Seat 1 decides with the given concealed tiles: target and counts built as
// the chooser builds them, working hand ready.
void prepare(Game& g, const char* hand) {
  test::set_hand(g, 1, hand);
  select_target_pattern(g, 1);
  g.com.working_hand = g.table.seat_hands[1];
  sort_empty_last(g.com.working_hand);
  g.com.discard_candidate_count = 0;
  g.com.discard_candidates = {};
  // Throwing a tile keeps the distance at 1, its best: every tile passes the
  // tie filter until the rule says otherwise.
  test::set_flat_distance(g, 1, 1);
}

struct ReadyCase {
  const char* name;
  const char* hand;
  const char* river;  // of seat 3
  const char* thrown;
  int case_code;
};

class ReadyHandDiscard : public testing::TestWithParam<ReadyCase> {};

TEST_P(ReadyHandDiscard, ThrowsTheTileThatLeavesTheBestReadyHand) {
  const ReadyCase& c = GetParam();
  auto g = test::com_game();
  test::set_river(*g, 3, c.river);
  prepare(*g, c.hand);
  ready_hand_discard(*g, 1);
  ASSERT_EQ(g->com.discard_candidate_count, 1);
  EXPECT_EQ(g->com.discard_candidates[0], test::tiles(c.thrown)[0]);
  EXPECT_EQ(g->com.decision_records[1].discard_rule, 0);
  EXPECT_EQ(g->com.decision_records[1].discard_case, c.case_code);
  EXPECT_EQ(g->table.seat_hand_records[1].ready_discard_found, 1);
  EXPECT_EQ(test::concealed_tiles(g->com.working_hand).size(), 13u) << "the thrown slot is emptied";
}

INSTANTIATE_TEST_SUITE_P(
    Hands, ReadyHandDiscard,
    testing::Values(
        // Only the 9s leaves a ready hand, a pure straight.
        ReadyCase{"OnlyReadyThrow", "123456789m 11p 45p 9s", "", "9s", 1},
        // The edge wait on 8-9s scores a double chow more than the closed 6-8s.
        ReadyCase{"MorePointsWins", "123m 456p 789s 55m 68s 9s", "", "6s", 1},
        // Equal points either way; two 6s in view leave fewer live copies of
        // the wait on 6s, so the 6s goes.
        ReadyCase{"MoreLiveCopiesWin", "123m 456m 789m 234p 4s 6s", "6s 6s", "6s", 46}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadyHandDiscard, RecordsEveryThrowOfTheSameTileAlike) {
  auto g = test::com_game();
  prepare(*g, "123m 456m 789p 55s 78s 9p");
  ready_hand_discard(*g, 1);
  const auto& ev = g->table.seat_hand_records[1].ready_evals;
  const HandSlots& hand = g->table.seat_hands[1];
  for (int i = 0; i < kHandSlots; ++i) {
    EXPECT_EQ(ev[i].tile, hand[i]);
    for (int j = 0; j < i; ++j) {
      if (hand[j] != hand[i]) continue;
      EXPECT_EQ(ev[j].max_points, ev[i].max_points);
      EXPECT_EQ(ev[j].live_6, ev[i].live_6);
    }
  }
  EXPECT_GT(ev[std::find(hand.begin(), hand.end(), 19) - hand.begin()].max_points, 0);
}

TEST(ReadyHandDiscard, DeclinesACheapReadyHandAndSwitchesOffTheTieFilter) {
  auto g = test::com_game();
  prepare(*g, "234m 678m 345p 567s 4z 3z");
  // Without a run target that the cheap ready hand would keep.
  g->com.target_pattern[1] = 0;
  DecisionRecord& rec = g->com.decision_records[1];
  rec.best_distance[0] = 0;
  ready_hand_discard(*g, 1);
  EXPECT_EQ(g->com.discard_candidate_count, 0);
  EXPECT_EQ(g->table.seat_hand_records[1].ready_discard_found, 1);
  for (int t = 1; t <= 37; ++t) EXPECT_EQ(rec.distance_after_discard[t], 0) << t;
  EXPECT_EQ(rec.distance_after_discard[41], 1);
}

TEST(ReadyHandDiscard, AHandThatNoThrowMakesReadyChangesNothingElse) {
  auto g = test::com_game();
  prepare(*g, "123456789m 11p 4p 7p");
  ready_hand_discard(*g, 1);
  EXPECT_EQ(g->com.discard_candidate_count, 0);
  EXPECT_EQ(g->table.seat_hand_records[1].ready_discard_found, 0);
  EXPECT_EQ(g->com.decision_records[1].distance_after_discard[5], 1);
}

struct GateCase {
  const char* name;
  const char* hand;
  int wall;
};

class ReadyHandGate : public testing::TestWithParam<GateCase> {};

TEST_P(ReadyHandGate, LeavesTheEvaluationsOfTheLastDecision) {
  const GateCase& c = GetParam();
  auto g = test::com_game();
  prepare(*g, c.hand);
  g->table.wall_count = c.wall;
  SeatHandRecord& rec = g->table.seat_hand_records[1];
  rec.ready_evals[0].tile = 5;
  rec.ready_evals[0].live_8 = 3;
  rec.ready_discard_found = 1;
  ready_hand_discard(*g, 1);
  EXPECT_EQ(g->com.discard_candidate_count, 0);
  EXPECT_EQ(rec.ready_evals[0].tile, 5);
  EXPECT_EQ(rec.ready_evals[0].live_8, 3);
  EXPECT_EQ(rec.ready_discard_found, 1);
}

INSTANTIATE_TEST_SUITE_P(Hands, ReadyHandGate,
                         testing::Values(GateCase{"ThreeTilesInTheWall", "123456789m 11p 45p 9s",
                                                  3},
                                         GateCase{"AFlowerInHand", "123456789m 11p 45p 1f", 60}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
