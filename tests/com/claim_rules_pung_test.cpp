/*
 * Tabulates when the claim rules for pung-based targets call a discard, and whether they answer
 * with a pung, a kong or nothing. Each row builds one position from a target pattern and its
 * parameter, the concealed hand, the declared melds and the discarded tile, and pairs it with the
 * rule to run and the expected answer. Several rows differ from a neighbour in a single condition,
 * so a failure points at that condition. Melds are written as tile numbers: 1 to 9 for characters,
 * 11 to 19 for dots, 21 to 29 for bamboo and 31 to 37 for honours.
 */
#include <gtest/gtest.h>

#include "com/claim_fixture.h"
#include "com/discard_fixture.h"

namespace kokuhyo {
namespace {

using test::chow_meld;
using test::concealed_kong_meld;
using test::melded_kong_meld;
using test::ClaimRuleCase;
using test::ClaimRules;
using test::pung_meld;

// The inner fields are positional, so their order matters. After the discarded tile come a flag,
// false when the discarder sits where no chow is possible, and the tiles already in view:
// DragonsPairNotLiveWhenSeen only adds 55z to the row above it and loses the pung. A concealed
// kong does not open the hand for the terminals-and-honours kong, yet it satisfies the declared
// kong that Two Melded Kongs asks for. Parameter 13 means starting at 3 of dots, so three shifted
// pungs end at 5p and refuse the 6p that four shifted pungs still take from the same hand.
INSTANTIATE_TEST_SUITE_P(
    PungTargets, ClaimRules,
    testing::Values(
        // Triple Pung of fives: a 5 of any suit held twice, from any seat.
        ClaimRuleCase{"TriplePungFiveOfDots", &claim_rule_triple_pung, {50, 5, "55p 5m 5s 123m 789s 1z", {}, "5p", false}, "pung"},
        ClaimRuleCase{"TriplePungOtherNumber", &claim_rule_triple_pung, {50, 5, "66p 5m 5s 123m 789s 1z", {}, "6p"}, "-"},
        ClaimRuleCase{"TriplePungNeverThreeCopies", &claim_rule_triple_pung, {50, 5, "555p 5m 5s 123m 78s 1z", {}, "5p"}, "-"},
        ClaimRuleCase{"TriplePungNoHonour", &claim_rule_triple_pung, {50, 5, "55z 5m 5s 123m 789s 1z", {}, "5z"}, "-"},
        // Mixed Shifted Pungs, row 3 offset 2: dots 3, bamboo 4, characters 5.
        ClaimRuleCase{"MixedShiftedDots3", &claim_rule_mixed_shifted_pungs, {34, 32, "33p 44s 55m 789m 12p 1z", {}, "3p"}, "pung"},
        ClaimRuleCase{"MixedShiftedBamboo4", &claim_rule_mixed_shifted_pungs, {34, 32, "33p 44s 55m 789m 12p 1z", {}, "4s"}, "pung"},
        ClaimRuleCase{"MixedShiftedCharacters5", &claim_rule_mixed_shifted_pungs, {34, 32, "33p 44s 55m 789m 12p 1z", {}, "5m"}, "pung"},
        ClaimRuleCase{"MixedShiftedWrongSuit", &claim_rule_mixed_shifted_pungs, {34, 32, "33m 44s 55m 789m 12p 1z", {}, "3m"}, "-"},
        // Four Pure Shifted Pungs from dots 3: 3, 4, 5 and 6 of dots.
        ClaimRuleCase{"FourShiftedLowest", &claim_rule_four_pure_shifted_pungs, {66, 13, "33p 44p 55p 66p 7p 1z 2z", {}, "3p"}, "pung"},
        ClaimRuleCase{"FourShiftedHighest", &claim_rule_four_pure_shifted_pungs, {66, 13, "33p 44p 55p 66p 7p 1z 2z", {}, "6p"}, "pung"},
        ClaimRuleCase{"FourShiftedPastTheRun", &claim_rule_four_pure_shifted_pungs, {66, 13, "33p 44p 55p 77p 6p 1z 2z", {}, "7p"}, "-"},
        ClaimRuleCase{"FourShiftedOtherSuit", &claim_rule_four_pure_shifted_pungs, {66, 13, "33s 44p 55p 66p 7p 1z 2z", {}, "3s"}, "-"},
        ClaimRuleCase{"PureShiftedThreeOnly", &claim_rule_pure_shifted_pungs, {54, 13, "33p 44p 55p 66p 7p 1z 2z", {}, "6p"}, "-"},
        ClaimRuleCase{"PureShiftedTop", &claim_rule_pure_shifted_pungs, {54, 13, "33p 44p 55p 66p 7p 1z 2z", {}, "5p"}, "pung"},
        // All Even Pungs and All Terminals take any pair's third copy.
        ClaimRuleCase{"AllEvenPungsAnyTile", &claim_rule_all_even_pungs, {58, 0, "22m 44p 11z 6s 8s 2p 4s 6m 8p", {}, "1z"}, "pung"},
        ClaimRuleCase{"AllTerminalsAnyTile", &claim_rule_all_terminals, {72, 0, "11m 99p 55m 1s 9s 1p 9m 11s", {}, "5m"}, "pung"},
        ClaimRuleCase{"AllTerminalsNoKong", &claim_rule_all_terminals, {72, 0, "111m 99p 1s 9s 1p 9m 11s", {pung_meld(29)}, "1m"}, "-"},
        // All Pungs: the kong of a terminal or honour once something is declared.
        ClaimRuleCase{"AllPungsPair", &claim_rule_all_pungs, {28, 0, "22m 44p 11z 6s 8s 2p 4s 6m 8p", {}, "2m"}, "pung"},
        ClaimRuleCase{"AllPungsHonourKong", &claim_rule_all_pungs, {28, 0, "111z 44p 6s 6s 8s 2p 4s", {chow_meld(1)}, "1z"}, "kong"},
        ClaimRuleCase{"AllPungsSimpleNoKong", &claim_rule_all_pungs, {28, 0, "444p 11z 6s 8s 2p 4s 3m", {pung_meld(9)}, "4p"}, "-"},
        ClaimRuleCase{"AllPungsNothingDeclaredNoKong", &claim_rule_all_pungs, {28, 0, "111z 44p 6s 6s 8s 2p 4s 1m 2m 3m", {}, "1z"}, "-"},
        // All Terminals and Honours, All Honours: the kong needs an open meld.
        ClaimRuleCase{"TerminalsHonoursKongAfterPung", &claim_rule_all_terminals_and_honours, {63, 0, "111z 99p 11s 9m 1p", {pung_meld(1)}, "1z"}, "kong"},
        ClaimRuleCase{"TerminalsHonoursConcealedKongIsNotOpen", &claim_rule_all_terminals_and_honours, {63, 0, "111z 99p 11s 9m 1p", {concealed_kong_meld(1)}, "1z"}, "-"},
        ClaimRuleCase{"AllHonoursKongAfterMeldedKong", &claim_rule_all_honours, {70, 0, "555z 22z 33z 4z 6z", {melded_kong_meld(37)}, "5z"}, "kong"},
        ClaimRuleCase{"AllHonoursPung", &claim_rule_all_honours, {70, 0, "555z 22z 33z 4z 6z 7z 1z 1z", {}, "2z"}, "pung"},
        ClaimRuleCase{"AllHonoursCollectingPlanClaimsNothing", &claim_rule_all_honours, {70, 1, "555z 22z 33z 4z 6z 7z 1z 1z", {}, "2z"}, "-"},
        ClaimRuleCase{"AllHonoursNoSuitTile", &claim_rule_all_honours, {70, 0, "55m 22z 33z 4z 6z 7z 1z 1z", {}, "5m"}, "-"},
        // Two Melded Kongs, with no target: only the kong, only with a kong declared.
        ClaimRuleCase{"TwoKongsKong", &claim_rule_two_melded_kongs, {0, 0, "555m 123p 456s 7z", {concealed_kong_meld(31)}, "5m"}, "kong"},
        ClaimRuleCase{"TwoKongsNeverPungs", &claim_rule_two_melded_kongs, {0, 0, "55m 123p 456s 7z 1s", {melded_kong_meld(31)}, "5m"}, "-"},
        ClaimRuleCase{"TwoKongsNeedsAKong", &claim_rule_two_melded_kongs, {0, 0, "555m 123p 456s 7z", {pung_meld(31)}, "5m"}, "-"},
        ClaimRuleCase{"TwoKongsOnlyWithoutTarget", &claim_rule_two_melded_kongs, {28, 0, "555m 123p 456s 7z", {concealed_kong_meld(31)}, "5m"}, "-"},
        // Two Dragon Pungs, with no target.
        ClaimRuleCase{"DragonsPungBesideDeclaredPung", &claim_rule_two_dragon_pungs, {0, 0, "77z 123m 456p 78s 9s", {pung_meld(35)}, "7z"}, "pung"},
        ClaimRuleCase{"DragonsPungBesideLivePair", &claim_rule_two_dragon_pungs, {0, 0, "77z 66z 123m 456p 78s 9s", {}, "7z"}, "pung"},
        ClaimRuleCase{"DragonsPairNotLiveWhenSeen", &claim_rule_two_dragon_pungs, {0, 0, "77z 66z 123m 456p 78s 9s", {}, "7z", true, "55z"}, "-"},
        ClaimRuleCase{"DragonsNothingBeside", &claim_rule_two_dragon_pungs, {0, 0, "77z 6z 5z 123m 456p 78s 9s", {}, "7z"}, "-"},
        ClaimRuleCase{"DragonsKongBesideDeclaredPung", &claim_rule_two_dragon_pungs, {0, 0, "777z 123m 456p 7s", {pung_meld(35)}, "7z"}, "kong"},
        ClaimRuleCase{"DragonsNoKongWithBothOthers", &claim_rule_two_dragon_pungs, {0, 0, "777z 66z 12m 45p 7s", {pung_meld(35)}, "7z"}, "-"},
        ClaimRuleCase{"DragonsNoKongBesideAnotherTriplet", &claim_rule_two_dragon_pungs, {0, 0, "777z 555z 12m 45p 7s", {}, "7z"}, "-"},
        // k = 1 for the wind pung + 1 for the melded kong.
        ClaimRuleCase{"DragonsNoKongWithKongsAndWindPungs", &claim_rule_two_dragon_pungs, {0, 0, "777z 7s", {pung_meld(35), pung_meld(31), melded_kong_meld(25)}, "7z"}, "-"},
        ClaimRuleCase{"DragonsKongWithOneTerminalPung", &claim_rule_two_dragon_pungs, {0, 0, "777z 45p 7s", {pung_meld(35), pung_meld(9)}, "7z"}, "kong"},
        ClaimRuleCase{"DragonsOnlyWithoutTarget", &claim_rule_two_dragon_pungs, {28, 0, "77z 123m 456p 78s 9s", {pung_meld(35)}, "7z"}, "-"}),
    test::claim_case_name);

}  // namespace
}  // namespace kokuhyo
