// The fold behind the tool's play digest and the tests that pin answers to
// recorded digests: FNV-1a over the eight bytes of each value added, so two
// runs agree exactly when they added the same values in the same order.
#pragma once

#include <cstdint>

namespace kokuhyo {

struct Digest {
  std::uint64_t h = 1469598103934665603ull;
  void add(long long v) {
    for (int i = 0; i < 8; ++i) {
      h ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  }
};

}  // namespace kokuhyo
