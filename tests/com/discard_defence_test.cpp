#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "analysis/analysis.h"
#include "com/discard/discard.h"
#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/pattern_rule_fixture.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

using test::pung_meld;

// Another seat's declared melds and what seat 1 knows of it.
struct Opponent {
  int seat = 2;
  std::vector<MeldCode> melds;
  // A marked tile stays free even if the filter would otherwise hold it: with 9s marked, the
  // one-suit filter holds back 5s and leaves 9s.
  const char* safe = "";  // tiles marked safe against it
  // Non-zero takes the seat out of consideration: its two dragon pungs then hold back nothing.
  int false_win = 0;
};

struct DefenceCase {
  const char* name;
  void (*filter)(Game&, int);
  std::vector<Opponent> opponents;
  const char* hand;        // seat 1's concealed tiles
  const char* free_tiles;  // left in working_hand
  // Further visible copies, which add to the seat's own: 777z in hand plus 7z here makes four
  // known, so nobody can be waiting for it.
  const char* seen = "";
};

// gtest finds this by argument-dependent lookup and prints the case name on a failure instead of
// the raw bytes of the struct.
void PrintTo(const DefenceCase& c, std::ostream* os) { *os << c.name; }

void set_table(Game& g, const DefenceCase& c) {
  for (const Opponent& o : c.opponents) {
    test::set_hand(g, o.seat, "", o.melds);
    g.table.seat_hand_records[o.seat].false_win = o.false_win;
  }
  test::prepare_pattern(g, {c.hand, {}, 0, 0, c.seen});
  // The marks are written last, so nothing done by the set-up calls above can replace them.
  for (const Opponent& o : c.opponents) {
    for (int t : test::tiles(o.safe)) g.com.safe_marks[o.seat][t] = 1;
  }
}

// Sorts by tile code before naming, so a row may list its free tiles in any order: 1z 5m is 31, 5
// and is compared as 5, 31.
std::string sorted_names(const char* notation) {
  std::vector<int> t = test::tiles(notation);
  std::sort(t.begin(), t.end());
  return test::tiles_name(t);
}

// 123, 555, 999 and 678 of bamboo. The melds use three 9s, so one more in hand makes all four
// known, and the one-suit filter must still hold it back.
const std::vector<MeldCode> kBambooMelds = {test::chow_meld(21), pung_meld(25), pung_meld(29),
                                            test::chow_meld(26)};

