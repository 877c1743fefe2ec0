// The scorer's whole answer (whether the tile wins, the waits and the form,
// the split, every pattern flag and its points, the totals and the rebuilt
// counts) on fixed sets of hands, folded into one digest per set. The
// digests were recorded from the straightforward scorer these sets were
// first run on; a faster scorer must give exactly the same answers, so any
// change of a total, a pattern, a wait or a count shows here. The sets are
// the benchmarks' own hands and random hands of every form on random tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/tile_tables.h"
#include "support/ready_hands.h"
#include "tools/run_digest.h"

namespace kokuhyo {
namespace {

// Scores seat's hand with tile and folds everything the scoring leaves.
void score_into(Game& g, int seat, int tile, int win_type, Digest& d) {
  const bool won = score_candidate_win(g, seat, tile, win_type);
  const AnalysisState& a = g.analysis;
  d.add(won);
  d.add(a.hand_form);
  d.add(a.wait_count);
  for (int i = 0; i < a.wait_count; ++i) d.add(a.waits[i]);
  if (!won) return;
  for (int v : a.best_groups) d.add(v);
  for (const PatternEntry& e : a.pattern_table) d.add(e.flag * 1000 + (e.flag ? e.points : 0));
  d.add(a.hand_points);
  d.add(a.result_points);
  d.add(a.scored_wait_count);
  if (g.table.robbing_kong == 1) return;
  for (int c : a.visible_tile_count) d.add(c);
  for (int c : a.known_tile_count) d.add(c);
}

std::uint64_t bench_hands_digest(int declared) {
  Game g;
  test::fill_bench_table(g);
  Digest d;
  for (const test::ReadyHand& h : test::ready_hands(declared)) {
    test::load_ready_hand(g, h);
    score_into(g, 0, h.winning_tile, kOnDiscard, d);
  }
  return d.h;
}

TEST(ScoringAnswers, BenchmarkHands) {
  EXPECT_EQ(bench_hands_digest(0), 0xea5d0d634affb362u);
  EXPECT_EQ(bench_hands_digest(1), 0x8bf293710928cd2fu);
  EXPECT_EQ(bench_hands_digest(2), 0xf3b138fc932a697du);
  EXPECT_EQ(bench_hands_digest(4), 0x90b9ceaa2969676du);
}

// A random 14-tile hand of one form for seat, the slots and melds put on the
// table; returns the winning tile (one concealed tile taken out). Tiles are
// drawn within four copies of each kind.
class RandomWins {
 public:
  explicit RandomWins(std::uint32_t seed) : rng_(seed) {}

  int deal(Game& g, int seat) {
    for (;;) {
      used_.fill(0);
      concealed_.clear();
      marked_.clear();
      melds_ = {};
      meld_count_ = 0;
      claimed_ = 0;
      const int form = pick(20);
      bool ok = false;
      if (form < 13) {
        ok = standard();
      } else if (form < 16) {
        ok = seven_pairs();
      } else if (form < 17) {
        ok = orphans_hand();
      } else if (form < 19) {
        ok = knitted(form == 18);
      } else {
        ok = any_tiles();
      }
      if (!ok || concealed_.empty()) continue;
      const size_t out = pick(static_cast<int>(concealed_.size()));
      const int tile = concealed_[out];
      concealed_.erase(concealed_.begin() + static_cast<long>(out));
      std::shuffle(concealed_.begin(), concealed_.end(), rng_);
      HandSlots& h = g.table.seat_hands[seat];
      h = {};
      size_t slot = 0;
      for (int t : concealed_) h[slot++] = t;
      for (int v : marked_) h[slot++] = v;
      g.table.seat_melds[seat] = melds_;
      g.table.seat_hand_records[seat].declared_count = meld_count_;
      g.table.seat_hand_records[seat].claimed_count = claimed_;
      return tile;
    }
  }

  int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  std::mt19937& rng() { return rng_; }

