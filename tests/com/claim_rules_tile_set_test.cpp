/*
 * Tabulates how the claim rules for targets limited to a set of tiles choose between a pung, a
 * chow and no call. A discard outside the target's tiles is refused even when the hand could use
 * it, as with 5p beside 44p 6p for lower tiles. For the lower, upper and middle targets, complete
 * sets in the hand are set aside first and the claim is judged on the loose tiles, so one extra
 * tile can turn the answer round.
 */
#include <gtest/gtest.h>

#include "com/claim_fixture.h"
#include "com/discard_fixture.h"

namespace kokuhyo {
namespace {

using test::chow_meld;
using test::ClaimRuleCase;
using test::ClaimRules;
using test::pung_meld;

// In the expected chow, the number places the claimed tile: chow1 is the run it ends, chow2 the
// run it sits inside and chow3 the run it starts. For a claimed 1m, 1123m gives up 1-2-3 and
// leaves a single 1, so no pung; 11123m leaves a pair, so the pung is called. All Green counts the
// whole hand instead: 2234s still pungs 2s although 2-3-4 would take one copy. It also refuses a
// chow of 3s while the hand has five pairs, and accepts it with four.
INSTANTIATE_TEST_SUITE_P(
    TileSets, ClaimRules,
    testing::Values(
        ClaimRuleCase{"LowerOutOfRange", &claim_rule_lower_tiles, {61, 0, "44p 6p 123m 234s 11s 3s", {}, "5p"}, "-"},
        ClaimRuleCase{"LowerNoHonour", &claim_rule_lower_tiles, {61, 0, "11z 123m 234s 11s 3s 4p", {}, "1z", false}, "-"},
        ClaimRuleCase{"UpperOutOfRange", &claim_rule_upper_tiles, {59, 0, "44p 6p 789m 789s 99s 7s", {}, "5p", false}, "-"},
        // 1 1 2 4 of characters and a 3: 1-2-3, or 2-3-4 beside a set using a 4.
        ClaimRuleCase{"LowerRunOneTwoThree", &claim_rule_lower_tiles, {61, 0, "1124m 123p 123s 33s 2p", {}, "3m"}, "chow1"},
        ClaimRuleCase{"LowerRankFourCaseAfterDeclaredChow", &claim_rule_lower_tiles, {61, 0, "1124m 123p 33s 2p", {chow_meld(12)}, "3m"}, "chow2"},
        ClaimRuleCase{"LowerRankFourCaseAfterStrippedRun", &claim_rule_lower_tiles, {61, 0, "1124m 234p 33s 44s 2s 1z", {}, "3m"}, "chow2"},
        ClaimRuleCase{"LowerRunStrippedBeforeThePung", &claim_rule_lower_tiles, {61, 0, "1123m 234p 234s 4s", {}, "1m", false}, "-"},
        ClaimRuleCase{"LowerPairLeftByTheRun", &claim_rule_lower_tiles, {61, 0, "11123m 234p 234s", {}, "1m", false}, "pung"},
        ClaimRuleCase{"LowerTripletIsStripped", &claim_rule_lower_tiles, {61, 0, "111m 234p 234s 44s 3m", {}, "1m", false}, "-"},
        ClaimRuleCase{"UpperRankSixCase", &claim_rule_upper_tiles, {59, 0, "6899m 789s 99p 8p", {pung_meld(16)}, "7m"}, "chow2"},
        ClaimRuleCase{"UpperRunSevenEightNine", &claim_rule_upper_tiles, {59, 0, "6899m 789s 99p 8p 7p 9s", {}, "7m"}, "chow3"},
        ClaimRuleCase{"MiddleChow", &claim_rule_middle_tiles, {60, 0, "446m 456p 456s 55p", {}, "5m"}, "chow2"},
        ClaimRuleCase{"MiddleRunStrippedFirst", &claim_rule_middle_tiles, {60, 0, "4456m 456p 456s 5p", {}, "5m"}, "-"},
        ClaimRuleCase{"MiddleFromAcrossOnlyPungs", &claim_rule_middle_tiles, {60, 0, "446m 456p 456s 55p", {}, "5m", false}, "-"},
        ClaimRuleCase{"FivesNeedTwoPairsOfFives", &claim_rule_all_fives, {52, 0, "44m 55m 345p 345s 46s 7p", {}, "4m", false}, "-"},
        ClaimRuleCase{"FivesPungBesideTwoPairsOfFives", &claim_rule_all_fives, {52, 0, "44m 55m 345p 55p 46s 7p 1z", {}, "4m", false}, "pung"},
        ClaimRuleCase{"FivesChow", &claim_rule_all_fives, {52, 0, "35m 345p 567s 55p 55s", {}, "4m"}, "chow2"},
        ClaimRuleCase{"GreenCountsTheHandNotTheLoose", &claim_rule_all_green, {78, 0, "2234s 66s 888s 66z", {}, "2s", false}, "pung"},
        ClaimRuleCase{"GreenDragonByPungOnly", &claim_rule_all_green, {78, 0, "234s 66s 888s 66z 22s", {}, "6z"}, "pung"},
        ClaimRuleCase{"GreenNoChowWhileCollectingPairs", &claim_rule_all_green, {78, 0, "22s 44s 66s 88s 66z 123m", {}, "3s"}, "-"},
        ClaimRuleCase{"GreenChowWithFourPairs", &claim_rule_all_green, {78, 0, "22s 44s 66s 88s 6z 1234m", {}, "3s"}, "chow2"},
        ClaimRuleCase{"ReversibleOutsideTheList", &claim_rule_reversible_tiles, {41, 0, "1245p 89p 2456s 88s", {}, "6p"}, "-"},
        ClaimRuleCase{"ReversibleChowOfThreeDots", &claim_rule_reversible_tiles, {41, 0, "12p 88p 99p 456s 22s 5z", {}, "3p"}, "chow1"},
        ClaimRuleCase{"ReversibleEightByPungOnly", &claim_rule_reversible_tiles, {41, 0, "12p 7p 99p 456s 22s 55z 3z", {}, "8p"}, "-"},
        ClaimRuleCase{"ReversiblePungOfAHandPair", &claim_rule_reversible_tiles, {41, 0, "12p 88p 99p 456s 22s 5z 7z", {}, "8p"}, "pung"}),
    test::claim_case_name);

}  // namespace
}  // namespace kokuhyo
