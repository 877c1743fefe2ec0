// The game's random generator: uniform integers 0..32767 from a linear
// congruential step; callers take remainders. It lives in the game state so a
// seeded game is reproducible and games can run side by side.
#pragma once

#include <cstdint>

namespace kokuhyo {

struct Rng {
  std::uint32_t state = 1;

  void seed(std::uint32_t s) { state = s; }
  // Next value in 0..32767.
  int next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fffu);
  }
};

}  // namespace kokuhyo
