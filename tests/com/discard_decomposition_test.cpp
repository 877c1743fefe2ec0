#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "com/discard/decomposition.h"
#include "com/discard_fixture.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

// The search read literally: every row from a fresh sorted copy, each step
// scanning the slots for the first qualifying tile.
struct Reference {
  std::array<DecompositionRow, kDecompositionRows> rows{};
  std::array<int, kDecompositionRows> scores{};
  int best = 0;
};

int held(const HandSlots& h, int t) { return static_cast<int>(std::count(h.begin(), h.end(), t)); }
bool present(const HandSlots& h, int t) { return held(h, t) > 0; }
void empty_first(HandSlots& h, int t) { *std::find(h.begin(), h.end(), t) = 0; }

Reference reference_search(const HandSlots& hand, int melds, const TileCounts& vis) {
  HandSlots sorted = hand;
  std::sort(sorted.begin(), sorted.end(),
            [](int a, int b) { return (a == 0 ? 1000 : a) < (b == 0 ? 1000 : b); });
  Reference ref;
  for (int r = 0; r < kDecompositionRows; ++r) {
    HandSlots h = sorted;
    DecompositionRow row{};
    int blocks = 0, non_pair = 0, score = 0;
    int digits = r;
    for (int k = 0; k < 5; ++k, digits /= 5) {
      if (k < melds) continue;
      const int step = digits % 5;
      if (step != 2 && non_pair == 4) continue;
      for (int t : h) {
        const int n = t % 10;
        bool ok = false;
        std::vector<int> take;
        int code = 0, add = 0;
        if (step == 0 && t >= 1 && t <= 29 && n >= 1 && n <= 7 && present(h, t + 1) &&
            present(h, t + 2)) {
          ok = true, take = {t, t + 1, t + 2}, code = 100 + t, add = 14;
        } else if (step == 1 && t >= 1 && t <= 37 && held(h, t) == 3) {
          ok = true, take = {t, t, t}, code = 200 + t, add = 13;
        } else if (step == 2 && t >= 1 && t <= 29 && n >= 2 && n <= 8 && vis[t] < 2 &&
                   held(h, t) == 2) {
          ok = true, take = {t, t}, code = t, add = 4;
        } else if (step == 3 && t >= 1 && t <= 29 && n >= 2 && n <= 7 &&
                   (vis[t - 1] < 4 || vis[t + 2] < 4) && present(h, t + 1)) {
          ok = true, take = {t, t + 1}, code = 300 + t, add = 4;
        } else if (step == 4 && t >= 1 && t <= 29 && n >= 2 && n <= 6 && vis[t + 1] < 4 &&
                   present(h, t + 2)) {
          ok = true, take = {t, t + 2}, code = 400 + t, add = 3;
        }
        if (!ok) continue;
        for (int x : take) empty_first(h, x);
        row[blocks++] = code;
        score += add;
        if (step != 2) ++non_pair;
        break;
      }
    }
    ref.rows[r] = row;
    ref.scores[r] = score;
    if (score > ref.scores[ref.best]) ref.best = r;
  }
  return ref;
}

void expect_same_as_reference(Game& g, int seat, const HandSlots& hand) {
  int melds = 0;
  for (MeldCode m : g.table.seat_melds[seat]) melds += m != 0;
  const Reference ref = reference_search(hand, melds, g.analysis.visible_tile_count);
  g.com.working_hand = hand;
  find_best_decomposition(g, seat);
  EXPECT_EQ(g.com.best_decomposition, ref.best);
  EXPECT_EQ(g.com.best_decomposition_row, ref.rows[ref.best]);
  EXPECT_EQ(g.com.best_decomposition_score, ref.scores[ref.best]);
}

struct DecompositionCase {
  const char* hand;
  int melds;
  const char* visible;  // one visible copy per tile written
  int best_row;
  int best_score;
  DecompositionRow row;
};

void PrintTo(const DecompositionCase& c, std::ostream* os) {
  *os << '"' << c.hand << "\" with " << c.melds << " melds";
}

class DecompositionTable : public testing::TestWithParam<DecompositionCase> {};

