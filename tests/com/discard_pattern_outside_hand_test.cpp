/*
 * Checks discard_rule_outside_hand for target 23, where tiles in the middle ranks are the first
 * suit tiles to go. The rows cover stray honours, middle tiles, spare copies near the edges and
 * honour pairs, and compare both tile and case number. The variant in each setup matters: the
 * stray honours 3z and 5z stay under variant 0 but go under variant 1.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/pattern_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::PatternCase;

// Seat 1 sits South in an East round: West and North are its plain winds.
const PatternCase kOutsideHandCases[] = {
    {"PlainWindBeforeOtherHonours", {"123m 99p 1z 2z 3z 5z", {}, 23, 1}, "3z", 100},
    {"PlainWindHeldFourTimes", {"123m 99p 3333z 5z", {}, 23, 1}, "3z", 100},
    {"ThenAnyStrayHonour", {"123m 99p 1z 2z", {}, 23, 1}, "1z", 101},
    {"OtherVariantsKeepHonours", {"123m 789p 11s 99s 3z 5z", {}, 23, 0}, "", 0},
    {"FiveBeforeFourAndSix", {"1234m 5p 6789s 7z", {}, 23, 2}, "5p", 115},
    {"FiveSeenOnlyWhenFree", {"1234m 5p 6789s 7z", {}, 23, 2, "", "5p"}, "4m", 114},
    {"LoneRunsOfTerminalsStay", {"234m 678p 99s 11s 77z", {}, 23, 0}, "", 0},
    {"SecondFourGoes", {"2344m 99s 11s", {}, 23, 0}, "4m", 114},
    {"FourBesideAOneGoes", {"1234m 99s 11s", {}, 23, 0}, "4m", 114},
    {"SixBesideANineGoes", {"6789p 11s 99s", {}, 23, 0}, "6p", 116},
    {"TwoTwosWithoutAOne", {"223m 99s 11s 77z", {}, 23, 0}, "2m", 112},
    {"SingleTwoWithoutAOneStays", {"23m 99s 11s 77z", {}, 23, 0}, "", 0},
    {"TwoTwosBesideOneOne", {"1223m 99s 11s 77z", {}, 23, 0}, "2m", 122},
    {"ThreeSevensBesideOneNine", {"7779p 11s", {}, 23, 0}, "7p", 117},
    {"PlainWindPairLast", {"123m 99p 11s 33z 55z", {}, 23, 1}, "3z", 120},
    {"ThenAnyHonourPair", {"123m 99p 11s 22z 55z", {}, 23, 1}, "2z", 121},
};

// Several suit cases record 110 plus the rank, as 5p at 115 and 4m at 114. A 2 is judged by its
// copies: 23m stays, 223m loses a 2m at case 112, and 1223m, with one 1 to pair with, loses it at
// case 122.
class OutsideHandRule : public testing::TestWithParam<PatternCase> {};

TEST_P(OutsideHandRule, TakesByTheFirstCaseThatFinds) {
  test::expect_pattern_rule(discard_rule_outside_hand, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, OutsideHandRule, testing::ValuesIn(kOutsideHandCases),
                         test::pattern_case_name);

}  // namespace
}  // namespace kokuhyo
