// Read-only assets shared by every game of the process: the bitmap sheets and
// the single-suit table. Loaded once, then never changed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/types.h"
#include "platform/surface.h"

namespace kokuhyo {

// One record of the single-suit table: the counts of numbers 1..9 read as a
// nine-digit decimal key, and the packed best split of that suit.
struct SuitRecord {
  std::int32_t key = 0;
  std::int32_t value = 0;
};
inline constexpr int kSuitTableRecords = 405350;

struct Assets {
  // bitmap_dc: sheet of BitmapId 101 + i at index i.
  std::array<Surface, kBitmapSheets> sheets;
  std::vector<SuitRecord> suit_pattern_table;  // empty when not loaded
  bool suit_table_loaded = false;

  const Surface& sheet(int bitmap_id) const { return sheets[bitmap_id - kFirstBitmapId]; }
};

}  // namespace kokuhyo