 private:
  int kind() {
    for (;;) {
      const int t = pick(37) + 1;
      if (is_playing_tile(t)) return t;
    }
  }
  bool take(int t, int n) {
    if (used_[t] + n > 4) return false;
    used_[t] += n;
    for (int k = 0; k < n; ++k) concealed_.push_back(t);
    return true;
  }
  void declare(int type, int t) {
    const int source = type == kMeldConcealedKong ? 1 : 0;
    melds_[meld_count_++] = make_meld(source, type, t);
    claimed_ += type != kMeldConcealedKong;
    for (int k = 0; k < 3; ++k) marked_.push_back(type * 100 + t + (type == kMeldChow ? k : 0));
  }

  // Four sets and a pair, crowded into few suits now and then so that the
  // hand splits several ways; some sets declared, kongs among them.
  bool standard() {
    const bool crowded = pick(2) == 0;
    const int base = 10 * pick(3);
    auto set_kind = [&] { return crowded && pick(5) != 0 ? base + 1 + pick(9) : kind(); };
    const int declared = pick(3) == 0 ? pick(5) : 0;
    for (int s = 0; s < 4; ++s) {
      bool placed = false;
      for (int tries = 0; tries < 50 && !placed; ++tries) {
        const int t = set_kind();
        const int shape = pick(6);  // 0..2 chow, 3..4 pung, 5 kong
        const bool chow = shape < 3 && is_suit_tile(t) && tile_number(t) <= 7;
        const bool kong = shape == 5 && s < declared;
        if (chow) {
          if (used_[t] > 3 || used_[t + 1] > 3 || used_[t + 2] > 3) continue;
          for (int k = 0; k < 3; ++k) ++used_[t + k];
        } else {
          if (used_[t] > (kong ? 0 : 1)) continue;
          used_[t] += kong ? 4 : 3;
        }
        if (s < declared) {
          declare(chow ? kMeldChow : kong ? (pick(2) ? kMeldConcealedKong : kMeldMeldedKong) : kMeldPung, t);
        } else {
          for (int k = 0; k < 3; ++k) concealed_.push_back(chow ? t + k : t);
        }
        placed = true;
      }
      if (!placed) return false;
    }
    for (int tries = 0; tries < 50; ++tries) {
      if (take(set_kind(), 2)) return true;
    }
    return false;
  }

  // Seven pairs, now and then as shifted pairs of one suit or with a kind
  // held four times.
  bool seven_pairs() {
    if (pick(4) == 0) {
      const int first = 10 * pick(3) + 1 + pick(3);
      for (int k = 0; k < 7; ++k) take(first + k, 2);
      return true;
    }
    for (int p = 0; p < 7; ++p) {
      bool placed = false;
      for (int tries = 0; tries < 50 && !placed; ++tries) placed = take(kind(), 2);
      if (!placed) return false;
    }
    return true;
  }

  bool orphans_hand() {
    for (int t : orphans) take(t, 1);
    return take(orphans[pick(13)], 1);
  }

  // A knitted straight with a set and a pair (the set declared now and
  // then), or lesser/greater honours and knitted tiles: fourteen different
  // kinds of one row.
  bool knitted(bool honours) {
    const auto& row = knitted_layouts[pick(6)];
    if (honours) {
      std::vector<int> kinds(row.begin(), row.end());
      std::shuffle(kinds.begin(), kinds.end(), rng_);
      if (pick(3) == 0) {  // all seven honours
        std::stable_partition(kinds.begin(), kinds.end(), [](int t) { return t > 30; });
      }
      for (int i = 0; i < 14; ++i) take(kinds[i], 1);
      return true;
    }
    for (int i = 0; i < 9; ++i) take(row[i], 1);
    const int t = kind();
    const bool chow = is_suit_tile(t) && tile_number(t) <= 7 && pick(2) == 0;
    if (chow ? (used_[t] > 3 || used_[t + 1] > 3 || used_[t + 2] > 3) : used_[t] > 1) return false;
    if (pick(3) == 0) {
      for (int k = 0; k < 3; ++k) ++used_[chow ? t + k : t];
      declare(chow ? kMeldChow : kMeldPung, t);
    } else {
      for (int k = 0; k < 3; ++k) take(chow ? t + k : t, 1);
    }
    return take(kind(), 2);
  }

