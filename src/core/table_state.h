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
  int pending_replacements = 0;  // replacement draws still owed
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

// Per-seat claim decisions on the discard on offer (index of call_flags and
// of player_options in the call windows).
enum CallFlag : int { kCallWin = 0, kCallPung = 1, kCallChow = 2, kCallKong = 3 };

// ChowShape: where the claimed tile T sits in the run.
enum ChowShape : int { kChowHighest = 1, kChowMiddle = 2, kChowLowest = 3 };

// BalloonType shown beside a seat during the balloon pause.
enum BalloonType : int {
  kBalloonNone = 0,
  kBalloonWin = 1,
  kBalloonChow = 2,
  kBalloonPung = 3,
  kBalloonKong = 4,
  kBalloonFlower = 5,
};

// CallHint: the call the hint character advises.
enum CallHint : int { kHintNone = 0, kHintChow = 1, kHintPung = 2, kHintKong = 3, kHintWin = 4 };

// HandResult of a finished hand.
enum HandResult : int { kHandWon = 0, kHandExhausted = 1 };

inline constexpr int kNoSeat = 9;  // payer_seat when nobody paid the total

struct TableState {
  // Hands, melds, rivers and racks.
  std::array<HandSlots, kSeats> seat_hands{};
  std::array<MeldSlots, kSeats> seat_melds{};
  std::array<std::array<int, kMaxMelds>, kSeats> meld_slide{};  // slide-in frames left
  // A river entry is the tile, + 200 while the player's call window offers it;
  // a claimed discard leaves the river, a discard won on becomes 0 in place.
  std::array<std::array<int, kRiverCapacity>, kSeats> rivers{};
  std::array<int, kSeats> river_counts{};
  std::array<std::array<int, kRiverCapacity>, kSeats> river_slide{};
  std::array<std::array<int, kRiverCapacity>, kSeats> tsumogiri_marks{};
  std::array<std::array<int, kDiscardHistoryCapacity>, kSeats> discard_history{};
  std::array<int, kSeats> turn_counts{};  // discards made, claimed ones included
  std::array<FlowerRack, kSeats> flower_racks{};
  std::array<SeatHandRecord, kSeats> seat_hand_records{};

  // The wall: wall[0 .. wall_count - 1] are live; every draw takes the last.
  std::array<int, kWallCapacity> wall{};
  int wall_count = 0;
  std::array<int, 2> dice{};  // 0..5 each, only shown
  int deal_counter = 0;
  int sort_counter = 0;

  // The match.
  std::array<int, kSeats> seat_character{};  // CharacterId of each seat
  std::array<int, kSeats> seat_scores{};
  int dealer_seat = 0;
  int round_first_dealer = 0;  // dealer of the current wind round's first hand
  int round_wind = 0;
  int com_speed_frames = 16;   // frames of a draw step, fixed at the match start

  // Claims on the discard on offer.
  std::array<std::array<int, 4>, kSeats> call_flags{};
  std::array<int, kSeats> chi_choice{};  // ChowShape of each seat's chow flag
  int discarder_seat = 0;  // whose discard is on offer, or who declared the kong
  // 1 from a pung or chow until the claimer's discard.
  int claim_turn = 0;
  int claim_turn_no_tsumogiri = 0;
  int claim_turn_no_popup = 0;
  int kong_replacement_turn = 0;  // 1 from a kong until the declarer's discard
  int declared_kong = 0;          // meld slot x 100 + tile of the kong just declared
  std::array<int, kSeats> rob_kong_flags{};
  int robbing_kong = 0;           // 1 while a robbed kong is being scored

  // Scene bookkeeping of the hand flow.
  int flower_seat = 0;
  int flower_to_expose = 0;
  int flower_expose_all = 0;
  std::array<int, kSeats> balloon_type{};
  int balloon_resume_scene = 0;
  int resume_scene = 0;  // where the player's windows continue

  // Results of the hand.
  std::array<int, kSeats> hand_deltas{};
  int hand_outcome = kHandWon;
  int winner_seat = 0;
  int payer_seat = kNoSeat;
  int draw_banner_shown = 0;
  int concealed_kongs_shown = 0;
  int score_diff_view = 0;
  int score_diff_ticks = 0;
  // Filled at the end of a match, before the final ranking is shown.
  std::array<RankRecord, kSeats> rank_records{};

  // The player's support.
  int player_win_points = 0;  // points of the win the player could declare now
  int discard_hint_tile = 0;
  int call_hint = kHintNone;
  int call_hint_shape = 0;
  int call_hint_tile = 0;

  // The player's windows (hover_item lives in the shell state).
  int action_popup_open = 0;
  int popup_x = 0;
  int popup_y = 0;
  int popup_row = 0;  // row under the pointer, 0 none
  int overlay_hidden = 0;
  // Turn: [1] self-drawn win, [2] kong, [3] flower; call windows: by CallFlag.
  std::array<int, 4> player_options{};
  std::array<int, 3> kong_candidates{};  // tiles, 0 = none
  int kong_choice = 0;                   // 1-based candidate under the pointer
  std::array<int, 3> player_chow_shapes{};  // entry k - 1: ChowShape k possible
  std::array<int, 2> chow_choice_slots{};
};

}  // namespace kokuhyo
