// The fixed tile layouts that a target's variant indexes, shared by the
// target evaluators, the discard rules and protectors and the claim rules.
// The knitted layouts and the green tiles are in analysis/tile_tables.h, the
// run layouts of the chow targets (terminal chows, shifted chow templates) in
// chow_layouts.h.
#pragma once

#include <array>

#include "com/target/chow_layouts.h"

namespace kokuhyo {

// The suits that carry the numbers 1, 2 and 3 of a mixed shifted block, by
// row 0..5; adding an offset 0..6 to all three gives the block of numbers
// offset+1 .. offset+3. The row is the tens digit of Mixed Shifted Pungs'
// variant, the offset its units digit.
inline constexpr std::array<std::array<int, 3>, 6> shift_permutations = {{
    {1, 12, 23},
    {1, 22, 13},
    {11, 2, 23},
    {11, 22, 3},
    {21, 2, 13},
    {21, 12, 3},
}};

// Chicken Hand by variant 0..11: entries 0-1, 2-3 and 4-5 are three two-sided
// partial chows, one per suit, lowest tile first; entries 5..15 are the tiles
// whose pung makes the fourth block (entry 5 included), 6..15 the ten further
// tiles of the template.
inline constexpr std::array<std::array<int, 16>, 12> chicken_templates = {{
    {2, 3, 14, 15, 26, 27, 5, 6, 7, 8, 12, 17, 18, 22, 23, 24},
    {3, 4, 15, 16, 27, 28, 6, 7, 8, 12, 13, 18, 22, 23, 24, 25},
    {2, 3, 24, 25, 16, 17, 5, 6, 7, 8, 22, 27, 28, 12, 13, 14},
    {3, 4, 25, 26, 17, 18, 6, 7, 8, 22, 23, 28, 12, 13, 14, 15},
    {12, 13, 4, 5, 26, 27, 15, 16, 17, 18, 2, 7, 8, 22, 23, 24},
    {13, 14, 5, 6, 27, 28, 16, 17, 18, 2, 3, 8, 22, 23, 24, 25},
    {12, 13, 24, 25, 6, 7, 15, 16, 17, 18, 22, 27, 28, 2, 3, 4},
    {13, 14, 25, 26, 7, 8, 16, 17, 18, 22, 23, 28, 2, 3, 4, 5},
    {22, 23, 14, 15, 6, 7, 25, 26, 27, 28, 12, 17, 18, 2, 3, 4},
    {23, 24, 15, 16, 7, 8, 26, 27, 28, 12, 13, 18, 2, 3, 4, 5},
    {22, 23, 4, 5, 16, 17, 25, 26, 27, 28, 2, 7, 8, 12, 13, 14},
    {23, 24, 5, 6, 17, 18, 26, 27, 28, 2, 3, 8, 12, 13, 14, 15},
}};

}  // namespace kokuhyo
