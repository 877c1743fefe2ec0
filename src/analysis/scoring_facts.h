// What the pattern blocks read about the win being scored, worked out once
// per scoring: the facts of the hand's 14 tiles and of the chosen split.
#pragma once

#include <array>
#include <cstdint>

#include "core/game.h"

namespace kokuhyo {

// The hand, the way it was won and the table around it.
struct HandFacts {
  int form = kFormStandard;
  int winning_tile = 0;
  bool on_discard = false;
  bool open_meld = false;
  int seat_wind = 0;
  int round_wind = 0;
  int wait_count = 0;
  std::array<int, kHandSlots> value{};  // winning_hand, ascending
  std::array<int, kHandSlots> code{};
  TileCounts code_count{};
  std::uint64_t code_mask = 0;          // bit code set when the hand holds it
  std::array<int, 4> suit_tiles{};      // by suit, 3 = honours
  int number_mask = 0;                  // bit n for each number n of a suit tile
  bool all_suited = false;
  // The table.
  bool robbing_kong = false;
  bool kong_replacement = false;
  int wall_count = 0;
  int winning_tile_visible = 0;         // visible copies, read when not robbing
  int declared_melds = 0;
  bool declared_concealed_kong = false;
  int flowers = 0;                      // flowers that score
};

// The groups of the split (ScoringGroupCode entries).
struct GroupFacts {
  std::array<int, kScoringGroups> kind{};
  std::array<int, kScoringGroups> tile{};
  std::array<int, kScoringGroups> chows{};  // chow tiles in group order
  int chow_count = 0;
  std::array<int, kScoringGroups> pungs{};  // pung and kong tiles in group order
  int pung_count = 0;
  std::array<int, kScoringGroups> suited_pungs{};  // ascending
  int suited_pung_count = 0;
  int pair_tile = 0;                      // 0 none
  std::array<int, 7> kind_count{};        // by ScoringGroupKind (pairs counted non-empty only)
  std::array<int, 3> chow_start_mask{};   // by suit, bit n for a chow starting at n
  std::array<std::array<int, 10>, 3> chow_starts{};  // by suit and start number
  std::array<int, 3> pung_number_mask{};  // by suit, bit n for a pung of number n
  int wind_pungs = 0;
  int dragon_pungs = 0;
  int kongs = 0;
};

constexpr std::uint64_t code_bit(int code) { return std::uint64_t{1} << code; }

// Reads the scoring context of evaluate_win; rebuilds the visible counts for
// the scored seat unless a robbed kong is being scored.
HandFacts read_hand_facts(Game& g);

GroupFacts read_group_facts(const std::array<int, kScoringGroups>& groups);

}  // namespace kokuhyo
