// The pattern-counts view of the records screen: on four pages, every
// pattern once, grouped under headings by points, with how many of the
// character's wins held it and that count's share of its wins.
#include <array>

#include "frontend/digit_cells.h"
#include "frontend/records_screen.h"
#include "frontend/records_views.h"
#include "frontend/title_screen.h"

namespace kokuhyo {

namespace {

constexpr std::array<const char*, kPatternCountPages> records_page_headings = {
    "[ あがった役の回数と割合 1 ]", "[ あがった役の回数と割合 2 ]",
    "[ あがった役の回数と割合 3 ]", "[ あがった役の回数と割合 4 ]"};

// An entry of a page: 0 empty, 1..81 the pattern of id entry - 1, 101 and
// more a heading of entry - 100 points (in column 0, column 1 empty).
constexpr int P(int id) { return id + 1; }
constexpr int H(int points) { return 100 + points; }
constexpr int kHeadingBase = 101;

constexpr int kRows = 14;
using CountPage = std::array<std::array<int, 2>, kRows>;

// By points ascending; the flowers after the 1-point patterns, id 29 first
// among the 8-point ones.
constexpr std::array<CountPage, kPatternCountPages> pattern_count_pages = {{
    {{{H(1), 0}, {P(0), P(1)}, {P(2), P(3)}, {P(4), P(5)}, {P(6), P(7)}, {P(8), P(9)},
      {P(10), P(11)}, {P(80), 0}, {H(2), 0}, {P(12), P(13)}, {P(14), P(15)},
      {P(16), P(17)}, {P(18), P(19)}, {P(20), P(21)}}},
    {{{H(4), 0}, {P(22), P(23)}, {P(24), P(25)}, {H(6), 0}, {P(26), P(27)},
      {P(28), P(30)}, {P(31), P(32)}, {H(8), 0}, {P(29), P(33)}, {P(34), P(35)},
      {P(36), P(37)}, {P(38), P(39)}, {P(40), P(41)}, {0, 0}}},
    {{{H(12), 0}, {P(42), P(43)}, {P(44), P(45)}, {P(46), 0}, {H(16), 0}, {P(47), P(48)},
      {P(49), P(50)}, {P(51), P(52)}, {H(24), 0}, {P(53), P(54)}, {P(55), P(56)},
      {P(57), P(58)}, {P(59), P(60)}, {P(61), 0}}},
    {{{H(32), 0}, {P(62), P(63)}, {P(64), 0}, {H(48), 0}, {P(65), P(66)}, {H(64), 0},
      {P(67), P(68)}, {P(69), P(70)}, {P(71), P(72)}, {H(88), 0}, {P(73), P(74)},
      {P(75), P(76)}, {P(77), P(78)}, {P(79), 0}}},
}};

constexpr int kColumnStep = 300;
constexpr NumberPlaces kHands = NumberPlaces::whole({161, 173, 185, 197, 209, 221});
constexpr NumberPlaces kWins = NumberPlaces::whole({173, 185, 197, 209, 221});
constexpr NumberPlaces kCount = NumberPlaces::whole({182, 195, 208, 221});
constexpr NumberPlaces kShare = NumberPlaces::hundredths({254, 267, 280}, 298, 311);
constexpr long long kHandsPerMatch = 16;

void draw_pattern_entry(Game& g, int c, int id, int column, int y) {
  const long long wins = g.settings.saved_records.character_stats[c].wins;
  const long long n = g.settings.saved_records.pattern_counts[c][id];
  const int dx = kColumnStep * column;
  put_cell(g, pattern_name_cell(id), 85 + dx, y);
  draw_record_number(g, kCount.shifted(dx), n, y);
  put_cell(g, kShareFrame, 247 + dx, y);
  draw_record_number(g, kShare.shifted(dx), scaled_ratio(n, 10000, wins), y);
}

}  // namespace

void draw_pattern_counts_view(Game& g, int c, int page) {
  if (page < 0 || page >= kPatternCountPages) return;
  const RecordBlocks& saved = g.settings.saved_records;
  draw_records_name_plate(g, c, 75);
  put_cell(g, kRecordsHands, 102, 100);
  draw_record_number(g, kHands, kHandsPerMatch * saved.character_records[c].games, 100);
  put_cell(g, kRecordsWinCount, 90, 125);
  draw_record_number(g, kWins, saved.character_stats[c].wins, 125);
  draw_screen_text(g, 252, 168, records_page_headings[page]);

  // A heading takes the room of one extra row above it.
  int headings = 0;
  for (int i = 0; i < kRows; ++i) {
    if (pattern_count_pages[page][i][0] >= kHeadingBase) ++headings;
    const int y = 175 + 25 * (i + headings);
    for (int j = 0; j < 2; ++j) {
      const int e = pattern_count_pages[page][i][j];
      if (e >= kHeadingBase) {
        draw_points_heading(g, e - 100, y);
      } else if (e >= 1) {
        draw_pattern_entry(g, c, e - 1, j, y);
      }
    }
  }
}

}  // namespace kokuhyo
