/*
 * Checks how pick_discard settles on one of the listed candidates and where it puts that tile. The
 * number of other seats a tile is marked safe against counts first, then outer suit tiles are
 * preferred, and with neither the choice is random. The result is read from the drawn slot of the
 * seat's hand, so the tests set up both the candidate list and a hand that holds those tiles.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "com/discard/discard.h"
#include "com/discard_fixture.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

// Seat 1 picks among candidates; each mark "tile@seat" makes the tile safe
// against that seat.
struct PickCase {
  const char* name;
  const char* candidates;
  std::vector<std::pair<int, int>> safe;  // (tile, seat)
  const char* chosen;
};

class FinalPick : public testing::TestWithParam<PickCase> {};

TEST_P(FinalPick, PrefersSafeThenOuterSuitTiles) {
  const PickCase& c = GetParam();
  auto g = test::com_game();
  const std::vector<int> cands = test::tiles(c.candidates);
  // These 14 tiles include every candidate named in the rows below, so whichever one is picked can
  // be moved to the drawn slot.
  test::set_hand(*g, 1, "19m 37p 46s 8s 5p 1z 2z 3z 4z 5z 6z");
  for (size_t i = 0; i < cands.size(); ++i) g->com.discard_candidates[i] = cands[i];
  g->com.discard_candidate_count = static_cast<int>(cands.size());
  // A row names the tile first, but safe_marks is indexed by seat first.
  for (auto [tile, seat] : c.safe) g->com.safe_marks[seat][tile] = 1;
  pick_discard(*g, 1);
  EXPECT_EQ(g->table.seat_hands[1][kDrawnSlot], test::tiles(c.chosen)[0]);
}

// List order decides between outer suit tiles of equal safety: 3p and 8s, each safe against one
// seat, give the later 8s. It does not help an honour, as 3p beats 1z from either position.
INSTANTIATE_TEST_SUITE_P(
    Candidates, FinalPick,
    testing::Values(PickCase{"SingleHonourWithoutMarks", "1z", {}, "1z"},
                    PickCase{"LaterOuterTileWinsAtZero", "4s 7p", {}, "7p"},
                    PickCase{"SafeBeatsOuter", "7p 4s", {{24, 2}}, "4s"},
                    PickCase{"EqualSafetyTerminalOverHonour", "3p 1z", {{13, 0}, {31, 3}}, "3p"},
                    PickCase{"EqualSafetyTerminalAfterHonour", "1z 3p", {{13, 0}, {31, 3}}, "3p"},
                    PickCase{"LastOuterOfEqualSafety", "3p 8s", {{13, 0}, {28, 2}}, "8s"},
                    PickCase{
                        "SafeAgainstTwoSeatsBeatsOne", "1m 5p", {{1, 0}, {15, 2}, {15, 3}}, "5p"},
                    // A mark against the deciding seat itself counts for nothing.
                    PickCase{"OwnSeatMarkIgnored", "4s 7p", {{24, 1}}, "7p"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FinalPick, WithoutSafeOrOuterTilesChoosesAtRandomAmongCandidates) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    auto g = test::com_game();
    g->rng.seed(seed);
    test::set_hand(*g, 1, "19m 37p 46s 8s 5p 1z 2z 3z 4z 5z 6z");
    g->com.discard_candidates = {15, 24, 33};
    g->com.discard_candidate_count = 3;
    // Copied just before the call, so its next number is the one pick_discard will draw. Any extra
    // draw ahead of the choice would break the match.
    Rng expected = g->rng;
    pick_discard(*g, 1);
    EXPECT_EQ(g->table.seat_hands[1][kDrawnSlot], g->com.discard_candidates[expected.next() % 3]);
  }
}

// The 2m moves to slot 13 and the other concealed tiles ascend from 1 to 35. The chow follows as
// 114 to 116, the pung as three 231, and the empty slot lands at index 12. Three discards are
// already in the river, so the slide checked is entry 3, the next one.
TEST(FinalPick, StagesTheTileInSlot13AndSortsTheRestWithEmptySlotsLast) {
  auto g = test::com_game();
  test::set_hand(*g, 2, "9s 2m 5z 7p 7p 1m 3m 0x", {test::pung_meld(31), test::chow_meld(14)});
  test::set_river(*g, 2, "1s 2s 3s");
  g->com.discard_candidates[0] = 2;
  g->com.discard_candidate_count = 1;
  pick_discard(*g, 2);
  const HandSlots expected = {1, 3, 17, 17, 29, 35, 114, 115, 116, 231, 231, 231, 0, 2};
  EXPECT_EQ(g->table.seat_hands[2], expected);
  EXPECT_EQ(g->table.river_slide[2][3], 8);
}

}  // namespace
}  // namespace kokuhyo
