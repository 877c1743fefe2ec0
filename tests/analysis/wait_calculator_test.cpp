// The wait calculator on the shapes that trip it up.
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "support/hand_notation.h"
#include "table_builder.h"

namespace kokuhyo {
namespace {

using test::tiles;

// Runs find_waits on hand-picked hands and checks the tiles, their order and the hand form. The
// rows of kWaitCases go through waits_of, which deals the concealed tiles and melds to a seat and
// copies slots 0..12 into analysis_hand. The separate tests below cover what a row can't: results
// left over from an earlier call, a skipped slot inside a 14-tile hand, and an empty slot. Two of
// them fill analysis_hand and skip_slot themselves and then call find_waits.
struct WaitCase {
  const char* name;
  const char* concealed;
  std::vector<std::string> melds;
  // An empty string means the hand is not ready.
  const char* waits;  // in the order listed
  // Rows without a wait expect kFormStandard.
  int form;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.concealed; }

class WaitShapes : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitShapes, ListsTheWaitsInOrderWithTheForm) {
  const WaitCase& c = GetParam();
  Game g;
  const std::vector<int> waits = test::waits_of(g, c.concealed, c.melds);
  // Both sides are turned into names, so a mismatch prints as tiles; the order counts too.
  EXPECT_EQ(test::tiles_name(waits), test::tiles_name(tiles(c.waits)));
  EXPECT_EQ(g.analysis.hand_form, c.form);
  // Entries past the last wait must be zero, not just ignored through wait_count.
  for (size_t i = waits.size(); i < g.analysis.waits.size(); ++i) EXPECT_EQ(g.analysis.waits[i], 0);
}

// A kind with four copies in hand and melds together is no wait, even if its shape fits: 2222m
// with three complete sets could only pair a fifth 2m. Three held copies still allow one: 222m 34m
// 678p 999s 55z takes a 2m as 222m 234m, a 5m as 222m 345m, and a 5z as 22m 234m 555z. Where a
// standard reading and seven pairs both win, as with 1122334455667m and a 7m, the tile is listed
// once and the form is standard.
const WaitCase kWaitCases[] = {
    {"single_wait_on_honour", "123m 456p 789s 111z 5z", {}, "5z", kFormStandard},
    {"two_sided", "123m 456p 789s 11z 45s", {}, "36s", kFormStandard},
    {"nine_gates_waits_on_every_number", "1112345678999m", {}, "123456789m", kFormStandard},
    {"four_held_kind_is_never_a_wait", "2222m 345p 678p 999s", {}, "", kFormStandard},
    {"third_copy_plus_the_tested_one_is_a_wait", "222m 34m 678p 999s 55z", {}, "25m 5z", kFormStandard},
    // 1m would be a fifth copy.
    {"four_in_hand_blocks_the_kind", "1111m 2m 345p 678p 99s", {}, "3m", kFormStandard},
    // A declared kong is four copies, so its tile is no wait (567m).
    {"declared_kong_counts_four", "67m 345p 678p 11z", {"kong 5m"}, "8m", kFormStandard},
    {"concealed_kong_counts_four", "67m 345p 678p 11z", {"concealed kong 5m"}, "8m", kFormStandard},
    // Read as plain codes, 1-2-3-4 would also wait on the 1.
    {"declared_chow_keeps_its_tiles", "4m", {"chow 1m", "pung 5z", "pung 6z", "pung 7z"}, "4m", kFormStandard},
    {"declared_pung_is_not_read_into_chows", "67m 11z", {"pung 5m", "pung 3p", "chow 1s"}, "58m", kFormStandard},
    {"seven_pairs_tile_not_listed_twice", "1122334455667m", {}, "147m", kFormStandard},
    {"pairs_hand_with_a_standard_reading", "112233m 556677m 9m", {}, "9m", kFormStandard},
    {"six_pairs_and_a_single", "11m 22p 33s 44z 55z 66z 7z", {}, "7z", kFormSevenPairs},
    {"four_of_a_kind_is_two_pairs", "1111m 22p 33s 44z 55z 6z", {}, "6z", kFormSevenPairs},
    {"a_meld_rules_out_seven_pairs", "11m 22p 33s 44z 55z", {"pung 6z"}, "", kFormStandard},
    {"flower_is_never_a_wait", "11m 22p 33s 44z 55z 66z 1f", {}, "", kFormStandard},
    {"orphans_thirteen_different", "19m 19p 19s 1234567z", {}, "19m 19p 19s 1234567z", kFormThirteenOrphans},
    {"orphans_twelve_and_a_pair", "19m 19p 19s 1234566z", {}, "7z", kFormThirteenOrphans},
    {"orphans_third_copy", "1999m 19p 19s 12345z", {}, "", kFormStandard},
    {"orphans_with_a_simple", "19m 19p 19s 123456z 5m", {}, "", kFormStandard},
    {"knitted_eight_with_pair_and_pung", "147m 258p 36s 11z 777z", {}, "9s", kFormKnittedStraight},
    {"knitted_eight_with_pair_and_chow", "147m 258p 69s 11z 789m", {}, "3s", kFormKnittedStraight},
    {"knitted_nine_and_four", "147m 258p 369s 5566z", {}, "56z", kFormKnittedStraight},
    {"knitted_nine_with_a_two_sided_pair", "147m 258p 369s 23m 55z", {}, "14m", kFormKnittedStraight},
    {"knitted_with_a_declared_chow", "147m 258p 36s 11z", {"chow 1s"}, "9s", kFormKnittedStraight},
    {"knitted_with_a_declared_pung", "147m 25p 369s 11z", {"pung 5z"}, "8p", kFormKnittedStraight},
    {"honours_and_knitted_three_waits", "147m 258p 369s 1234z", {}, "567z", kFormHonoursAndKnitted},
    {"honours_and_knitted_suit_tiles_first", "47m 58p 369s 123457z", {}, "1m 2p 6z", kFormHonoursAndKnitted},
    {"honours_and_knitted_other_row", "147m 369p 258s 1237z", {}, "456z", kFormHonoursAndKnitted},
    {"not_ready", "1357m 2468p 1357s 1z", {}, "", kFormStandard},
};

// The row's name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Waits, WaitShapes, ::testing::ValuesIn(kWaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WaitCalculator, ClearsTheWaitsOfTheCallBefore) {
  Game g;
  // Thirteen waits go in first, so anything the second call on the same Game fails to clear shows
  // up.
  test::waits_of(g, "19m 19p 19s 1234567z");
  ASSERT_EQ(g.analysis.wait_count, 13);
  EXPECT_TRUE(test::waits_of(g, "1357m 2468p 1357s 1z").empty());
  EXPECT_EQ(g.analysis.hand_form, kFormStandard);
  for (int w : g.analysis.waits) EXPECT_EQ(w, 0);
}

