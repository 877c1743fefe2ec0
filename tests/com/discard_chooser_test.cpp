#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "com/discard/discard.h"
#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

static_assert(std::is_trivially_copyable_v<TableState> && std::is_trivially_copyable_v<ComState>);

template <typename T>
bool same_bytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

constexpr int kLastResortCase = 1000;

TEST(DiscardChooser, AFlowerOutsideAClaimTurnIsThrownBeforeAnythingElse) {
  auto g = test::com_game();
  test::set_hand(*g, 2, "9s 123m 456p 789s 11z 3f 2z");
  choose_discard(*g, 2, 1);
  ASSERT_EQ(g->com.discard_candidate_count, 1);
  EXPECT_EQ(g->com.discard_candidates[0], 43);
  EXPECT_EQ(g->com.decision_records[2].discard_rule, 700);
  EXPECT_EQ(g->com.decision_records[2].decided_stage, 0);
  EXPECT_TRUE(std::is_sorted(g->table.seat_hands[2].begin(), g->table.seat_hands[2].end()));
}

// Every throw worsens the distance, so no rule with the tie filter takes a
// tile; with no lone honour, no lone suit tile and no target the rules
// without it take none either.
void worsen_every_throw(Game& g, int seat) {
  DecisionRecord& rec = g.com.decision_records[seat];
  rec.best_distance = {3, 3, 3, 3};
  rec.distance_after_discard.fill(4);
}

TEST(DiscardChooser, WithNothingElseToDecideTheFallbackStageDecides) {
  auto g = test::com_game();
  test::set_hand(*g, 1, "12m 45m 34p 67p 56s 11z 22z");
  // Every 3m and 6m in view: no run pattern is within reach.
  test::set_river(*g, 3, "3333m 6666m");
  worsen_every_throw(*g, 1);
  choose_discard(*g, 1, 3);
  ASSERT_EQ(g->com.discard_candidate_count, 1);
  const DecisionRecord& rec = g->com.decision_records[1];
  EXPECT_EQ(rec.decided_stage, 7);
  EXPECT_EQ(rec.discard_rule, 800);
  EXPECT_EQ(rec.discard_case, 100);  // first sub-step, an honour by own count
  EXPECT_EQ(g->com.discard_candidates[0], 31);
  EXPECT_EQ(g->com.target_pattern[1], 0);
  // The trace of the deciding stage: the best row, then the hand it left.
  EXPECT_EQ(g->com.decision_groups[1][0], g->com.best_decomposition_row[0]);
  EXPECT_EQ(g->com.decision_groups[1][5], 1);
}

// As written, a seat with four melds kept the counts of whichever seat was
// evaluated before, and no rule that reads the own counts found a tile: the
// chooser never ended.
TEST(DiscardChooserRegression, FourMeldsWithStaleCountsStillDecideByARule) {
  auto g = test::com_game();
  test::set_hand(
      *g, 3, "4p 7z",
      {test::pung_meld(11), test::chow_meld(1), test::pung_meld(33), test::melded_kong_meld(29)});
  g->analysis.own_tile_count = {};  // left by another seat
  g->com.target_pattern[3] = 28;
  g->table.wall_count = 3;  // past the ready-hand rule
  choose_discard(*g, 3, 2);
  ASSERT_EQ(g->com.discard_candidate_count, 1);
  const DecisionRecord& rec = g->com.decision_records[3];
  EXPECT_FALSE(rec.discard_rule == 800 && rec.discard_case == kLastResortCase)
      << "a rule, not the last resort";
  EXPECT_EQ(g->analysis.own_tile_count[14], 1);
  EXPECT_EQ(g->analysis.own_tile_count[37], 1);
  EXPECT_EQ(g->com.target_pattern[3], 28);
}

