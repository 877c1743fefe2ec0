// Scratch and results of hand analysis and scoring: the hand under analysis,
// its waits and form, the facts of the win being scored, the pattern table
// and the tile counts.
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

// The value of each pattern by PatternId, as the table starts. The counted
// patterns (0..4, 15, 19, 80) get their points rewritten by each scoring.
inline constexpr std::array<int, kPatterns> kPatternBasePoints = {
    1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,            // 0..11
    2,  2,  2,  2,  2,  2,  2,  2,  2,  2,                    // 12..21
    4,  4,  4,  4,                                            // 22..25
    6,  6,  6,  8,  6,  6,  6,                                // 26..32
    8,  8,  8,  8,  8,  8,  8,  8,  8,                        // 33..41
    12, 12, 12, 12, 12,                                       // 42..46
    16, 16, 16, 16, 16, 16,                                   // 47..52
    24, 24, 24, 24, 24, 24, 24, 24, 24,                       // 53..61
    32, 32, 32,                                               // 62..64
    48, 48,                                                   // 65..66
    64, 64, 64, 64, 64, 64,                                   // 67..72
    88, 88, 88, 88, 88, 88, 88,                               // 73..79
    1,                                                        // 80
};
static_assert(kPatternBasePoints[79] == 88 && kPatternBasePoints[80] == 1);

constexpr std::array<PatternEntry, kPatterns> initial_pattern_table() {
  std::array<PatternEntry, kPatterns> table{};
  for (int i = 0; i < kPatterns; ++i) table[i].points = kPatternBasePoints[i];
  return table;
}

// ScoringGroupCode: one group of a split, kind x 100 + tile (a chow's lowest
// tile): 0 pair, 1 concealed chow, 2 melded chow, 3 concealed pung, 4 melded
// pung, 5 concealed kong, 6 melded kong; 0 = no group.
enum ScoringGroupKind : int {
  kGroupPair = 0,
  kGroupConcealedChow = 1,
  kGroupMeldedChow = 2,
  kGroupConcealedPung = 3,
  kGroupMeldedPung = 4,
  kGroupConcealedKong = 5,
  kGroupMeldedKong = 6,
};
inline constexpr int kScoringGroups = 5;

struct AnalysisState {
  HandSlots analysis_hand{};  // slot values, meld tiles + 100 x MeldType
  int skip_slot = 14;         // slot left out by find_waits, 14 = none
  std::array<int, 13> waits{};
  int wait_count = 0;
  int hand_form = 0;  // HandForm of the last find_waits / evaluate_win

  // The win being scored, as evaluate_win leaves it for evaluate_patterns.
  int scored_seat = 0;
  int winning_tile = 0;
  int win_on_discard = 0;     // WinType: 1 on a discard or a robbed kong
  int win_has_open_meld = 0;  // a declared chow, pung or melded kong
  int scored_seat_wind = 0;   // Wind 0..3
  int scored_round_wind = 0;
  int scored_wait_count = 0;  // wait_count after the seven-pairs re-check
  HandSlots winning_hand{};   // slots 0..12 plus the winning tile, ascending
  std::array<int, kScoringGroups> best_groups{};  // ScoringGroupCode, level order

  std::array<PatternEntry, kPatterns> pattern_table = initial_pattern_table();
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
