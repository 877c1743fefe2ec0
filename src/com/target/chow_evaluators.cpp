// The five chow-family evaluators. Their entry tests stand; the block counts
// are not written yet, so none of them sets a target.
#include "analysis/pattern_table.h"
#include "com/target/target_evaluators.h"

namespace kokuhyo {

namespace {

using namespace pattern;

// Whether the pass may go on: a primary pass passes the points and lock
// tests, a re-rank pass needs a chow target of its list.
bool pass_allowed(const Game& g, int seat, int pattern, int rerank,
                  std::initializer_list<int> rerank_targets) {
  return rerank == 0 ? chow_primary_allows(g, seat, pattern)
                     : chow_rerank_allows(g, seat, rerank_targets);
}

}  // namespace

void target_eval_pure_straight(Game& g, int seat, int, int rerank, int, int) {
  if (!pass_allowed(g, seat, pure_straight, rerank,
                    {mixed_shifted_chows, mixed_triple_chow, mixed_straight, pure_shifted_chows,
                     pure_straight})) {
    return;
  }
  // The inner-runs Mixed Triple Chow called just before keeps its target.
  const int param = g.com.target_param[seat];
  if (rerank == 0 && g.com.target_pattern[seat] == mixed_triple_chow && param >= 2 && param <= 6) {
    return;
  }
}

void target_eval_mixed_straight(Game& g, int seat, int, int rerank, int, int) {
  if (!pass_allowed(g, seat, mixed_straight, rerank,
                    {mixed_shifted_chows, mixed_triple_chow, mixed_straight, pure_straight})) {
    return;
  }
}

void target_eval_mixed_triple_chow(Game& g, int seat, int, int rerank, int, int, int) {
  if (!pass_allowed(g, seat, mixed_triple_chow, rerank,
                    {mixed_shifted_chows, mixed_triple_chow, mixed_straight, pure_straight})) {
    return;
  }
}

void target_eval_mixed_shifted_chows(Game& g, int seat, int, int rerank, int, int) {
  if (!pass_allowed(g, seat, mixed_shifted_chows, rerank,
                    {mixed_shifted_chows, mixed_triple_chow, mixed_straight, pure_straight})) {
    return;
  }
}

void target_eval_pure_shifted_chows(Game& g, int seat, int, int) {
  if (!chow_primary_allows(g, seat, pure_shifted_chows)) return;
}

}  // namespace kokuhyo
