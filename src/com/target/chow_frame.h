// The frame the chow-family target evaluators share: a block of three runs
// that one variant of the pattern stands for, the shape of the rest of the
// hand, the near-complete test and the decision between target, alternative
// and lock. It reads the seat's hand and melds, the visible and known counts
// select_target_pattern built for it and its standard-form best distance.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/tile_lookup.h"  // bit_count
#include "com/target/target_evaluators.h"
#include "core/game.h"

namespace kokuhyo {

constexpr std::uint64_t tile_bit(int t) { return std::uint64_t{1} << t; }

// A multiset of tiles, up to four copies of each, as four masks: bit t of
// at_least[k] is set when k + 1 or more copies of tile t are in it.
struct HeldTiles {
  std::array<std::uint64_t, 4> at_least{};
  int count(int t) const {
    int n = 0;
    for (std::uint64_t level : at_least) n += static_cast<int>((level >> t) & 1);
    return n;
  }
  bool has(int t, int copies) const { return copies <= 0 || ((at_least[copies - 1] >> t) & 1); }
  void add(int t) {
    const std::uint64_t bit = tile_bit(t);
    for (int k = 3; k > 0; --k) at_least[k] |= at_least[k - 1] & bit;
    at_least[0] |= bit;
  }
  // Takes one copy of t, if there is one.
  void take(int t) {
    const std::uint64_t bit = tile_bit(t);
    for (int k = 0; k < 3; ++k) at_least[k] &= ~(bit & ~at_least[k + 1]);
    at_least[3] &= ~bit;
  }
};

// What the chow evaluators read of the seat's hand, gathered once per target
// selection: its declared melds in the order declared, the tiles on which a
// declared chow starts and its concealed tiles 1..37.
struct ChowHand {
  SeatMelds melds;
  std::uint64_t chow_starts = 0;
  HeldTiles held;
  // By the lowest tile t of a run (number 1..7), its present tiles: those of
  // t, t+1, t+2 held concealed, all three when a declared chow starts on t.
  std::array<std::int8_t, 28> run_present{};
  bool declares_chow_at(int t) const { return (chow_starts >> t) & 1; }
};
ChowHand chow_hand(const Game& g, int seat);

// The tiles of the runs whose lowest tiles are the bits of `starts`.
constexpr std::uint64_t run_tiles(std::uint64_t starts) {
  return starts | starts << 1 | starts << 2;
}

// The arguments of one chow-family call after the seat.
struct ChowPass {
  int threshold;
  int rerank;        // 0 primary pass, 1 re-rank pass
  int mode;          // 0 plain, 1 nearly complete only, 2 rest already shaped
  int two_per_chow;  // 1: every run must hold two of its three tiles
};

// One variant: three runs named by their lowest tiles, nine distinct tiles.
// A tile is present when the seat holds it concealed or it lies in a run the
// seat has declared; other_melds counts the declared melds that are not one
// of the runs (a second copy of a declared run included).
struct RunBlock {
  std::array<int, 3> runs{};
  std::uint64_t melded = 0;   // the lowest tiles of the declared runs
  std::uint64_t present = 0;  // the present tiles
  std::array<int, 3> run_present{};  // present tiles per run
  int count = 0;                      // present tiles, 0..9
  int other_melds = 0;
  bool run_melded(int j) const { return (melded >> runs[j]) & 1; }
};
// The present tiles of three separate runs, as run_block counts them.
inline int block_count(const ChowHand& hand, const std::array<int, 3>& runs) {
  return hand.run_present[runs[0]] + hand.run_present[runs[1]] + hand.run_present[runs[2]];
}
inline RunBlock run_block(const ChowHand& hand, const std::array<int, 3>& runs) {
  RunBlock b;
  b.runs = runs;
  const std::uint64_t starts = tile_bit(runs[0]) | tile_bit(runs[1]) | tile_bit(runs[2]);
  b.melded = hand.chow_starts & starts;
  b.present = (hand.held.at_least[0] | run_tiles(b.melded)) & run_tiles(starts);
  for (int j = 0; j < 3; ++j) {
    b.run_present[j] = hand.run_present[runs[j]];
    b.count += b.run_present[j];
  }
  b.other_melds = hand.melds.count - bit_count(b.melded);
  return b;
}

// How a pattern's rest analysis counts the pungs and pairs it finds.
struct RestRules {
  bool honours;        // pungs and pairs of honours count too
  bool pung_sets_one;  // a pung sets `sets` to 1 instead of adding one
  bool pair_sets_one;  // a pair sets `pairs` to 1 instead of adding one
};

// Groups and part-groups left besides the block: sets starts at the other
// declared melds.
struct RestShape {
  int sets = 0;
  int pungs = 0;
  int pairs = 0;
  int partials = 0;
};
RestShape rest_shape(HeldTiles rest, int other_melds, const RestRules& rules);

// A rest shaped for a block of seven: two pairs, or a pair and a partial run.
bool rest_holds_two_waits(const RestShape& shape);

// Whether a block of count present tiles (7 or 8) with that rest is one or
// two draws from a complete hand. With two or more sets and a count of 7,
// `pungs_beside_sets` pungs must be among them.
bool nearly_complete(int count, const RestShape& shape, int best_distance,
                     int pungs_beside_sets);

// Examines a block by the frame shared by Pure Straight, Mixed Straight,
// Mixed Triple Chow and Mixed Shifted Chows: rejects what cannot be
// completed, shapes the rest, and on success sets the target (primary pass,
// locking it and dropping the alternatives when the hand is nearly
// complete) or records the variant as an alternative (re-rank pass).
// Returns true when the evaluator's scan ends here.
bool examine_run_block(Game& g, int seat, int pattern, int param, const ChowHand& hand,
                       const RunBlock& block, const ChowPass& pass, const RestRules& rules);

// Writes pattern and param into the first empty alternative of the seat;
// nothing when all five are taken.
void record_target_candidate(Game& g, int seat, int pattern, int param);

}  // namespace kokuhyo
