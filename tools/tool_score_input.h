// The win described by one JSON line of kokuhyo-tool score and waits, read
// and checked before any of it reaches the game state.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"

namespace kokuhyo {

struct ScoreInput {
  std::array<int, kDrawnSlot> hand{};  // slots 0..12, meld tiles + 100 x MeldType
  std::array<MeldCode, kMaxMelds> melds{};
  int tile = 0;
  int win_type = kOnDiscard;
  int seat_wind = 0;
  int round_wind = 0;
  int flowers = 0;
  CombinationRules rules{};
  int wall_count = 50;  // tiles left: not the last tile unless given
  int kong_replacement = 0;
  int robbing_kong = 0;
  std::vector<std::pair<int, int>> visible;  // tile, extra copies in view
};

// Reads hand and melds (and, when whole_win, everything a win needs) from
// one line; on a fault gives nothing and names it in error.
std::optional<ScoreInput> parse_score_input(const std::string& line, bool whole_win, std::string* error);

// Seat 0 gets the hand with the winds, flowers and table of the input; the
// extra visible copies lie in the rivers of seats 2, 3 and 1, and a win on
// a discard (not a robbed kong) lays the winning tile in seat 1's river.
void set_up_win(Game& g, const ScoreInput& in);

}  // namespace kokuhyo