TEST_P(DecompositionTable, ChosenRowAndScoreMatchTheReference) {
  const DecompositionCase& c = GetParam();
  auto g = test::com_game();
  for (int m = 0; m < c.melds; ++m) g->table.seat_melds[1][m] = test::pung_meld(31 + m);
  for (int t : test::tiles(c.visible)) ++g->analysis.visible_tile_count[t];
  const HandSlots hand = test::hand(c.hand);
  expect_same_as_reference(*g, 1, hand);
  EXPECT_EQ(g->com.best_decomposition, c.best_row);
  EXPECT_EQ(g->com.best_decomposition_score, c.best_score);
  EXPECT_EQ(g->com.best_decomposition_row, c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, DecompositionTable,
    testing::Values(
        // Nothing to take: every row scores 0 and row 0 is chosen.
        DecompositionCase{"", 0, "", 0, 0, {}},
        // Two steps only: the chow beats two two-sided or two closed partials.
        DecompositionCase{"2345m", 3, "", 0, 14, {102, 0, 0, 0, 0}},
        // Four 3s hold no pung until the chow has taken one of them.
        DecompositionCase{"333345m", 2, "", 125, 27, {103, 203, 0, 0, 0}},
        // Pair first, then the pung, then the three chows.
        DecompositionCase{"123456789m 111p 55s", 0, "", 7, 59, {25, 211, 101, 104, 107}},
        // Four melds: only the last digit acts.
        DecompositionCase{"55m", 4, "", 1250, 4, {5, 0, 0, 0, 0}},
        // A pair of which two copies are visible is no pair block.
        DecompositionCase{"55m", 4, "5m 5m", 0, 0, {}},
        // Terminal and honour pairs are never pair blocks.
        DecompositionCase{"11m 99p 22z", 0, "", 0, 0, {}},
        // Edge partials are never recorded; 2-3 is.
        DecompositionCase{"12m 89m 13p 79p 23s", 0, "", 3, 4, {322, 0, 0, 0, 0}},
        // A two-sided partial with one dead side still counts; with both not.
        DecompositionCase{"45m", 4, "3m 3m 3m 3m", 1875, 4, {304, 0, 0, 0, 0}},
        DecompositionCase{"45m", 4, "3m 3m 3m 3m 6m 6m 6m 6m", 0, 0, {}},
        // A fifth non-pair block is not recorded, a pair still is.
        DecompositionCase{"123m 456m 789m 123p 55s", 0, "", 2, 60, {25, 101, 104, 107, 111}}));

TEST(Decomposition, MatchesTheReferenceOnRandomSmallHands) {
  std::mt19937 rng(7);
  auto g = test::com_game();
  for (int round = 0; round < 300; ++round) {
    g->analysis.visible_tile_count = {};
    g->table.seat_melds[2] = {};
    const int melds = static_cast<int>(rng() % 5);
    for (int m = 0; m < melds; ++m) g->table.seat_melds[2][m] = test::pung_meld(31 + m);
    // A narrow tile range so that blocks form often.
    const int size = 14 - 3 * melds - static_cast<int>(rng() % 2);
    HandSlots hand{};
    std::array<int, kTileTableSize> copies{};
    for (int i = 0; i < size;) {
      const int pool[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 31, 41};
      const int t = pool[rng() % std::size(pool)];
      if (copies[t] == 4) continue;
      ++copies[t];
      hand[i++] = t;
    }
    for (int t = 1; t <= 29; ++t) g->analysis.visible_tile_count[t] = static_cast<int>(rng() % 5);
    std::shuffle(hand.begin(), hand.end(), rng);
    SCOPED_TRACE(test::tiles_name(std::vector<int>(hand.begin(), hand.end())));
    expect_same_as_reference(*g, 2, hand);
  }
}

TEST(Decomposition, LeavesTheWorkingHandSortedWithEmptySlotsLast) {
  auto g = test::com_game();
  g->com.working_hand = test::hand("0x 7m 0x 3f 2m 0x 5z 2m");
  find_best_decomposition(*g, 0);
  EXPECT_EQ(g->com.working_hand, test::hand("22m 7m 5z 3f"));
}

TEST(Decomposition, ChowScoresLikeAPungWhilePungsArePreferred) {
  auto g = test::com_game();
  g->com.prefer_pungs = 1;
  g->com.working_hand = test::hand("123m");
  find_best_decomposition(*g, 0);
  EXPECT_EQ(g->com.best_decomposition_score, 13);
}

}  // namespace
}  // namespace kokuhyo
