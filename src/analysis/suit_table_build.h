// Building the single-suit table from the definition of its records. Run at
// build time by the table generator; the game itself only reads the file.
#pragma once

#include <vector>

#include "core/assets.h"

namespace kokuhyo {

// All kSuitTableRecords records in ascending key order, the empty suit first.
// Each value is a split of its shape with the largest 2 x sets + pairs +
// partial groups, then the most sets, then the most pairs; the ties left go to
// more pungs, then more adjacent partial groups, so the table is the same on
// every run.
std::vector<SuitRecord> generate_suit_table();

}  // namespace kokuhyo
