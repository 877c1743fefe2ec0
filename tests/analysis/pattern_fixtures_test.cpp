// One hand-scored win per pattern. Beside each case stand the patterns it
// scores with their points and the total, worked out by hand from the
// pattern rules. Unless a case says otherwise the winner sits East in the
// East round, wins on a discard with 40 tiles left in the wall, and nothing
// else is in view.
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/pattern_table.h"
#include "win_builder.h"

namespace kokuhyo {
namespace {

using namespace pattern;

struct Fixture {
  const char* name;
  test::WinSetup win;
  std::vector<int> patterns;  // ascending
  int total;                  // result_points, flowers included
};

void PrintTo(const Fixture& f, std::ostream* os) { *os << f.name; }

class PatternFixtures : public ::testing::TestWithParam<Fixture> {};

TEST_P(PatternFixtures, ScoreAsWorkedOut) {
  const Fixture& f = GetParam();
  Game g;
  ASSERT_TRUE(test::score_win(g, f.win));
  EXPECT_EQ(test::flagged_patterns(g), f.patterns) << test::describe_patterns(g);
  EXPECT_EQ(g.analysis.result_points, f.total) << test::describe_patterns(g);
  EXPECT_EQ(g.analysis.hand_points, g.analysis.result_points);
  const int flowers = g.analysis.pattern_table[flower_tiles].flag ? f.win.flowers : 0;
  EXPECT_EQ(pattern_points(g), f.total - flowers);
}

const CombinationRules kDefaults{};

const Fixture kFixtures[] = {
    // 123m 123m 567p 789s + 11z: double chow 1, single wait 1, concealed 2 = 4.
    {"pure_double_chow", {.concealed = "123m 123m 567p 789s 1z", .tile = "1z"},
     {pure_double_chow, single_wait, concealed_hand}, 4},
    // 234m 234p 678s 999s + 55z: 1 + terminal pung 1 + single 1 + concealed 2 = 5.
    {"mixed_double_chow", {.concealed = "234m 234p 678s 999s 5z", .tile = "5z"},
     {mixed_double_chow, pung_of_terminals_or_honours, single_wait, concealed_hand}, 5},
    // 123m 789m 456p 456s + 77z: mixed double 1 + terminal chows 1 + 1 + 2 = 5.
    {"two_terminal_chows", {.concealed = "123m 789m 456p 456s 7z", .tile = "7z"},
     {mixed_double_chow, two_terminal_chows, single_wait, concealed_hand}, 5},
    // 999p and 444z (North, neither wind of the seat) count 2; two concealed
    // pungs 2, single 1, concealed 2 = 7.
    {"pung_of_terminals_or_honours", {.concealed = "999p 444z 234m 567s 1s", .tile = "1s"},
     {pung_of_terminals_or_honours, single_wait, two_concealed_pungs, concealed_hand}, 7},
    // 123m 456m: short straight 1, single 1, concealed 2 = 4.
    {"short_straight", {.concealed = "123m 456m 789p 234s 5z", .tile = "5z"},
     {short_straight, single_wait, concealed_hand}, 4},
    // Two-sided 78s, melded kong of 5s: 1.
    {"melded_kong", {.concealed = "123m 456p 78s 55z", .melds = {"kong 5s"}, .tile = "6s"},
     {melded_kong}, 1},
    // No bamboo: short straight 1, voided suit 1, single 1, all chows 2 (no
    // honours cleared), concealed 2 = 7.
    {"one_voided_suit", {.concealed = "123m 456m 789p 567p 2p", .tile = "2p"},
     {short_straight, one_voided_suit, single_wait, all_chows, concealed_hand}, 7},
    // 8889s waits on 7s and 9s: short straight 1, no honours 1, concealed 2 = 4.
    {"no_honours", {.concealed = "234m 567m 345p 888s 9s", .tile = "9s"},
     {short_straight, no_honours, concealed_hand}, 4},
    {"edge_wait", {.concealed = "12m 456p 678s 234s 55z", .tile = "3m"},
     {edge_wait, concealed_hand}, 3},
    {"closed_wait", {.concealed = "13m 456p 678s 234s 55z", .tile = "2m"},
     {closed_wait, concealed_hand}, 3},
    {"single_wait", {.concealed = "123m 456p 678s 234s 5z", .tile = "5z"},
     {single_wait, concealed_hand}, 3},
    // Self-drawn with a melded chow, two-sided wait: 1.
    {"self_drawn",
     {.concealed = "123m 567p 78s 55z", .melds = {"chow 2s"}, .tile = "9s", .win_type = kSelfDrawn},
     {self_drawn}, 1},
    // Pung of white, 6789s waiting on 6s and 9s: 2 + concealed 2 = 4.
    {"dragon_pung", {.concealed = "123m 456p 678s 555z 9s", .tile = "9s"},
     {dragon_pung, concealed_hand}, 4},
    // South round, pung of South: 2 + 1 + 2 = 5.
    {"prevalent_wind", {.concealed = "123m 456p 678s 222z 3z", .tile = "3z", .round_wind = 1},
     {single_wait, prevalent_wind, concealed_hand}, 5},
    // South seat, pung of South: 2 + 1 + 2 = 5.
    {"seat_wind", {.concealed = "123m 456p 678s 222z 3z", .tile = "3z", .seat_wind = 1},
     {single_wait, pattern::seat_wind, concealed_hand}, 5},
    // 222m 222p: double pung 2, two concealed pungs 2, short straight 345s
    // 678s 1, single 1, concealed 2 = 8.
    {"double_pung", {.concealed = "222m 222p 345s 678s 7z", .tile = "7z"},
     {short_straight, single_wait, double_pung, two_concealed_pungs, concealed_hand}, 8},
    {"two_concealed_pungs", {.concealed = "333p 777s 234m 678m 5z", .tile = "5z"},
     {single_wait, two_concealed_pungs, concealed_hand}, 5},
    // Concealed kong of 5s (no open meld): kong 2, single 1, concealed 2 = 5.
    {"concealed_kong", {.concealed = "123m 456p 678p 5z", .melds = {"concealed kong 5s"}, .tile = "5z"},
     {single_wait, concealed_kong, concealed_hand}, 5},
    // All simples 2 and all chows 2 (each clears no honours), short straight
    // 1, single 1, concealed 2 = 8.
    {"all_simples", {.concealed = "234m 567p 678s 345s 3p", .tile = "3p"},
     {short_straight, single_wait, all_simples, all_chows, concealed_hand}, 8},
    // 555p with 567p: four 5p, tile hog 2; no honours 1, concealed 2 = 5.
    {"tile_hog", {.concealed = "555p 567p 234m 678s 9s", .tile = "9s"},
     {no_honours, tile_hog, concealed_hand}, 5},
    // All chows 2 (clears no honours), short straight 1, concealed 2 = 5.
    {"all_chows", {.concealed = "234m 567m 345p 99p 67s", .tile = "8s"},
     {short_straight, all_chows, concealed_hand}, 5},
    {"concealed_hand", {.concealed = "123m 456p 678s 234s 5z", .tile = "5z"},
     {single_wait, concealed_hand}, 3},
    // Melded kongs of 3s and 7s: 4.
    {"two_melded_kongs", {.concealed = "123m 45p 55z", .melds = {"kong 3s", "kong 7s"}, .tile = "6p"},
     {two_melded_kongs}, 4},
    // Outside 4, mixed double 789m 789s 1, terminal chows 1, pung 111p 1,
    // no honours 1, concealed 2 = 10.
    {"outside_hand", {.concealed = "123m 789m 111p 789s 9s", .tile = "9s"},
     {mixed_double_chow, two_terminal_chows, pung_of_terminals_or_honours, no_honours,
      concealed_hand, outside_hand},
     10},
    // Three 2m in other rivers and the discard: last tile 4, closed 1, concealed 2 = 7.
    {"last_tile", {.concealed = "13m 456p 678s 234s 55z", .tile = "2m", .visible = {{"2m", 3}}},
     {closed_wait, concealed_hand, last_tile}, 7},
    {"fully_concealed_hand", {.concealed = "123m 456p 678s 234s 5z", .tile = "5z", .win_type = kSelfDrawn},
     {single_wait, fully_concealed_hand}, 5},
    // Pungs of white and green: 6, no bamboo 1, two concealed pungs 2, single
    // 1, concealed 2 = 12.
    {"two_dragon_pungs", {.concealed = "555z 666z 123m 456p 2z", .tile = "2z"},
     {one_voided_suit, single_wait, two_concealed_pungs, concealed_hand, two_dragon_pungs}, 12},
    // 123m 234p 345s: 6, short straight 345s 678s 1, single 1, concealed 2 = 10.
    {"mixed_shifted_chows", {.concealed = "123m 234p 345s 678s 5z", .tile = "5z"},
     {short_straight, single_wait, concealed_hand, mixed_shifted_chows}, 10},
    // The discard completes 777z: all pungs 6, dragon pung 2, and the two
    // concealed pungs do not stand = 8.
    {"all_pungs", {.concealed = "444s 66s 77z", .melds = {"pung 2m", "pung 8p"}, .tile = "7z"},
     {dragon_pung, all_pungs}, 8},
    // Concealed kongs of 2m and 8p: 8, short straight 1, single 1, concealed 2 = 12.
    {"two_concealed_kongs",
     {.concealed = "345s 678s 7z", .melds = {"concealed kong 2m", "concealed kong 8p"}, .tile = "7z"},
     {short_straight, single_wait, concealed_hand, two_concealed_kongs}, 12},
    // All types 6, East pung as prevalent and seat wind 2 + 2, single 1, concealed 2 = 13.
    {"all_types", {.concealed = "123m 456p 678s 111z 5z", .tile = "5z"},
     {single_wait, prevalent_wind, pattern::seat_wind, concealed_hand, all_types}, 13},
    // Half flush 6, terminal chows 1, South pung 1, single 1, concealed 2 = 11.
    {"half_flush", {.concealed = "123m 345m 789m 222z 5z", .tile = "5z"},
     {two_terminal_chows, pung_of_terminals_or_honours, single_wait, concealed_hand, half_flush}, 11},
    // Four melds, won on a discard: 6 (single wait cleared).
    {"melded_hand",
     {.concealed = "5z", .melds = {"chow 2m", "chow 5p", "pung 8s", "pung 3p"}, .tile = "5z"},
     {melded_hand}, 6},
    // 123 in all suits: 8, short straight 1, single 1, concealed 2 = 12.
    {"mixed_triple_chow", {.concealed = "123m 123p 123s 456s 5z", .tile = "5z"},
     {short_straight, single_wait, concealed_hand, mixed_triple_chow}, 12},
    // 2m 3p 4s: 8, two concealed pungs 2, single 1 = 11.
    {"mixed_shifted_pungs", {.concealed = "333p 444s 567s 5z", .melds = {"pung 2m"}, .tile = "5z"},
     {single_wait, two_concealed_pungs, mixed_shifted_pungs}, 11},
    {"mixed_straight", {.concealed = "123m 456p 789s 234s 5z", .tile = "5z"},
     {single_wait, concealed_hand, mixed_straight}, 11},
    // Self-drawn on a kong's replacement: 8 (self-drawn cleared), melded kong 1 = 9.
    {"out_with_replacement_tile",
     {.concealed = "123m 567p 78s 55z", .melds = {"kong 2s"}, .tile = "9s", .win_type = kSelfDrawn,
      .kong_replacement = 1},
     {melded_kong, out_with_replacement_tile}, 9},
    // Robbing 2m: 8, closed 1, concealed 2 = 11.
    {"robbing_the_kong", {.concealed = "13m 456p 678s 234s 55z", .tile = "2m", .robbing_kong = 1},
     {closed_wait, concealed_hand, robbing_the_kong}, 11},
    // Self-drawn from an empty wall: 8, fully concealed 4, single 1 = 13.
    {"last_tile_draw",
     {.concealed = "123m 456p 678s 234s 5z", .tile = "5z", .win_type = kSelfDrawn, .wall_count = 0},
     {single_wait, fully_concealed_hand, last_tile_draw}, 13},
    {"last_tile_claim", {.concealed = "123m 456p 678s 234s 5z", .tile = "5z", .wall_count = 0},
     {single_wait, concealed_hand, last_tile_claim}, 11},
    // A melded chow, a two-sided wait and nothing else: 8.
    {"chicken_hand", {.concealed = "123m 456p 67s 55z", .melds = {"chow 2s"}, .tile = "8s"},
     {chicken_hand}, 8},
    // Reversible 8 (clears one voided suit), single 1, concealed 2 = 11.
    {"reversible_tiles", {.concealed = "123p 345p 456s 888s 5z", .tile = "5z"},
     {single_wait, concealed_hand, reversible_tiles}, 11},
    // Pungs of East, South, West: 12, East as both winds 2 + 2, no bamboo 1,
    // single 1; the South and West pungs stop counting = 18.
    {"big_three_winds", {.concealed = "123m 5p", .melds = {"pung 1z", "pung 2z", "pung 3z"}, .tile = "5p"},
     {one_voided_suit, single_wait, prevalent_wind, pattern::seat_wind, big_three_winds}, 18},
    // 147m 258p 369s with 234m and 55z, two waits: 12, concealed 2 = 14.
    {"knitted_straight", {.concealed = "147m 258p 369s 23m 55z", .tile = "4m"},
     {concealed_hand, knitted_straight}, 14},
    // Six honours: 12 (concealed hand cleared).
    {"lesser_honours_and_knitted_tiles", {.concealed = "147m 25p 369s 12345z", .tile = "6z"},
     {lesser_honours_and_knitted_tiles}, 12},
    // Numbers 6..9: 12, mixed double chow twice 2, all chows 2, concealed 2 = 18.
    {"upper_four", {.concealed = "678m 789m 678p 789s 6p", .tile = "6p"},
     {mixed_double_chow, all_chows, concealed_hand, upper_four}, 18},
    {"lower_four", {.concealed = "123m 234m 123p 234s 4p", .tile = "4p"},
     {mixed_double_chow, all_chows, concealed_hand, lower_four}, 18},
    // 123m 234m 345m: 16, no bamboo 1, single 1, all chows 2, concealed 2 = 22.
    {"pure_shifted_chows", {.concealed = "123m 234m 345m 567p 9p", .tile = "9p"},
     {one_voided_suit, single_wait, all_chows, concealed_hand, pure_shifted_chows}, 22},
    // 16; mixed double, terminal chows and all chows cleared, and the no
    // honours that all chows cleared stays cleared; single 1, concealed 2 = 19.
    {"three_suited_terminal_chows", {.concealed = "123m 789m 123p 789p 5s", .tile = "5s"},
     {single_wait, concealed_hand, three_suited_terminal_chows}, 19},
    // 16 (clears terminal chows and short straight), single 1, all chows 2,
    // concealed 2 = 21.
    {"pure_straight", {.concealed = "123m 456m 789m 234p 5s", .tile = "5s"},
     {single_wait, all_chows, concealed_hand, pure_straight}, 21},
    // 2 in all suits: 16, single 1 = 17.
    {"triple_pung", {.concealed = "222s 345m 5z", .melds = {"pung 2m", "pung 2p"}, .tile = "5z"},
     {single_wait, triple_pung}, 17},
    // 16 (clears two concealed pungs), single 1, concealed 2 = 19.
    {"three_concealed_pungs", {.concealed = "222m 444p 666s 345m 5z", .tile = "5z"},
     {single_wait, concealed_hand, three_concealed_pungs}, 19},
    // All fives 16 (clears all simples), all chows 2, mixed double 345m 345s
    // 1, mixed shifted 345m 456p 567s 6, concealed 2 = 27.
    {"all_fives", {.concealed = "345m 456p 567s 345s 5m", .tile = "5m"},
     {mixed_double_chow, all_chows, concealed_hand, mixed_shifted_chows, all_fives}, 27},
    // Two melded 234m and a concealed one: 24, all simples 2, all chows 2,
    // single 1 = 29.
    {"pure_triple_chow", {.concealed = "234m 567p 8s", .melds = {"chow 2m", "chow 2m"}, .tile = "8s"},
     {single_wait, all_simples, all_chows, pure_triple_chow}, 29},
    // 222m 333m 444m: 24, all simples 2, single 1 = 27.
    {"pure_shifted_pungs", {.concealed = "444m 567p 8s", .melds = {"pung 2m", "pung 3m"}, .tile = "8s"},
     {single_wait, all_simples, pure_shifted_pungs}, 27},
    // 111 234 567 888 99 of characters: full flush 24, pung of 1m 1, short
    // straight 1, two concealed pungs 2, concealed 2 = 30.
    {"full_flush", {.concealed = "111m 234m 567m 888m 9m", .tile = "9m"},
     {pung_of_terminals_or_honours, short_straight, two_concealed_pungs, concealed_hand, full_flush}, 30},
    {"seven_pairs", {.concealed = "11m 33m 55p 77p 22s 88s 4z", .tile = "4z"}, {seven_pairs}, 24},
    {"greater_honours_and_knitted_tiles", {.concealed = "147m 25p 3s 1234567z", .tile = "9s"},
     {greater_honours_and_knitted_tiles}, 24},
    // Even pungs 24 (all simples, all pungs cleared), double pung 2m 2p 2 = 26.
    {"all_even_pungs", {.concealed = "666s 88s 22p", .melds = {"pung 2m", "pung 4p"}, .tile = "2p"},
     {double_pung, all_even_pungs}, 26},
    // 7789m won on the 7 keeps its edge wait. Upper tiles 24 (clears upper
    // four), pung of 9s 1, mixed double 1, edge 1, two concealed pungs 2,
    // concealed 2 = 31.
    {"upper_tiles", {.concealed = "789m 789p 888s 999s 7m", .tile = "7m"},
     {mixed_double_chow, pung_of_terminals_or_honours, edge_wait, two_concealed_pungs,
      concealed_hand, upper_tiles},
     31},
    // Middle tiles 24 (clears all simples), mixed double 1, two concealed pungs 2, concealed 2 = 29.
    {"middle_tiles", {.concealed = "456m 456p 555s 666s 4m", .tile = "4m"},
     {mixed_double_chow, two_concealed_pungs, concealed_hand, middle_tiles}, 29},
    // 1233m won on the 3 keeps single wait. Lower tiles 24 (clears lower four),
    // mixed double 1, pung of 1s 1, single 1, two concealed pungs 2, concealed 2 = 31.
    {"lower_tiles", {.concealed = "123m 123p 111s 222s 3m", .tile = "3m"},
     {mixed_double_chow, pung_of_terminals_or_honours, single_wait, two_concealed_pungs,
      concealed_hand, lower_tiles},
     31},
    // 123 234 345 456m: 32 (clears short straight and pure shifted chows),
    // no bamboo 1, single 1, all chows 2, concealed 2 = 38.
    {"four_pure_shifted_chows", {.concealed = "123m 234m 345m 456m 9p", .tile = "9p"},
     {one_voided_suit, single_wait, all_chows, concealed_hand, four_pure_shifted_chows}, 38},
    // 32 (clears terminal pungs, outside hand, all pungs), double pungs of 1
    // and of 9: 4; the discard completed 999m = 36.
    {"all_terminals_and_honours", {.concealed = "111s 22z 99m", .melds = {"pung 1m", "pung 9p"}, .tile = "9m"},
     {double_pung, all_terminals_and_honours}, 36},
    // Kongs of 2m, 5p (melded) and 8s (concealed): 32, concealed kong 2 = 34.
    {"three_kongs",
     {.concealed = "34s 55z", .melds = {"kong 2m", "kong 5p", "concealed kong 8s"}, .tile = "5s"},
     {concealed_kong, three_kongs}, 34},
    // 1111 2222 3333m 55z: the chow reading (61) beats three pungs and a
    // chow (56). Quadruple chow 48 (clears tile hog), half flush 6, outside
    // hand 4, single 1, concealed 2 = 61.
    {"quadruple_chow", {.concealed = "123m 123m 123m 123m 5z", .tile = "5z"},
     {single_wait, concealed_hand, outside_hand, half_flush, quadruple_chow}, 61},
    // 222 333 444 555m: 48 (clears all pungs, pure shifted pungs), no bamboo 1,
    // no honours 1, single 1 = 51.
    {"four_pure_shifted_pungs",
     {.concealed = "555m 9p", .melds = {"pung 2m", "pung 3m", "pung 4m"}, .tile = "9p"},
     {one_voided_suit, no_honours, single_wait, four_pure_shifted_pungs}, 51},
    // 64 (clears dragon pungs), no bamboo 1, two concealed pungs 2, single 1,
    // concealed 2 = 70.
    {"little_three_dragons", {.concealed = "555z 666z 7z 123m 456p", .tile = "7z"},
     {one_voided_suit, single_wait, two_concealed_pungs, concealed_hand, little_three_dragons}, 70},
    // Read as seven pairs, won on the 5: 64 with single wait 1 and concealed 2 = 67.
    {"pure_terminal_chows", {.concealed = "112233m 5m 778899m", .tile = "5m"},
     {single_wait, concealed_hand, pure_terminal_chows}, 67},
    // 64 (clears big three winds and the South and West pungs), East 2 + 2,
    // outside hand 4, half flush 6, single 1 = 79.
    {"little_four_winds", {.concealed = "123m 4z", .melds = {"pung 1z", "pung 2z", "pung 3z"}, .tile = "4z"},
     {single_wait, prevalent_wind, pattern::seat_wind, outside_hand, half_flush, little_four_winds}, 79},
    // All honours 64 (clears all pungs), little three dragons 64 (clears two
    // dragon pungs), East 2 + 2, South pung 1, single 1 = 134.
    {"all_honours", {.concealed = "666z 7z", .melds = {"pung 1z", "pung 2z", "pung 5z"}, .tile = "7z"},
     {pung_of_terminals_or_honours, single_wait, prevalent_wind, pattern::seat_wind, little_three_dragons,
      all_honours},
     134},
    // Won on the pair: 64 (clears three concealed pungs, all pungs, concealed), single 1 = 65.
    {"four_concealed_pungs", {.concealed = "222m 444p 666s 888m 5z", .tile = "5z"},
     {single_wait, four_concealed_pungs}, 65},
    // 64 (clears terminal pungs, no honours, outside, all pungs, terminals and
    // honours), double pungs of 1 and 9: 4, single 1 = 69.
    {"all_terminals", {.concealed = "999s 9p", .melds = {"pung 1m", "pung 9m", "pung 1p"}, .tile = "9p"},
     {single_wait, double_pung, all_terminals}, 69},
    // 88 (clears the wind pungs' patterns), half flush 6, single 1 = 95.
    {"big_four_winds", {.concealed = "444z 5m", .melds = {"pung 1z", "pung 2z", "pung 3z"}, .tile = "5m"},
     {single_wait, half_flush, big_four_winds}, 95},
    // 88, outside hand 4, no bamboo 1, single 1 = 94.
    {"big_three_dragons", {.concealed = "777z 123m 9p", .melds = {"pung 5z", "pung 6z"}, .tile = "9p"},
     {one_voided_suit, single_wait, outside_hand, big_three_dragons}, 94},
    // 1122334455667 waits standard on 1, 4, 7; on the 7 it reads as pairs: 88.
    {"seven_shifted_pairs", {.concealed = "1122334455667m", .tile = "7m"}, {seven_shifted_pairs}, 88},
    // 88 (clears melded kong patterns and single wait), concealed kong 2 = 90.
    {"four_kongs",
     {.concealed = "5z", .melds = {"kong 2m", "kong 4p", "kong 6s", "concealed kong 8s"}, .tile = "5z"},
     {concealed_kong, four_kongs}, 90},
    {"thirteen_orphans", {.concealed = "19m 19p 19s 1234567z", .tile = "1m"}, {thirteen_orphans}, 88},
    // Won on 6z, completing its pung: 88, half flush 6, dragon pung 2, two
    // concealed pungs 2 (three would need the 6z pung concealed), concealed 2 = 100.
    {"all_green", {.concealed = "234s 666s 888s 66z 22s", .tile = "6z"},
     {dragon_pung, two_concealed_pungs, concealed_hand, half_flush, all_green}, 100},
    // 1112345678999m waits on all nine: 88 (clears full flush, terminal
    // pungs, concealed hand), two concealed pungs 2 = 90.
    {"nine_gates", {.concealed = "1112345678999m", .tile = "5m"}, {two_concealed_pungs, nine_gates}, 90},
    // Three flowers beside a mixed straight: 3 + 8 + single 1 + concealed 2 = 14.
    {"flower_tiles", {.concealed = "123m 456p 789s 234s 5z", .tile = "5z", .flowers = 3},
     {single_wait, concealed_hand, mixed_straight, flower_tiles}, 14},
};

INSTANTIATE_TEST_SUITE_P(EveryPattern, PatternFixtures, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PatternFixtures, EveryPatternHasAFixture) {
  std::array<bool, kPatterns> seen{};
  for (const Fixture& f : kFixtures) {
    for (int id : f.patterns) seen[id] = true;
  }
  for (int id = 0; id < kPatterns; ++id) EXPECT_TRUE(seen[id]) << pattern_names[id];
}

}  // namespace
}  // namespace kokuhyo