  // Fourteen tiles of any kinds: mostly no win at all.
  bool any_tiles() {
    while (concealed_.size() < 14) take(kind(), 1);
    return true;
  }

  std::mt19937 rng_;
  std::array<int, kTileCountSize> used_{};
  std::vector<int> concealed_;
  std::vector<int> marked_;
  std::array<MeldCode, kMaxMelds> melds_{};
  int meld_count_ = 0;
  int claimed_ = 0;
};

// A random table around the scored seat: rivers, other seats' melds, winds,
// the wall, flowers, the ways of winning by a replacement tile or a robbed
// kong, and the combination switches.
void random_table(Game& g, RandomWins& r, int seat) {
  TableState& t = g.table;
  for (int s = 0; s < kSeats; ++s) {
    t.river_counts[s] = r.pick(16);
    for (int i = 0; i < t.river_counts[s]; ++i) {
      int v = r.pick(38);
      if (r.pick(8) == 0) v += 100 * (1 + r.pick(3));  // a claimed or marked entry
      t.rivers[s][i] = v;
    }
    if (s == seat) continue;
    t.seat_melds[s] = {};
    for (int m = 0, n = r.pick(3); m < n; ++m) {
      const int tile = 1 + r.pick(7) + 10 * r.pick(3);
      t.seat_melds[s][m] = make_meld(0, 1 + r.pick(4), tile);
    }
  }
  t.dealer_seat = r.pick(4);
  t.round_wind = r.pick(4);
  t.wall_count = r.pick(4) == 0 ? 0 : 1 + r.pick(60);
  t.kong_replacement_turn = r.pick(8) == 0;
  t.robbing_kong = r.pick(10) == 0;
  g.settings.options.flowers = r.pick(2);
  t.flower_racks[seat].count = r.pick(3) == 0 ? r.pick(kMaxFlowers + 1) : 0;
  CombinationRules& c = g.settings.combination_rules;
  c.seven_pairs_with_all_types = r.pick(2);
  c.seven_pairs_with_reversible = r.pick(2);
  c.seven_pairs_with_size_patterns = r.pick(2);
  c.knitted_with_wait_patterns = r.pick(2);
  c.wind_pungs_with_terminal_pung = r.pick(2);
  c.kong_last_tile_both = r.pick(2);
}

std::uint64_t random_hands_digest(std::uint32_t seed, int count) {
  Game g;
  RandomWins r(seed);
  Digest d;
  for (int i = 0; i < count; ++i) {
    const int seat = r.pick(kSeats);
    random_table(g, r, seat);
    int tile = r.deal(g, seat);
    if (r.pick(6) == 0) tile = 1 + r.pick(37);  // a tile that mostly does not win
    const int win_type = g.table.robbing_kong == 1 ? kOnDiscard : r.pick(2);
    score_into(g, seat, tile, win_type, d);
  }
  return d.h;
}

TEST(ScoringAnswers, RandomHandsOfEveryForm) {
  EXPECT_EQ(random_hands_digest(1, 20000), 0xa3166a970c82e6e7u);
  EXPECT_EQ(random_hands_digest(2, 20000), 0x4699532eadb1b9efu);
}

// The sets must hold every form and enough wins to stand for the scorer.
TEST(ScoringAnswers, RandomSetsCoverEveryForm) {
  Game g;
  RandomWins r(1);
  std::array<int, 5> wins_by_form{};
  int melded = 0;
  for (int i = 0; i < 20000; ++i) {
    const int seat = r.pick(kSeats);
    random_table(g, r, seat);
    const int tile = r.deal(g, seat);
    if (score_candidate_win(g, seat, tile, kOnDiscard)) {
      ++wins_by_form[std::clamp(g.analysis.hand_form, 0, 4)];
      melded += g.table.seat_melds[seat][0] != 0;
    }
  }
  for (int form = 0; form < 5; ++form) EXPECT_GT(wins_by_form[form], 100) << "form " << form;
  EXPECT_GT(melded, 1000);
}

}  // namespace
}  // namespace kokuhyo
