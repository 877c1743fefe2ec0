// The one reader of the JSON lines that kokuhyo-tool distance, waits and
// score take: a seat's hand and melds, and for score the rest of a win. A
// line is checked whole before any of it reaches the game state: every
// number an int in its range, every slot and meld a real one, the marked
// slots exactly those the melds call for, no tile more than four times and
// no flower twice, no key given twice.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings_state.h"
#include "core/types.h"

namespace kokuhyo {

enum class HandLine {
  kDistance,  // "hand": 14 slots (0 = empty), "melds": codes (0 = none)
  kWaits,     // "hand": slots 0..12, "melds"
  kScore,     // as kWaits, with the win's tile, winds, flowers and table
};

struct HandInput {
  HandSlots hand{};  // slot values; slot 13 stays 0 but for kDistance
  std::array<MeldCode, kMaxMelds> melds{};
  // kScore only.
  int tile = 0;
  int win_type = kOnDiscard;
  int seat_wind = 0;
  int round_wind = 0;
  int flowers = 0;  // the rack holds flowers 41 .. 40 + flowers
  CombinationRules rules{};
  int wall_count = 50;  // tiles left: not the last tile unless given
  int kong_replacement = 0;
  int robbing_kong = 0;
  std::vector<std::pair<int, int>> visible;  // tile, extra copies in view
};

// The hand of one line, or nothing with a one-line reason in *error (which
// must not be null).
std::optional<HandInput> read_hand_line(std::string_view line, HandLine kind, std::string* error);

}  // namespace kokuhyo
