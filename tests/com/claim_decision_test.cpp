#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/analysis.h"
#include "com/claim/claim.h"
#include "com/discard_fixture.h"
#include "com/target/target.h"
#include "core/game.h"
#include "core/table_actions.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

// Seat 2 judges seat 1's discard of five of bamboo (25).
constexpr const char* kRichHand = "123456789m 11p 46s";             // Pure Straight
constexpr const char* kPoorOpenHand = "123m 345p 11p 46s";          // plus a pung of 9p
constexpr const char* kPungHand = "55s 123m 456m 789p 12p 3z";     // holds two 5s

struct DecisionCase {
  const char* name;
  int seat;
  const char* hand;
  bool open_pung;
  int wall;
  std::array<int, 4> flags;
  int points;  // player_win_points: 0 left as it was, 1 below 8, 2 at least 8
};

class ClaimDecision : public testing::TestWithParam<DecisionCase> {};

TEST_P(ClaimDecision, WinTestFirstThenTheGuards) {
  const DecisionCase& c = GetParam();
  Game g;
  g.table.seat_character = {0, 1, 2, 3};
  g.table.wall_count = c.wall;
  g.table.seat_hands[c.seat] = test::hand(c.hand);
  if (c.open_pung) {
    g.table.seat_melds[c.seat][0] = make_meld(2, kMeldPung, 19);
    for (int i = 10; i < 13; ++i) g.table.seat_hands[c.seat][i] = 219;
    g.table.seat_hand_records[c.seat].declared_count = 1;
    g.table.seat_hand_records[c.seat].claimed_count = 1;
  }
  const int discarder = (c.seat + 3) % 4;
  g.table.rivers[discarder][0] = 25;
  g.table.river_counts[discarder] = 1;
  g.table.discarder_seat = discarder;
  const HandSlots before = g.table.seat_hands[c.seat];
  g.table.player_win_points = -1;
  decide_claim(g, c.seat);
  EXPECT_EQ(g.table.call_flags[c.seat], c.flags);
  const int p = g.table.player_win_points;
  EXPECT_EQ(p == -1 ? 0 : (p >= 1 && p < 8 ? 1 : (p >= 8 ? 2 : -1)), c.points) << p;
  EXPECT_EQ(g.table.seat_hands[c.seat], before);
  EXPECT_EQ(g.table.river_counts[discarder], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimDecision,
    testing::Values(
        DecisionCase{"WinIsTheOnlyFlag", 2, kRichHand, false, 40, {1, 0, 0, 0}, 0},
        DecisionCase{"WinWithAFewTilesLeft", 2, kRichHand, false, 2, {1, 0, 0, 0}, 0},
        // The 7-point win is passed over; chowing 4-5-6 instead and throwing a
        // 1 waits on a 4 for Mixed Shifted Chows.
        DecisionCase{"BelowEightNoWin", 2, kPoorOpenHand, true, 40, {0, 0, 1, 0}, 0},
        DecisionCase{"PlayersPointsEvenBelowEight", 0, kPoorOpenHand, true, 40, {0, 0, 1, 0}, 1},
        DecisionCase{"PlayersPointsOfAWin", 0, kRichHand, false, 40, {1, 0, 0, 0}, 2},
        DecisionCase{"NotWinningLeavesThePlayersPoints", 0, kPungHand, false, 40, {0, 0, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClaimDecision, PointsOfTheAdviceAreThoseOfTheScoredWin) {
  // The points written for the player equal the pattern total of the scoring.
  Game g;
  g.table.wall_count = 40;
  g.table.seat_hands[0] = test::hand(kRichHand);
  g.table.rivers[3][0] = 25;
  g.table.river_counts[3] = 1;
  g.table.discarder_seat = 3;
  decide_claim(g, 0);
  int total = 0;
  for (int id = 0; id < kFlowerPattern; ++id) {
    if (g.analysis.pattern_table[id].flag) total += g.analysis.pattern_table[id].points;
  }
  EXPECT_EQ(g.table.player_win_points, total);
  EXPECT_GE(total, 8);
}

}  // namespace
}  // namespace kokuhyo

namespace kokuhyo {
namespace {

// A target a claim rule serves, with a variant in its range: {id, variants,
// variant = first + step * k}.
struct TargetRange {
  int id, count, first, step;
};
constexpr TargetRange kRuleTargets[] = {
    {0, 1, 0, 0},   {23, 3, 0, 1},  {25, 3, 0, 1},  {27, 30, 1, 1}, {28, 1, 0, 0},  {30, 1, 0, 0},
    {31, 3, 0, 1},  {33, 7, 1, 1},  {34, 42, 0, 1}, {35, 6, 0, 1},  {40, 12, 0, 1}, {41, 1, 0, 0},
    {43, 6, 0, 1},  {47, 8, 0, 1},  {48, 3, 0, 1},  {49, 3, 0, 1},  {50, 9, 1, 1},  {52, 1, 0, 0},
    {53, 7, 1, 1},  {54, 7, 11, 1}, {55, 3, 0, 1},  {58, 1, 0, 0},  {59, 1, 0, 0},  {60, 1, 0, 0},
    {61, 1, 0, 0},  {62, 5, 20, 1}, {63, 1, 0, 0},  {65, 7, 21, 1}, {66, 6, 1, 1},  {68, 3, 0, 1},
    {70, 2, 0, 1},  {72, 1, 0, 0},  {73, 3, 0, 1},  {74, 1, 0, 0},  {78, 1, 0, 0},
};

// Variants outside 0..9 stand for arrangement x 10 + offset (27, 34).
int variant_of(const TargetRange& r, int k) {
  if (r.id == 27) return 10 * (k / 5) + 1 + k % 5;
  if (r.id == 34) return 10 * (k / 7) + k % 7;
  return r.first + r.step * k;
}

// Copies of t held concealed by seat.
int held(const Game& g, int seat, int t) { return free_copies(g.table.seat_hands[seat], t); }

// A claim the hand can make: a pung of two held copies, a kong of three, a
// chow from the left of a suit tile whose two partners are held.
void expect_claim_possible(const Game& g, int seat, int t) {
  const auto& f = g.table.call_flags[seat];
  EXPECT_LE(f[0] + f[1] + f[2] + f[3], 1);
  if (f[kCallPung]) {
    EXPECT_GE(held(g, seat, t), 2);
  }
  if (f[kCallKong]) {
    EXPECT_EQ(held(g, seat, t), 3);
  }
  if (f[kCallChow]) {
    EXPECT_EQ(g.table.discarder_seat, (seat + 3) % 4);
    ASSERT_TRUE(is_suit_tile(t));
    const int shape = g.table.chi_choice[seat];
    ASSERT_TRUE(shape >= 1 && shape <= 3) << shape;
    const int low = t - (3 - shape);
    for (int k = 0; k < 3; ++k) {
      if (low + k != t) {
        EXPECT_GE(held(g, seat, low + k), 1) << "run from " << low;
      }
    }
  }
}

// The tiles worth offering to a seat: those it holds and their neighbours,
// while a copy is still unseen.
std::vector<int> offers_for(Game& g, int seat) {
  count_visible_tiles(g, seat);
  std::vector<int> out;
  for (int v : g.table.seat_hands[seat]) {
    for (int t : {v - 1, v, v + 1}) {
      if (!is_playing_tile(v) || !is_playing_tile(t) || tile_suit(t) != tile_suit(v)) continue;
      if (g.analysis.known_tile_count[t] < 4 && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    }
  }
  return out;
}

TEST(ClaimDecision, DecidesOnlyPossibleClaimsAndLeavesTheTableAsItFoundIt) {
  int decided = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    auto g = test::com_game();
    test::deal_random_table(*g, {seed, seed % 4 != 0});
    TableState& t = g->table;
    const int discarder = static_cast<int>(seed % 4);
    t.discarder_seat = discarder;
    t.wall_count = std::max(t.wall_count, 4);
    for (int seat = 0; seat < kSeats; ++seat) {
      if (seat == discarder) continue;
      t.seat_hands[seat][kDrawnSlot] = 0;
      select_target_pattern(*g, seat);
      // The rules' own targets and the chow candidates, with variants in
      // their ranges, where the selection leaves none.
      std::mt19937 pick(seed * 4 + seat);
      if (g->com.target_pattern[seat] == 0 && pick() % 4 != 0) {
        const TargetRange& r = kRuleTargets[pick() % std::size(kRuleTargets)];
        g->com.target_pattern[seat] = r.id;
        g->com.target_param[seat] = variant_of(r, static_cast<int>(pick() % r.count));
        g->com.target_candidates[seat] = {27, 33, 35, 49, 47};
        g->com.target_candidate_params[seat] = {23, 4, 2, 1, 12};
      }
      for (int tile : offers_for(*g, seat)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << " seat " << seat << " target "
                                        << g->com.target_pattern[seat] << "/" << g->com.target_param[seat]
                                        << " offered " << test::tile_name(tile) << " hand "
                                        << test::tiles_name(test::concealed_tiles(t.seat_hands[seat])));
        t.rivers[discarder][t.river_counts[discarder]++] = tile;
        t.call_flags = {};
        t.chi_choice = {};
        const Game before = *g;
        decide_claim(*g, seat);
        expect_claim_possible(*g, seat, tile);
        decided += t.call_flags[seat] != std::array<int, 4>{};
        EXPECT_EQ(t.seat_hands, before.table.seat_hands);
        EXPECT_EQ(t.seat_melds, before.table.seat_melds);
        EXPECT_EQ(t.rivers, before.table.rivers);
        EXPECT_EQ(t.river_counts, before.table.river_counts);
        EXPECT_EQ(t.wall_count, before.table.wall_count);
        EXPECT_EQ(g->shell.scene_id, before.shell.scene_id);
        EXPECT_EQ(g->com.target_pattern, before.com.target_pattern);
        EXPECT_EQ(g->com.target_param, before.com.target_param);
        EXPECT_EQ(g->com.target_candidates, before.com.target_candidates);
        EXPECT_EQ(g->com.target_candidate_params, before.com.target_candidate_params);
        EXPECT_EQ(g->analysis.safe_marks_live, before.analysis.safe_marks_live);
        for (int other = 0; other < kSeats; ++other) {
          if (other != seat) {
            EXPECT_EQ(t.call_flags[other], before.table.call_flags[other]);
          }
          EXPECT_EQ(t.seat_hand_records[other].declared_count, before.table.seat_hand_records[other].declared_count);
          EXPECT_EQ(t.seat_hand_records[other].claimed_count, before.table.seat_hand_records[other].claimed_count);
        }
        t.rivers[discarder][--t.river_counts[discarder]] = 0;
      }
    }
  }
  EXPECT_GT(decided, 100) << "the random tables should give claims to check";
}

}  // namespace
}  // namespace kokuhyo
