/*
 * Checks the match records screen by storing chosen numbers in the saved records, drawing a view
 * and reading the figures back from the back buffer. read_digit_cells turns the digit cells on a
 * row between two x positions into a string, so an expected text pins both the arithmetic and the
 * place. The views are results, recent games and pattern counts. Drawing tests fill the records
 * and then call show, which paints once; the click tests at the end run a headless game instead,
 * because arrows need input to be handled.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <set>

#include "analysis/pattern_table.h"
#include "frontend/coded_sheets.h"
#include "frontend/records_screen.h"
#include "resources/sheet_cells.h"
#include "shell/game_setup.h"
#include "shell/headless.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

using test::read_digit_cells;
using test::source_of;

// saved and bb refer into *g, so g must be declared before them, and dir before g. Writing through
// saved changes the game's own records, which the next show then draws. The unnamed namespace
// keeps this type apart from others of the same name.
struct Screen {
  test::TempDir dir;
  std::unique_ptr<Game> g = new_game(test::coded_assets(), 1, dir.path());
  RecordBlocks& saved = g->settings.saved_records;
  const Surface& bb = g->shell.back_buffer;

  // Sets character, view and page on each call, so an earlier choice in the same test does not
  // carry over. Character 0 is the player.
  void show(int character, int view, int page = 0) {
    g->shell.scene_id = kSceneMatchRecords;
    g->shell.records_page_character = character;
    g->shell.records_focus = view;
    g->shell.screen_page = page;
    draw_records_screen(*g);
  }
  // The number drawn on the row of a label: left values between x 200 and
  // 300, right values between 440 and 560.
  std::string left(int y) const { return read_digit_cells(bb, y, 200, 300); }
  std::string right(int y) const { return read_digit_cells(bb, y, 440, 560); }
};

// Seven matches, 112 hands, 25 wins.
void fill_records(RecordBlocks& r, int c) {
  CharacterRecord& rec = r.character_records[c];
  rec.games = 7;
  rec.total_score = -123;
  rec.place_counts = {2, 1, 3, 1};
  CharacterStats& s = r.character_stats[c];
  s.hands = 112;
  // Separate from wins: the value at right y 550 fits (112 - 100) / 112, while the win rate at y
  // 180 uses the 25 wins.
  s.won_hands = 100;
  s.wins = 25;
  s.self_draw_wins = 10;
  s.concealed_wins = 5;
  s.win_turns = 1200;
  s.win_points = 500;
  s.max_win_points = 88;
  s.best_game_score = 150;
  s.worst_game_score = -80;
  s.called_hands = 40;
  s.called_wins = 12;
  s.called_win_turns = 300;
  s.called_win_points = 130;
  s.deal_ins = 15;
  s.deal_in_turns = 150;
  s.deal_in_points = 200;
  s.false_wins = 1;
}

struct Row {
  int y;
  const char* text;
};

// Label y of the left column and what its value reads.
constexpr Row kFilledLeft[] = {
    {180, "7"},     {220, "28.5"},  {245, "14.2"}, {270, "42.8"}, {295, "14.2"},
    {335, "2.4"},   {375, "-17.5"}, {400, "150.0"}, {425, "-80.0"},
};
// The divisor changes from row to row. 22.3 is 25 wins in 112 hands and 40.0 is 10 self-draws in
// 25 wins; 35.7 is 40 called hands in 112, but 30.0 is 12 called wins in those 40, and 10.8 is 130
// points over these 12. The deal-in rate is 15 / 112, its turns and points are divided by 15. The
// last value fits one false win in 25 + 1.
constexpr Row kFilledRight[] = {
    {180, "22.3"}, {205, "40.0"}, {230, "20.0"}, {255, "48.0"}, {280, "20.0"},
    {305, "88.0"}, {345, "35.7"}, {370, "30.0"}, {395, "25.0"}, {420, "10.8"},
    {460, "13.3"}, {485, "10.0"}, {510, "13.3"}, {550, "10.7"}, {590, "3.8"},
};

TEST(RecordsResults, ShowTheRatesAndAveragesOfTheSavedRecords) {
  Screen s;
  fill_records(s.saved, 0);
  s.show(0, kViewResults);
  // Tenths are cut off, not rounded: 2 first places in 7 games are 28.57 percent and read 28.5,
  // and -123 / 7 = -17.57 is cut toward zero to -17.5. The average place is (2 * 1 + 1 * 2 + 3 * 3
  // + 1 * 4) / 7 = 2.42.
  for (const Row& r : kFilledLeft) EXPECT_EQ(s.left(r.y), r.text) << "left y " << r.y;
  for (const Row& r : kFilledRight) EXPECT_EQ(s.right(r.y), r.text) << "right y " << r.y;
}

TEST(RecordsResults, NegativeAverageScorePutsTheDashBeforeItsFirstDigit) {
  Screen s;
  fill_records(s.saved, 2);
  s.show(2, kViewResults);
  // -17.5: dash at 236, digits at 249 and 262, point at 274, tenth at 281.
  const int xs[] = {236, 249, 262, 274, 281};
  const char want[] = "-17.5";
  for (int i = 0; i < 5; ++i) {
    // Equal bounds ask for a cell at exactly that x.
    EXPECT_EQ(read_digit_cells(s.bb, 375, xs[i], xs[i]), std::string(1, want[i])) << xs[i];
  }
  // Nothing may stand left of the dash, neither a second sign nor leading zeros.
  EXPECT_EQ(read_digit_cells(s.bb, 375, 200, 235), "");
}

TEST(RecordsResults, OnlyThePlayerHasAFalseWinRate) {
  Screen s;
  fill_records(s.saved, 3);
  s.show(3, kViewResults);
  EXPECT_EQ(s.right(590), "");
  EXPECT_NE(source_of(s.bb, 380, 590).bitmap_id, 124) << "no label either";
  EXPECT_EQ(s.right(550), "10.7");
  // Drawing the player next shows that the label does appear at this y, so the check for its
  // absence above is not empty.
  s.show(0, kViewResults);
  EXPECT_EQ(source_of(s.bb, 380, 590).bitmap_id, 124);
  EXPECT_EQ(source_of(s.bb, 380, 590).y, 20 * 23);
}

TEST(RecordsResults, NoMatchesShowZeroEverywhere) {
  Screen s;
  // Scores without a hand played show 0.0 as well.
  s.saved.character_stats[5].best_game_score = 40;
  // As stored, the two scores would read 40.0 and -40.0; with hands at 0 they give way to 0.0.
  s.saved.character_stats[5].worst_game_score = -40;
  s.show(5, kViewResults);
  EXPECT_EQ(s.left(180), "0");
  for (const Row& r : kFilledLeft) {
    if (r.y == 180) continue;
    EXPECT_EQ(s.left(r.y), "0.0") << "left y " << r.y;
  }
  // The array has 15 rows. The last, false wins, is left out because character 5 is not the player
  // and has no such row.
  for (int j = 0; j < 14; ++j) EXPECT_EQ(s.right(kFilledRight[j].y), "0.0") << "right " << j;
}

TEST(RecordsResults, LargeSumsAreTakenInSixtyFourBits) {
  Screen s;
  CharacterStats& st = s.saved.character_stats[1];
  st.hands = 999'999;
  st.wins = 999'999;
  st.win_turns = 99'999'999;  // times 1000 is far beyond 32 bits
  st.win_points = 99'999'999;
  CharacterRecord& rec = s.saved.character_records[1];
  // Six digits exceed the five places of the games field, which shows 99999, while the averages
  // still divide by 999,999.
  rec.games = 999'999;
  rec.place_counts = {999'999, 0, 0, 0};
  // The smallest int has no positive counterpart in 32 bits, so its digits need the wider type
  // too. Over 999,999 games it is -2147.48, cut to -2147.4.
  rec.total_score = std::numeric_limits<int>::min();
  s.show(1, kViewResults);
  // 99,999,999 / 999,999 is just above 100, so turns and points both read 100.0.
  EXPECT_EQ(s.right(255), "100.0");
  EXPECT_EQ(s.right(280), "100.0");
  EXPECT_EQ(s.left(220), "100.0");
  EXPECT_EQ(s.left(335), "1.0");
  // Beyond its places a number shows the largest value they hold.
  EXPECT_EQ(s.left(180), "99999");
  EXPECT_EQ(s.left(375), "-2147.4");
}

TEST(RecordsResults, NamePlateFollowsThePlayersVoice) {
  Screen s;
  s.show(0, kViewResults);
  EXPECT_EQ(source_of(s.bb, 115, 72).y, 0);
  // The option stays on for the last show, so the plate of character 4 is read under the same
  // setting.
  s.g->settings.options.player_voice_female = 1;
  s.show(0, kViewResults);
  EXPECT_EQ(source_of(s.bb, 115, 72).bitmap_id, 107);
  EXPECT_EQ(source_of(s.bb, 115, 72).x, 80);
  EXPECT_EQ(source_of(s.bb, 115, 72).y, 140);
  s.show(4, kViewResults);
  EXPECT_EQ(source_of(s.bb, 115, 72).y, 80) << "a COM character keeps its own plate";
}

// ---- Recent games ------------------------------------------------------------

// The columns of a recent-games row: from, to.
struct Column {
  // Both ends are included; reads with equal bounds rely on it.
  int x0, x1;
};
constexpr Column kNumber{100, 180}, kPlace{240, 250}, kScore{280, 365}, kWins{400, 445},
    kSelfDraws{470, 515}, kDealIns{540, 585};

std::string cells(const Screen& s, int y, Column c) { return read_digit_cells(s.bb, y, c.x0, c.x1); }

struct RecentCase {
  const char* name;
  std::vector<RecentGame> games;  // slots 0.. in order; the rest stay empty
  int row;                        // the row checked
  // Match number, place, score, wins, self-draws and deal-ins, in the order of the values of a
  // RecentGame. The averages have no match number.
  std::array<const char*, 6> row_text;
  std::array<const char*, 5> averages;  // place, score, wins, self-draws, deal-ins
};
void PrintTo(const RecentCase& c, std::ostream* os) { *os << c.name; }

class RecentGames : public ::testing::TestWithParam<RecentCase> {};

TEST_P(RecentGames, ShowEachMatchAndTheAveragesOfTheFilledRows) {
  const RecentCase& c = GetParam();
  Screen s;
  for (size_t i = 0; i < c.games.size(); ++i) s.saved.recent_games[3][i] = c.games[i];
  s.show(3, kViewRecentGames);
  // Rows are 25 apart, so row 9 is at y 480; the averages stand apart at 530.
  const int y = 255 + 25 * c.row;
  const Column columns[] = {kNumber, kPlace, kScore, kWins, kSelfDraws, kDealIns};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(cells(s, y, columns[k]), c.row_text[k]) << "column " << k;
  // An average place such as 2.3 takes three cells and starts further left than the single digit
  // of a row.
  const Column average_columns[] = {{220, 250}, kScore, kWins, kSelfDraws, kDealIns};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(cells(s, 530, average_columns[k]), c.averages[k]) << "average " << k;
  }
}

// The first three games give (1 + 4 + 2) / 3 = 2.33 for the place, (250 - 45 + 10) / 3 = 71.66 for
// the score and 14 / 3 = 4.66 for the wins, each cut to a tenth. A slot of zeros counts as empty
// even between filled ones: slots 1 and 3 alone give (-9999 + 0) / 2 = -4999.5. With no match the
// averages are 0.0, so the count of 0 must not be used as a divisor.
INSTANTIATE_TEST_SUITE_P(
    Records, RecentGames,
    ::testing::Values(
        RecentCase{"FirstMatch",
                   {{3, 1, 250, 2, 1, 0}, {4, 4, -45, 0, 0, 3}, {5, 2, 10, 12, 9, 1}},
                   0,
                   {"3", "1", "250", "2", "1", "0"},
                   {"2.3", "71.6", "4.6", "3.3", "1.3"}},
        RecentCase{"NegativeScore",
                   {{3, 1, 250, 2, 1, 0}, {4, 4, -45, 0, 0, 3}, {5, 2, 10, 12, 9, 1}},
                   1,
                   {"4", "4", "-45", "0", "0", "3"},
                   {"2.3", "71.6", "4.6", "3.3", "1.3"}},
        RecentCase{"TwoDigitCounts",
                   {{3, 1, 250, 2, 1, 0}, {4, 4, -45, 0, 0, 3}, {5, 2, 10, 12, 19, 11}},
                   2,
                   {"5", "2", "10", "12", "19", "11"},
                   {"2.3", "71.6", "4.6", "6.6", "4.6"}},
        RecentCase{"EmptySlotShowsDashes",
                   {{3, 1, 250, 2, 1, 0}},
                   1,
                   {"-----", "-", "----", "-", "-", "-"},
                   {"1.0", "250.0", "2.0", "1.0", "0.0"}},
        RecentCase{"EmptySlotsBetweenAreNotCounted",
                   {{0, 0, 0, 0, 0, 0}, {12345, 3, -9999, 10, 0, 0}, {0}, {12346, 1, 0, 11, 0, 0}},
                   1,
                   {"12345", "3", "-9999", "10", "0", "0"},
                   {"2.0", "-4999.5", "10.5", "0.0", "0.0"}},
        RecentCase{"NoMatchAtAll", {}, 9, {"-----", "-", "----", "-", "-", "-"},
                   {"0.0", "0.0", "0.0", "0.0", "0.0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecentGames, SignsAndTensStandOnTheirPlaces) {
  Screen s;
  // With the next row this gives (12 + 9) / 2 = 10.5 wins, an average with a tens digit, while the
  // equal scores keep theirs at -45.0.
  s.saved.recent_games[0][0] = {1, 2, -45, 12, 0, 0};
  s.saved.recent_games[0][1] = {2, 2, -45, 9, 0, 0};
  s.show(0, kViewRecentGames);
  // 12 wins: 1 at 427, 2 at 440; -45: the dash 13 before the 4 at 346.
  EXPECT_EQ(read_digit_cells(s.bb, 255, 427, 427), "1");
  EXPECT_EQ(read_digit_cells(s.bb, 255, 440, 440), "2");
  EXPECT_EQ(read_digit_cells(s.bb, 255, 333, 333), "-");
  EXPECT_EQ(read_digit_cells(s.bb, 255, 346, 346), "4");
  // Average 10.5 wins: 1 at 408, 0 at 421, the point at 433, 5 at 440;
  // average score -45.0 with its dash 14 before the 4 at 327.
  EXPECT_EQ(read_digit_cells(s.bb, 530, 408, 408), "1");
  EXPECT_EQ(read_digit_cells(s.bb, 530, 421, 421), "0");
  EXPECT_EQ(read_digit_cells(s.bb, 530, 433, 433), ".");
  EXPECT_EQ(read_digit_cells(s.bb, 530, 440, 440), "5");
  EXPECT_EQ(read_digit_cells(s.bb, 530, 313, 313), "-");
  EXPECT_EQ(read_digit_cells(s.bb, 530, 327, 327), "4");
}

// ---- Pattern counts ------------------------------------------------------------

// The pattern whose name cell starts at (x, y), or -1.
int pattern_name_at(const Surface& bb, int x, int y) {
  // Compares the source of one pixel with the corner of each name cell, so (x, y) must be the top
  // left pixel of the drawn name. Headings and blank places match nothing.
  for (int id = 0; id < kPatterns; ++id) {
    const SheetCell c = pattern_name_cell(id);
    const test::SourcePoint p = source_of(bb, x, y);
    if (p.bitmap_id == 126 && p.x == c.x && p.y == c.y) return id;
  }
  return -1;
}

TEST(RecordsPatternCounts, ListEveryPatternOnceByPoints) {
  Screen s;
  std::vector<int> order;
  for (int page = 0; page < kPatternCountPages; ++page) {
    s.show(0, kViewPatternCounts, page);
    // Goes down the rows and takes left before right, so order holds the ids as a reader meets
    // them.
    for (int y = 175; y <= 600; y += 25) {
      for (int x : {85, 385}) {
        if (const int id = pattern_name_at(s.bb, x, y); id >= 0) order.push_back(id);
      }
    }
  }
  // 81 found and 81 different leave no room for a repeat or a gap. The assert also protects the
  // fixed indexes below.
  ASSERT_EQ(order.size(), 81u);
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 81u);
  // Ascending points, flowers right after the 1-point patterns.
  const auto points = [](int id) { return id == pattern::flower_tiles ? 1 : kPatternBasePoints[id]; };
  for (size_t i = 1; i < order.size(); ++i) {
    EXPECT_LE(points(order[i - 1]), points(order[i])) << "at " << i;
  }
  // Indexes 12 and 33 agree with help numbers 13 and 34, which the help screen gives to the same
  // two patterns.
  EXPECT_EQ(order[12], pattern::flower_tiles);
  EXPECT_EQ(order[33], pattern::two_concealed_kongs) << "first of the 8-point patterns";
}

struct GridCase {
  const char* name;
  int page;
  int x, y;
  int pattern;  // -1: a heading there instead
  int heading;  // its points
};
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class PatternGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(PatternGrid, PlacesHeadingsAndNames) {
  const GridCase& c = GetParam();
  Screen s;
  s.show(0, kViewPatternCounts, c.page);
  // A name case ends here; its heading of 0 is not compared.
  if (c.pattern >= 0) {
    EXPECT_EQ(pattern_name_at(s.bb, c.x, c.y), c.pattern);
    return;
  }
  EXPECT_EQ(source_of(s.bb, 80, c.y).x, 380) << "opening bracket";
  EXPECT_EQ(source_of(s.bb, 150, c.y).x, 390) << "closing bracket";
  const std::string digits = read_digit_cells(s.bb, c.y, 85, 149);
  EXPECT_EQ(digits, std::to_string(c.heading));
  // A second digit pushes the suffix from 108 to 115.
  const int points_x = c.heading >= 10 ? 115 : 108;
  EXPECT_EQ(source_of(s.bb, points_x, c.y).x, 240) << "点役";
}

// Names stand two to a row, 25 apart. The twelve 1-point patterns fill six rows from y 225 to 350,
// the flowers take the seventh at 225 + 6 * 25 = 375, and the next heading follows two rows down
// at 425.
INSTANTIATE_TEST_SUITE_P(
    Records, PatternGrid,
    ::testing::Values(GridCase{"OnePointHeading", 0, 80, 200, -1, 1},
                      GridCase{"FirstName", 0, 85, 225, pattern::pure_double_chow, 0},
                      GridCase{"FirstNameRight", 0, 385, 225, pattern::mixed_double_chow, 0},
                      GridCase{"FlowersInRowSeven", 0, 85, 375, pattern::flower_tiles, 0},
                      GridCase{"TwoPointHeading", 0, 80, 425, -1, 2},
                      GridCase{"LastRow", 0, 385, 550, pattern::concealed_hand, 0},
                      GridCase{"EightPointsStartWithTwoConcealedKongs", 1, 85, 450,
                               pattern::two_concealed_kongs, 0},
                      GridCase{"ThirtyTwo", 3, 80, 200, -1, 32},
                      GridCase{"FortyEight", 3, 80, 300, -1, 48},
                      GridCase{"SixtyFour", 3, 80, 375, -1, 64},
                      GridCase{"EightyEight", 3, 80, 500, -1, 88},
                      GridCase{"NineGatesLast", 3, 85, 600, pattern::nine_gates, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordsPatternCounts, ShowCountsAndSharesOfTheWins) {
  Screen s;
  // hands is not set here, so the 112 read below comes from 7 games times 16 and not from the hand
  // counter.
  s.saved.character_records[4].games = 7;
  s.saved.character_stats[4].wins = 25;
  // Shares are counts over the 25 wins, with two decimals: 1 gives 4.00, 3 gives 12.00 and 25
  // gives 100.00.
  s.saved.pattern_counts[4][pattern::pure_double_chow] = 1;
  s.saved.pattern_counts[4][pattern::mixed_double_chow] = 3;
  s.saved.pattern_counts[4][pattern::flower_tiles] = 25;
  s.show(4, kViewPatternCounts, 0);
  EXPECT_EQ(read_digit_cells(s.bb, 100, 155, 230), "112") << "16 hands a match";
  EXPECT_EQ(read_digit_cells(s.bb, 125, 165, 230), "25");
  EXPECT_EQ(read_digit_cells(s.bb, 225, 180, 225), "1");
  EXPECT_EQ(read_digit_cells(s.bb, 225, 250, 320), "4.00");
  EXPECT_EQ(read_digit_cells(s.bb, 225, 280, 280), "4") << "units on 280";
  EXPECT_EQ(read_digit_cells(s.bb, 225, 480, 525), "3") << "right column";
  EXPECT_EQ(read_digit_cells(s.bb, 225, 550, 620), "12.00");
  EXPECT_EQ(read_digit_cells(s.bb, 375, 180, 225), "25");
  EXPECT_EQ(read_digit_cells(s.bb, 375, 250, 320), "100.00");
  EXPECT_EQ(read_digit_cells(s.bb, 250, 250, 320), "0.00") << "a pattern never won";
}

TEST(RecordsPatternCounts, NoWinsShowZeroShares) {
  Screen s;
  s.saved.pattern_counts[2][pattern::seven_pairs] = 4;  // inconsistent, but no division
  s.show(2, kViewPatternCounts, 2);
  EXPECT_EQ(read_digit_cells(s.bb, 125, 165, 230), "0");
  EXPECT_EQ(read_digit_cells(s.bb, 100, 155, 230), "0");
  for (int y = 200; y <= 600; y += 25) {
    // Accepts zeros and points and also an empty string, so rows without a name in the left column
    // pass too.
    EXPECT_EQ(read_digit_cells(s.bb, y, 250, 320).find_first_not_of("0."), std::string::npos) << y;
  }
}

// ---- The frame ----------------------------------------------------------------

struct FrameCase {
  const char* name;
  int view, page;
  bool up, down, note;
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class RecordsFrame : public ::testing::TestWithParam<FrameCase> {};

// An arrow shows only where it leads somewhere; the note only on the first
// pattern page.
TEST_P(RecordsFrame, ShowsTheArrowsThatLeadSomewhere) {
  const FrameCase& c = GetParam();
  Screen s;
  // Characters count from 0, so 6 is the seventh and its page mark is 7/7.
  s.show(6, c.view, c.page);
  EXPECT_EQ(source_of(s.bb, 10, 10).x, 300) << "page mark 7/7";
  // Right and left are expected in each case because the characters form a ring; up and down
  // depend on view and page.
  EXPECT_EQ(source_of(s.bb, 680, 340).bitmap_id, 125);
  EXPECT_EQ(source_of(s.bb, 20, 340).x, 100);
  // Comparing two bools checks the arrow's absence as well as its presence.
  EXPECT_EQ(source_of(s.bb, 350, 20).bitmap_id == 125, c.up);
  EXPECT_EQ(source_of(s.bb, 350, 680).bitmap_id == 125, c.down);
  EXPECT_EQ(test::covers_background(s.bb, 350, 605, 560, 620), c.note);
}

// From top to bottom the order is recent games, results, then pattern pages 0 to 3. Recent games
// therefore has no way up and page 3 no way down, while page 2 still has both.
INSTANTIATE_TEST_SUITE_P(Records, RecordsFrame,
                         ::testing::Values(FrameCase{"Results", kViewResults, 0, true, true, false},
                                           FrameCase{"PatternsFirst", kViewPatternCounts, 0, true, true, true},
                                           FrameCase{"PatternsThird", kViewPatternCounts, 2, true, true, false},
                                           FrameCase{"PatternsLast", kViewPatternCounts, 3, true, false, false},
                                           FrameCase{"Recent", kViewRecentGames, 0, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Clicks ------------------------------------------------------------------

struct ArrowCase {
  const char* name;
  int x, y;  // where the pointer was before the click
  int character, view;  // afterwards; from character 3 in the results view
};
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class RecordsArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(RecordsArrows, ActInsideTheirBoxes) {
  const ArrowCase& c = GetParam();
  test::TempDir dir;
  HeadlessGame h(new_game(test::coded_assets(), 1, dir.path()));
  ShellState& sh = h.game().shell;
  sh.scene_id = kSceneMatchRecords;
  // The view is not set, so the cases count on a new game starting in kViewResults. Character 3
  // has a neighbour on both sides, so no step wraps here.
  sh.records_page_character = 3;
  h.move(c.x, c.y);
  // The press lands at (0, 0), outside the arrows; what counts is where the pointer was before it.
  h.left(0, 0);
  EXPECT_EQ(sh.records_page_character, c.character);
  EXPECT_EQ(sh.records_focus, c.view);
  const bool acted = c.character != 3 || c.view != kViewResults;
  EXPECT_EQ(sh.se_request[kSeSelect], acted ? 1 : 0);
}

// Each box is 21 pixels square with its edges included, so right covers x 680 to 700 and y 340 to
// 360. The misses at 701, 361, 19 and 371 lie one pixel outside. From results, up leads to recent
// games and down to pattern counts.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordsArrows,
    ::testing::Values(ArrowCase{"RightTopLeft", 680, 340, 4, kViewResults},
                      ArrowCase{"RightBottomRight", 700, 360, 4, kViewResults},
                      ArrowCase{"RightOfRight", 701, 350, 3, kViewResults},
                      ArrowCase{"BelowRight", 690, 361, 3, kViewResults},
                      ArrowCase{"LeftTopLeft", 20, 340, 2, kViewResults},
                      ArrowCase{"LeftBottomRight", 40, 360, 2, kViewResults},
                      ArrowCase{"LeftOfLeft", 19, 350, 3, kViewResults},
                      ArrowCase{"UpTopLeft", 350, 20, 3, kViewRecentGames},
                      ArrowCase{"UpBottomRight", 370, 40, 3, kViewRecentGames},
                      ArrowCase{"RightOfUp", 371, 30, 3, kViewResults},
                      ArrowCase{"DownTopLeft", 350, 680, 3, kViewPatternCounts},
                      ArrowCase{"DownBottomRight", 370, 700, 3, kViewPatternCounts},
                      ArrowCase{"BelowDown", 360, 701, 3, kViewResults}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordsArrows, CharacterChangesKeepTheViewAndPage) {
  test::TempDir dir;
  HeadlessGame h(new_game(test::coded_assets(), 1, dir.path()));
  ShellState& sh = h.game().shell;
  sh.scene_id = kSceneMatchRecords;
  sh.records_focus = kViewPatternCounts;
  // A page other than 0 would show up a reset caused by changing the character.
  sh.screen_page = 2;
  h.move(20, 340);
  h.left();
  EXPECT_EQ(sh.records_page_character, 6) << "left of the player is the last COM";
  // Right from 6 closes the ring of seven characters at 0.
  h.key(Key::Right);
  EXPECT_EQ(sh.records_page_character, 0);
  EXPECT_EQ(sh.records_focus, kViewPatternCounts);
  EXPECT_EQ(sh.screen_page, 2);
}

}  // namespace
}  // namespace kokuhyo
