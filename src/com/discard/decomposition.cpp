#include "com/discard/decomposition.h"

#include <bit>
#include <cstdint>

#include "com/discard/hand_sort.h"

namespace kokuhyo {

namespace {

using TileMask = std::uint64_t;  // bit t = tile code t

constexpr TileMask mask_of(bool (*pred)(int)) {
  TileMask m = 0;
  for (int t = 1; t <= 37; ++t) {
    if (pred(t)) m |= TileMask{1} << t;
  }
  return m;
}
constexpr int rank(int t) { return t % 10; }
constexpr TileMask kChowStarts = mask_of([](int t) { return is_suit_tile(t) && rank(t) <= 7; });
constexpr TileMask kPairTiles =
    mask_of([](int t) { return is_suit_tile(t) && rank(t) >= 2 && rank(t) <= 8; });
constexpr TileMask kTwoSidedStarts =
    mask_of([](int t) { return is_suit_tile(t) && rank(t) >= 2 && rank(t) <= 7; });
constexpr TileMask kClosedStarts =
    mask_of([](int t) { return is_suit_tile(t) && rank(t) >= 2 && rank(t) <= 6; });

constexpr int kPungScore = 13;
constexpr int kPairScore = 4;
constexpr int kTwoSidedScore = 4;
constexpr int kClosedScore = 3;
constexpr int kMaxNonPairBlocks = 4;

// The tiles left in one row's working hand: held[k] has bit t set when at
// least k + 1 copies of t remain. Taking the lowest qualifying tile from these
// masks is taking the first qualifying slot of the sorted hand.
struct Remaining {
  std::array<TileMask, 4> held{};
  std::array<std::uint8_t, kTileCountSize> count{};

  void add(int t) {
    const int c = count[t]++;
    if (c < 4) held[c] |= TileMask{1} << t;
  }
  void remove(int t) {
    const int c = count[t]--;
    if (c <= 4) held[c - 1] &= ~(TileMask{1} << t);
  }
  TileMask exactly(int k) const { return held[k - 1] & ~(k < 4 ? held[k] : 0); }
};

// One row under construction: the blocks taken so far and their score.
struct RowState {
  Remaining tiles;
  DecompositionRow row{};
  int blocks = 0;
  int non_pair_blocks = 0;
  int score = 0;

  void record(int code, int score_add) {
    row[blocks++] = code;
    score += score_add;
  }
};

// Per-call conditions that read the visible counts.
struct StepLimits {
  TileMask pair_ok = 0;
  TileMask two_sided_ok = 0;
  TileMask closed_ok = 0;
  int chow_score = 14;
};

int lowest(TileMask m) { return std::countr_zero(m); }

void take_chow_block(RowState& s, const StepLimits& lim) {
  if (s.non_pair_blocks == kMaxNonPairBlocks) return;
  const TileMask one = s.tiles.held[0];
  const TileMask m = one & (one >> 1) & (one >> 2) & kChowStarts;
  if (m == 0) return;
  const int t = lowest(m);
  s.tiles.remove(t);
  s.tiles.remove(t + 1);
  s.tiles.remove(t + 2);
  ++s.non_pair_blocks;
  s.record(100 + t, lim.chow_score);
}

void take_pung_block(RowState& s, const StepLimits&) {
  if (s.non_pair_blocks == kMaxNonPairBlocks) return;
  const TileMask m = s.tiles.exactly(3);
  if (m == 0) return;
  const int t = lowest(m);
  for (int i = 0; i < 3; ++i) s.tiles.remove(t);
  ++s.non_pair_blocks;
  s.record(200 + t, kPungScore);
}

void take_pair_block(RowState& s, const StepLimits& lim) {
  const TileMask m = s.tiles.exactly(2) & lim.pair_ok;
  if (m == 0) return;
  const int t = lowest(m);
  s.tiles.remove(t);
  s.tiles.remove(t);
  s.record(t, kPairScore);
}

void take_two_sided_block(RowState& s, const StepLimits& lim) {
  if (s.non_pair_blocks == kMaxNonPairBlocks) return;
  const TileMask one = s.tiles.held[0];
  const TileMask m = one & (one >> 1) & lim.two_sided_ok;
  if (m == 0) return;
  const int t = lowest(m);
  s.tiles.remove(t);
  s.tiles.remove(t + 1);
  ++s.non_pair_blocks;
  s.record(300 + t, kTwoSidedScore);
}

void take_closed_block(RowState& s, const StepLimits& lim) {
  if (s.non_pair_blocks == kMaxNonPairBlocks) return;
  const TileMask one = s.tiles.held[0];
  const TileMask m = one & (one >> 2) & lim.closed_ok;
  if (m == 0) return;
  const int t = lowest(m);
  s.tiles.remove(t);
  s.tiles.remove(t + 2);
  ++s.non_pair_blocks;
  s.record(400 + t, kClosedScore);
}

// By step digit.
constexpr void (*kSteps[5])(RowState&, const StepLimits&) = {
    take_chow_block, take_pung_block, take_pair_block, take_two_sided_block, take_closed_block,
};

StepLimits step_limits(const Game& g) {
  const TileCounts& vis = g.analysis.visible_tile_count;
  StepLimits lim;
  lim.chow_score = g.com.prefer_pungs == 0 ? 14 : 13;
  for (int t = 1; t <= 29; ++t) {
    const TileMask bit = TileMask{1} << t;
    if ((kPairTiles & bit) && vis[t] < 2) lim.pair_ok |= bit;
    if ((kTwoSidedStarts & bit) && (vis[t - 1] < 4 || vis[t + 2] < 4)) lim.two_sided_ok |= bit;
    if ((kClosedStarts & bit) && vis[t + 1] < 4) lim.closed_ok |= bit;
  }
  return lim;
}

constexpr int kPowersOf5[6] = {1, 5, 25, 125, 625, 3125};

// Runs the step of every digit at block position k below the state s, whose
// row number so far is base, down to position 4, and writes each finished
// row. The positions below first run no step, so the 5^first rows that differ
// only in those digits get the same blocks and score.
void search(ComState& com, const StepLimits& lim, const RowState& s, int k, int first, int base) {
  if (k == 5) {
    for (int low = 0; low < kPowersOf5[first]; ++low) {
      com.decompositions[base + low] = s.row;
      com.decomposition_scores[base + low] = s.score;
    }
    return;
  }
  for (int digit = 0; digit < 5; ++digit) {
    RowState next = s;
    kSteps[digit](next, lim);
    search(com, lim, next, k + 1, first, base + digit * kPowersOf5[k]);
  }
}

}  // namespace

void find_best_decomposition(Game& g, int seat) {
  ComState& com = g.com;
  sort_empty_last(com.working_hand);

  RowState start;
  for (int t : com.working_hand) {
    if (!is_playing_tile(t)) continue;
    start.tiles.add(t);
  }
  int melds = 0;
  for (MeldCode m : g.table.seat_melds[seat]) melds += m != 0;

  search(com, step_limits(g), start, melds, melds, 0);

  int best = 0;
  for (int r = 1; r < kDecompositionRows; ++r) {
    if (com.decomposition_scores[r] > com.decomposition_scores[best]) best = r;
  }
  com.best_decomposition = best;
}

}  // namespace kokuhyo