// How many known copies free a tile depends on the filter. In the all-green row 6s, 8s and 6z have
// three copies melded and one in hand, four in all, and stay free, while 2s has two known and is
// held. The shifted-pungs filter lets go at three: one 2s in hand and two seen leave a single
// copy, too few for a pung.
const DefenceCase kCases[] = {
    {"TwoDragonPungsHoldBackTheThird",
     defend_big_three_dragons,
     {{2, {pung_meld(35), pung_meld(36)}}},
     "77z 123m 1z",
     "123m 1z"},
    {"DragonMarkedSafeStaysFree",
     defend_big_three_dragons,
     {{2, {pung_meld(35), pung_meld(36)}, "7z"}},
     "77z 123m",
     "77z 123m"},
    {"DragonAllKnownStaysFree",
     defend_big_three_dragons,
     {{2, {pung_meld(35), pung_meld(36)}}},
     "777z 123m",
     "777z 123m",
     "7z"},
    {"ThreeDragonPungsHoldNothing",
     defend_big_three_dragons,
     {{2, {pung_meld(35), pung_meld(36), pung_meld(37)}}},
     "7z 1m",
     "7z 1m"},
    {"DragonsStopAtTheFirstSeatEvenWhenNotHeld",
     defend_big_three_dragons,
     {{0, {pung_meld(35), pung_meld(36)}}, {3, {pung_meld(35), pung_meld(37)}}},
     "6z 1m",
     "6z 1m"},
    {"FalseWinIsIgnored",
     defend_big_three_dragons,
     {{2, {pung_meld(35), pung_meld(36)}, "", 1}},
     "7z 1m",
     "7z 1m"},
    {"ThreeWindPungsHoldBackTheFourth",
     defend_four_winds,
     {{3, {pung_meld(31), pung_meld(32), pung_meld(33), test::chow_meld(1)}}},
     "44z 5m",
     "5m"},
    {"AllHonoursHoldsTheHonoursNotMelded",
     defend_all_honours,
     {{2, {pung_meld(31), pung_meld(32), pung_meld(35), pung_meld(36)}}},
     "1z 3z 4z 7z 5m",
     "1z 5m"},
    {"AllGreenHoldsGreenTilesNotAllKnown",
     defend_all_green,
     {{2, {test::chow_meld(22), pung_meld(26), pung_meld(28), pung_meld(36)}}},
     "2s 6s 8s 6z 5s 1m",
     "5s 6s 8s 6z 1m"},
    {"AllGreenNeedsEveryMeldGreen",
     defend_all_green,
     {{2, {test::chow_meld(23), pung_meld(26), pung_meld(28), pung_meld(36)}}},
     "2s 5s",
     "2s 5s"},
    {"AllTerminalsHoldsTheTerminalsNotMelded",
     defend_all_terminals,
     {{2, {pung_meld(1), pung_meld(9), pung_meld(11), pung_meld(29)}}},
     "9p 1s 5m 1m",
     "5m 1m"},
    {"ShiftedPungsHoldBothEnds",
     defend_four_pure_shifted_pungs,
     {{2, {pung_meld(23), pung_meld(24), pung_meld(25)}}},
     "2s 6s 7s 1m",
     "7s 1m"},
    {"ShiftedPungsAtTheTopHoldOneEnd",
     defend_four_pure_shifted_pungs,
     {{2, {pung_meld(27), pung_meld(28), pung_meld(29)}}},
     "6s 5s",
     "5s"},
    {"ShiftedPungsHoldTheGap",
     defend_four_pure_shifted_pungs,
     {{2, {pung_meld(22), pung_meld(24), pung_meld(25)}}},
     "3s 6s 1m",
     "6s 1m"},
    {"ShiftedPungsSkipThreeKnownCopies",
     defend_four_pure_shifted_pungs,
     {{2, {pung_meld(23), pung_meld(24), pung_meld(25)}}},
     "2s 6s 1m",
     "2s 1m",
     "22s"},
    {"ShiftedPungsIgnoreAFourthMeld",
     defend_four_pure_shifted_pungs,
     {{2, {pung_meld(23), pung_meld(24), pung_meld(25), test::chow_meld(1)}}},
     "2s 6s",
     "2s 6s"},
    {"ShiftedPungsFarApartHoldNothing",
     defend_four_pure_shifted_pungs,
     {{2, {pung_meld(21), pung_meld(25), pung_meld(29)}}},
     "2s 6s",
     "2s 6s"},
    {"TerminalAndHonourPungsHoldTheOrphans",
     defend_all_terminals_and_honours,
     {{2, {pung_meld(1), pung_meld(9), pung_meld(11), pung_meld(31)}}},
     "19s 5z 5m 7z",
     "5m"},
    {"TerminalPungsWithoutAnHonourAreNoConcern",
     defend_all_terminals_and_honours,
     {{2, {pung_meld(1), pung_meld(9), pung_meld(11), pung_meld(19)}}},
     "19s 5m",
     "19s 5m"},
    {"OneSuitHoldsEveryTileOfItHoweverSeen",
     defend_full_flush,
     {{2, kBambooMelds}},
     "5s 9s 1m 1z",
     "1m 1z"},
    {"OneSuitSkipsTilesMarkedSafe",
     defend_full_flush,
     {{2, kBambooMelds, "9s"}},
     "5s 9s 1m",
     "9s 1m"},
    {"NothingThrowableLeftUndoesThatFilter",
     defend_big_three_dragons,
     {{2, {pung_meld(35), pung_meld(36)}}},
     "77z",
     "77z"},
};

