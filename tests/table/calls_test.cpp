/*
 * Sets up a table, makes a claim or declares a kong, and reads back the meld code, the hand slots,
 * the counters and the next scene. For pungs and kongs a meld code is 1000 * source + 100 * kind +
 * tile. The hand keeps the meld's tiles as 100 * kind + tile, so a slot below 100 is a free tile.
 * Melds stay inside the hand array, which is why the tests count slots as well as tiles. Flags
 * that turn from 0 to 1 or back show which later scenes may act.
 */
#include <gtest/gtest.h>

#include "core/table_actions.h"
#include "table/calls.h"
#include "table/table_fixture.h"

namespace kokuhyo {
namespace {

using test::hand;

TEST(ClaimPung, MeldFromThePreviousSeatAndTheHandArrangedForTheDiscard) {
  auto g = test::table_game();
  test::set_hand(*g, 2, "1223m 55p 13579s 77z");
  test::offer_discard(*g, 1, 9);  // an earlier discard stays
  test::offer_discard(*g, 1, 15);
  claim_pung(*g, 2);
  const TableState& t = g->table;
  // Source 2 is the seat just before the claimer and kind 2 the pung: 2000 + 200 + 15 = 2215.
  EXPECT_EQ(t.seat_melds[2][0], 2 * 1000 + 200 + 15);
  // The claimed tile leaves the river: the count falls from 2 to 1 and the freed entry goes back
  // to 0.
  EXPECT_EQ(t.river_counts[1], 1);
  EXPECT_EQ(t.rivers[1][1], 0);
  // Concealed tiles in slots 0..9 and 13, the pung in 10..12.
  const HandSlots h = t.seat_hands[2];
  // Thirteen tiles less the two 5p leave eleven free ones. Ten fill slots 0 to 9 and the last
  // stands in slot 13, the place of a drawn tile, since the seat discards next without drawing.
  for (int i = 0; i <= 9; ++i) EXPECT_LT(h[i], 100) << i;
  EXPECT_LT(h[13], 100);
  for (int i = 10; i <= 12; ++i) EXPECT_EQ(h[i], 215) << i;
  EXPECT_EQ(g->shell.scene_id, seat_turn_scene(2));
  EXPECT_EQ(t.claim_turn, 1);
  EXPECT_EQ(t.claim_turn_no_tsumogiri, 1);
  EXPECT_EQ(t.claim_turn_no_popup, 1);
  EXPECT_EQ(t.seat_hand_records[2].declared_count, 1);
  EXPECT_EQ(t.seat_hand_records[2].claimed_count, 1);
  EXPECT_EQ(t.seat_hand_records[2].discarding_after_claim, 1);
  // Each seat has four voice entries, so those of seat 2 start at 8.
  EXPECT_EQ(g->shell.voice_request[4 * 2 + kVoicePung], 1);
}

TEST(ClaimChow, FiveDotsAsTheMiddleTile) {
  auto g = test::table_game();
  test::set_hand(*g, 1, "1m 44p 66p 9p 111s 777z");
  test::offer_discard(*g, 0, 15);
  claim_chow(*g, 1, kChowMiddle);
  const TableState& t = g->table;
  // In a chow the thousands digit is the claimed tile's place in the run, not a seat: 15 is at
  // index 1 of 14-15-16. The code names the lowest tile, 14.
  EXPECT_EQ(t.seat_melds[1][0], 1 * 1000 + 100 + 14);
  const HandSlots h = t.seat_hands[1];
  EXPECT_EQ(std::count(h.begin(), h.end(), 114), 1);
  EXPECT_EQ(std::count(h.begin(), h.end(), 115), 1);
  EXPECT_EQ(std::count(h.begin(), h.end(), 116), 1);
  EXPECT_EQ(std::count(h.begin(), h.end(), 14), 1);  // the second copy stays free
  EXPECT_LT(h[13], 100);
}

TEST(ClaimKong, ThirteenTilesAndTheReplacementScene) {
  auto g = test::table_game();
  test::set_hand(*g, 3, "555s 123m 456p 789p 1z");
  test::offer_discard(*g, 1, 25);
  // Raised beforehand so that the zeros expected below show that the claim clears them.
  g->table.rob_kong_flags = {1, 1, 1, 1};
  claim_kong(*g, 3);
  const TableState& t = g->table;
  EXPECT_EQ(t.seat_melds[3][0], 1 * 1000 + 400 + 25);  // seat 1 sits opposite seat 3
  int marked = 0;
  for (int i = 0; i < 13; ++i) {
    // Ten free tiles and the three 5s fill slots 0 to 12. The claimed fourth tile appears in the
    // meld code alone, so slot 13 stays open for the replacement.
    EXPECT_NE(t.seat_hands[3][i], 0);
    marked += t.seat_hands[3][i] == 425;
  }
  EXPECT_EQ(marked, 3);
  EXPECT_EQ(t.seat_hands[3][13], 0);
  EXPECT_EQ(g->shell.scene_id, kong_replacement_scene(3));
  EXPECT_EQ(t.kong_replacement_turn, 1);
  EXPECT_EQ(t.rob_kong_flags, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(t.seat_hand_records[3].declared_count, 1);
  EXPECT_EQ(t.seat_hand_records[3].claimed_count, 1);
}

// The discard is tile, and kind picks the call flag to raise. For a chow, shape is the chi_choice
// value: 1 when the discard is the highest of the run, 3 when it is the lowest.
struct ValidateCase {
  const char* name;
  const char* hand;
  int tile;
  int kind;
  int shape;
  bool kept;
};

class ValidateCallFlags : public testing::TestWithParam<ValidateCase> {};

// Seat 1 discards and seat 2 is next in turn, so the seat order gives no reason to drop a chow.
TEST_P(ValidateCallFlags, ClearsWhatTheHandCannotMake) {
  const ValidateCase& c = GetParam();
  auto g = test::table_game();
  test::set_hand(*g, 2, c.hand);
  test::offer_discard(*g, 1, c.tile);
  g->table.call_flags[2][c.kind] = 1;
  g->table.chi_choice[2] = c.shape;
  validate_call_flags(*g);
  EXPECT_EQ(g->table.call_flags[2][c.kind], c.kept ? 1 : 0);
}

// With tile 15, shape 1 needs 13 and 14: 34p fits, 3p alone does not. Tile 8 as the lowest would
// need 9 and 10, and 10 is no tile. Tile 3 as the lowest needs 4m and 5m, which that hand lacks.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateCallFlags,
    testing::Values(ValidateCase{"PungWithTwo", "55p 123m 456s 789s 1z", 15, kCallPung, 0, true},
                    ValidateCase{"PungWithOne", "5p 123m 456s 789s 11z", 15, kCallPung, 0, false},
                    ValidateCase{"KongWithThree", "555p 23m 456s 789s 1z", 15, kCallKong, 0, true},
                    ValidateCase{"KongWithTwo", "55p 123m 456s 789s 1z", 15, kCallKong, 0, false},
                    ValidateCase{"ChowOfAnHonour", "11z 123m 456s 789s 2z", 31, kCallChow, 1, false},
                    ValidateCase{"ChowShapeFits", "34p 123m 456s 789s 1z", 15, kCallChow, 1, true},
                    ValidateCase{"ChowShapeMissingTile", "3p 123m 456s 789s 11z", 15, kCallChow, 1, false},
                    ValidateCase{"ChowShapeOutOfRange", "34p 123m 456s 789s 1z", 15, kCallChow, 4, false},
                    ValidateCase{"ChowLowestFromTwo", "9m 123m 456s 789s 1z", 8, kCallChow, 3, false},
                    ValidateCase{"ChowPastTheSuitEnd", "12m 23m 456s 789s 1z", 3, kCallChow, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The fours of 1m and 2p give codes 1 and 12, and the unused third entry stays 0.
TEST(PlayerKong, TwoConcealedFoursOpenTheChoice) {
  auto g = test::table_game();
  g->table.seat_hands[0] = hand("1111m 2222p 345s 66s 7z");
  player_declare_kong(*g);
  EXPECT_EQ(g->shell.scene_id, kScenePlayerKongChoice);
  EXPECT_EQ(g->table.kong_candidates, (std::array<int, 3>{1, 12, 0}));
}

// Four 7s in the hand give 27; the 31 in slot 13 completes the open pung of 31.
TEST(PlayerKong, APungWithItsFourthAndAConcealedFourAreBothCandidates) {
  auto g = test::table_game();
  g->table.seat_hands[0] = hand("7777s 12m 345p 8m");
  test::add_meld(*g, 0, make_meld(0, kMeldPung, 31), 31, 200, 3);
  g->table.seat_hands[0][13] = 31;
  EXPECT_EQ(find_kong_candidates(*g), 2);
}

// A kong takes a replacement tile from the wall, so with none left the four 1m change neither the
// scene nor the melds.
TEST(PlayerKong, NothingWithAnEmptyWall) {
  auto g = test::table_game();
  g->table.seat_hands[0] = hand("1111m 234p 345s 66s 7z");
  g->table.wall_count = 0;
  g->shell.scene_id = kSceneSeat0Turn;
  player_declare_kong(*g);
  EXPECT_EQ(g->shell.scene_id, kSceneSeat0Turn);
  EXPECT_EQ(g->table.seat_melds[0][0], 0);
}

TEST(PlayerKong, AddedKongEmptiesSlot13AndMayBeRobbed) {
  auto g = test::table_game();
  g->table.seat_hands[0] = hand("123m 456p 789s 5z");
  test::add_meld(*g, 0, make_meld(2, kMeldPung, 25), 25, 200, 3);
  g->table.seat_hands[0][13] = 25;  // the fourth five of bamboo, just drawn
  // Seat 2 waits on the five of bamboo.
  g->table.seat_hands[2] = hand("123m 456m 789m 11z 46s");
  execute_player_kong(*g, 25);
  const TableState& t = g->table;
  // The pung's source digit 2 is kept and the kind goes from 2 to 4, so 2225 becomes 2425.
  EXPECT_EQ(t.seat_melds[0][0], 2000 + 400 + 25);
  EXPECT_EQ(t.seat_hands[0][13], 0);
  EXPECT_EQ(std::count(t.seat_hands[0].begin(), t.seat_hands[0].end(), 425), 3);
  EXPECT_EQ(t.declared_kong, 25);
  EXPECT_EQ(t.seat_hand_records[0].declared_count, 1);  // the pung was counted
  EXPECT_EQ(g->shell.scene_id, kSceneSeat0KongReplacement);
  EXPECT_EQ(t.rob_kong_flags[2], 1);
  EXPECT_EQ(g->shell.voice_request[kVoiceKong], 1);
}

// Kind 3 is the concealed kong. Three copies stay as 302 and the fourth leaves slot 13, which
// keeps ten free tiles and three marked ones. It counts as declared but not as claimed.
TEST(PlayerKong, ConcealedKongLeavesThirteenSlots) {
  auto g = test::table_game();
  g->table.seat_hands[0] = hand("222m 345m 456p 789s 7z 2m");  // the fourth 2m in slot 13
  execute_player_kong(*g, 2);
  const TableState& t = g->table;
  EXPECT_EQ(t.seat_melds[0][0], 1302);
  EXPECT_EQ(std::count(t.seat_hands[0].begin(), t.seat_hands[0].end(), 302), 3);
  EXPECT_EQ(t.seat_hands[0][13], 0);
  for (int i = 0; i < 13; ++i) EXPECT_NE(t.seat_hands[0][i], 0) << i;
  EXPECT_EQ(t.seat_hand_records[0].declared_count, 1);
  EXPECT_EQ(t.seat_hand_records[0].claimed_count, 0);
  EXPECT_EQ(t.rob_kong_flags, (std::array<int, 4>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace kokuhyo
