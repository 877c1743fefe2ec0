// One target evaluator run on a table written in a few lines: the tests of
// the honour, suit, pung, special-form and plan evaluators.
#pragma once

#include <array>
#include <memory>
#include <ostream>
#include <vector>

#include "core/game.h"

namespace kokuhyo::test {

// The seat the evaluator cases judge (South while seat 0 deals).
inline constexpr int kEvalSeat = 1;

// Seat kEvalSeat's hand, the copies in sight thrown by the other seats, the
// decision record's distances by form and the dealer.
struct EvalTable {
  const char* concealed = "";
  std::vector<MeldCode> melds = {};
  const char* seen = "";
  std::array<int, 4> distance = {3, 6, 13, 13};
  int dealer = 0;
  int prior_target = 0;  // the target an earlier evaluator of the cascade set
};

// A game with that table and the counts the selector builds before its
// cascade: visible and known copies from kEvalSeat's side, own copies.
std::unique_ptr<Game> evaluator_game(const EvalTable& table);

// The seat's target as an evaluator leaves it; {0, 0} for none.
struct Target {
  int pattern = 0;
  int param = 0;
  bool operator==(const Target&) const = default;
};
Target target_of(const Game& g);
std::ostream& operator<<(std::ostream& os, const Target& t);

// One evaluator case: the table, the call (a captureless lambda on the
// seat kEvalSeat) and the target it must leave.
struct EvalCase {
  const char* name;
  EvalTable table;
  void (*run)(Game& g);
  Target expected;
};
std::ostream& operator<<(std::ostream& os, const EvalCase& c);

// Runs the case and checks the target.
void check_eval_case(const EvalCase& c);

}  // namespace kokuhyo::test
