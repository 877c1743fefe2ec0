// Insertion sort for the scorer's arrays of a split's five groups: cheaper
// than std::sort at this size.
#pragma once

#include <array>
#include <cstddef>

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

}  // namespace kokuhyo
