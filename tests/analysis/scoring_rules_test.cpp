// The scoring rules case by case: the search orders and the seven-pairs
// re-check, the frame (chain rule, post-pass, switches, flowers) and the
// blocks whose exclusions and counts are easy to get wrong.
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/pattern_table.h"
#include "support/hand_notation.h"
#include "win_builder.h"

namespace kokuhyo {
namespace {

using namespace pattern;

// One row is one hand with what its scoring must show. Rows are filled by position, so a row that
// checks only points still writes {} for present and absent, and a row may stop after its last
// useful field because the later ones have defaults.
struct RuleCase {
  const char* name;
  test::WinSetup win;
  std::vector<int> present{};
  std::vector<int> absent{};
  // Points are the whole amount booked under the id, not the value of one occurrence: two tile
  // hogs are expected as 4. An id listed here must also be flagged, so it need not be repeated in
  // present.
  std::vector<std::pair<int, int>> points{};  // id, points
  int total = -1;                           // result_points, -1 unchecked
  int form = -1;                            // hand_form after scoring, -1 unchecked
};

// Found by gtest through the argument's namespace. Without it a failing row would be printed as
// the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// Shared body of the four parameterised suites. Each call scores into a fresh Game, so no row sees
// flags or points left by another. The lists are checked with EXPECT, so one run reports each
// wrong pattern of the row, with the described result beside it.
void check(const RuleCase& c) {
  Game g;
  // A setup that does not score at all ends the row here, since the checks below would only read a
  // table that holds nothing about this hand.
  ASSERT_TRUE(test::score_win(g, c.win));
  const std::string got = test::describe_patterns(g);
  for (int id : c.present) EXPECT_TRUE(g.analysis.pattern_table[id].flag) << pattern_names[id] << ": " << got;
  for (int id : c.absent) EXPECT_FALSE(g.analysis.pattern_table[id].flag) << pattern_names[id] << ": " << got;
  for (auto [id, points] : c.points) {
    // The flag is tested apart from the points because an entry can hold points while its flag is
    // off; equal points alone would not show that the pattern counted.
    EXPECT_TRUE(g.analysis.pattern_table[id].flag) << pattern_names[id];
    EXPECT_EQ(g.analysis.pattern_table[id].points, points) << pattern_names[id] << ": " << got;
  }
  // The sentinel is negative so that a row could still demand a total of 0. The total includes
  // flowers: the flower row expects 9 for 7 points of patterns and 2 flowers.
  if (c.total >= 0) {
    EXPECT_EQ(g.analysis.result_points, c.total) << got;
  }
  if (c.form >= 0) {
    EXPECT_EQ(g.analysis.hand_form, c.form);
  }
}

// Default rules with a single switch changed. The field number is the position in the list below,
// from 0 for seven_pairs_with_all_types to 5 for kong_last_tile_both, so rules_with(2, 0) keeps
// size patterns out of seven pairs. Reordering the list silently changes what the rows test. The
// index is not checked and must stay below kCombinationRuleCount.
CombinationRules rules_with(int field, int value) {
  CombinationRules r;
  // The pointers lead into the local r, so they serve only for the one write before r is returned.
  std::array<int*, kCombinationRuleCount> f = {
      &r.seven_pairs_with_all_types, &r.seven_pairs_with_reversible, &r.seven_pairs_with_size_patterns,
      &r.knitted_with_wait_patterns, &r.wind_pungs_with_terminal_pung, &r.kong_last_tile_both};
  *f[field] = value;
  return r;
}

// Turns the row's name into the test's name. Gtest wants these unique within a suite and made of
// letters, digits and underscores, which is why the rows are named in snake case. The parameter is
// generic, so one lambda serves all four suites.
auto case_name = [](const auto& info) { return std::string(info.param.name); };

// The seven-pairs re-check and the best of six splits.
class WinEvaluatorRules : public ::testing::TestWithParam<RuleCase> {};
TEST_P(WinEvaluatorRules, Score) { check(GetParam()); }
// The totals show which reading won. 111122223333m 55z as groups is quadruple chow 48, half flush
// 6, outside hand 4, concealed hand 2 and single wait 1 = 61, more than seven pairs with its tile
// hogs would bring. 112233m 112233p 22s as pairs is 24 + 24 = 48 and beats the 32 of its groups;
// once the switch takes lower tiles away from the pairs, the groups win.
const RuleCase kWinEvaluatorCases[] = {
    // Pungs (pure shifted 24, three concealed 16, all simples 2, single 1,
    // concealed 2 = 45) beat three identical chows (29).
    {"pung_reading_beats_three_identical_chows", {.concealed = "222333444m 567p 8s", .tile = "8s"},
     {pure_shifted_pungs, three_concealed_pungs}, {pure_triple_chow}, {}, 45, kFormStandard},
    {"seven_pairs_that_also_split", {.concealed = "1122334455667m", .tile = "7m"},
     {seven_shifted_pairs}, {pure_double_chow, pure_shifted_chows}, {}, 88, kFormSevenPairs},
    {"three_quads_keep_their_groups", {.concealed = "111122223333m 5z", .tile = "5z"},
     {quadruple_chow}, {seven_pairs}, {}, 61, kFormStandard},
    // No split into groups exists, so the three quads stay seven pairs:
    // seven pairs 24, full flush 24, tile hog three times 6 = 54.
    {"three_quads_without_a_split_are_seven_pairs", {.concealed = "5666677779999m", .tile = "5m"},
     {seven_pairs, full_flush}, {}, {{tile_hog, 6}}, 54, kFormSevenPairs},
    {"doubled_chows_of_one_range_read_as_pairs", {.concealed = "112233m 112233p 2s", .tile = "2s"},
     {seven_pairs, lower_tiles}, {pure_double_chow}, {}, 48, kFormSevenPairs},
    // With size patterns kept out of seven pairs the hand stays groups:
    // lower tiles 24, pure double chow 2, mixed double chow 1 (chain), single
    // 1, all chows 2, concealed 2 = 32.
    {"doubled_chows_stay_groups_when_size_patterns_stay_out",
     {.concealed = "112233m 112233p 2s", .tile = "2s", .rules = rules_with(2, 0)},
     {lower_tiles, all_chows, single_wait}, {seven_pairs}, {{pure_double_chow, 2}, {mixed_double_chow, 1}},
     32, kFormStandard},
    // Melded pung of 5m beside concealed 666m 777m: never chows 5-6-7.
    {"declared_pung_keeps_its_kind", {.concealed = "666m 777m 34p 99s", .melds = {"pung 5m"}, .tile = "2p"},
     {pure_shifted_pungs, two_concealed_pungs}, {pure_triple_chow}, {}, -1, kFormStandard},
};
INSTANTIATE_TEST_SUITE_P(Cases, WinEvaluatorRules, ::testing::ValuesIn(kWinEvaluatorCases), case_name);

// Chain rule, post-pass, flowers and the six switches.
class ScoringFrameRules : public ::testing::TestWithParam<RuleCase> {};
TEST_P(ScoringFrameRules, Score) { check(GetParam()); }
// The first row shows the chain: of 123m 123m 456m 456m the two doubles give 2, then one short
// straight joins them, and a second is refused. The switch rows work against a twin without rules:
// all types in seven pairs is 24 + 6 = 30 or 24 alone, reversible tiles 24 + 8 = 32 or 24 + 1 = 25
// with the voided suit, replacement tile and last draw 8 + 8 + 1 for the melded kong = 17, or 9
// with the last draw dropped.
const RuleCase kScoringFrameCases[] = {
    {"pure_double_chow_counts_two_then_short_straight_one",
     {.concealed = "123m 456m 456m 9p", .melds = {"chow 1m"}, .tile = "9p"}, {}, {},
     {{pure_double_chow, 2}, {short_straight, 1}}},
    {"terminal_chows_counted_twice_cut_by_the_chain",
     {.concealed = "123m 789m 789m 5z", .melds = {"chow 1m"}, .tile = "5z"}, {}, {},
     {{pure_double_chow, 2}, {two_terminal_chows, 1}}},
    {"double_and_mixed_chows_each_once", {.concealed = "234m 234m 234p 789s 5z", .tile = "5z"}, {}, {},
     {{pure_double_chow, 1}, {mixed_double_chow, 1}}},
    {"beside_pure_straight_only_the_first_one_point_chow_stands",
     {.concealed = "123m 456m 456m 789m 5z", .tile = "5z"}, {pure_straight},
     {short_straight, two_terminal_chows}, {{pure_double_chow, 1}}},
    {"flowers_count_in_the_total_only",
     {.concealed = "999p 444z 234m 567s 1s", .tile = "1s", .flowers = 2}, {flower_tiles}, {},
     {{flower_tiles, 2}}, 9},
    {"all_types_in_seven_pairs_kept", {.concealed = "11m 99m 22p 33s 11z 55z 7z", .tile = "7z"},
     {seven_pairs, all_types}, {}, {}, 30},
    {"all_types_in_seven_pairs_cleared",
     {.concealed = "11m 99m 22p 33s 11z 55z 7z", .tile = "7z", .rules = rules_with(0, 0)},
     {seven_pairs}, {all_types}, {}, 24},
    {"reversible_in_seven_pairs_kept", {.concealed = "11p 22p 99p 44s 55s 88s 5z", .tile = "5z"},
     {seven_pairs, reversible_tiles}, {one_voided_suit}, {}, 32},
    {"reversible_in_seven_pairs_turns_into_a_voided_suit",
     {.concealed = "11p 22p 99p 44s 55s 88s 5z", .tile = "5z", .rules = rules_with(1, 0)},
     {seven_pairs, one_voided_suit}, {reversible_tiles}, {}, 25},
    {"size_pattern_in_seven_pairs_kept", {.concealed = "11m 33m 11p 22p 1122s 3s", .tile = "3s"},
     {seven_pairs, lower_tiles}, {lower_four}, {}, 48, kFormSevenPairs},
    {"size_pattern_in_seven_pairs_cleared",
     {.concealed = "11m 33m 11p 22p 1122s 3s", .tile = "3s", .rules = rules_with(2, 0)},
     {seven_pairs}, {lower_tiles, lower_four, no_honours}, {}, 24, kFormSevenPairs},
    // 147m 258p 369s with 11m and 234s, won on the 1m (a knitted tile).
    {"knitted_tile_won_clears_the_wait",
     {.concealed = "1147m 258p 369s 234s", .tile = "1m"}, {knitted_straight}, {single_wait}},
    {"knitted_tile_won_keeps_the_wait_when_they_combine",
     {.concealed = "1147m 258p 369s 234s", .tile = "1m", .rules = rules_with(3, 1)},
     {knitted_straight, single_wait}},
    {"knitted_extra_group_won_keeps_the_wait", {.concealed = "147m 258p 369s 13s 55z", .tile = "2s"},
     {knitted_straight, closed_wait}},
    // East seat in the South round: East and South pungs are the hand's
    // winds, North is not.
    {"big_three_winds_counts_terminal_pungs_only",
     {.concealed = "999p 5m", .melds = {"pung 1z", "pung 2z", "pung 4z"}, .tile = "5m", .round_wind = 1},
     {big_three_winds, all_pungs}, {}, {{pung_of_terminals_or_honours, 1}}, 25},
    {"big_three_winds_with_the_other_wind_pungs",
     {.concealed = "999p 5m", .melds = {"pung 1z", "pung 2z", "pung 4z"}, .tile = "5m", .round_wind = 1,
      .rules = rules_with(4, 1)},
     {big_three_winds, all_pungs}, {}, {{pung_of_terminals_or_honours, 2}}, 26},
    {"little_four_winds_recounts_the_same_way",
     {.concealed = "999p 4z", .melds = {"pung 1z", "pung 2z", "pung 3z"}, .tile = "4z", .round_wind = 1,
      .rules = rules_with(4, 1)},
     {little_four_winds}, {big_three_winds}, {{pung_of_terminals_or_honours, 2}}},
    {"replacement_tile_and_last_draw_both",
     {.concealed = "123m 567p 78s 55z", .melds = {"kong 2s"}, .tile = "9s", .win_type = kSelfDrawn,
      .wall_count = 0, .kong_replacement = 1},
     {out_with_replacement_tile, last_tile_draw}, {self_drawn}, {}, 17},
    {"replacement_tile_without_last_draw",
     {.concealed = "123m 567p 78s 55z", .melds = {"kong 2s"}, .tile = "9s", .win_type = kSelfDrawn,
      .wall_count = 0, .kong_replacement = 1, .rules = rules_with(5, 0)},
     {out_with_replacement_tile}, {self_drawn, last_tile_draw}, {}, 9},
};
INSTANTIATE_TEST_SUITE_P(Cases, ScoringFrameRules, ::testing::ValuesIn(kScoringFrameCases), case_name);

// The blocks of ids 0..46.
class LowerPatternRules : public ::testing::TestWithParam<RuleCase> {};
TEST_P(LowerPatternRules, Score) { check(GetParam()); }
// Counts that repeat are summed in one entry: 555p 567p and 777s 789s hold four 5p and four 7s, so
// tile hog is 2 + 2 = 4, and pungs of 2 and of 5 in two suits make double pung 4. For the last
// tile a winning discard is itself in view: two visible 2m and the discard make three, one short
// of the four needed, while a self-drawn 2m needs just the three already visible.
const RuleCase kLowerPatternCases[] = {
    {"tile_hog_per_kind", {.concealed = "555p 567p 777s 789s 9m", .tile = "9m"}, {}, {}, {{tile_hog, 4}}},
    {"double_pung_twice", {.concealed = "222p 555p 9s", .melds = {"pung 2m", "pung 5m"}, .tile = "9s"},
     {all_pungs}, {}, {{double_pung, 4}}},
    {"pung_in_three_suits_is_no_double_pung",
     {.concealed = "222s 345m 5z", .melds = {"pung 2m", "pung 2p"}, .tile = "5z"}, {triple_pung},
     {double_pung}},
    // 7789m won on the 7: the run reading stands, not the pair.
    {"pair_read_into_a_run_keeps_the_edge_wait", {.concealed = "7789m 123p 456p 555s", .tile = "7m"},
     {edge_wait}, {single_wait, closed_wait}},
    {"pair_beside_its_run_keeps_the_single_wait", {.concealed = "1233m 456p 789p 555s", .tile = "3m"},
     {single_wait}, {edge_wait}},
    {"closed_beats_edge_when_both_read", {.concealed = "12m 234m 456p 789s 11z", .tile = "3m"},
     {closed_wait}, {edge_wait, single_wait}},
    {"completed_pung_beside_a_run_stays_concealed",
     {.concealed = "333p 88p 678p 123m 99s", .tile = "8p"}, {two_concealed_pungs}},
    {"completed_pung_alone_is_not_concealed", {.concealed = "333p 88p 456s 123m 99s", .tile = "8p"},
     {}, {two_concealed_pungs}},
    {"self_drawn_pungs_are_concealed",
     {.concealed = "333p 88p 456s 123m 99s", .tile = "8p", .win_type = kSelfDrawn},
     {two_concealed_pungs, fully_concealed_hand}},
    {"melded_and_concealed_kong", {.concealed = "123m 45p 55z", .melds = {"kong 3s", "concealed kong 7s"}, .tile = "6p"},
     {two_melded_kongs, concealed_kong}, {melded_kong}},
    {"last_tile_self_drawn_needs_three_in_view",
     {.concealed = "13m 456p 678s 234s 55z", .tile = "2m", .win_type = kSelfDrawn, .visible = {{"2m", 3}}},
     {last_tile}},
    {"last_tile_on_a_discard_needs_four_in_view",
     {.concealed = "13m 456p 678s 234s 55z", .tile = "2m", .visible = {{"2m", 2}}}, {}, {last_tile}},
    {"robbing_the_kong_never_looks_at_the_last_tile",
     {.concealed = "13m 456p 678s 234s 55z", .tile = "2m", .robbing_kong = 1, .visible = {{"2m", 3}}},
     {robbing_the_kong}, {last_tile}},
    {"lesser_honours_with_five_honours_is_a_knitted_straight",
     {.concealed = "147m 258p 369s 1234z", .tile = "5z"}, {lesser_honours_and_knitted_tiles, knitted_straight},
     {concealed_hand}, {}, 24},
    {"seven_pairs_with_four_of_a_kind_has_tile_hog", {.concealed = "11m 11m 22p 33s 44z 55z 6z", .tile = "6z"},
     {seven_pairs, all_types}, {}, {{tile_hog, 2}}, 32},
};
INSTANTIATE_TEST_SUITE_P(Cases, LowerPatternRules, ::testing::ValuesIn(kLowerPatternCases), case_name);

// The blocks of ids 47..80.
class UpperPatternRules : public ::testing::TestWithParam<RuleCase> {};
TEST_P(UpperPatternRules, Score) { check(GetParam()); }
// A pung finished by a discard is not concealed: 222m 444p 666s with 88m won on 8m leaves three
// concealed pungs, and the same tile self-drawn makes it four. Many rows list in absent what a
// bigger pattern swallows, such as full flush under nine gates. Four 2s count as tile hog in 222s
// 234s but not as the two pairs 22s 22s of an all green seven pairs.
const RuleCase kUpperPatternCases[] = {
    {"pure_triple_chow_leaves_mixed_double_chow_one",
     {.concealed = "234m 234p 5z", .melds = {"chow 2m", "chow 2m"}, .tile = "5z"}, {pure_triple_chow},
     {pure_double_chow}, {{mixed_double_chow, 1}}},
    {"three_concealed_pungs_completed_by_the_discard",
     {.concealed = "222m 444p 66s 345m 55z", .tile = "6s"}, {two_concealed_pungs}, {three_concealed_pungs}},
    {"four_concealed_pungs_completed_by_the_discard",
     {.concealed = "222m 444p 666s 88m 55z", .tile = "8m"}, {three_concealed_pungs},
     {four_concealed_pungs, two_concealed_pungs}},
    {"four_concealed_pungs_self_drawn",
     {.concealed = "222m 444p 666s 88m 55z", .tile = "8m", .win_type = kSelfDrawn}, {four_concealed_pungs},
     {three_concealed_pungs, all_pungs}},
    {"all_green_pairs_drop_tile_hog", {.concealed = "22s 22s 33s 44s 66s 88s 6z", .tile = "6z"},
     {all_green, seven_pairs}, {tile_hog}},
    {"all_green_groups_keep_tile_hog", {.concealed = "222s 234s 666s 888s 6z", .tile = "6z"},
     {all_green, tile_hog}},
    {"all_terminals_pairs_drop_tile_hog", {.concealed = "11m 11m 99m 11p 99p 11s 9s", .tile = "9s"},
     {all_terminals, seven_pairs}, {tile_hog, all_terminals_and_honours}},
    {"all_terminals_and_honours_pairs", {.concealed = "11m 99m 11p 99p 11s 11z 7z", .tile = "7z"},
     {all_terminals_and_honours, seven_pairs}, {outside_hand}},
    {"full_flush_with_fewer_waits_is_no_nine_gates", {.concealed = "1112345678899m", .tile = "9m"},
     {full_flush}, {nine_gates}},
    {"nine_gates_self_drawn", {.concealed = "1112345678999m", .tile = "1m", .win_type = kSelfDrawn},
     {nine_gates, fully_concealed_hand}, {full_flush, pung_of_terminals_or_honours}},
    {"pure_terminal_chows_won_on_the_2_gets_closed_wait",
     {.concealed = "11233m 55m 778899m", .tile = "2m"}, {pure_terminal_chows, closed_wait, concealed_hand},
     {full_flush, seven_pairs, pure_double_chow, two_terminal_chows}},
    {"pure_terminal_chows_with_melds",
     {.concealed = "23m 55m 789m 789m", .melds = {"chow 1m"}, .tile = "1m"}, {pure_terminal_chows},
     {full_flush, pure_double_chow, two_terminal_chows, concealed_hand}},
    {"four_pure_shifted_chows_by_two",
     {.concealed = "123p 345p 567p 789p 5z", .tile = "5z"}, {four_pure_shifted_chows},
     {pure_shifted_chows, two_terminal_chows}},
};
INSTANTIATE_TEST_SUITE_P(Cases, UpperPatternRules, ::testing::ValuesIn(kUpperPatternCases), case_name);

// A refused win is reported through the return value, not by an empty score.
TEST(ScoringSequence, ATileThatIsNoWaitScoresNothing) {
  Game g;
  // With four complete chows the lone 5z can only be paired, so 6z finishes nothing.
  EXPECT_FALSE(test::score_win(g, {.concealed = "123m 456p 678s 234s 5z", .tile = "6z"}));
  // Six pairs and a lone 7z wait for 7z alone.
  EXPECT_FALSE(test::score_win(g, {.concealed = "11m 22p 33s 44z 55z 66z 7z", .tile = "1f"}));
}

// As groups, 1122334455667m waits for 1m, 4m and 7m. Won on 7m the seven pairs reading is taken,
// and there only the unpaired 7m was a wait, so the list must shrink to that one tile.
TEST(ScoringSequence, SevenPairsReadingShrinksTheWaits) {
  Game g;
  ASSERT_TRUE(test::score_win(g, {.concealed = "1122334455667m", .tile = "7m"}));
  EXPECT_EQ(g.analysis.wait_count, 1);
  EXPECT_EQ(g.analysis.waits[0], 7);
  // On 4m the hand has three 4m and a single 7m, so it cannot be pairs; it splits into 123m 123m
  // 456m 567m 44m and keeps its three waits. Using the same Game also shows that the earlier
  // narrowing does not stick.
  ASSERT_TRUE(test::score_win(g, {.concealed = "1122334455667m", .tile = "4m"}));
  EXPECT_EQ(g.analysis.hand_form, kFormStandard);
  EXPECT_EQ(g.analysis.wait_count, 3);
}

TEST(ScoringSequence, TheMinimumLeavesFlowersOut) {
  Game g;
  // Seven points of patterns and two flowers: paid 9, but no win.
  ASSERT_TRUE(test::score_win(g, {.concealed = "999p 444z 234m 567s 1s", .tile = "1s", .flowers = 2}));
  // The 7 are the pungs of 9p and 4z at 1 each, two concealed pungs 2, concealed hand 2 and single
  // wait 1.
  EXPECT_EQ(pattern_points(g), 7);
  EXPECT_EQ(g.analysis.result_points, 9);
  // The hand below still holds two flowers. With the option off they must not be flagged, and the
  // total falls back to the points of the patterns.
  g.settings.options.flowers = 0;
  ASSERT_TRUE(test::score_win(g, {.concealed = "999p 444z 234m 567s 1s", .tile = "1s", .flowers = 2}));
  EXPECT_FALSE(g.analysis.pattern_table[flower_tiles].flag) << "flowers out of play";
  EXPECT_EQ(g.analysis.result_points, 7);
}

// Evaluation must start over each time. Anything it added on top of its last result, or any input
// it used up, would show in the flags, the points or the total.
TEST(ScoringSequence, ScoringAgainGivesTheSameTable) {
  Game g;
  ASSERT_TRUE(test::score_win(g, {.concealed = "123m 456m 456m 789m 5z", .tile = "5z"}));
  // A copy, not a reference: the calls below write into the same array, and a reference would
  // compare the table with itself.
  const auto table = g.analysis.pattern_table;
  const int total = g.analysis.result_points;
  evaluate_patterns(g);
  evaluate_patterns(g);
  for (int id = 0; id < kPatterns; ++id) {
    EXPECT_EQ(g.analysis.pattern_table[id].flag, table[id].flag) << id;
    // Points count for something only under a set flag. Those of an unset entry may be left over
    // from other work and are not part of the result.
    if (table[id].flag) {
      EXPECT_EQ(g.analysis.pattern_table[id].points, table[id].points) << id;
    }
  }
  EXPECT_EQ(g.analysis.result_points, total);
}

// Both hands go through one Game, so the second is scored over the table the first one filled.
TEST(ScoringSequence, PointsLeftFromAnEarlierScoringAreNeverAdded) {
  Game g;
  ASSERT_TRUE(test::score_win(g, {.concealed = "555p 567p 777s 789s 9m", .tile = "9m"}));
  // The second half proves something only if the entry really held points, hence ASSERT and not
  // EXPECT.
  ASSERT_EQ(g.analysis.pattern_table[tile_hog].points, 4);
  ASSERT_TRUE(test::score_win(g, {.concealed = "123m 456p 678s 234s 5z", .tile = "5z"}));
  EXPECT_FALSE(g.analysis.pattern_table[tile_hog].flag);
  // Concealed hand 2 and single wait 1 make 3. If the old tile hog points were still added, the
  // total would be 7.
  EXPECT_EQ(g.analysis.result_points, 3);
}

// Callers read the winning split and the facts of the win from the analysis state after scoring,
// so these fields are part of what scoring promises and their coding must not shift unnoticed.
TEST(ScoringSequence, BestSplitAndWinFactsAreLeftForTheCaller) {
  Game g;
  ASSERT_TRUE(test::score_win(g, {.concealed = "666m 777m 34p 99s", .melds = {"pung 5m"}, .tile = "2p",
                                  .seat_wind = 2}));
  const AnalysisState& a = g.analysis;
  // Tiles are coded 1 to 9 for m, 11 to 19 for p, 21 to 29 for s and 31 up for honours, with the
  // kind of group in the hundreds. So 306 and 307 are the concealed pungs of 6m and 7m, 112 the
  // chow from 2p, 29 the bare pair of 9s and 405 the declared pung of 5m.
  EXPECT_EQ(a.best_groups, (std::array<int, 5>{306, 307, 112, 29, 405}));
  EXPECT_EQ(a.winning_tile, 12);
  EXPECT_EQ(a.win_on_discard, 1);
  EXPECT_EQ(a.win_has_open_meld, 1);
  EXPECT_EQ(a.scored_seat_wind, 2);
  // 34p was open at both ends, for 2p and 5p. The count is the one from before the win.
  EXPECT_EQ(a.scored_wait_count, 2);
  // The winning 2p (12) is sorted in before 13 and 14, and the meld's slots stay behind the
  // concealed tiles. Here the declared pung reads 205, unlike the 405 it has in best_groups.
  EXPECT_EQ(a.winning_hand, (HandSlots{6, 6, 6, 7, 7, 7, 12, 13, 14, 29, 29, 205, 205, 205}));
}

// The nine knitted tiles form no groups, so nothing stands for them in best_groups. What remains
// is the pair of 1z (31) and the declared chow from 1s (221), moved to the front with zeros
// behind.
TEST(ScoringSequence, KnittedStraightKeepsOnlyThePairAndTheExtraGroup) {
  Game g;
  ASSERT_TRUE(test::score_win(g, {.concealed = "147m 258p 36s 11z", .melds = {"chow 1s"}, .tile = "9s"}));
  EXPECT_EQ(g.analysis.best_groups, (std::array<int, 5>{31, 221, 0, 0, 0}));
  ASSERT_TRUE(test::score_win(g, {.concealed = "11m 33m 55p 77p 22s 88s 4z", .tile = "4z"}));
  // Seven pairs have no groups at all. The zeros also show that the entries of the knitted hand
  // before it were cleared.
  EXPECT_EQ(g.analysis.best_groups, (std::array<int, 5>{}));
}

// A robbed tile never reached the river, so scoring it must not recount the visible tiles.
TEST(ScoringSequence, RobbingTheKongLeavesTheCountsAlone) {
  Game g;
  // More than the four copies a tile has, so no real count can be mistaken for an untouched entry.
  g.analysis.visible_tile_count.fill(9);
  ASSERT_TRUE(test::score_win(g, {.concealed = "13m 456p 678s 234s 55z", .tile = "2m", .robbing_kong = 1}));
  for (int t = 1; t < kTileCountSize; ++t) EXPECT_EQ(g.analysis.visible_tile_count[t], 9);
  ASSERT_TRUE(test::score_win(g, {.concealed = "13m 456p 678s 234s 55z", .tile = "2m"}));
  // An ordinary discard does bring the counts up to date. The result is 1 and not 10, so the
  // marker is replaced rather than added to.
  EXPECT_EQ(g.analysis.visible_tile_count[2], 1) << "the discard in the river";
}

}  // namespace
}  // namespace kokuhyo
