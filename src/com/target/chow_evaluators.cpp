// The chow-family evaluators whose variants are three separate runs: Pure
// Straight, Mixed Straight, Mixed Triple Chow and Mixed Shifted Chows. They
// differ in their variants, their scan order and how their rest analysis
// counts pungs and pairs; the rest is the shared frame.
#include <algorithm>
#include <array>

#include "analysis/pattern_table.h"
#include "com/target/chow_frame.h"
#include "com/target/chow_layouts.h"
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

// How each pattern's rest analysis counts pungs and pairs: Pure Straight
// counts at most one pair, Mixed Triple Chow lets a pung stand for all the
// rest's groups, Mixed Shifted Chows looks at suit tiles only.
constexpr RestRules kPureStraightRest{
    .honours = true, .pung_sets_one = false, .pair_sets_one = true};
constexpr RestRules kMixedStraightRest{
    .honours = true, .pung_sets_one = false, .pair_sets_one = false};
constexpr RestRules kMixedTripleChowRest{
    .honours = true, .pung_sets_one = true, .pair_sets_one = false};
constexpr RestRules kMixedShiftedChowsRest{
    .honours = false, .pung_sets_one = false, .pair_sets_one = false};

// Examines the variants with the most present tiles first, the lower index
// among equals, down to the threshold; each variant once, at its own count.
// runs_of(i) gives the runs of variant i, param_of(i) its target_param.
template <int N, typename Runs, typename Param>
void scan_by_count(Game& g, int seat, int pattern, const ChowHand& hand, Runs runs_of,
                   Param param_of, const ChowPass& pass, const RestRules& rules) {
  std::array<int, N> counts;
  int most = 0;
  for (int i = 0; i < N; ++i) {
    counts[i] = block_count(hand, runs_of(i));
    most = std::max(most, counts[i]);
  }
  for (int level = most; level >= pass.threshold && level >= 0; --level) {
    for (int i = 0; i < N; ++i) {
      if (counts[i] == level && examine_run_block(g, seat, pattern, param_of(i), hand,
                                                  run_block(hand, runs_of(i)), pass, rules)) {
        return;
      }
    }
  }
}

}  // namespace

void target_eval_pure_straight(Game& g, int seat, const ChowHand& hand, int threshold, int rerank,
                               int mode, int two_per_chow) {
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
  const ChowPass pass{threshold, rerank, mode, two_per_chow};
  for (int suit = 0; suit < 3; ++suit) {
    const RunBlock block = run_block(hand, {10 * suit + 1, 10 * suit + 4, 10 * suit + 7});
    if (examine_run_block(g, seat, pure_straight, suit, hand, block, pass, kPureStraightRest)) {
      return;
    }
  }
}

void target_eval_mixed_straight(Game& g, int seat, const ChowHand& hand, int threshold, int rerank,
                                int mode, int two_per_chow) {
  if (!pass_allowed(g, seat, mixed_straight, rerank,
                    {mixed_shifted_chows, mixed_triple_chow, mixed_straight, pure_straight})) {
    return;
  }
  scan_by_count<static_cast<int>(mixed_straight_layouts.size())>(
      g, seat, mixed_straight, hand,
      [](int i) { return mixed_straight_layouts[i]; }, [](int i) { return i; },
      {threshold, rerank, mode, two_per_chow}, kMixedStraightRest);
}

void target_eval_mixed_triple_chow(Game& g, int seat, const ChowHand& hand, int threshold,
                                   int rerank, int mode, int two_per_chow, int inner_runs_only) {
  if (!pass_allowed(g, seat, mixed_triple_chow, rerank,
                    {mixed_shifted_chows, mixed_triple_chow, mixed_straight, pure_straight})) {
    return;
  }
  const ChowPass pass{threshold, rerank, mode, two_per_chow};
  const int first = inner_runs_only == 1 ? 2 : 1;
  const int last = inner_runs_only == 1 ? 6 : 7;
  for (int r = first; r <= last; ++r) {
    const RunBlock block = run_block(hand, {r, 10 + r, 20 + r});
    if (examine_run_block(g, seat, mixed_triple_chow, r, hand, block, pass,
                          kMixedTripleChowRest)) {
      return;
    }
  }
}

void target_eval_mixed_shifted_chows(Game& g, int seat, const ChowHand& hand, int threshold,
                                     int rerank, int mode, int two_per_chow) {
  if (!pass_allowed(g, seat, mixed_shifted_chows, rerank,
                    {mixed_shifted_chows, mixed_triple_chow, mixed_straight, pure_straight})) {
    return;
  }
  // Variant i: arrangement p = i / 5 and lowest number r = i % 5 + 1 of the
  // first run; target_param p x 10 + r.
  constexpr int kOffsets = 5;
  scan_by_count<static_cast<int>(shifted_chow_arrangements.size()) * kOffsets>(
      g, seat, mixed_shifted_chows, hand,
      [](int i) {
        const auto& base = shifted_chow_arrangements[i / kOffsets];
        const int r = i % kOffsets + 1;
        return std::array<int, 3>{base[0] + r, base[1] + r, base[2] + r};
      },
      [](int i) { return i / kOffsets * 10 + i % kOffsets + 1; },
      {threshold, rerank, mode, two_per_chow}, kMixedShiftedChowsRest);
}

}  // namespace kokuhyo