// As written, a knitted-straight plan in the turn after a claim could keep
// every suit tile and leave only flowers, which no rule may take then: the
// chooser never ended.
TEST(DiscardChooserRegression, KnittedStraightAfterAClaimWithOnlyFlowersFreeStillEnds) {
  auto g = test::com_game();
  test::set_hand(
      *g, 1, "4m 2f",
      {test::chow_meld(21), test::pung_meld(31), test::pung_meld(32), test::chow_meld(12)});
  g->com.target_pattern[1] = 43;  // kept from before the fourth meld
  g->com.target_param[1] = 0;     // 1-4-7 characters
  g->table.claim_turn = 1;
  choose_discard(*g, 1, 4);
  ASSERT_EQ(g->com.discard_candidate_count, 1);
  EXPECT_EQ(g->com.discard_candidates[0], 4);
  EXPECT_EQ(g->com.decision_records[1].discard_case, kLastResortCase);
}

// As written, the fallback's suit counts indexed a flower's group past the
// end of the count table and counted empty slots as characters.
TEST(DiscardChooserRegression, SuitCountsOfTheFallbackSkipFlowersAndEmptySlots) {
  auto g = test::com_game();
  // The declared characters chow is no concealed characters tile.
  test::set_hand(*g, 0, "0x 5f 12p 23456s 89s", {test::chow_meld(1)});
  worsen_every_throw(*g, 0);
  g->table.claim_turn = 1;  // the flower stays
  choose_discard(*g, 0, 5);
  ASSERT_EQ(g->com.discard_candidate_count, 1);
  // Dots hold two tiles and characters none: the short suit goes first.
  EXPECT_EQ(g->com.discard_candidates[0], 11);
  EXPECT_EQ(g->com.decision_records[0].discard_case, 200);
}

// ---------------------------------------------------------------------------
// Invariants over random tables, for every character and the player's advice.

struct Decision {
  std::unique_ptr<Game> game;
  int seat;
  int character;
};

Decision decide(const Game& start, int seat, int character) {
  Decision d{std::make_unique<Game>(start), seat, character};
  choose_discard(*d.game, seat, character);
  return d;
}

int copies(const std::vector<int>& v, int t) {
  return static_cast<int>(std::count(v.begin(), v.end(), t));
}

void check_candidates(const Game& before, const Decision& d) {
  const ComState& com = d.game->com;
  const int seat = d.seat;
  ASSERT_GE(com.discard_candidate_count, 1);
  ASSERT_LE(com.discard_candidate_count, kHandSlots);
  const std::vector<int> concealed = test::concealed_tiles(before.table.seat_hands[seat]);
  std::vector<int> cands(com.discard_candidates.begin(),
                         com.discard_candidates.begin() + com.discard_candidate_count);
  for (int t : cands) {
    ASSERT_GE(copies(concealed, t), copies(cands, t)) << "candidate " << t << " not in hand";
    if (is_flower(t)) {
      EXPECT_EQ(com.decision_records[seat].discard_rule, 700) << "a flower only by the flower rule";
      EXPECT_EQ(before.table.claim_turn, 0) << "no flower in the turn after a claim";
    }
  }
}

