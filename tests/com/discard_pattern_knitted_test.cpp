/*
 * Checks the discard rules for targets 57 and 77, whose hands are built from separate tiles and
 * not from groups. Both rules look at the whole hand, so they may throw a tile that an earlier
 * stage protected. The tables check the tile and case number, and the last test checks that
 * working_hand returns to its protected state when a rule takes nothing.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/pattern_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::PatternCase;

// Layout 0: characters 1-4-7, dots 2-5-8, bamboo 3-6-9.
const PatternCase kGreaterHonoursCases[] = {
    {"TiedLayoutsBreakATripleFirst", {"1m 111z 22z 5z", {}, 57, 0}, "1z", 0},
    {"LeadingLayoutKeepsItsTiles", {"1m 2p 111z 22z", {}, 57, 0}, "1z", 20},
    {"AllDistinctNothingProtected", {"147m 258p 369s 12345z", {}, 57, 0, "555p"}, "5p", 10},
    {"OffLayoutSingleBeforeSecondCopy", {"1147m 258p 369s 12z 5m", {}, 57, 0}, "5m", 10},
    {"StageProtectionIgnored", {"1147m 258p 369s 12z 5m", {}, 57, 0, "", "5m"}, "5m", 10},
    {"SecondCopyLast", {"1147m 258p 369s 123z", {}, 57, 0}, "1m", 22},
};

// The order shows in 1147m 258p 369s 12z 5m: 5m is off the layout and goes at case 10, even when
// it is listed as protected. Replace it with 3z and nothing is off the layout, so the second 1m
// goes at case 22.
class GreaterHonoursRule : public testing::TestWithParam<PatternCase> {};
TEST_P(GreaterHonoursRule, ThrowsFromTheWholeHand) {
  test::expect_pattern_rule(discard_rule_greater_honours_and_knitted_tiles, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, GreaterHonoursRule, testing::ValuesIn(kGreaterHonoursCases),
                         test::pattern_case_name);

// The first two rows hold the same tiles and differ in the last setup string. Without 23456m there
// the doubled 1z goes at case 0, and with it the pair stays and 5p goes at case 21.
const PatternCase kThirteenOrphansCases[] = {
    {"EarlyDoubledHonour", {"19m 19p 19s 112345z 5p", {}, 77, 0}, "1z", 0},
    {"LaterTheHonourPairStays", {"19m 19p 19s 112345z 5p", {}, 77, 0, "", "", "23456m"}, "5p", 21},
    {"TripleFirst", {"19m 19p 19s 1112345z", {}, 77, 0, "", "", "23456m"}, "1z", 10},
    {"SimpleOffTheLayout", {"19m 19p 19s 1234567z 3p", {}, 77, 0}, "3p", 20},
    {"SecondOrphanPairSpareAfterSingles",
     {"1199m 19p 19s 123456z", {}, 77, 0, "", "", "23456m"},
     "9m",
     23},
    {"ThirteenAndThePairNothing", {"119m 19p 19s 1234567z", {}, 77, 0, "", "", "23456m"}, "", 0},
};

// In 1199m 19p 19s 123456z one pair may stay as the hand's pair. The second is spare, so 9m goes
// at case 23.
class ThirteenOrphansRule : public testing::TestWithParam<PatternCase> {};
TEST_P(ThirteenOrphansRule, ThrowsFromTheWholeHand) {
  test::expect_pattern_rule(discard_rule_thirteen_orphans, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, ThirteenOrphansRule, testing::ValuesIn(kThirteenOrphansCases),
                         test::pattern_case_name);

// Taking nothing, both rules give the stage its protected hand back.
TEST(KnittedRules, GiveWorkingHandBackWhenTheyTakeNothing) {
  struct Case {
    void (*rule)(Game&, int);
    test::PatternSetup setup;
  };
  // Both hands have nothing to throw, yet each lists protected tiles, 11m and 47m, so the hand to
  // be restored differs from the full hand.
  const Case cases[] = {
      {discard_rule_thirteen_orphans, {"119m 19p 19s 1234567z", {}, 77, 0, "", "11m", "23456m"}},
      // A declared meld: every tile of the layout is kept.
      {discard_rule_greater_honours_and_knitted_tiles,
       {"47m 258p 369s", {test::chow_meld(1)}, 57, 0, "", "47m"}},
  };
  for (const Case& c : cases) {
    auto g = test::com_game();
    test::prepare_pattern(*g, c.setup);
    // Taken before the call, since a rule that loads the whole hand and fails to put the protected
    // one back would differ from this copy.
    const HandSlots entry = g->com.working_hand;
    c.rule(*g, test::kSeat);
    EXPECT_EQ(g->com.discard_candidate_count, 0) << c.setup.hand;
    EXPECT_EQ(g->com.working_hand, entry) << c.setup.hand;
  }
}

}  // namespace
}  // namespace kokuhyo
