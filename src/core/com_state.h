// COM decision state: targets, the discard chooser's working state and the
// per-seat decision records (distance tables and the trace of decisions).
#pragma once

#include <array>

#include "core/types.h"

namespace kokuhyo {

// Per seat: the distance table refreshed after every draw and call, and the
// trace of the last discard and claim decision (read only by tests and tools).
struct DecisionRecord {
  int discard_pattern = 0;
  int discard_rule = 0;
  int discard_case = 0;
  int decided_stage = 0;
  int claim_pattern = 0;
  int claim_case = 0;
  std::array<int, kTileTableSize> distance_after_discard{};
  std::array<std::array<int, kHandSlots>, 4> slot_distance{};  // form x slot
  std::array<int, 4> best_distance{};                          // by form
};

// The four play-style switches of a COM character.
struct ComStyle {
  int protect_pairs_early = 0;
  int late_honours_in_flush_rules = 0;
  int defends_limit_hands = 0;
  int kong_veto_first_wait_only = 0;
};

struct ComState {
  std::array<int, kSeats> target_pattern{};
  std::array<int, kSeats> target_param{};
  std::array<std::array<int, 5>, kSeats> target_candidates{};
  std::array<std::array<int, 5>, kSeats> target_candidate_params{};
  std::array<int, kSeats> chow_target_lock{};
  std::array<DecisionRecord, kSeats> decision_records{};
};

}  // namespace kokuhyo