class DefenceFilters : public testing::TestWithParam<DefenceCase> {};

TEST_P(DefenceFilters, HoldBackWhatFeedsAVisibleLimitHand) {
  const DefenceCase& c = GetParam();
  auto g = test::com_game();
  set_table(*g, c);
  c.filter(*g, test::kSeat);
  EXPECT_EQ(test::working_tiles(*g), sorted_names(c.free_tiles));
}

INSTANTIATE_TEST_SUITE_P(Cases, DefenceFilters, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DefenceCase>& i) { return i.param.name; });

// Melds of honours form no suit: as written, four honour melds made the
// one-suit filter hold back "its nine tiles" 31..39 (every honour, and codes
// past the tile range), and three honour pungs made the shifted-pungs filter
// hold back the next honour as a fourth shifted pung.
TEST(DefenceFiltersRegression, HonourMeldsFeedNoSuitFilter) {
  // Codes alone would mislead the filters here: 31, 32 and 33 run on like shifted pungs, with 34,
  // which is 4z, as the next. Both rows must leave the hand as it was.
  const DefenceCase cases[] = {
      {"FourHonourMelds",
       defend_full_flush,
       {{2, {pung_meld(31), pung_meld(32), pung_meld(33), pung_meld(35)}}},
       "1z 4z 7z 5m",
       "1z 4z 7z 5m"},
      {"ThreeWindPungs",
       defend_four_pure_shifted_pungs,
       {{2, {pung_meld(31), pung_meld(32), pung_meld(33)}}},
       "4z 1m",
       "4z 1m"},
  };
  for (const DefenceCase& c : cases) {
    auto g = test::com_game();
    set_table(*g, c);
    c.filter(*g, test::kSeat);
    EXPECT_EQ(test::working_tiles(*g), sorted_names(c.free_tiles)) << c.name;
  }
}

// The filters run after the ready-hand decider, whose what-ifs leave the
// known counts of their last what-if hand: they count what the deciding seat
// knows afresh and leave the counts as they found them.
TEST(DefenceFiltersRegression, ReadTheKnownCountsOfTheDecisionNotOfAWhatIf) {
  const DefenceCase c{
      "", defend_big_three_dragons, {{2, {pung_meld(35), pung_meld(36)}}}, "7z 123m", "123m"};
  auto g = test::com_game();
  set_table(*g, c);
  TileCounts what_if{};
  // Four known copies of everything would make 7z look exhausted and leave it free; the expected
  // 123m comes out only if the filter counts the single 7z itself.
  what_if.fill(4);
  g->analysis.known_tile_count = what_if;
  const TileCounts visible = g->analysis.visible_tile_count;
  c.filter(*g, test::kSeat);
  EXPECT_EQ(test::working_tiles(*g), sorted_names(c.free_tiles));
  EXPECT_EQ(g->analysis.known_tile_count, what_if);
  EXPECT_EQ(g->analysis.visible_tile_count, visible);
}

// In the chooser's order, a filter that would empty the hand drops only its
// own holds.
TEST(DefenceFilters, EarlierHoldsSurviveALaterFiltersUndo) {
  auto g = test::com_game();
  test::set_hand(*g, 2, "", {pung_meld(35), pung_meld(36)});
  test::set_hand(*g, 3, "", kBambooMelds);
  test::prepare_pattern(*g, {"7z 5s 9s"});
  // The order decides the result. The one-suit filter holds 5s and 9s and leaves 7z; the dragon
  // filter would then empty the hand, so it puts back 7z alone. With those two swapped, 7z would
  // be held and the bamboo tiles returned.
  for (auto filter : {defend_full_flush, defend_all_terminals_and_honours,
                      defend_four_pure_shifted_pungs, defend_all_honours, defend_all_terminals,
                      defend_four_winds, defend_big_three_dragons, defend_all_green}) {
    filter(*g, test::kSeat);
  }
  EXPECT_EQ(test::working_tiles(*g), "7z");
}

