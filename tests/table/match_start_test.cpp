/*
 * Checks how start_match picks three opponents from characters 1 to 6, draws seats and dealer, and
 * resets the match. The choice depends on the saved match counts, and the random generator settles
 * the rest, so the tests seed it before each start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "table/match_flow.h"
#include "table/table_fixture.h"

namespace kokuhyo {
namespace {

struct OpponentCase {
  const char* name;
  std::array<int, 6> games;  // characters 1..6
  std::array<int, 3> chosen;  // ascending
};

class Opponents : public testing::TestWithParam<OpponentCase> {};

TEST_P(Opponents, FewestRecordedMatchesPlayLowerCharacterFirst) {
  const OpponentCase& c = GetParam();
  // Several seeds show that the chosen three do not depend on chance; they are sorted below
  // because their seats do.
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    auto g = test::table_game();
    g->rng.seed(seed);
    for (int k = 0; k < 6; ++k) g->settings.saved_records.character_records[k + 1].games = c.games[k];
    start_match(*g);
    auto seated = std::array<int, 3>{g->table.seat_character[1], g->table.seat_character[2],
                                     g->table.seat_character[3]};
    std::sort(seated.begin(), seated.end());
    EXPECT_EQ(seated, c.chosen);
    EXPECT_EQ(g->table.seat_character[0], 0);
  }
}

// In the first case characters 5 and 6 have no matches, and 2 and 3 tie at one, so the lower, 2,
// joins them.
INSTANTIATE_TEST_SUITE_P(Records, Opponents,
                         testing::Values(OpponentCase{"Mixed", {3, 1, 1, 2, 0, 0}, {2, 5, 6}},
                                         OpponentCase{"OneBehind", {5, 5, 5, 5, 5, 4}, {1, 2, 6}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatchStart, EqualRecordsDrawEveryTripleSeatOrderAndDealer) {
  std::set<std::array<int, 4>> seatings;
  std::set<int> dealers;
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    auto g = test::table_game();
    g->rng.seed(seed);
    start_match(*g);
    seatings.insert(g->table.seat_character);
    dealers.insert(g->table.dealer_seat);
    EXPECT_EQ(g->table.round_first_dealer, g->table.dealer_seat);
  }
  // Three of six characters give 20 triples. With 3000 seeds each of the 120 seatings is expected
  // about 25 times, so a missing one points to a biased draw.
  EXPECT_EQ(seatings.size(), 120u);  // 20 triples x 6 orders
  EXPECT_EQ(dealers.size(), 4u);
}

TEST(MatchStart, FreshMatchStateAndTheFirstDeal) {
  auto g = test::table_game();
  g->settings.saved_records.character_records[3].games = 7;
  g->table.seat_scores = {5, -5, 0, 0};
  g->settings.options.com_discard_speed = 2;
  start_match(*g);
  EXPECT_EQ(g->shell.scene_id, kSceneDeal);
  EXPECT_EQ(g->shell.scene_tick, 0);
  EXPECT_EQ(g->table.round_wind, 0);
  EXPECT_EQ(g->table.seat_scores, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(g->table.com_speed_frames, 24);
  EXPECT_EQ(g->settings.working_records.character_records[3].games, 7);
  // The full 136 + 8 tiles show that the wall is built but nothing is dealt yet.
  EXPECT_EQ(g->table.wall_count, 144);
  EXPECT_EQ(g->shell.se_request[kSeOk], 1);
}

}  // namespace
}  // namespace kokuhyo
