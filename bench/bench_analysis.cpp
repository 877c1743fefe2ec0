// The cost of hand analysis: the wait calculator on ready hands, the whole
// scoring of a winning hand (concealed and with declared melds), and the
// visible-tile counts.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

#include "analysis/analysis.h"

namespace kokuhyo {
namespace {

// A seat's 13 tiles that a 14th completes.
struct ReadyHand {
  HandSlots slots{};
  std::array<MeldCode, kMaxMelds> melds{};
  int winning_tile = 0;
};

// Four random sets and a pair (at most four copies of a tile), `declared`
// of the sets as melds, one concealed tile taken out as the winning tile.
ReadyHand random_ready_hand(std::mt19937& rng, int declared) {
  for (;;) {
    std::array<int, kTileCountSize> used{};
    std::vector<int> concealed;
    std::vector<int> marked;
    ReadyHand h;
    auto random_kind = [&] {
      for (;;) {
        const int t = static_cast<int>(rng() % 37) + 1;
        if (is_playing_tile(t)) return t;
      }
    };
    int sets = 0;
    bool ok = true;
    for (int tries = 0; sets < 4 && tries < 100; ++tries) {
      const int t = random_kind();
      const bool chow = is_suit_tile(t) && tile_number(t) <= 7 && rng() % 3 != 0;
      if (chow ? (used[t] > 3 || used[t + 1] > 3 || used[t + 2] > 3) : used[t] > 1) continue;
      for (int k = 0; k < 3; ++k) ++used[chow ? t + k : t];
      if (sets < declared) {
        const int type = chow ? kMeldChow : kMeldPung;
        h.melds[sets] = make_meld(0, type, t);
        for (int k = 0; k < 3; ++k) marked.push_back(type * 100 + (chow ? t + k : t));
      } else {
        for (int k = 0; k < 3; ++k) concealed.push_back(chow ? t + k : t);
      }
      ++sets;
    }
    const int pair = random_kind();
    if (sets < 4 || used[pair] > 2) ok = false;
    if (!ok) continue;
    concealed.push_back(pair);
    concealed.push_back(pair);
    const size_t out = rng() % concealed.size();
    h.winning_tile = concealed[out];
    concealed.erase(concealed.begin() + static_cast<long>(out));
    size_t slot = 0;
    for (int t : concealed) h.slots[slot++] = t;
    for (int v : marked) h.slots[slot++] = v;
    return h;
  }
}

std::vector<ReadyHand> ready_hands(int declared) {
  std::mt19937 rng(12345 + declared);
  std::vector<ReadyHand> hands;
  for (int i = 0; i < 512; ++i) hands.push_back(random_ready_hand(rng, declared));
  return hands;
}

// A table halfway through a hand: rivers of ten tiles and a few melds.
void fill_table(Game& g) {
  std::mt19937 rng(7);
  for (int s = 0; s < kSeats; ++s) {
    for (int i = 0; i < 10; ++i) g.table.rivers[s][i] = static_cast<int>(rng() % 9) + 1 + 10 * (i % 3);
    g.table.river_counts[s] = 10;
  }
  g.table.seat_melds[1] = {make_meld(0, kMeldPung, 35), make_meld(0, kMeldChow, 13), 0, 0};
  g.table.seat_melds[2] = {make_meld(1, kMeldConcealedKong, 7), 0, 0, 0};
  g.table.wall_count = 40;
}

void load(Game& g, const ReadyHand& h) {
  g.table.seat_hands[0] = h.slots;
  g.table.seat_melds[0] = h.melds;
}

void BM_FindWaits(benchmark::State& state) {
  const std::vector<ReadyHand> hands = ready_hands(static_cast<int>(state.range(0)));
  Game g;
  size_t i = 0;
  for (auto _ : state) {
    g.analysis.analysis_hand = hands[i].slots;
    g.analysis.skip_slot = kDrawnSlot;
    find_waits(g);
    benchmark::DoNotOptimize(g.analysis.wait_count);
    i = (i + 1) % hands.size();
  }
}
BENCHMARK(BM_FindWaits)->Arg(0)->Arg(2);

// The whole sequence of one win: find_waits, evaluate_win, evaluate_patterns.
void BM_ScoreWinningHand(benchmark::State& state) {
  const std::vector<ReadyHand> hands = ready_hands(static_cast<int>(state.range(0)));
  Game g;
  fill_table(g);
  size_t i = 0;
  int wins = 0;
  for (auto _ : state) {
    load(g, hands[i]);
    wins += score_candidate_win(g, 0, hands[i].winning_tile, kOnDiscard);
    benchmark::DoNotOptimize(g.analysis.result_points);
    i = (i + 1) % hands.size();
  }
  if (wins != static_cast<int>(state.iterations())) state.SkipWithError("a hand did not win");
}
BENCHMARK(BM_ScoreWinningHand)->Arg(0)->Arg(1)->Arg(2)->Arg(4);

void BM_CountVisibleTiles(benchmark::State& state) {
  Game g;
  fill_table(g);
  int seat = 0;
  for (auto _ : state) {
    count_visible_tiles(g, seat);
    benchmark::DoNotOptimize(g.analysis.known_tile_count);
    seat = (seat + 1) % kSeats;
  }
}
BENCHMARK(BM_CountVisibleTiles);

// The two halves of a scoring on their own: evaluate_win (the best split)
// and evaluate_patterns (the blocks, with the count rebuild), on the states
// the whole sequence left for concealed random hands.
struct ScoredHands {
  std::vector<ReadyHand> hands = ready_hands(0);
  std::unique_ptr<Game> g = std::make_unique<Game>();
  std::vector<AnalysisState> states;

  ScoredHands() {
    fill_table(*g);
    for (const auto& h : hands) {
      load(*g, h);
      score_candidate_win(*g, 0, h.winning_tile, kOnDiscard);
      states.push_back(g->analysis);
    }
  }
};

// Arg 1 goes through the hands, Arg 0 repeats one.
void BM_EvaluatePatterns(benchmark::State& state) {
  ScoredHands s;
  Game& g = *s.g;
  size_t i = 0;
  for (auto _ : state) {
    g.analysis.best_groups = s.states[i].best_groups;
    g.analysis.winning_hand = s.states[i].winning_hand;
    g.analysis.winning_tile = s.states[i].winning_tile;
    g.analysis.hand_form = s.states[i].hand_form;
    evaluate_patterns(g);
    benchmark::DoNotOptimize(g.analysis.result_points);
    if (state.range(0)) i = (i + 1) % s.states.size();
  }
}
BENCHMARK(BM_EvaluatePatterns)->Arg(0)->Arg(1);

void BM_EvaluateWin(benchmark::State& state) {
  ScoredHands s;
  Game& g = *s.g;
  size_t i = 0;
  for (auto _ : state) {
    load(g, s.hands[i]);
    g.analysis.hand_form = s.states[i].hand_form;
    evaluate_win(g, 0, s.hands[i].winning_tile, kOnDiscard);
    benchmark::DoNotOptimize(g.analysis.best_groups);
    i = (i + 1) % s.hands.size();
  }
}
BENCHMARK(BM_EvaluateWin);

}  // namespace
}  // namespace kokuhyo
