/*
 * Checks the discard rules for targets 28, 71 and 58, which all collect pungs but differ in what
 * they may break. The first takes singles and pairs, the second takes singles and leaves pairs
 * alone, and the third also judges tiles by whether they are even. Each table is run through
 * expect_pattern_rule, which compares the tile and the case number.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/pattern_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::PatternCase;

// Seen tiles decide between pairs. With 88s seen twice, all four copies are accounted for and the
// pair can't grow, so 8s goes before 5p. With nothing seen, 5p goes.
const PatternCase kAllPungsCases[] = {
    {"QuadCopyFirst", {"1111m 5p 99s", {}, 28}, "1m", 0},
    {"ProtectedQuadPassedOver", {"1111m 5p 7s", {}, 28, 0, "", "1111m"}, "5p", 10},
    {"MostSeenSingleFirst", {"5p 7s 222m 88m", {}, 28, 0, "77s"}, "7s", 10},
    {"DeadPairBeforeLivePair", {"222m 55p 88s", {}, 28, 0, "88s"}, "8s", 1},
    {"LivePairLast", {"222m 55p 88s", {}, 28}, "5p", 1},
    {"PungNeverBroken", {"222m 555p", {}, 28}, "", 0},
};

// A pair is never offered here: 33m 77p 111s 222z gives nothing, although two pungs are still to
// be made.
const PatternCase kFourConcealedPungsCases[] = {
    {"MostSeenSingle", {"3m 7p 111s 222z", {}, 71, 0, "777p"}, "7p", 0},
    {"PairsAndPungsGiveNothing", {"33m 77p 111s 222z", {}, 71}, "", 0},
};

// Two pungs and four pairs in the first cases.
const PatternCase kAllEvenPungsCases[] = {
    {"QuadByCode", {"2222m 4p 6s", {}, 58}, "2m", 0},
    {"OddTileEvenFromAPung", {"222m 333p 44p 66s 88s 11z", {}, 58}, "3p", 10},
    {"OddTileMostSeenFirst", {"222m 333p 44p 66s 88s 11z", {}, 58, 0, "11z"}, "1z", 10},
    {"PungsKeptOnceOddTilesAreProtected",
     {"222m 333p 44p 66s 88s 11z", {}, 58, 0, "8s", "333p 11z"},
     "8s",
     11},
    {"DeadSingleFirst", {"222m 44p 5s 7z 8s", {}, 58, 0, "777z"}, "7z", 20},
    {"OddSingleBeforeEvenSingle", {"222m 44p 8s 5s", {}, 58}, "5s", 21},
    {"EvenSingleWhenNoOther", {"222m 44p 6s 8s", {}, 58}, "6s", 22},
    {"PairsBesidePungsGiveAPair", {"222m 444p 55s 88s", {}, 58}, "5s", 21},
    {"PungsOnlyGiveAPungTile", {"222m 444p 666s 888s", {}, 58}, "2m", 22},
};

class AllPungsRule : public testing::TestWithParam<PatternCase> {};
TEST_P(AllPungsRule, TakesByTheFirstCaseThatFinds) {
  test::expect_pattern_rule(discard_rule_all_pungs, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, AllPungsRule, testing::ValuesIn(kAllPungsCases),
                         test::pattern_case_name);

class FourConcealedPungsRule : public testing::TestWithParam<PatternCase> {};
TEST_P(FourConcealedPungsRule, TakesOnlySingles) {
  test::expect_pattern_rule(discard_rule_four_concealed_pungs, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, FourConcealedPungsRule, testing::ValuesIn(kFourConcealedPungsCases),
                         test::pattern_case_name);

// Being even outweighs being a pung: in 222m 333p 44p 66s 88s 11z the odd 3p goes at case 10. With
// 333p and 11z protected, the rule turns to the even pairs and takes the seen 8s at case 11.
// Otherwise a dead single is case 20, another odd tile 21 and an even one 22.
class AllEvenPungsRule : public testing::TestWithParam<PatternCase> {};
TEST_P(AllEvenPungsRule, TakesByTheFirstCaseThatFinds) {
  test::expect_pattern_rule(discard_rule_all_even_pungs, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, AllEvenPungsRule, testing::ValuesIn(kAllEvenPungsCases),
                         test::pattern_case_name);

}  // namespace
}  // namespace kokuhyo
