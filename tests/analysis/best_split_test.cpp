// The best split against its plain definition on random winning hands:
// each of the six orders searched on its own, each split scored, the
// highest total of the lowest order kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/analysis.h"
#include "analysis/group_search.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

// Winning hands crowded into one or two suits, so that they split in
// several ways: four sets and a pair drawn from a few numbers, some sets
// declared, the winning tile one concealed tile.
struct Win {
  HandSlots slots{};
  std::array<MeldCode, kMaxMelds> melds{};
  int tile = 0;
};

Win crowded_win(std::mt19937& rng) {
  for (;;) {
    std::array<int, kTileCountSize> used{};
    std::vector<int> concealed;
    std::vector<int> marked;
    Win w;
    const int base = 10 * static_cast<int>(rng() % 3);
    auto kind = [&] { return rng() % 5 == 0 ? 31 + static_cast<int>(rng() % 3) : base + 1 + static_cast<int>(rng() % 7); };
    int sets = 0;
    for (int tries = 0; sets < 4 && tries < 200; ++tries) {
      const int t = kind();
      const bool chow = t < 30 && tile_number(t) <= 7 && rng() % 3 != 0;
      if (chow ? (used[t] > 3 || used[t + 1] > 3 || used[t + 2] > 3) : used[t] > 1) continue;
      for (int k = 0; k < 3; ++k) ++used[chow ? t + k : t];
      if (rng() % 6 == 0) {
        const int type = chow ? kMeldChow : kMeldPung;
        w.melds[std::count_if(w.melds.begin(), w.melds.end(), [](int m) { return m != 0; })] =
            make_meld(0, type, t);
        for (int k = 0; k < 3; ++k) marked.push_back(type * 100 + (chow ? t + k : t));
      } else {
        for (int k = 0; k < 3; ++k) concealed.push_back(chow ? t + k : t);
      }
      ++sets;
    }
    const int pair = kind();
    if (sets < 4 || used[pair] > 2 || concealed.empty()) continue;
    concealed.push_back(pair);
    concealed.push_back(pair);
    const size_t out = rng() % concealed.size();
    w.tile = concealed[out];
    concealed.erase(concealed.begin() + static_cast<long>(out));
    size_t slot = 0;
    for (int t : concealed) w.slots[slot++] = t;
    for (int v : marked) w.slots[slot++] = v;
    return w;
  }
}

TEST(BestSplit, MatchesSixSearchesScoredOneByOne) {
  std::mt19937 rng(77);
  Game g;
  g.table.wall_count = 30;
  int with_choice = 0;
  for (int i = 0; i < 6000; ++i) {
    const Win w = crowded_win(rng);
    g.table.seat_hands[0] = w.slots;
    g.table.seat_melds[0] = w.melds;
    const int win_type = static_cast<int>(rng() % 2);
    ASSERT_TRUE(score_candidate_win(g, 0, w.tile, win_type));
    if (g.analysis.hand_form != kFormStandard) continue;
    const auto chosen = g.analysis.best_groups;
    const int chosen_total = g.analysis.result_points;

    const GroupSearch search(g.analysis.winning_hand);
    int best_total = -1;
    std::array<int, kScoringGroups> best{};
    std::vector<std::array<int, kScoringGroups>> distinct;
    for (int order = 0; order < kSearchOrderCount; ++order) {
      std::array<int, kScoringGroups> groups{};
      ASSERT_TRUE(search.split(order, groups));
      g.analysis.best_groups = groups;
      evaluate_patterns(g);
      if (g.analysis.result_points > best_total) {
        best_total = g.analysis.result_points;
        best = groups;
      }
      std::sort(groups.begin(), groups.end());
      if (std::find(distinct.begin(), distinct.end(), groups) == distinct.end()) distinct.push_back(groups);
    }
    with_choice += distinct.size() > 1;
    std::string hand;
    for (int v : g.analysis.winning_hand) hand += std::to_string(v) + " ";
    ASSERT_EQ(chosen, best) << hand;
    ASSERT_EQ(chosen_total, best_total) << hand;
  }
  EXPECT_GT(with_choice, 200) << "enough hands with more than one split";
}

}  // namespace
}  // namespace kokuhyo
