// The five tiles beside a knitted straight: a pair and a set.
#pragma once

#include <array>

namespace kokuhyo {

// How five sorted slot values (meld marks kept) split into a pair and a set.
struct PairAndSet {
  bool found = false;
  int pair_value = 0;
  int set_value = 0;  // the set's lowest value
  bool set_is_chow = false;
};

// Tries, in this order: pair then pung, pung then pair, pair then chow, chow
// then pair, chow with its middle tile paired. Chows are of suit tiles only.
constexpr PairAndSet split_pair_and_set(const std::array<int, 5>& r) {
  const bool chow_at_0 = r[0] % 100 < 30;
  const bool chow_at_2 = r[2] % 100 < 30;
  if (r[0] == r[1] && r[2] == r[3] && r[3] == r[4]) return {true, r[0], r[2], false};
  if (r[0] == r[1] && r[1] == r[2] && r[3] == r[4]) return {true, r[3], r[0], false};
  if (r[0] == r[1] && r[3] == r[2] + 1 && r[4] == r[2] + 2 && chow_at_2) return {true, r[0], r[2], true};
  if (r[1] == r[0] + 1 && r[2] == r[0] + 2 && r[3] == r[4] && chow_at_0) return {true, r[3], r[0], true};
  if (r[1] == r[0] + 1 && r[2] == r[1] && r[3] == r[1] && r[4] == r[0] + 2 && chow_at_0) {
    return {true, r[1], r[0], true};
  }
  return {};
}

}  // namespace kokuhyo
