// Seat 1 in the middle of a discard decision, for the tests of the generic
// discard rules and the chow-target protectors: the free tiles of its
// working hand, tiles kept back by a protector, tiles seen in the rivers,
// throws that fail the tie filter, the target and the melds.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/game.h"

namespace kokuhyo::test {

inline constexpr int kRuleSeat = 1;

struct RuleTable {
  const char* free = "";    // free tiles of the working hand
  const char* kept = "";    // further concealed tiles, kept back (slot zeroed)
  const char* seen = "";    // discards of seat 2, counted as visible
  const char* worse = "";   // tiles whose throw worsens the distance
  int target = 0;           // the seat's target pattern
  int target_param = 0;
  std::vector<MeldCode> melds{};
  std::vector<std::pair<int, int>> alternatives{};  // target_candidates, params
  int pung_count = 0;
  int dealer = 0;           // seat 1 is South when the dealer is 0
  int round_wind = 0;       // East
};

// A game with seat 1 set up as the table says: counts built, working hand
// ascending with the free tiles first and the kept ones zeroed, every throw
// but `worse` passing the tie filter, no candidate yet.
std::unique_ptr<Game> rule_game(const RuleTable& table);

// What one rule call did.
struct RuleOutcome {
  int tile = 0;  // the candidate appended, 0 none
  int rule = 0;
  int case_code = 0;
};

// Runs rule on seat 1 and checks the rule contract: at most one candidate,
// its slot emptied, and nothing changed at all when nothing was taken.
RuleOutcome run_rule(Game& g, void (*rule)(Game&, int));

// One line of a rule's table of cases: the rule, the table, and the tile it
// throws (nullptr: none) with its rule code and case.
struct RuleCase {
  const char* name;
  void (*rule)(Game&, int);
  RuleTable table;
  const char* thrown = nullptr;
  int rule_code = 0;
  int case_code = 0;
};

// Sets the case's table up, runs its rule and checks the outcome.
void check_rule_case(const RuleCase& c);

// The case's name, for the parameterised test names.
std::string rule_case_name(const testing::TestParamInfo<RuleCase>& info);

// The free tiles of the working hand, in the notation.
std::string free_tiles(const Game& g);

}  // namespace kokuhyo::test
