// The table: hands, melds, rivers, flowers, wall, scores and the per-seat hand
// records. Arrays are indexed by seat 0..3 (0 the player at the bottom, then
// right, top, left in turn order).
#pragma once

#include <array>

#include "core/types.h"

namespace kokuhyo {

struct FlowerRack {
  std::array<int, kMaxFlowers> tiles{};  // exposed flowers in order
  int count = 0;
  int owed = 0;  // replacement draws still owed
};

// What the hand would be worth after discarding one slot. Live copies of a
// wait w are 5 - known_tile_count[w] of the what-if hand (which holds w once).
struct ReadyDiscardEval {
  int tile = 0;        // the slot's tile; 0 for a slot that is not evaluated
  int max_points = 0;  // best win value over the waits left, 0 when not ready
  int min_points = 0;  // lowest win value over those waits
  int max_live = 0;    // live copies of the waits at max_points
  int min_live = 0;    // live copies of the waits at min_points
  int live_8 = 0;      // live copies of the waits worth 8 or more
  int live_7 = 0;      // ... worth 7 or more
  int live_6 = 0;      // ... worth 6 or more
  // 0 none, 1 single wait, 2 edge wait, 3 closed wait, 4 seven pairs,
  // 5 thirteen orphans, 6 honours and knitted tiles.
  int wait_kind = 0;
};
static_assert(sizeof(ReadyDiscardEval) == 9 * 4);

struct SeatHandRecord {
  int false_win = 0;
  int false_win_notice_ticks = 0;
  int hand_revealed = 0;
  int defending = 0;
  int has_won = 0;
  int declared_count = 0;  // melds in seat_melds (an added kong adds none)
  int claimed_count = 0;   // of those, made from a claimed discard
  int discarding_after_claim = 0;
  int ready_discard_found = 0;
  std::array<ReadyDiscardEval, kHandSlots> ready_evals{};
};
static_assert(sizeof(SeatHandRecord) == 135 * 4);

// One place of the final ranking (index 0 = first).
struct RankRecord {
  int seat = 0;       // 0..3
  int unused = 0;     // always 0
  int character = 0;  // CharacterId
  int final_score = 0;
  int shown_score = 0;  // the same value: the one drawn and added to the totals
  int place = 0;        // 0..3
};

// Per-seat claim decisions on the discard on offer.
enum CallFlag : int { kCallWin = 0, kCallPung = 1, kCallChow = 2, kCallKong = 3 };

struct TableState {
  std::array<HandSlots, kSeats> seat_hands{};
  std::array<std::array<MeldCode, kMaxMelds>, kSeats> seat_melds{};
  std::array<std::array<int, kRiverCapacity>, kSeats> rivers{};
  std::array<int, kSeats> river_counts{};
  std::array<FlowerRack, kSeats> flower_racks{};
  std::array<int, kSeats> seat_scores{};
  std::array<std::array<int, 4>, kSeats> call_flags{};
  std::array<int, kWallCapacity> wall{};
  int wall_count = 0;
  int dealer_seat = 0;
  int round_wind = 0;
  std::array<int, kSeats> seat_character{};  // CharacterId of each seat
  std::array<SeatHandRecord, kSeats> seat_hand_records{};
  int robbing_kong = 0;           // 1 while a robbed kong is being scored
  int kong_replacement_turn = 0;  // 1 in the turn after a kong's replacement draw
  // Filled at the end of a match, before the final ranking is shown.
  std::array<RankRecord, kSeats> rank_records{};
};

}  // namespace kokuhyo
