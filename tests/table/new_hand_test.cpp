/*
 * Follows a new hand from the shuffled wall through the deal and the first flowers to the first
 * draw. new_hand builds the wall but does not set the scene, so the tests enter kSceneDeal
 * themselves and let frame_step do the dealing. Flowers are then exposed or kept according to the
 * options.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/frame_loop.h"
#include "table/new_hand.h"
#include "table/table_fixture.h"

namespace kokuhyo {
namespace {

TEST(NewHand, WallHoldsEveryTileOnceShuffled) {
  for (int flowers : {0, 1}) {
    auto g = test::table_game();
    g->settings.options.flowers = flowers;
    g->settings.options.show_wall = 1;
    new_hand(*g);
    const TableState& t = g->table;
    ASSERT_EQ(t.wall_count, flowers ? 144 : 136);
    // Indexed by tile code, 0 to 48. Codes that are no tile, such as 10 or 20, must count 0, so a
    // wrong code shows up as well as a missing copy.
    std::array<int, 49> count{};
    for (int i = 0; i < t.wall_count; ++i) count[t.wall[i]] += 1;
    for (int code = 1; code <= 48; ++code) {
      const int want = is_playing_tile(code) ? 4 : (is_flower(code) && flowers ? 1 : 0);
      EXPECT_EQ(count[code], want) << code;
    }
    // The wall must not be in code order, which would mean that it was built but not shuffled.
    EXPECT_FALSE(std::is_sorted(t.wall.begin(), t.wall.begin() + t.wall_count));
    EXPECT_EQ(g->settings.options.show_wall, 0);
    EXPECT_EQ(t.payer_seat, kNoSeat);
  }
}

// Runs the deal until the hands are sorted; returns the deal counter at which
// each seat's slot 0, 4, 8 and 12 was filled.
std::array<std::array<int, 4>, 4> deal_times(Game& g) {
  std::array<std::array<int, 4>, 4> at{};
  while (g.shell.scene_id == kSceneDeal) {
    frame_step(g);
    for (int s = 0; s < 4; ++s) {
      for (int k = 0; k < 4; ++k) {
        // Zero means not seen yet, so the first frame that fills a slot is kept and later ones do
        // not overwrite it.
        if (at[s][k] == 0 && g.table.seat_hands[s][4 * k] != 0) at[s][k] = g.table.deal_counter;
      }
    }
  }
  return at;
}

TEST(Deal, PacketsFromTheDealerOn) {
  auto g = test::table_game();
  g->table.dealer_seat = 2;
  new_hand(*g);
  g->shell.scene_id = kSceneDeal;
  const auto at = deal_times(*g);
  // Packets go out two counts apart, so a round of four seats takes 8: the dealer gets tiles at
  // 10, 18, 26 and 34, and the next seat 2 later each time. The last packet is the single tile in
  // slot 12.
  EXPECT_EQ(at[2], (std::array<int, 4>{10, 18, 26, 34}));
  EXPECT_EQ(at[3], (std::array<int, 4>{12, 20, 28, 36}));
  // Four hands of 13 take 52 of the 144 tiles.
  EXPECT_EQ(g->table.wall_count, 92);
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(std::count(g->table.seat_hands[s].begin(), g->table.seat_hands[s].end(), 0), 1);
    EXPECT_EQ(g->table.seat_hands[s][13], 0);
  }
  EXPECT_EQ(g->shell.scene_id, kSceneSortHands);
}

struct FlowerCase {
  const char* name;
  int deal_flowers;
  bool racks_empty;
  bool flowers_left_in_hands;
};

class DealFlowers : public testing::TestWithParam<FlowerCase> {};

TEST_P(DealFlowers, ByOption) {
  const FlowerCase& c = GetParam();
  // Counts deals, not hands: it rises by at most one per seed. A single deal may leave no flowers,
  // so the check that some stay is made over all 20 seeds.
  int flowered_hands = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    auto g = test::table_game();
    g->rng.seed(seed);
    g->settings.options.deal_flowers = c.deal_flowers;
    new_hand(*g);
    g->shell.scene_id = kSceneDeal;
    test::run_until(*g, {seat_draw_scene(0)}, 2000);
    const TableState& t = g->table;
    int in_racks = 0;
    int in_hands = 0;
    for (int s = 0; s < 4; ++s) {
      in_racks += t.flower_racks[s].count;
      in_hands += std::count_if(t.seat_hands[s].begin(), t.seat_hands[s].end(), is_flower);
      // Each exposed flower must have been replaced, so slots 0 to 12 are full before the first
      // draw.
      EXPECT_EQ(std::count(t.seat_hands[s].begin(), t.seat_hands[s].begin() + 13, 0), 0);
      EXPECT_EQ(t.flower_racks[s].pending_replacements, 0);
    }
    if (c.racks_empty) EXPECT_EQ(in_racks, 0);
    if (!c.flowers_left_in_hands) EXPECT_EQ(in_hands, 0);
    flowered_hands += in_hands > 0;
  }
  if (c.flowers_left_in_hands) EXPECT_GT(flowered_hands, 0);
}

// With option 1 a replacement may itself be a flower and stays in the hand; option 2 repeats until
// none is left.
INSTANTIATE_TEST_SUITE_P(Options, DealFlowers,
                         testing::Values(FlowerCase{"KeptInTheHands", 0, true, true},
                                         FlowerCase{"ExposedOnce", 1, false, true},
                                         FlowerCase{"ExposedUntilNoneLeft", 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DealFlowers, WithoutFlowersEverySeatTakesOneFrame) {
  auto g = test::table_game();
  g->settings.options.flowers = 0;
  new_hand(*g);
  g->shell.scene_id = kSceneDeal;
  test::run_until(*g, {kSceneInitialFlowers}, 2000);
  // One frame for each of the four seats, even with nothing to expose; then the dealer draws.
  for (int f = 0; f < 4; ++f) frame_step(*g);
  EXPECT_EQ(g->shell.scene_id, seat_draw_scene(g->table.dealer_seat));
}

}  // namespace
}  // namespace kokuhyo
