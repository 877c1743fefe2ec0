// The three runs that a run-based target stands for, decoded from its
// target_param, for the discard rules and protectors that keep them.
#pragma once

#include <array>
#include <optional>

#include "analysis/pattern_table.h"
#include "com/target/chow_layouts.h"

namespace kokuhyo {

// The lowest tiles of the three runs of a run target from its variant: Mixed
// Shifted Chows (suit order x 10 + first number 1..5), Mixed Triple Chow
// (number 1..7), Mixed Straight (suit order of 1-2-3, 4-5-6, 7-8-9), Pure
// Shifted Chows (suit x 10 + template), Pure Straight (suit) and Pure Triple
// Chow (the run's lowest tile, three times). Nothing for another target or a
// variant outside its range.
constexpr std::optional<std::array<int, 3>> chow_target_runs(int target, int param) {
  const int tens = param / 10;
  const int units = param % 10;
  const bool suit_tile_start = param >= 1 && param <= 27 && units >= 1 && units <= 7;
  switch (target) {
    case pattern::mixed_shifted_chows:
      if (param < 0 || tens > 5 || units < 1 || units > 5) return std::nullopt;
      return std::array<int, 3>{shifted_chow_arrangements[tens][0] + units,
                                shifted_chow_arrangements[tens][1] + units,
                                shifted_chow_arrangements[tens][2] + units};
    case pattern::mixed_triple_chow:
      if (param < 1 || param > 7) return std::nullopt;
      return std::array<int, 3>{param, 10 + param, 20 + param};
    case pattern::mixed_straight:
      if (param < 0 || param > 5) return std::nullopt;
      return mixed_straight_layouts[param];
    case pattern::pure_shifted_chows:
      if (param < 0 || tens > 2 || units > 7) return std::nullopt;
      return std::array<int, 3>{10 * tens + shifted_chow_templates[units][0],
                                10 * tens + shifted_chow_templates[units][1],
                                10 * tens + shifted_chow_templates[units][2]};
    case pattern::pure_straight:
      if (param < 0 || param > 2) return std::nullopt;
      return std::array<int, 3>{10 * param + 1, 10 * param + 4, 10 * param + 7};
    case pattern::pure_triple_chow:
      if (!suit_tile_start) return std::nullopt;
      return std::array<int, 3>{param, param, param};
    default:
      return std::nullopt;
  }
}

}  // namespace kokuhyo
