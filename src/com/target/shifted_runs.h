// Runs of one suit that overlap (Pure Shifted Chows, Four Pure Shifted
// Chows): a number may be needed two or three times, so presence and
// liveness are counted per copy.
#pragma once

#include <array>
#include <span>

#include "com/target/chow_frame.h"

namespace kokuhyo {

// A template of three or four runs in one suit (starting numbers), filled by
// the seat's tiles: a run the seat has declared as a chow fills its three
// positions, and every concealed copy of a number then fills the next
// position of that number not yet present, in run order.

// The present positions of the template: the declared runs' positions, and
// for each number as many of the other runs' positions as copies are held.
inline int shifted_runs_count(const ChowHand& hand, int suit, std::span<const int> starts) {
  int count = 0;
  std::array<std::uint64_t, 3> needed{};  // numbers named once, twice, three times
  for (int start : starts) {
    const int t = 10 * suit + start;
    if (hand.declares_chow_at(t)) {
      count += 3;
      continue;
    }
    const std::uint64_t tiles = run_tiles(tile_bit(t));
    needed[2] |= needed[1] & tiles;
    needed[1] |= needed[0] & tiles;
    needed[0] |= tiles;
  }
  for (int k = 0; k < 3; ++k) count += bit_count(hand.held.at_least[k] & needed[k]);
  return count;
}

// An upper bound of shifted_runs_count, cheap enough to pass over most
// templates with: each run's present tiles, as if the runs shared no number.
inline int shifted_runs_most(const ChowHand& hand, int suit, std::span<const int> starts) {
  int most = 0;
  for (int start : starts) most += hand.run_present[10 * suit + start];
  return most;
}

struct ShiftedRuns {
  int suit = 0;
  std::array<bool, 4> melded{};
  std::array<int, 4> run_present{};  // present positions per run
  std::array<int, 10> need{};        // by number: positions that name it
  std::array<int, 10> filled{};      // by number: present positions
  std::array<int, 10> used{};        // by number: concealed copies taken
  std::array<int, 10> own_melded{};  // by number: tiles of the matched chows
  int count = 0;                     // present positions
  int matched_melds = 0;
};
ShiftedRuns fill_shifted_runs(const ChowHand& hand, int suit, std::span<const int> starts);

// Some number of the template cannot be had as often as it is needed: its
// visible copies, leaving out the seat's own matched chows, and the copies
// needed come to more than four.
bool shifted_runs_dead(const Game& g, const ShiftedRuns& s);

}  // namespace kokuhyo
