// COM decision state: targets, the discard chooser's working state and the
// per-seat decision records (distance tables and the trace of decisions).
#pragma once

#include <array>

#include "core/types.h"

namespace kokuhyo {

// Per seat: the distance table refreshed after every draw, flower replacement
// and call, and the trace of the last discard and claim decision (read only
// by tests and tools).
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

// The four play-style switches of a COM character, each 1 yes / 0 no.
struct ComStyle {
  int protect_pairs_early = 0;          // stage 1 also keeps the pair blocks
  int late_honours_in_flush_rules = 0;  // flag of the two flush discard rules
  int defends_limit_hands = 0;          // defence filters run before the stages
  int kong_veto_first_wait_only = 0;    // the turn's kong veto scores one wait
};

// By CharacterId. Row 0 (the player) is never read: the discard advice uses
// the hint character's row. Characters 2, 4 and 5 play alike.
inline constexpr std::array<ComStyle, kCharacters> com_styles = {{
    {0, 0, 0, 0},
    {1, 0, 1, 1},
    {0, 0, 1, 0},
    {0, 1, 1, 0},
    {0, 0, 1, 0},
    {0, 0, 1, 0},
    {0, 0, 0, 0},
}};

// DecompositionCode: one block of a hand split; kind = code / 100, tile =
// code % 100, 0 = no block.
enum DecompositionKind : int {
  kBlockPair = 0,      // t (a suit tile of rank 2..8)
  kBlockChow = 1,      // 100 + t: t, t+1, t+2
  kBlockPung = 2,      // 200 + t
  kBlockTwoSided = 3,  // 300 + t: t, t+1
  kBlockClosed = 4,    // 400 + t: t, t+2
};
constexpr int block_kind(int code) { return code / 100; }
constexpr int block_tile(int code) { return code % 100; }

// The blocks of one split in the order taken; unused entries 0.
using DecompositionRow = std::array<int, 5>;
inline constexpr int kDecompositionRows = 3125;  // five steps of five kinds

struct ComState {
  std::array<int, kSeats> target_pattern{};
  std::array<int, kSeats> target_param{};
  std::array<std::array<int, 5>, kSeats> target_candidates{};
  std::array<std::array<int, 5>, kSeats> target_candidate_params{};
  std::array<int, kSeats> chow_target_lock{};
  std::array<DecisionRecord, kSeats> decision_records{};

  // Working state of one discard decision (the claim rules also use
  // working_hand and the decomposition as scratch). working_hand holds the
  // deciding seat's concealed tiles; a slot set to 0 is empty, a meld tile,
  // or a tile kept back from every later rule of this stage.
  HandSlots working_hand{};
  HandSlots saved_working_hand{};  // after the once-only protectors
  HandSlots defence_backup{};      // a defence filter's entry copy
  // By tile code, 1 when a defence filter of the current decision held the
  // tile back: it stays out of reach of every rule of the decision, those
  // that look at the whole hand past the stage's protection included.
  TileCounts defence_holds{};
  std::array<int, kHandSlots> discard_candidates{};  // in the order appended
  int discard_candidate_count = 0;
  int discard_stage = 0;
  int stage7_pass = 0;   // 1 = the fallback's tie-filtered pass
  int pung_count = 0;    // declared pungs and kongs + protected pung blocks
  int prefer_pungs = 0;  // 0: a chow block scores one more than a pung
  // Per seat: the best row's five codes, then working_hand after the
  // protectors of the deciding stage.
  std::array<std::array<int, 5 + kHandSlots>, kSeats> decision_groups{};

  // The decomposition search's result for the hand given to its last call:
  // the number of the chosen row (its five step digits in base 5), its blocks
  // and its score.
  int best_decomposition = 0;
  DecompositionRow best_decomposition_row{};
  int best_decomposition_score = 0;

  // safe_marks_live as it stood at the start of the current discard
  // decision, by seat and tile code (1 = safe against that seat).
  std::array<std::array<int, kTileTableSize>, kSeats> safe_marks{};

  // Marks of the turn and claim decisions: a value search or claim rule
  // decided the current claim; a COM kong was declared in the current turn.
  int claim_decided = 0;
  int kong_declared = 0;
};

}  // namespace kokuhyo
