/*
 * Checks which tiles the protectors hold back from the discard choice while a chow plan is
 * followed: some keep the runs of the target, others keep useful loose shapes. Each row sets up a
 * table, runs one protector on the rule seat and compares the tiles still free with the expected
 * remainder. The trace fields show whether the protector acted, and the candidate count must stay
 * zero because a protector withholds tiles without proposing a throw.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/shape_rule_fixture.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

// A row for a run protector that acts gives only the pattern, and one for a shape protector that
// acts also gives the case. A row that omits both expects the protector to keep nothing, so its
// free_after repeats the tiles it started with.
struct ProtectorCase {
  const char* name;
  void (*protect)(Game&, int);
  test::RuleTable table;
  const char* free_after;
  int pattern = 0;  // discard_pattern afterwards (0: no trace)
  int case_code = 0;
};

// The trace an earlier protector left, which the shape protectors move to
// the case.
constexpr int kEarlierTrace = 47;

class ChowTargetProtectors : public testing::TestWithParam<ProtectorCase> {};

TEST_P(ChowTargetProtectors, KeepWhatTheChowPlanNeeds) {
  const ProtectorCase& c = GetParam();
  auto g = test::rule_game(c.table);
  DecisionRecord& rec = g->com.decision_records[test::kRuleSeat];
  // Set before the call so that a protector that keeps nothing can be told from one that writes
  // its own trace.
  rec.discard_pattern = kEarlierTrace;
  c.protect(*g, test::kRuleSeat);
  std::vector<int> expected = test::tiles(c.free_after);
  // The comparison is on text, so the expected tiles are put in tile-number order first: a row may
  // write 2p 5m 9s and have it compared as 5m 2p 9s.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(test::free_tiles(*g), test::tiles_name(expected));
  EXPECT_EQ(rec.discard_pattern, c.pattern ? c.pattern : kEarlierTrace);
  EXPECT_EQ(rec.discard_case, c.case_code);
  EXPECT_EQ(g->com.discard_candidate_count, 0);
}

constexpr int kTripleChow = 33;
constexpr int kStraight = 49;
constexpr int kMixedStraight = 35;
constexpr int kAllPungs = 28;
constexpr int kPureShifted = 47;
// Five copies of one entry fill the list of alternatives. It must be defined before kShapeCases,
// whose initialiser reads it, because such variables in one file are initialised in order of
// definition.
const std::vector<std::pair<int, int>> kFullList(5, {kPureShifted, 15});

// With 4-5-6p declared, the straight in dots needs 1-2-3 and 7-8-9, so 1223789p gives up only its
// second 2p. An alternative's runs are added only if more than a pair stays free: keeping 456p as
// well would leave just 55z, so 456p stays free.
const ProtectorCase kRunCases[] = {
    {"StraightKeepsOneCopyOfEachUndeclaredRun", protect_chow_target_runs,
     {.free = "1223789p 5m 9s", .target = kStraight, .target_param = 1,
      .melds = {test::chow_meld(14)}},
     "2p 5m 9s", kStraight},
    {"AlternativeRunsAreKeptToo", protect_chow_target_runs,
     {.free = "123m 123p 123s 789s 5m 9p", .target = kTripleChow, .target_param = 1,
      .alternatives = {{kMixedStraight, 0}}},
     "5m 9p", kTripleChow},
    {"AlternativesLeavingOnlyAPairAreDropped", protect_chow_target_runs,
     {.free = "123m 123p 123s 456p 55z", .target = kTripleChow, .target_param = 1,
      .alternatives = {{kMixedStraight, 0}}},
     "456p 55z", kTripleChow},
    {"OwnRunsLeavingOnlyAPairKeepNothing", protect_chow_target_runs,
     {.free = "123m 123p 123s 55z", .target = kTripleChow, .target_param = 1,
      .melds = {test::pung_meld(33)}},
     "123m 123p 123s 55z"},
    {"ShiftedChowsKeepNoRunsHere", protect_chow_target_runs,
     {.free = "123456789p 5m", .target = kPureShifted, .target_param = 10}, "123456789p 5m"},
};
// The prefix keeps these test names apart from those of Shapes, which instantiates the same suite.
INSTANTIATE_TEST_SUITE_P(TargetRuns, ChowTargetProtectors, testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// For 3455m the waits are 2m and 5m: two 2m in view and the hand's own two 5s make four, which is
// allowed, while a third 2m makes five and nothing is kept. With the full list of alternatives,
// the shape is kept for the Straight target but not for All Pungs.
const ProtectorCase kShapeCases[] = {
    // 3 4 5 5 with at most four of the 2s and 5s known, the hand's own two
    // 5s among them.
    {"OuterRankDoubledAbove", protect_chow_shape_90, {.free = "3455m 1z 2z", .seen = "22m"},
     "1z 2z", 90, kEarlierTrace},
    {"TooManyOfTheWaitsKnown", protect_chow_shape_90, {.free = "3455m 1z 2z", .seen = "222m"},
     "3455m 1z 2z"},
    {"OuterRankDoubledBelow", protect_chow_shape_90, {.free = "5567m 1z 2z"}, "1z 2z", 90,
     kEarlierTrace},
    {"TwoPairsKeepNoShape", protect_chow_shape_90, {.free = "3455m 11z"}, "3455m 11z"},
    {"FiveLooseTilesKeepNoShape", protect_chow_shape_90, {.free = "3455m 1z"}, "3455m 1z"},
    {"FullTargetListAndAnotherTargetKeepNothing", protect_chow_shape_90,
     {.free = "3455m 1z 2z", .target = kAllPungs, .alternatives = kFullList}, "3455m 1z 2z"},
    {"ChowTargetWithAFullListStillKeeps", protect_chow_shape_90,
     {.free = "3455m 1z 2z", .target = kStraight, .alternatives = kFullList}, "1z 2z", 90,
     kEarlierTrace},
    {"FourRanksInARow", protect_chow_shape_91, {.free = "3456m 1z 2z"}, "1z 2z", 91,
     kEarlierTrace},
    {"FourRanksWithATileTooClose", protect_chow_shape_91, {.free = "3456m 8m 1z"},
     "3456m 8m 1z"},
    {"FourRanksBesideAPair", protect_chow_shape_91, {.free = "3456m 11z"}, "3456m 11z"},
    // Two chows: the lowest set aside, the three 3s of 3 3 4 5 kept.
    {"DoubledRunAfterTheLowestChow", protect_chow_shape_93, {.free = "1233345m"}, "1245m", 93,
     kEarlierTrace},
    // 1 1 2 2 3 3 4: only with the highest chow 2-3-4 set aside do two 1s
    // stand in a doubled run.
    {"DoubledRunAfterTheHighestChow", protect_chow_shape_93, {.free = "1122334m"}, "22334m", 93,
     kEarlierTrace},
    {"OneChowKeepsNothing", protect_chow_shape_93, {.free = "1112223m"}, "1112223m"},
};
INSTANTIATE_TEST_SUITE_P(Shapes, ChowTargetProtectors, testing::ValuesIn(kShapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