// The rules that throw from the whole hand past the stage's protection still
// leave a held-back tile alone: the hold lasts for the whole decision.
struct WholeHandCase {
  const char* name;
  void (*filter)(Game&, int);
  std::vector<MeldCode> opponent;  // seat 2's declared melds
  void (*rule)(Game&, int);
  test::PatternSetup setup;
  const char* taken;
  int case_code;
};

void PrintTo(const WholeHandCase& c, std::ostream* os) { *os << c.name; }

const std::vector<MeldCode> kDotMelds = {pung_meld(11), pung_meld(13), pung_meld(14),
                                         pung_meld(19)};

const WholeHandCase kWholeHandCases[] = {
    // Without the hold the seen red dragon goes first among the singles.
    {"SevenPairsKeepsTheRedDragon",
     defend_big_three_dragons,
     {pung_meld(35), pung_meld(36)},
     discard_rule_seven_pairs,
     {"11m 99m 22p 88p 55s 3m 7p 4s 7z", {}, 56, 0, "7z"},
     "4s",
     910},
    // A filter that would leave nothing throwable drops its holds.
    {"UndoneHoldLeavesTheTileFree",
     defend_big_three_dragons,
     {pung_meld(35), pung_meld(36)},
     discard_rule_seven_pairs,
     {"11m 99m 22p 88p 55s 33m 7z", {}, 56, 0, "7z", "11m 99m 22p 88p 55s 33m"},
     "7z",
     911},
    // Without the hold the most seen simple, the dots 5, goes.
    {"KnittedKeepsTheDots",
     defend_full_flush,
     kDotMelds,
     discard_rule_greater_honours_and_knitted_tiles,
     {"147m 258p 369s 12345z", {}, 57, 0, "555p"},
     "4m",
     10},
    // Without the hold the doubled red dragon goes early in the hand.
    {"OrphansKeepTheRedDragonPair",
     defend_big_three_dragons,
     {pung_meld(35), pung_meld(36)},
     discard_rule_thirteen_orphans,
     {"19m 19p 19s 12345z 77z 5p", {}, 77, 0},
     "5p",
     21},
};

class WholeHandRules : public testing::TestWithParam<WholeHandCase> {};

TEST_P(WholeHandRules, NeverThrowATileHeldBack) {
  const WholeHandCase& c = GetParam();
  auto g = test::com_game();
  test::set_hand(*g, 2, "", c.opponent);
  test::prepare_pattern(*g, c.setup);
  c.filter(*g, test::kSeat);
  c.rule(*g, test::kSeat);
  EXPECT_EQ(test::candidates(*g), sorted_names(c.taken));
  EXPECT_EQ(g->com.decision_records[test::kSeat].discard_case, c.case_code);
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeHandRules, testing::ValuesIn(kWholeHandCases),
                         [](const testing::TestParamInfo<WholeHandCase>& i) {
                           return i.param.name;
                         });

// The whole decision of every character that defends: seven pairs aimed at
// with a lone red dragon while another seat shows pungs of white and green.
TEST(DefenceFilters, SevenPairsDecisionKeepsTheHeldDragon) {
  for (int character : {1, 2, 3}) {
    auto g = test::com_game();
    test::set_hand(*g, 2, "", {pung_meld(35), pung_meld(36)});
    test::set_river(*g, 3, "7z");
    test::set_hand(*g, test::kSeat, "11m 99m 22p 88p 55s 3m 7p 4s 7z");
    refresh_discard_metrics(*g);
    choose_discard(*g, test::kSeat, character);
    ASSERT_EQ(g->com.discard_candidate_count, 1) << character;
    EXPECT_EQ(g->com.decision_records[test::kSeat].discard_pattern, 56) << character;
    EXPECT_NE(g->com.discard_candidates[0], 37) << character;
  }
}

}  // namespace
}  // namespace kokuhyo
