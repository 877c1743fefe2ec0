// Pure Shifted Chows: three overlapping runs of one suit. Unlike the other
// chow-family evaluators one call scans every variant, takes the first that
// qualifies and records the later ones as alternatives itself; a nearly
// complete variant, even one it rejects, locks the target in.
#include "analysis/pattern_table.h"
#include "com/target/chow_frame.h"
#include "com/target/chow_layouts.h"
#include "com/target/shifted_runs.h"
#include "com/target/target_evaluators.h"

namespace kokuhyo {

namespace {

constexpr RestRules kPureShiftedChowsRest{
    .honours = true, .pung_sets_one = false, .pair_sets_one = false};

// A declared middle run beside an outer run of a single tile, or two
// declared outer runs around a middle run of a single tile.
bool melded_runs_stranded(const ShiftedRuns& s) {
  if (s.melded[1] && (s.run_present[0] == 1 || s.run_present[2] == 1)) return true;
  return s.melded[0] && s.melded[2] && s.run_present[1] == 1;
}

}  // namespace

void target_eval_pure_shifted_chows(Game& g, int seat, const ChowHand& hand, int threshold,
                                    int mode) {
  if (!chow_primary_allows(g, seat, pattern::pure_shifted_chows)) return;
  const int best_distance = g.com.decision_records[seat].best_distance[0];
  ComState& com = g.com;
  bool complete = false;
  for (int suit = 0; suit < 3; ++suit) {
    for (int t = 0; t < static_cast<int>(shifted_chow_templates.size()); ++t) {
      const auto& runs = shifted_chow_templates[t];
      if (shifted_runs_most(hand, suit, runs) < threshold ||
          shifted_runs_count(hand, suit, runs) < threshold) {
        continue;
      }
      const ShiftedRuns s = fill_shifted_runs(hand, suit, runs);
      const int other_melds = hand.melds.count - s.matched_melds;
      bool rejected = other_melds >= 2 || shifted_runs_dead(g, s) || melded_runs_stranded(s);

      // The rest: the concealed tiles less the copies the runs took.
      const RestShape shape = rest_shape(
          [&] {
            HeldTiles rest = hand.held;
            for (int n = 1; n <= 9; ++n) {
              for (int c = 0; c < s.used[n]; ++c) rest.take(10 * suit + n);
            }
            return rest;
          }(),
          other_melds, kPureShiftedChowsRest);
      complete = complete || nearly_complete(s.count, shape, best_distance, 2);

      if (mode == 1 && !complete) rejected = true;
      if (mode == 2 && threshold == 7 && !rest_holds_two_waits(shape)) rejected = true;
      if (rejected) continue;
      const int param = 10 * suit + t;
      if (com.target_pattern[seat] == pattern::pure_shifted_chows) {
        record_target_candidate(g, seat, pattern::pure_shifted_chows, param);
      } else {
        set_target(g, seat, pattern::pure_shifted_chows, param);
      }
    }
  }
  if (com.target_pattern[seat] == pattern::pure_shifted_chows && complete) {
    com.chow_target_lock[seat] = 1;
  }
}

}  // namespace kokuhyo
