// An exhaustive search over the splits of a set of tiles, written apart from
// the game's table so that the table can be checked against it.
#pragma once

#include <array>
#include <functional>

#include "core/types.h"

namespace kokuhyo::test {

// How many parts of each kind a split holds; leftover tiles are not counted.
struct PartCounts {
  int pungs = 0, chows = 0, pairs = 0, adjacent = 0, gapped = 0;
  int sets() const { return pungs + chows; }
  int partials() const { return adjacent + gapped; }
  friend auto operator<=>(const PartCounts&, const PartCounts&) = default;
};

// Calls visit once for every split of cnt (by code 1..37; runs only inside a
// suit) into pungs, chows, pairs and two-tile partial groups, leftovers
// allowed. Works code by code, choosing how many parts of each kind start at
// that code.
void for_each_split(const TileCounts& cnt, const std::function<void(const PartCounts&)>& visit);

// The exact distance of cnt from ready in four sets and a pair next to melds
// declared melds: the best split with at most four blocks of sets and partial
// groups, a pair as the head on top.
int exhaustive_four_sets_distance(const TileCounts& cnt, int melds);

}  // namespace kokuhyo::test
