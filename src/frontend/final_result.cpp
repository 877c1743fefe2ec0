#include "frontend/final_result.h"

#include <cstdlib>

#include "resources/sheet_cells.h"
#include "table/background.h"
#include "table/sheet_blit.h"

namespace kokuhyo {

namespace {

constexpr int kRuleMiddlePieces = 26;
constexpr int kPlaceStep = 140;  // x distance between the columns of two places
constexpr int kDigitStep = 16;

// The score centred on x 140 + column (its units digit at 132 + 8n for n
// digits, 6 further right when negative, the minus sign a digit before).
// Five or more digits keep the same centring.
void draw_score(Game& g, int v, int column, int y) {
  long long a = std::llabs(static_cast<long long>(v));
  int n = 1;
  for (long long t = a; t >= 10; t /= 10) ++n;
  int x = 132 + 8 * n + column + (v < 0 ? 6 : 0);
  for (int i = 0; i < n; ++i, x -= kDigitStep, a /= 10) {
    put_cell(g, result_digit(static_cast<int>(a % 10)), x, y);
  }
  if (v < 0) put_cell(g, kResultMinus, x, y);
}

}  // namespace

void draw_final_result(Game& g) {
  draw_background(g, 1);
  put_cell(g, kPanelLeftHalf, 60, 230);
  put_cell(g, kPanelRightHalf, 360, 230);
  put_cell(g, kMatchEndLabel, 310, 248);
  put_cell(g, kRuleLeftEnd, 80, 285);
  for (int i = 0; i < kRuleMiddlePieces; ++i) put_cell(g, kRuleMiddle, 100 + 20 * i, 285);
  put_cell(g, kRuleRightEnd, 620, 285);
  for (int k = 0; k < kSeats; ++k) {
    const RankRecord& r = g.table.rank_records[k];
    const int column = kPlaceStep * k;
    put_cell(g, result_digit(k + 1), 132 + column, 322);
    put_cell(g, kResultPlace, 148 + column, 322);
    put_cell(g, name_plate(r.character), 110 + column, 362);
    draw_score(g, r.shown_score, column, 402);
  }
}

}  // namespace kokuhyo
