// The combination help's last strip, scored as the hand it pictures: its
// caption says two double pungs and four terminal pungs are added.
#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/pattern_table.h"
#include "resources/help_strips.h"

namespace kokuhyo {
namespace {

using namespace pattern;

TEST(HelpStrips, TheTerminalPungsStripScoresWhatItsCaptionSays) {
  const paint::HelpStrip& s = paint::help_strip(paint::kHelpStrips - 1);
  ASSERT_EQ(s.exposed.size(), 3u);
  ASSERT_EQ(s.exposed[0], s.exposed[2]);  // a pung
  Game g;
  TableState& t = g.table;
  // The standing tiles in slots 0..9, the last of them the winning tile,
  // then the exposed pung, claimed.
  std::vector<TileCode> standing;
  for (const auto& group : s.groups) standing.insert(standing.end(), group.begin(), group.end());
  ASSERT_EQ(standing.size(), 11u);
  const TileCode winning = standing.back();
  standing.pop_back();
  HandSlots& h = t.seat_hands[0];
  h = {};
  for (size_t i = 0; i < standing.size(); ++i) h[i] = standing[i];
  for (int k = 0; k < 3; ++k) h[10 + k] = s.exposed[0] + 100 * kMeldPung;
  t.seat_melds[0][0] = make_meld(1, kMeldPung, s.exposed[0]);
  t.seat_hand_records[0].declared_count = t.seat_hand_records[0].claimed_count = 1;
  t.wall_count = 40;
  ASSERT_TRUE(score_candidate_win(g, 0, winning, kSelfDrawn));
  const auto& table = g.analysis.pattern_table;
  EXPECT_EQ(table[double_pung].flag, 1);
  EXPECT_EQ(table[double_pung].points, 2 * 2) << "two double pungs";
  EXPECT_EQ(table[pung_of_terminals_or_honours].flag, 1);
  EXPECT_EQ(table[pung_of_terminals_or_honours].points, 4) << "four terminal pungs";
  EXPECT_EQ(table[triple_pung].flag, 0);
}

}  // namespace
}  // namespace kokuhyo
