// The scorer's short sorts against std::sort on random arrays, repeated
// values and sorted and reversed input among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/small_sort.h"

namespace kokuhyo {
namespace {

template <std::size_t N, typename Sort>
void expect_sorts_like_std(Sort sort) {
  std::mt19937 rng(static_cast<unsigned>(N));
  for (int trial = 0; trial < 3000; ++trial) {
    std::array<int, N> a{};
    const int range = trial % 3 == 0 ? 4 : 500;  // few values: many repeats
    for (int& v : a) v = static_cast<int>(rng() % range) - (trial % 5 == 0 ? range / 2 : 0);
    if (trial % 7 == 0) std::sort(a.begin(), a.end());
    if (trial % 11 == 0) std::sort(a.rbegin(), a.rend());
    std::array<int, N> expected = a;
    std::sort(expected.begin(), expected.end());
    sort(a);
    ASSERT_EQ(a, expected) << "size " << N << " trial " << trial;
  }
}

TEST(SmallSort, NetworkSortsLikeStdSort) {
  auto network = [](auto& a) { sort_network(a); };
  expect_sorts_like_std<2>(network);
  expect_sorts_like_std<5>(network);
  expect_sorts_like_std<13>(network);
  expect_sorts_like_std<14>(network);  // a hand's slots
  expect_sorts_like_std<16>(network);
}

TEST(SmallSort, InsertionSortsLikeStdSort) {
  auto insertion = [](auto& a) { sort_small(a); };
  expect_sorts_like_std<1>(insertion);
  expect_sorts_like_std<5>(insertion);  // a split's groups
}

}  // namespace
}  // namespace kokuhyo
