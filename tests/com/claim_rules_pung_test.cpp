#include <gtest/gtest.h>

#include "com/claim_fixture.h"
#include "com/discard_fixture.h"

namespace kokuhyo {
namespace {

using test::chow_meld;
using test::concealed_kong_meld;
using test::melded_kong_meld;
using test::pung_meld;

struct PungRuleCase {
  const char* name;
  ClaimRule rule;
  test::ClaimTable table;
  const char* expected;
};

class PungClaimRules : public testing::TestWithParam<PungRuleCase> {};

TEST_P(PungClaimRules, ClaimThePairsThirdCopyOrTheKongTheyAllow) {
  const PungRuleCase& c = GetParam();
  auto g = test::com_game();
  test::set_claim_table(*g, c.table);
  EXPECT_EQ(test::run_claim_rule(*g, c.rule), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PungClaimRules,
    testing::Values(
        // Triple Pung of fives: a 5 of any suit held twice, from any seat.
        PungRuleCase{"TriplePungFiveOfDots", &claim_rule_triple_pung, {50, 5, "55p 5m 5s 123m 789s 1z", {}, "5p", false}, "pung"},
        PungRuleCase{"TriplePungOtherNumber", &claim_rule_triple_pung, {50, 5, "66p 5m 5s 123m 789s 1z", {}, "6p"}, "-"},
        PungRuleCase{"TriplePungNeverThreeCopies", &claim_rule_triple_pung, {50, 5, "555p 5m 5s 123m 78s 1z", {}, "5p"}, "-"},
        PungRuleCase{"TriplePungNoHonour", &claim_rule_triple_pung, {50, 5, "55z 5m 5s 123m 789s 1z", {}, "5z"}, "-"},
        // Mixed Shifted Pungs, row 3 offset 2: dots 3, bamboo 4, characters 5.
        PungRuleCase{"MixedShiftedDots3", &claim_rule_mixed_shifted_pungs, {34, 32, "33p 44s 55m 789m 12p 1z", {}, "3p"}, "pung"},
        PungRuleCase{"MixedShiftedBamboo4", &claim_rule_mixed_shifted_pungs, {34, 32, "33p 44s 55m 789m 12p 1z", {}, "4s"}, "pung"},
        PungRuleCase{"MixedShiftedCharacters5", &claim_rule_mixed_shifted_pungs, {34, 32, "33p 44s 55m 789m 12p 1z", {}, "5m"}, "pung"},
        PungRuleCase{"MixedShiftedWrongSuit", &claim_rule_mixed_shifted_pungs, {34, 32, "33m 44s 55m 789m 12p 1z", {}, "3m"}, "-"},
        // Four Pure Shifted Pungs from dots 3: 3, 4, 5 and 6 of dots.
        PungRuleCase{"FourShiftedLowest", &claim_rule_four_pure_shifted_pungs, {66, 13, "33p 44p 55p 66p 7p 1z 2z", {}, "3p"}, "pung"},
        PungRuleCase{"FourShiftedHighest", &claim_rule_four_pure_shifted_pungs, {66, 13, "33p 44p 55p 66p 7p 1z 2z", {}, "6p"}, "pung"},
        PungRuleCase{"FourShiftedPastTheRun", &claim_rule_four_pure_shifted_pungs, {66, 13, "33p 44p 55p 77p 6p 1z 2z", {}, "7p"}, "-"},
        PungRuleCase{"FourShiftedOtherSuit", &claim_rule_four_pure_shifted_pungs, {66, 13, "33s 44p 55p 66p 7p 1z 2z", {}, "3s"}, "-"},
        PungRuleCase{"PureShiftedThreeOnly", &claim_rule_pure_shifted_pungs, {54, 13, "33p 44p 55p 66p 7p 1z 2z", {}, "6p"}, "-"},
        PungRuleCase{"PureShiftedTop", &claim_rule_pure_shifted_pungs, {54, 13, "33p 44p 55p 66p 7p 1z 2z", {}, "5p"}, "pung"},
        // All Even Pungs and All Terminals take any pair's third copy.
        PungRuleCase{"AllEvenPungsAnyTile", &claim_rule_all_even_pungs, {58, 0, "22m 44p 11z 6s 8s 2p 4s 6m 8p", {}, "1z"}, "pung"},
        PungRuleCase{"AllTerminalsAnyTile", &claim_rule_all_terminals, {72, 0, "11m 99p 55m 1s 9s 1p 9m 11s", {}, "5m"}, "pung"},
        PungRuleCase{"AllTerminalsNoKong", &claim_rule_all_terminals, {72, 0, "111m 99p 1s 9s 1p 9m 11s", {pung_meld(29)}, "1m"}, "-"},
        // All Pungs: the kong of a terminal or honour once something is declared.
        PungRuleCase{"AllPungsPair", &claim_rule_all_pungs, {28, 0, "22m 44p 11z 6s 8s 2p 4s 6m 8p", {}, "2m"}, "pung"},
        PungRuleCase{"AllPungsHonourKong", &claim_rule_all_pungs, {28, 0, "111z 44p 6s 6s 8s 2p 4s", {chow_meld(1)}, "1z"}, "kong"},
        PungRuleCase{"AllPungsSimpleNoKong", &claim_rule_all_pungs, {28, 0, "444p 11z 6s 8s 2p 4s 3m", {pung_meld(9)}, "4p"}, "-"},
        PungRuleCase{"AllPungsNothingDeclaredNoKong", &claim_rule_all_pungs, {28, 0, "111z 44p 6s 6s 8s 2p 4s 1m 2m 3m", {}, "1z"}, "-"},
        // All Terminals and Honours, All Honours: the kong needs an open meld.
        PungRuleCase{"TerminalsHonoursKongAfterPung", &claim_rule_all_terminals_and_honours, {63, 0, "111z 99p 11s 9m 1p", {pung_meld(1)}, "1z"}, "kong"},
        PungRuleCase{"TerminalsHonoursConcealedKongIsNotOpen", &claim_rule_all_terminals_and_honours, {63, 0, "111z 99p 11s 9m 1p", {concealed_kong_meld(1)}, "1z"}, "-"},
        PungRuleCase{"AllHonoursKongAfterMeldedKong", &claim_rule_all_honours, {70, 0, "555z 22z 33z 4z 6z", {melded_kong_meld(37)}, "5z"}, "kong"},
        PungRuleCase{"AllHonoursPung", &claim_rule_all_honours, {70, 0, "555z 22z 33z 4z 6z 7z 1z 1z", {}, "2z"}, "pung"},
        PungRuleCase{"AllHonoursCollectingPlanClaimsNothing", &claim_rule_all_honours, {70, 1, "555z 22z 33z 4z 6z 7z 1z 1z", {}, "2z"}, "-"},
        PungRuleCase{"AllHonoursNoSuitTile", &claim_rule_all_honours, {70, 0, "55m 22z 33z 4z 6z 7z 1z 1z", {}, "5m"}, "-"},
        // Two Melded Kongs, with no target: only the kong, only with a kong declared.
        PungRuleCase{"TwoKongsKong", &claim_rule_two_melded_kongs, {0, 0, "555m 123p 456s 7z", {concealed_kong_meld(31)}, "5m"}, "kong"},
        PungRuleCase{"TwoKongsNeverPungs", &claim_rule_two_melded_kongs, {0, 0, "55m 123p 456s 7z 1s", {melded_kong_meld(31)}, "5m"}, "-"},
        PungRuleCase{"TwoKongsNeedsAKong", &claim_rule_two_melded_kongs, {0, 0, "555m 123p 456s 7z", {pung_meld(31)}, "5m"}, "-"},
        PungRuleCase{"TwoKongsOnlyWithoutTarget", &claim_rule_two_melded_kongs, {28, 0, "555m 123p 456s 7z", {concealed_kong_meld(31)}, "5m"}, "-"},
        // Two Dragon Pungs, with no target.
        PungRuleCase{"DragonsPungBesideDeclaredPung", &claim_rule_two_dragon_pungs, {0, 0, "77z 123m 456p 78s 9s", {pung_meld(35)}, "7z"}, "pung"},
        PungRuleCase{"DragonsPungBesideLivePair", &claim_rule_two_dragon_pungs, {0, 0, "77z 66z 123m 456p 78s 9s", {}, "7z"}, "pung"},
        PungRuleCase{"DragonsPairNotLiveWhenSeen", &claim_rule_two_dragon_pungs, {0, 0, "77z 66z 123m 456p 78s 9s", {}, "7z", true, "55z"}, "-"},
        PungRuleCase{"DragonsNothingBeside", &claim_rule_two_dragon_pungs, {0, 0, "77z 6z 5z 123m 456p 78s 9s", {}, "7z"}, "-"},
        PungRuleCase{"DragonsKongBesideDeclaredPung", &claim_rule_two_dragon_pungs, {0, 0, "777z 123m 456p 7s", {pung_meld(35)}, "7z"}, "kong"},
        PungRuleCase{"DragonsNoKongWithBothOthers", &claim_rule_two_dragon_pungs, {0, 0, "777z 66z 12m 45p 7s", {pung_meld(35)}, "7z"}, "-"},
        PungRuleCase{"DragonsNoKongBesideAnotherTriplet", &claim_rule_two_dragon_pungs, {0, 0, "777z 555z 12m 45p 7s", {}, "7z"}, "-"},
        // k = 1 for the wind pung + 1 for the melded kong.
        PungRuleCase{"DragonsNoKongWithKongsAndWindPungs", &claim_rule_two_dragon_pungs, {0, 0, "777z 7s", {pung_meld(35), pung_meld(31), melded_kong_meld(25)}, "7z"}, "-"},
        PungRuleCase{"DragonsKongWithOneTerminalPung", &claim_rule_two_dragon_pungs, {0, 0, "777z 45p 7s", {pung_meld(35), pung_meld(9)}, "7z"}, "kong"},
        PungRuleCase{"DragonsOnlyWithoutTarget", &claim_rule_two_dragon_pungs, {28, 0, "77z 123m 456p 78s 9s", {pung_meld(35)}, "7z"}, "-"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