// Everything outside the decision's working state is as it was: the table
// but the seat's sorted hand and folding and ready-hand records, the COM
// state but the seat's target, trace and tie-filter switch.
void check_only_working_state_changed(const Game& before, const Decision& d) {
  const int seat = d.seat;
  const Game& after = *d.game;
  HandSlots sorted = before.table.seat_hands[seat];
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(after.table.seat_hands[seat], sorted);

  TableState table = before.table;
  table.seat_hands[seat] = after.table.seat_hands[seat];
  SeatHandRecord& rec = table.seat_hand_records[seat];
  const SeatHandRecord& rec_after = after.table.seat_hand_records[seat];
  rec.defending = rec_after.defending;
  rec.ready_discard_found = rec_after.ready_discard_found;
  rec.ready_evals = rec_after.ready_evals;
  EXPECT_TRUE(same_bytes(table, after.table)) << "table changed";

  ComState com = before.com;
  const ComState& com_after = after.com;
  com.target_pattern[seat] = com_after.target_pattern[seat];
  com.target_param[seat] = com_after.target_param[seat];
  com.target_candidates[seat] = com_after.target_candidates[seat];
  com.target_candidate_params[seat] = com_after.target_candidate_params[seat];
  com.chow_target_lock[seat] = com_after.chow_target_lock[seat];
  DecisionRecord& trace = com.decision_records[seat];
  const DecisionRecord& trace_after = com_after.decision_records[seat];
  trace.discard_pattern = trace_after.discard_pattern;
  trace.discard_rule = trace_after.discard_rule;
  trace.discard_case = trace_after.discard_case;
  trace.decided_stage = trace_after.decided_stage;
  for (int t = 1; t <= 37; ++t) {
    if (trace_after.distance_after_discard[t] == trace.best_distance[0]) {
      trace.distance_after_discard[t] = trace.best_distance[0];
    }
  }
  com.working_hand = com_after.working_hand;
  com.saved_working_hand = com_after.saved_working_hand;
  com.defence_backup = com_after.defence_backup;
  com.defence_holds = com_after.defence_holds;
  com.discard_candidates = com_after.discard_candidates;
  com.discard_candidate_count = com_after.discard_candidate_count;
  com.discard_stage = com_after.discard_stage;
  com.stage7_pass = com_after.stage7_pass;
  com.pung_count = com_after.pung_count;
  com.prefer_pungs = com_after.prefer_pungs;
  com.decision_groups[seat] = com_after.decision_groups[seat];
  com.best_decomposition = com_after.best_decomposition;
  com.best_decomposition_row = com_after.best_decomposition_row;
  com.best_decomposition_score = com_after.best_decomposition_score;
  com.safe_marks = com_after.safe_marks;
  EXPECT_TRUE(same_bytes(com, com_after)) << "COM state outside the decision changed";
  EXPECT_EQ(after.rng.state, before.rng.state);
  EXPECT_TRUE(same_bytes(after.settings, before.settings));
}

void check_pick(Decision& d) {
  Game& g = *d.game;
  const HandSlots hand = g.table.seat_hands[d.seat];
  std::vector<int> cands(g.com.discard_candidates.begin(),
                         g.com.discard_candidates.begin() + g.com.discard_candidate_count);
  pick_discard(g, d.seat);
  const HandSlots& after = g.table.seat_hands[d.seat];
  EXPECT_NE(std::find(cands.begin(), cands.end(), after[kDrawnSlot]), cands.end());
  const auto first_empty = std::find(after.begin(), after.begin() + kDrawnSlot, 0);
  EXPECT_TRUE(std::is_sorted(after.begin(), first_empty));
  EXPECT_TRUE(std::all_of(first_empty, after.begin() + kDrawnSlot, [](int v) { return v == 0; }));
  HandSlots a = hand, b = after;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b) << "the pick moves a tile, it takes none";
  const int r = g.table.river_counts[d.seat];
  if (r < kRiverCapacity) EXPECT_EQ(g.table.river_slide[d.seat][r], 8);
}

class DiscardInvariants : public testing::TestWithParam<unsigned> {};

TEST_P(DiscardInvariants, EveryCharacterEndsWithAThrowableCandidate) {
  for (unsigned k = 0; k < 25; ++k) {
    const unsigned seed = GetParam() * 1000 + k;
    auto start = test::com_game();
    test::deal_random_table(*start, {seed, seed % 5 != 0});
    for (int seat = 0; seat < kSeats; ++seat) {
      // The turn after a claim now and then, for a seat that has claimed.
      start->table.claim_turn =
          start->table.seat_hand_records[seat].claimed_count > 0 && (seed + seat) % 3 == 0;
      std::unique_ptr<Game> reference;
      for (int character = 1; character <= kComCharacters; ++character) {
        SCOPED_TRACE(testing::Message()
                     << "seed " << seed << " seat " << seat << " character " << character
                     << " hand "
                     << test::tiles_name(test::concealed_tiles(start->table.seat_hands[seat])));
        Decision d = decide(*start, seat, character);
        check_candidates(*start, d);
        check_only_working_state_changed(*start, d);
        if (character == 2) reference = std::make_unique<Game>(*d.game);
        if (character == 4 || character == 5) {
          EXPECT_TRUE(same_bytes(reference->com, d.game->com)) << "decides unlike character 2";
          EXPECT_TRUE(same_bytes(reference->table, d.game->table));
        }
        check_pick(d);
        if (testing::Test::HasFailure()) return;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DiscardInvariants, testing::Range(1u, 9u));

}  // namespace
}  // namespace kokuhyo
