// Sorts for the scorer's short arrays: insertion sort for a split's five
// groups, and a fixed network of compare-exchanges for a hand's 14 values,
// which costs the same on every hand and has no branch to mispredict.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace kokuhyo {

template <typename T, std::size_t N>
void sort_small(std::array<T, N>& a) {
  for (std::size_t i = 1; i < N; ++i) {
    const T v = a[i];
    std::size_t j = i;
    for (; j > 0 && v < a[j - 1]; --j) a[j] = a[j - 1];
    a[j] = v;
  }
}

namespace detail {

// Batcher's odd-even merge sort for n inputs, as its comparator pairs in
// order (the inputs past n of the next power of two stand for +infinity,
// which no comparator moves, so their comparators are left out).
template <int N>
constexpr int batcher_size() {
  int count = 0;
  for (int p = 1; p < N; p *= 2) {
    for (int k = p; k >= 1; k /= 2) {
      for (int j = k % p; j + k < N; j += 2 * k) {
        for (int i = 0; i < k && i + j + k < N; ++i) count += (i + j) / (2 * p) == (i + j + k) / (2 * p);
      }
    }
  }
  return count;
}

template <int N>
constexpr std::array<std::pair<int, int>, batcher_size<N>()> batcher_pairs() {
  std::array<std::pair<int, int>, batcher_size<N>()> pairs{};
  int count = 0;
  for (int p = 1; p < N; p *= 2) {
    for (int k = p; k >= 1; k /= 2) {
      for (int j = k % p; j + k < N; j += 2 * k) {
        for (int i = 0; i < k && i + j + k < N; ++i) {
          if ((i + j) / (2 * p) == (i + j + k) / (2 * p)) pairs[count++] = {i + j, i + j + k};
        }
      }
    }
  }
  return pairs;
}

}  // namespace detail

template <std::size_t N>
void sort_network(std::array<int, N>& a) {
  static constexpr auto kPairs = detail::batcher_pairs<static_cast<int>(N)>();
#pragma GCC unroll 128
  for (const auto& [i, j] : kPairs) {
    const int lo = std::min(a[i], a[j]);
    const int hi = std::max(a[i], a[j]);
    a[i] = lo;
    a[j] = hi;
  }
}

}  // namespace kokuhyo
