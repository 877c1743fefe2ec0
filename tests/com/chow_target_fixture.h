// Chow-family and run-set evaluator calls on a prepared table: seat 1's hand
// and melds, tiles in view, its standard-form best distance and the target,
// alternatives and lock it starts from, with the counts the selector builds
// before its evaluators run.
#pragma once

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "com/discard_fixture.h"
#include "com/target_eval_fixture.h"
#include "core/game.h"

namespace kokuhyo::test {

struct ChowTable {
  const char* hand;
  std::array<MeldCode, kMaxMelds> melds{};  // 0 = none
  const char* river = "";  // tiles in view, thrown by the other seats
  int distance = 3;        // standard-form best distance of seat 1
};

// A target, the alternatives with their variants in slot order (up to the
// last one filled) and the lock.
struct ChowTargetState {
  std::pair<int, int> target = {0, 0};
  std::vector<std::pair<int, int>> candidates = {};
  int lock = 0;
  bool operator==(const ChowTargetState&) const = default;
};
void PrintTo(const ChowTargetState& t, std::ostream* os);

// The game of the table with its counts built and seat 1 holding `before`.
std::unique_ptr<Game> chow_game(const ChowTable& table, const ChowTargetState& before = {});

// Runs the evaluator of pattern with the cascade's argument list (after the
// seat) for seat 1.
void run_chow_evaluator(Game& g, int pattern, const std::array<int, 5>& args);

// Seat 1's target, variant, alternatives in slot order and lock.
ChowTargetState chow_target_state(const Game& g);

// One evaluator call: its pattern and the cascade's arguments after the seat.
struct ChowCall {
  int pattern;
  std::array<int, 5> args;
};

// Calls in order on a table, and what seat 1 holds afterwards.
struct ChowCase {
  const char* name;
  ChowTable table;
  std::vector<ChowCall> calls;
  ChowTargetState after;
  ChowTargetState before = {};
};
void check_chow_case(const ChowCase& c);
void PrintTo(const ChowCase& c, std::ostream* os);
std::string chow_case_name(const ChowCase& c);

}  // namespace kokuhyo::test
