/*
 * Checks which tiles discard_rule_chicken_hand throws when they don't fit template 0 under target
 * 40. A row sets up a hand and sometimes a declared meld, and expect_pattern_rule compares the
 * tile and the case number. The melds matter because a chow that already covers one of the
 * template's pairs makes the tiles held for that pair useless.
 */
#include <gtest/gtest.h>

#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/pattern_rule_fixture.h"

namespace kokuhyo {
namespace {

using test::PatternCase;

// Template 0: pairs 2-3m, 4-5p and 6-7s (completed by 1m 4m, 3p 6p, 5s 8s),
// further tiles 5-6-7-8m, 2p, 7-8p and 2-3-4s.
const PatternCase kChickenHandCases[] = {
    {"QuadFirst", {"5555m 23m", {}, 40, 0}, "5m", 0},
    {"PungOnTheThirdPairsSecondTile", {"23m 5m 45p", {test::pung_meld(27)}, 40, 0}, "5m", 1},
    {"OffTemplateTile", {"1m 9m 23m 45p", {}, 40, 0}, "9m", 10},
    {"ChowBelowThePairCoversIt", {"23m 45p 5m", {test::chow_meld(1)}, 40, 0}, "2m", 20},
    {"ChowOnThePairCoversIt", {"14m 45p 5m", {test::chow_meld(2)}, 40, 0}, "1m", 20},
    {"ChowOnTheSecondTileCoversNothing", {"23m 45p 5m", {test::chow_meld(3)}, 40, 0}, "", 0},
    {"DoubledCompletionTile", {"11m 23m 45p", {}, 40, 0}, "1m", 30},
    {"FurtherTilesMayBeDoubled", {"55m 23m 45p", {}, 40, 0}, "", 0},
    {"HonourPung", {"111z 23m", {}, 40, 0}, "1z", 40},
    {"StrayHonour", {"1z 23m", {}, 40, 0}, "1z", 41},
    {"HonourPairStays", {"11z 23m", {}, 40, 0}, "", 0},
};

// chow_meld(1) is 1-2-3m and chow_meld(2) is 2-3-4m. Both contain the pair 2-3m, so held 2m or 1m
// goes at case 20. chow_meld(3), 3-4-5m, contains just one tile of the pair and nothing is thrown.
class ChickenHandRule : public testing::TestWithParam<PatternCase> {};
TEST_P(ChickenHandRule, ThrowsWhatTheTemplateCannotUse) {
  test::expect_pattern_rule(discard_rule_chicken_hand, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Cases, ChickenHandRule, testing::ValuesIn(kChickenHandCases),
                         test::pattern_case_name);

}  // namespace
}  // namespace kokuhyo
