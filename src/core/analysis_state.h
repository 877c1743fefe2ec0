// Scratch and results of hand analysis and scoring: the hand under analysis,
// its waits and form, the pattern table and the tile counts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/types.h"

namespace kokuhyo {

struct PatternEntry {
  int flag = 0;    // 1 when the pattern is present in the scored split
  int points = 0;  // points of the pattern (rewritten for counted patterns)
};

struct AnalysisState {
  HandSlots analysis_hand{};  // slot values, meld tiles + 100 x MeldType
  int skip_slot = 14;         // slot left out by find_waits, 14 = none
  std::array<int, 13> waits{};
  int wait_count = 0;
  int hand_form = 0;  // HandForm of the last find_waits / evaluate_win
  std::array<PatternEntry, kPatterns> pattern_table{};
  int hand_points = 0;
  int result_points = 0;
  TileCounts visible_tile_count{};
  TileCounts known_tile_count{};
  TileCounts own_tile_count{};
  std::array<std::array<int, kTileTableSize>, kSeats> safe_marks_live{};
  // Distance from ready by form (standard, seven pairs, thirteen orphans,
  // honours and knitted) of the last compute_hand_distance.
  std::array<int, 4> hand_distance{};
};

}  // namespace kokuhyo
