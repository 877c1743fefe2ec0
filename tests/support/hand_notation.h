// A readable notation for tiles in tests: digits followed by their suit
// letter, m characters (1..9), p dots (11..19), s bamboo (21..29), z honours
// (1..7 = East South West North White Green Red, 31..37), f flowers (1..8 =
// 41..48). "123m 55p 777z" is 1 2 3 11... Spaces are ignored; "0" alone in a
// group ("0x") stands for an empty slot.
#pragma once

#include <string_view>
#include <vector>

#include "core/types.h"

namespace kokuhyo::test {

// Tile codes in the order written. Throws std::invalid_argument on a stray
// character or a digit without its suit letter.
std::vector<int> tiles(std::string_view notation);

// 14 hand slots: the tiles in order, then empty slots. Throws when there are
// more than 14.
HandSlots hand(std::string_view notation);

// The notation of one tile code ("5p", "7z", "3f"; "0" for empty).
std::string tile_name(int code);
std::string tiles_name(const std::vector<int>& codes);

}  // namespace kokuhyo::test
