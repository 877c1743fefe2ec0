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
  std::array<std::int8_t, kHandSlots> code{};  // of winning_hand, ascending
  std::uint64_t code_mask = 0;                 // bit code set when the hand holds it
  std::array<int, 4> suit_tiles{};      // by suit, 3 = honours
  int number_mask = 0;                  // bit n for each number n of a suit tile
  bool all_suited = false;
  // Positions holding a kind of which the hand has four, none of them a
  // kong's slot (two per such kind and copy pair).
  int hog_positions = 0;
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
  int honour_groups = 0;         // pungs and pairs of honours
  int terminal_groups = 0;       // groups whose tile is a terminal
  int outside_groups = 0;        // pairs and pungs of terminals, chows 1-2-3 and 7-8-9
  int five_groups = 0;           // pairs and pungs of 5s, chows through a 5
  int suited_group_suits = 0;    // bit s for each suit of a group of suit tiles
  // Concealed pungs and kongs, and whether one of them has the winning
  // tile's code with no concealed chow that could have taken the winning
  // tile instead (so that a win on a discard completed that pung).
  int concealed_pungs = 0;
  bool pung_completed_by_discard = false;
};

constexpr std::uint64_t code_bit(int code) { return std::uint64_t{1} << code; }

// How the visible copies of the winning tile are found for Last Tile: by
// rebuilding the count tables for the scored seat, as evaluate_patterns does,
// or by counting that tile alone, for the trial scorings of evaluate_win that
// a final evaluate_patterns always follows.
enum class VisibleCounts { kRebuild, kWinningTileOnly };

// Reads the scoring context of evaluate_win; looks at the visible counts
// only when no robbed kong is being scored.
HandFacts read_hand_facts(Game& g, VisibleCounts counts);

GroupFacts read_group_facts(const std::array<int, kScoringGroups>& groups, int winning_tile);

}  // namespace kokuhyo
