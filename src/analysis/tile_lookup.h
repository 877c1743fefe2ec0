// Suit, number and kind of a tile code by table, for the inner loops of the
// analysis (a load instead of divisions).
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace kokuhyo {

struct TileFacts {
  std::int8_t suit = 0;    // 0 characters, 1 dots, 2 bamboo, 3 honours
  std::int8_t number = 0;  // 1..9 (honours 1..7)
  bool playing = false;    // a tile 1..37
};

inline constexpr std::array<TileFacts, 100> kTileFacts = [] {
  std::array<TileFacts, 100> t{};
  for (int c = 0; c < 100; ++c) {
    t[c] = {static_cast<std::int8_t>(c / 10), static_cast<std::int8_t>(c % 10), is_playing_tile(c)};
  }
  return t;
}();

// What a hand slot value 0..499 holds: its MeldType mark and tile code.
struct SlotFacts {
  std::int8_t mark = 0;
  std::int8_t code = 0;
  std::int8_t suit = 0;
  std::int8_t number = 0;
  bool playing = false;  // a tile 1..37 under the mark
};

inline constexpr int kSlotValues = 500;

inline constexpr std::array<SlotFacts, kSlotValues> kSlotFacts = [] {
  std::array<SlotFacts, kSlotValues> t{};
  for (int v = 0; v < kSlotValues; ++v) {
    const int c = v % 100;
    t[v] = {static_cast<std::int8_t>(v / 100), static_cast<std::int8_t>(c), static_cast<std::int8_t>(c / 10),
            static_cast<std::int8_t>(c % 10), is_playing_tile(c)};
  }
  return t;
}();

// Bits set, for the code masks and the chow-frame variants; std::popcount
// is a library call on the baseline x86-64 target.
constexpr int bit_count(std::uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

}  // namespace kokuhyo