TEST(WaitCalculator, LeavesOutTheSkippedSlotAndTriesEachKindThere) {
  Game g;
  // A what-if discard of slot 4 (the 7z) from 14 tiles.
  const HandSlots h = test::hand("123m 7z 456p 789s 11z 45s");
  // Skipping the 1m or 2m keeps the lone 7z and breaks the 123m run, so the other thirteen tiles
  // are not ready.
  for (int skip : {0, 1}) {
    g.analysis.analysis_hand = h;
    g.analysis.skip_slot = skip;
    find_waits(g);
    EXPECT_EQ(g.analysis.wait_count, 0) << skip;
  }
  g.analysis.analysis_hand = h;
  // Slots count from 0. Without the 7z three sets and a pair stand, and 45s waits on both ends.
  g.analysis.skip_slot = 3;  // the 7z
  find_waits(g);
  EXPECT_EQ(test::tiles_name({g.analysis.waits.begin(), g.analysis.waits.begin() + g.analysis.wait_count}),
            "3s 6s");
  EXPECT_EQ(g.analysis.analysis_hand, h) << "the hand itself is left as it was";
}

TEST(WaitCalculator, AnEmptySlotAmongTheThirteenMakesNoWait) {
  Game g;
  // Slot 13, the 5s, is skipped and slot 12 is empty, so twelve tiles remain. One more tile makes
  // thirteen, which can't be a win.
  g.analysis.analysis_hand = test::hand("123m 456p 789s 11z 4s 0x 5s");
  g.analysis.skip_slot = 13;
  find_waits(g);
  EXPECT_EQ(g.analysis.wait_count, 0);
}

}  // namespace
}  // namespace kokuhyo
