// One win set up on the table and scored through the standard sequence, for
// the scoring tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/game.h"

namespace kokuhyo::test {

// Seat 0 wins; the discard of a win on a discard comes from seat 1 and lies
// in its river, as in the game.
struct WinSetup {
  const char* concealed = "";
  std::vector<std::string> melds{};
  const char* tile = "";
  int win_type = kOnDiscard;
  int seat_wind = 0;
  int round_wind = 0;
  int wall_count = 40;
  int flowers = 0;
  int kong_replacement = 0;
  int robbing_kong = 0;
  std::vector<std::pair<const char*, int>> visible{};  // extra copies in other rivers
  CombinationRules rules{};
};

// Sets up the table, runs score_candidate_win and returns whether the tile
// completed the hand.
bool score_win(Game& g, const WinSetup& w);

// The flagged pattern ids, ascending.
std::vector<int> flagged_patterns(const Game& g);

// "name(points) name(points) ..." of the flagged patterns, for messages.
std::string describe_patterns(const Game& g);

}  // namespace kokuhyo::test
