// The fixed run layouts of the chow targets, shared by their evaluators, the
// discard protectors and the claim rules. A run is named by its lowest tile t
// and stands for t, t+1, t+2.
#pragma once

#include <array>

namespace kokuhyo {

// Mixed Straight by layout 0..5: the runs 1-2-3, 4-5-6 and 7-8-9, each in
// another suit.
inline constexpr std::array<std::array<int, 3>, 6> mixed_straight_layouts = {{
    {1, 14, 27},
    {1, 24, 17},
    {11, 4, 27},
    {11, 24, 7},
    {21, 4, 17},
    {21, 14, 7},
}};

// Mixed Shifted Chows by arrangement 0..5: added to the variant's offset
// 1..5, the lowest tiles of the runs that take shift 0, +1 and +2.
inline constexpr std::array<std::array<int, 3>, 6> shifted_chow_arrangements = {{
    {0, 11, 22},
    {0, 21, 12},
    {10, 1, 22},
    {10, 21, 2},
    {20, 1, 12},
    {20, 11, 2},
}};

// Pure Shifted Chows by template 0..7: the starting numbers of the three
// runs within one suit, shifted by one (0..4) or by two (5..7).
inline constexpr std::array<std::array<int, 3>, 8> shifted_chow_templates = {{
    {1, 2, 3},
    {2, 3, 4},
    {3, 4, 5},
    {4, 5, 6},
    {5, 6, 7},
    {1, 3, 5},
    {2, 4, 6},
    {3, 5, 7},
}};

// Four Pure Shifted Chows by template 0..4: the starting numbers of the four
// runs within one suit, shifted by one (0..3) or by two (4).
inline constexpr std::array<std::array<int, 4>, 5> four_shifted_chow_templates = {{
    {1, 2, 3, 4},
    {2, 3, 4, 5},
    {3, 4, 5, 6},
    {4, 5, 6, 7},
    {1, 3, 5, 7},
}};

// Three-Suited Terminal Chows by layout 0..2: the runs 1-2-3 and 7-8-9 of
// two suits and the pair of 5s of the third.
struct TerminalChowLayout {
  std::array<int, 4> runs;
  int pair;
};
inline constexpr std::array<TerminalChowLayout, 3> terminal_chow_layouts = {{
    {{1, 7, 11, 17}, 25},
    {{1, 7, 21, 27}, 15},
    {{11, 17, 21, 27}, 5},
}};

}  // namespace kokuhyo
