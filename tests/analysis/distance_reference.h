// The hand distance worked out step by step on plain counts, every head
// option on its own copy and every suit through the table's halving search,
// so that the game's faster reading of the same table can be checked
// against it.
#pragma once

#include <array>
#include <span>

#include "core/assets.h"
#include "core/types.h"

namespace kokuhyo::test {

// The four forms' distances of cnt next to melds declared melds: standard
// (with the knitted straight), seven pairs, thirteen orphans, honours and
// knitted tiles.
std::array<int, 4> reference_hand_distance(const TileCounts& cnt, int melds,
                                           std::span<const SuitRecord> table);

}  // namespace kokuhyo::test
