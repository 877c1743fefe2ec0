#include <gtest/gtest.h>

#include "com/target/chow_layouts.h"
#include "com/target/shifted_runs.h"
#include "com/chow_target_fixture.h"

namespace kokuhyo {
namespace {

using test::chow_meld;
using test::ChowCase;

// Template positions are filled per copy: a number named by two or three
// runs needs as many copies, declared runs fill their own positions.
struct FillCase {
  const char* name;
  const char* hand;
  std::array<MeldCode, kMaxMelds> melds;
  int tmpl;  // row of shifted_chow_templates, in dots
  int count;
  std::array<int, 3> run_present;
  int matched_melds;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class ShiftedRunsFill : public testing::TestWithParam<FillCase> {};

TEST_P(ShiftedRunsFill, FillsPositionsPerCopy) {
  const FillCase& c = GetParam();
  auto g = test::chow_game({c.hand, c.melds});
  const ChowHand hand = chow_hand(*g, test::kEvalSeat);
  const ShiftedRuns s = fill_shifted_runs(hand, 1, shifted_chow_templates[c.tmpl]);
  EXPECT_EQ(s.count, c.count);
  EXPECT_EQ(shifted_runs_count(hand, 1, shifted_chow_templates[c.tmpl]), c.count);
  EXPECT_EQ((std::array<int, 3>{s.run_present[0], s.run_present[1], s.run_present[2]}),
            c.run_present);
  EXPECT_EQ(s.matched_melds, c.matched_melds);
}

const FillCase kFillCases[] = {
    FillCase{"ThreeCopiesOfTheMiddle", "123p 234p 345p", {}, 0, 9, {3, 3, 3}, 0},
    // The two 3s go to the first two runs that name it.
    FillCase{"TwoCopiesOfThree", "12233445p", {}, 0, 8, {3, 3, 2}, 0},
    FillCase{"OneCopyEach", "1234567p", {}, 0, 5, {3, 1, 1}, 0},
    // Only the first of two equal declared runs is matched.
    FillCase{"DeclaredRunsTakeTheirRun", "345p 5p", {chow_meld(11), chow_meld(11)},
             0, 6, {3, 2, 1}, 1},
    FillCase{"DeclaredRunOfAnotherSuit", "234p 345p", {chow_meld(1)}, 0, 6,
             {2, 2, 2}, 0},
};

INSTANTIATE_TEST_SUITE_P(Hands, ShiftedRunsFill, testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A number is dead for a template when the copies in view (the seat's own
// declared runs of the template left out) and the copies needed exceed 4.
struct DeadCase {
  const char* name;
  const char* river;
  std::array<MeldCode, kMaxMelds> melds;
  int tmpl;
  bool dead;
};

void PrintTo(const DeadCase& c, std::ostream* os) { *os << c.name; }

class ShiftedRunsDead : public testing::TestWithParam<DeadCase> {};

TEST_P(ShiftedRunsDead, ByCopiesInViewAndNeeded) {
  const DeadCase& c = GetParam();
  auto g = test::chow_game({"1p", c.melds, c.river});
  const ChowHand hand = chow_hand(*g, test::kEvalSeat);
  EXPECT_EQ(shifted_runs_dead(*g, fill_shifted_runs(hand, 1, shifted_chow_templates[c.tmpl])),
            c.dead);
}

const DeadCase kDeadCases[] = {
    DeadCase{"ThriceNeededOneInView", "5p", {}, 2, false},
    DeadCase{"ThriceNeededTwoInView", "55p", {}, 2, true},
    DeadCase{"TwiceNeededTwoInView", "55p", {}, 5, false},
    DeadCase{"TwiceNeededThreeInView", "555p", {}, 5, true},
    DeadCase{"OnceNeededThreeInView", "555p", {}, 4, false},
    DeadCase{"OnceNeededFourInView", "5555p", {}, 4, true},
    // The declared 3-4-5 shows one 5 of the template's own.
    DeadCase{"OwnDeclaredRunLeftOut", "5p", {chow_meld(13)}, 2, false},
    DeadCase{"OtherSuitsCopiesDoNotCount", "5555m", {}, 2, false},
};

INSTANTIATE_TEST_SUITE_P(Rivers, ShiftedRunsDead, testing::ValuesIn(kDeadCases),
                         [](const auto& info) { return std::string(info.param.name); });

class PureShiftedChows : public testing::TestWithParam<ChowCase> {};

TEST_P(PureShiftedChows, TakesTheFirstVariantAndRecordsTheOthers) {
  test::check_chow_case(GetParam());
}

// Calls as (threshold, mode).
const ChowCase kPureShiftedChowsCases[] = {
    ChowCase{"ShiftByOne", {"123p 234p 345p 55z"}, {{47, {9, 0}}}, {{47, 10}}},
    ChowCase{"SecondVariantAlternative", {"123p 345p 567p 234p"}, {{47, {9, 0}}},
             {{47, 10}, {{47, 15}}}},
    // Template 0 needs three 3s and two are in view: it is rejected, but
    // its nearly complete rest still lets the later variants pass the
    // mode-1 test, and the lock follows the target.
    ChowCase{"RejectedVariantStillCountsAsNearlyComplete", {"1223345567p 55z", {}, "33p"},
             {{47, {7, 1}}}, {{47, 11}, {{47, 15}}, 1}},
    ChowCase{"NoNearlyCompleteVariantNoTarget", {"1223345567p 5z", {}, "33p"},
             {{47, {7, 1}}}, {}},
    // Eight present at distance 0 with a run and a pung left: one pung
    // beside two sets is enough (seven present would need two).
    ChowCase{"EightPresentRunAndPungAtDistanceZero", {"12233445p 123s 111z", {}, "", 0},
             {{47, {8, 1}}}, {{47, 10}, {}, 1}},
    ChowCase{"DeclaredFirstRunAllowed", {"234p 345p 55z", {chow_meld(11)}}, {{47, {9, 0}}},
             {{47, 10}}},
    // A declared middle run with an outer run of one tile, or both outer
    // runs declared with a middle run of one tile, are rejected.
    ChowCase{"DeclaredMiddleRunOuterRunThin", {"123p 5p 55z 11s 9m", {chow_meld(12)}},
             {{47, {7, 0}}}, {}},
    // Eight tiles and two pairs: nearly complete at any distance.
    ChowCase{"DeclaredMiddleRunOuterRunsHeld", {"123p 45p 55z 11s", {chow_meld(12)}},
             {{47, {7, 0}}}, {{47, 10}, {}, 1}},
    ChowCase{"DeclaredOuterRunsMiddleThin", {"3p 55z 11s 789m", {chow_meld(11), chow_meld(13)}},
             {{47, {7, 0}}}, {}},
    ChowCase{"DeclaredOuterRunsMiddleHeld", {"23p 55z 11s 78m", {chow_meld(11), chow_meld(13)}},
             {{47, {7, 0}}}, {{47, 10}, {}, 1}},
    ChowCase{"LockStopsIt", {"123p 234p 345p 55z"}, {{47, {9, 0}}}, {{33, 2}, {}, 1},
             {{33, 2}, {}, 1}},
    ChowCase{"EqualPointsKeepTheTarget", {"123p 234p 345p 55z"}, {{47, {9, 0}}}, {{49, 1}},
             {{49, 1}}},
};

INSTANTIATE_TEST_SUITE_P(Hands, PureShiftedChows, testing::ValuesIn(kPureShiftedChowsCases),
                         [](const auto& info) { return test::chow_case_name(info.param); });

}  // namespace
}  // namespace kokuhyo
