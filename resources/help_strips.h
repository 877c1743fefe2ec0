// The hands of the combination help's example strips, as the painter lays
// them out: standing groups, a winning tile set apart, an exposed meld.
#pragma once

#include <vector>

#include "core/types.h"

namespace kokuhyo::paint {

struct HelpStrip {
  std::vector<std::vector<TileCode>> groups;  // standing, left to right
  TileCode winning;                           // set apart after the hand, 0 none
  std::vector<TileCode> exposed;              // lying at the right end, first one turned
};

inline constexpr int kHelpStrips = 9;

// Strip i (0..8) of sheet 139, in the order of its cells.
const HelpStrip& help_strip(int i);

}  // namespace kokuhyo::paint
