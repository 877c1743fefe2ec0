/*
 * Draws the final ranking from four made-up rank records and compares chosen back-buffer pixels
 * with the sheet points they must come from. Each case supplies characters, scores and probes;
 * mostly the probes sit on cell corners, so a shift of one pixel or a wrong source cell shows up.
 * Since the sheets are coded, no real artwork is needed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "frontend/coded_sheets.h"
#include "frontend/final_result.h"
#include "shell/game_setup.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

using test::coded_assets;
using test::source_code;

// A point of the back buffer and the sheet point that must show there.
struct Probe {
  // x and y are on the back buffer; sx and sy are on sheet bitmap_id.
  int x, y;
  int bitmap_id, sx, sy;
};

struct RankingCase {
  const char* name;
  int characters[4];
  int scores[4];
  std::vector<Probe> probes;
};
// googletest prints a parameter through this overload; without it a failure would show the
// struct's raw bytes.
void PrintTo(const RankingCase& c, std::ostream* os) { *os << c.name; }

class FinalRanking : public ::testing::TestWithParam<RankingCase> {};

TEST_P(FinalRanking, CopiesEachCellToItsPlace) {
  const RankingCase& c = GetParam();
  test::TempDir dir;
  auto g = new_game(coded_assets(), 1, dir.path());
  for (int k = 0; k < 4; ++k) {
    RankRecord& r = g->table.rank_records[k];
    // Record k gets the case's k-th character and score, and the probes expect it in column k, 140
    // pixels right of the one before.
    r = {k, 0, c.characters[k], c.scores[k], c.scores[k], k};
  }
  draw_final_result(*g);
  for (const Probe& p : c.probes) {
    EXPECT_EQ(g->shell.back_buffer.at(p.x, p.y), source_code(p.bitmap_id, p.sx, p.sy))
        << "at (" << p.x << ", " << p.y << ")";
  }
  EXPECT_EQ(g->shell.back_buffer.source_clips, 0);
}

// The panel's left half copies x 0..299 of its sheet to 60..359, the right
// half x 60..359 to 360..659; where no cell stands, the panel shows.
Probe panel(int x, int y) {
  // The halves overlap in the source: screen x 359 reads sheet x 299, while 360 starts again at
  // 60.
  return {x, y, 113, x < 360 ? x - 60 : x - 300, y - 230};
}

// Digit d is the 15-wide cell at x 15 * d of sheet 102, the minus the one at 150, and digits
// advance by 16. A number of n digits in column k starts at 140 * k + 148 - 8 * n, or 6 further
// right when negative: 99 in column 2 starts at 280 + 148 - 16 = 412. Character c's name plate is
// the 80 x 20 cell at y 20 * c of sheet 107, so character 3 reads from y 60. Panel probes at 124,
// 139 and 155 show that a zero gets no padding or second digit.
INSTANTIATE_TEST_SUITE_P(
    Frontend, FinalRanking,
    ::testing::Values(
        RankingCase{"Frame",
                    {0, 3, 5, 6},
                    {40, 10, -20, -30},
                    {panel(60, 230), panel(359, 449), panel(360, 230), panel(659, 449),
                     {310, 248, 108, 60, 0}, {399, 277, 108, 149, 29},
                     {80, 285, 102, 0, 285}, {99, 289, 102, 19, 289},
                     {100, 285, 102, 20, 285}, {619, 289, 102, 39, 289},
                     {620, 285, 102, 120, 285}, {639, 289, 102, 139, 289},
                     // Place numbers 1..4 and 位, name plates.
                     {132, 322, 102, 15, 260}, {148, 322, 102, 180, 260},
                     {552, 322, 102, 60, 260}, {587, 346, 102, 199, 284},
                     {110, 362, 107, 0, 0}, {250, 362, 107, 0, 60},
                     {390, 362, 107, 0, 100}, {609, 381, 107, 79, 139}}},
        RankingCase{"ZeroIsOneCentredDigit",
                    {0, 1, 2, 3},
                    {0, 0, 0, 0},
                    {{140, 402, 102, 0, 260}, {154, 426, 102, 14, 284},
                     {560, 402, 102, 0, 260}, panel(139, 402), panel(155, 402),
                     panel(124, 402)}},
        RankingCase{"NegativeSingleDigit",
                    {0, 1, 2, 3},
                    {-5, 0, 0, -5},
                    {{130, 402, 102, 150, 260}, {146, 402, 102, 75, 260},
                     {550, 402, 102, 150, 260}, {566, 402, 102, 75, 260}}},
        RankingCase{"FourDigits",
                    {0, 1, 2, 3},
                    {1234, -1234, 99, -10},
                    {{116, 402, 102, 15, 260}, {132, 402, 102, 30, 260},
                     {148, 402, 102, 45, 260}, {164, 402, 102, 60, 260},
                     // -1234: digits 6 further right, minus 16 before them.
                     {246, 402, 102, 150, 260}, {262, 402, 102, 15, 260},
                     {310, 402, 102, 60, 260},
                     // 99 from 132, -10 from 138 with its minus at 122.
                     {412, 402, 102, 135, 260}, {428, 402, 102, 135, 260},
                     {542, 402, 102, 150, 260}, {558, 402, 102, 15, 260},
                     {574, 402, 102, 0, 260}}},
        // Beyond four digits the number stays centred under its plate.
        RankingCase{"FiveDigitsStayCentred",
                    {0, 1, 2, 3},
                    {12345, 0, 0, 0},
                    {{108, 402, 102, 15, 260}, {172, 402, 102, 75, 260}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
