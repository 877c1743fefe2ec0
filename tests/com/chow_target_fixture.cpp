/*
 * Turns a described table into a game, runs chow evaluators on it and compares the state they
 * leave with the expected one. The game is the only thing the steps share: chow_game writes the
 * starting target, alternatives and lock into it, run_chow_evaluator changes it, and
 * chow_target_state reads it back. A case's calls run in order on one game, so each starts from
 * what the one before it left.
 */
#include "com/chow_target_fixture.h"

#include <gtest/gtest.h>

#include "analysis/pattern_table.h"
#include "com/target/chow_frame.h"
#include "com/target/target_evaluators.h"
#include "com/target_eval_fixture.h"

namespace kokuhyo::test {

std::unique_ptr<Game> chow_game(const ChowTable& table, const ChowTargetState& before) {
  std::vector<MeldCode> melds;
  // Zero entries are dropped, so a gap between melds closes up and later melds move forward.
  for (MeldCode m : table.melds) {
    if (m != 0) melds.push_back(m);
  }
  auto g = evaluator_game({.concealed = table.hand,
                           .melds = melds,
                           .seen = table.river,
                           .distance = {table.distance, 6, 13, 13},
                           .prior_target = before.target.first});
  ComState& com = g->com;
  com.target_param[kEvalSeat] = before.target.second;
  for (size_t i = 0; i < before.candidates.size(); ++i) {
    // The checked access throws if a case lists more alternatives than the seat has slots.
    com.target_candidates[kEvalSeat].at(i) = before.candidates[i].first;
    com.target_candidate_params[kEvalSeat].at(i) = before.candidates[i].second;
  }
  com.chow_target_lock[kEvalSeat] = before.lock;
  return g;
}

void run_chow_evaluator(Game& g, int pattern, const std::array<int, 5>& a) {
  using namespace pattern;
  // A using-directive looks up only namespace names, so the int parameter pattern does not hide
  // the namespace here.
  const int s = kEvalSeat;
  const ChowHand hand = chow_hand(g, s);
  switch (pattern) {
    case pure_straight: return target_eval_pure_straight(g, s, hand, a[0], a[1], a[2], a[3]);
    case mixed_straight: return target_eval_mixed_straight(g, s, hand, a[0], a[1], a[2], a[3]);
    case mixed_triple_chow:
      return target_eval_mixed_triple_chow(g, s, hand, a[0], a[1], a[2], a[3], a[4]);
    case mixed_shifted_chows:
      return target_eval_mixed_shifted_chows(g, s, hand, a[0], a[1], a[2], a[3]);
    case pure_shifted_chows: return target_eval_pure_shifted_chows(g, s, hand, a[0], a[1]);
    case pure_triple_chow: return target_eval_pure_triple_chow(g, s, a[0]);
    case quadruple_chow: return target_eval_quadruple_chow(g, s, a[0]);
    case four_pure_shifted_chows: return target_eval_four_pure_shifted_chows(g, s, hand, a[0]);
    case three_suited_terminal_chows:
      return target_eval_three_suited_terminal_chows(g, s, a[0]);
    case pure_terminal_chows: return target_eval_pure_terminal_chows(g, s, a[0]);
    // This failure is not fatal: the remaining calls still run and the final state is still
    // compared.
    default: ADD_FAILURE() << "no evaluator for " << pattern;
  }
}

ChowTargetState chow_target_state(const Game& g) {
  const ComState& com = g.com;
  ChowTargetState t;
  t.target = {com.target_pattern[kEvalSeat], com.target_param[kEvalSeat]};
  for (int i = 0; i < 5; ++i) {
    t.candidates.emplace_back(com.target_candidates[kEvalSeat][i],
                              com.target_candidate_params[kEvalSeat][i]);
  }
  // Only empty pairs at the end go; one between filled slots stays, so slots 27/23, 0/0, 33/4,
  // 0/0, 0/0 give three entries and the expected list must spell out the middle 0/0.
  while (!t.candidates.empty() && t.candidates.back() == std::pair<int, int>{0, 0}) {
    t.candidates.pop_back();
  }
  t.lock = com.chow_target_lock[kEvalSeat];
  return t;
}

void PrintTo(const ChowTargetState& t, std::ostream* os) {
  *os << "target " << t.target.first << "/" << t.target.second << ", alternatives [";
  for (const auto& [p, v] : t.candidates) *os << " " << p << "/" << v;
  *os << " ], lock " << t.lock;
}

void check_chow_case(const ChowCase& c) {
  auto g = chow_game(c.table, c.before);
  for (const ChowCall& call : c.calls) run_chow_evaluator(*g, call.pattern, call.args);
  EXPECT_EQ(chow_target_state(*g), c.after) << c.table.hand;
}

void PrintTo(const ChowCase& c, std::ostream* os) { *os << c.name << " (" << c.table.hand << ")"; }

std::string chow_case_name(const ChowCase& c) { return c.name; }

}  // namespace kokuhyo::test
