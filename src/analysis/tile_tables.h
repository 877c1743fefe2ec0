// Constant tile tables shared by the scorer and the COM logic.
#pragma once

#include <array>

namespace kokuhyo {

// The nine tiles of a knitted straight (1-4-7, 2-5-8, 3-6-9 of the three
// suits in one of six assignments) followed by the honours 31..37. The row is
// the variant of the knitted targets.
inline constexpr std::array<std::array<int, 16>, 6> knitted_layouts = {{
    {1, 4, 7, 12, 15, 18, 23, 26, 29, 31, 32, 33, 34, 35, 36, 37},
    {1, 4, 7, 22, 25, 28, 13, 16, 19, 31, 32, 33, 34, 35, 36, 37},
    {11, 14, 17, 2, 5, 8, 23, 26, 29, 31, 32, 33, 34, 35, 36, 37},
    {11, 14, 17, 22, 25, 28, 3, 6, 9, 31, 32, 33, 34, 35, 36, 37},
    {21, 24, 27, 2, 5, 8, 13, 16, 19, 31, 32, 33, 34, 35, 36, 37},
    {21, 24, 27, 12, 15, 18, 3, 6, 9, 31, 32, 33, 34, 35, 36, 37},
}};

// The thirteen terminals and honours.
inline constexpr std::array<int, 13> orphans = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};

// The green tiles in order.
inline constexpr std::array<int, 6> green_tiles = {22, 23, 24, 26, 28, 36};

}  // namespace kokuhyo
