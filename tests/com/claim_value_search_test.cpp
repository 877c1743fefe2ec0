#include <gtest/gtest.h>

#include "com/claim/claim_rules.h"
#include "com/claim/claim_what_if.h"
#include "com/claim_fixture.h"
#include "com/discard_fixture.h"

namespace kokuhyo {
namespace {

using test::melded_kong_meld;
using test::pung_meld;

constexpr ClaimOption kNone{};

struct ChoiceCase {
  const char* name;
  std::vector<ClaimOption> options;
  ClaimOption value_choice;  // kind 0: nothing chosen
  ClaimOption ready_choice;
};

bool same(const std::optional<ClaimOption>& a, const ClaimOption& b) {
  if (!a) return b.kind == 0;
  return a->kind == b.kind && a->shape == b.shape && a->value == b.value && a->live == b.live;
}

class ClaimOptionChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ClaimOptionChoice, PointsFirstThenLiveTiles) {
  const ChoiceCase& c = GetParam();
  ClaimOptionList list;
  for (const ClaimOption& o : c.options) list.record(o);
  EXPECT_TRUE(same(choose_value_option(list), c.value_choice));
  EXPECT_TRUE(same(choose_ready_option(list), c.ready_choice));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimOptionChoice,
    testing::Values(
        ChoiceCase{"MostPoints", {{2, 2, 8, 1}, {1, 0, 10, 1}}, {1, 0, 10, 1}, {1, 0, 10, 1}},
        ChoiceCase{"ThreeBelowWithMoreLive", {{1, 0, 10, 1}, {2, 3, 8, 3}}, {2, 3, 8, 3}, {1, 0, 10, 1}},
        ChoiceCase{"FourBelowIsTooFar", {{1, 0, 12, 1}, {2, 3, 8, 3}}, {1, 0, 12, 1}, {1, 0, 12, 1}},
        ChoiceCase{"FirstAmongEquals", {{2, 2, 9, 2}, {2, 3, 9, 2}, {3, 0, 9, 2}}, {2, 2, 9, 2}, {2, 2, 9, 2}},
        ChoiceCase{"SamePointsMoreLive", {{2, 2, 9, 1}, {1, 0, 9, 2}}, {1, 0, 9, 2}, {1, 0, 9, 2}},
        // The second pass compares with the latest choice's live tiles.
        ChoiceCase{"LatestChoicesLive", {{1, 0, 11, 2}, {2, 2, 9, 4}, {2, 3, 10, 3}}, {2, 2, 9, 4}, {1, 0, 11, 2}},
        ChoiceCase{"OnlyEightWithLiveTilesTakePart", {{2, 2, 7, 5}, {1, 0, 9, 0}, {2, 3, 8, 1}}, {2, 3, 8, 1}, {2, 3, 8, 1}},
        ChoiceCase{"NothingWorthEight", {{2, 2, 7, 5}}, kNone, kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClaimOptionList, OverwritesItsLastEntryOnceFull) {
  ClaimOptionList list;
  for (int i = 0; i < 60; ++i) list.record({kCallPung, 0, i, 1});
  EXPECT_EQ(list.entries()[48].value, 48);
  EXPECT_EQ(list.entries()[49].value, 59);
  EXPECT_EQ(choose_ready_option(list)->value, 59);
}

struct SearchCase {
  const char* name;
  test::ClaimTable table;
  const char* value_search;  // claim_value_search(seat, 8)
  const char* ready_search;  // claim_value_search_ready
};

class ClaimSearches : public testing::TestWithParam<SearchCase> {};

TEST_P(ClaimSearches, ClaimWhatLeavesAReadyHandWorthEight) {
  const SearchCase& c = GetParam();
  auto g = test::com_game();
  test::set_claim_table(*g, c.table);
  constexpr auto kChi = test::ChiChoice::kZeroForAPungOrKong;
  EXPECT_EQ(test::run_claim_step(*g, [](Game& game, int seat) { claim_value_search(game, seat, 8); }, kChi),
            c.value_search);
  EXPECT_EQ(test::run_claim_step(*g, [](Game& game, int seat) { claim_value_search_ready(game, seat); }, kChi),
            c.ready_search);
}

// With a pung of 9 dots, 1-2-3m 3-4-5p 1-1p 4-6s is ready on a 5s for 3
// points; chowing 4-5-6s and throwing the 1m waits on a 4m for Mixed Shifted
// Chows.
constexpr const char* kPoorOpenHand = "123m 345p 11p 46s";

INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimSearches,
    testing::Values(
        SearchCase{"ChowIntoEightPoints", {0, 0, kPoorOpenHand, {pung_meld(19)}, "5s"}, "chow2", "chow2"},
        SearchCase{"OnlyThePungFromAcross", {0, 0, kPoorOpenHand, {pung_meld(19)}, "5s", false}, "-", "-"},
        SearchCase{"NoSearchWithAFlower", {0, 0, "123m 345p 1p 1f 46s", {pung_meld(19)}, "5s"}, "-", "-"},
        SearchCase{"NotReadyForTheReadySearch", {0, 0, "123m 345p 19p 46s", {pung_meld(29)}, "5s"}, "-", "-"},
        // Ready on 2p and 5p for Pure Straight: kept while a wait is live.
        SearchCase{"ReadyForEightStays", {0, 0, "123456789m 22p 34p", {}, "3p"}, "-", "-"},
        SearchCase{"DeadWaitsDoNotCount", {0, 0, "123456789m 22p 34p", {}, "3p", true, "22p 5555p"}, "chow2", "chow2"},
        // A melded kong of 9s declared: the kong of T adds Two Melded Kongs.
        SearchCase{"KongBesideASecondTriplet", {0, 0, "555z 666z 123p 1s", {melded_kong_meld(29)}, "5z", false}, "-", "kong"},
        SearchCase{"KongNotForAnHonourLimit", {63, 0, "555z 666z 123p 1s", {melded_kong_meld(29)}, "5z", false}, "-", "-"},
        SearchCase{"KongWhileTheHandIsWorthLittle", {63, 0, "555m 123p 789p 1s", {melded_kong_meld(29)}, "5m", false}, "-", "kong"},
        // A single wait after the kong of the only triplet: the kong is given
        // up when the hand stays worth 8 without the pung (11 - 2 - 1), not
        // when it would not (10 - 2 - 1).
        SearchCase{"KongOfTheOnlyTriplet", {0, 0, "555z 123p 789s 1s", {melded_kong_meld(29)}, "5z", false}, "-", "kong"},
        SearchCase{"PungInsteadOfTheOnlyTripletsKong", {0, 0, "555z 123p 789p 1s", {melded_kong_meld(29)}, "5z", false}, "-", "pung"},
        // The kong of 2m leaves 3-4m 3-4p and a replacement draw, far from
        // ready: the claimed copy lies in the kong, never beside it in a
        // run 2-3-4m.
        SearchCase{"KongLeavesNoFifthCopy", {0, 0, "222m 34m 34p", {melded_kong_meld(1), pung_meld(6)}, "2m", false}, "-", "-"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
