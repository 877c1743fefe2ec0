// The ready hands and the table of the analysis benchmarks, shared with the
// tests that hold the scorer's answers on exactly those hands.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "core/game.h"

namespace kokuhyo::test {

// A seat's 13 tiles that a 14th completes.
struct ReadyHand {
  HandSlots slots{};
  std::array<MeldCode, kMaxMelds> melds{};
  int winning_tile = 0;
};

// Four random sets and a pair (at most four copies of a tile), `declared`
// of the sets as melds, one concealed tile taken out as the winning tile.
inline ReadyHand random_ready_hand(std::mt19937& rng, int declared) {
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
    if (sets < 4 || used[pair] > 2) continue;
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

// The benchmarks' 512 hands with `declared` melds.
inline std::vector<ReadyHand> ready_hands(int declared) {
  std::mt19937 rng(12345 + declared);
  std::vector<ReadyHand> hands;
  for (int i = 0; i < 512; ++i) hands.push_back(random_ready_hand(rng, declared));
  return hands;
}

// The benchmarks' table halfway through a hand: rivers of ten tiles and a
// few melds.
inline void fill_bench_table(Game& g) {
  std::mt19937 rng(7);
  for (int s = 0; s < kSeats; ++s) {
    for (int i = 0; i < 10; ++i) g.table.rivers[s][i] = static_cast<int>(rng() % 9) + 1 + 10 * (i % 3);
    g.table.river_counts[s] = 10;
  }
  g.table.seat_melds[1] = {make_meld(0, kMeldPung, 35), make_meld(0, kMeldChow, 13), 0, 0};
  g.table.seat_melds[2] = {make_meld(1, kMeldConcealedKong, 7), 0, 0, 0};
  g.table.wall_count = 40;
}

// Seat 0 holds the hand.
inline void load_ready_hand(Game& g, const ReadyHand& h) {
  g.table.seat_hands[0] = h.slots;
  g.table.seat_melds[0] = h.melds;
}

}  // namespace kokuhyo::test
