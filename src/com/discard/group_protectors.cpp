/*
 * Turns the block codes of the best decomposition row into gaps in working_hand, the hand the
 * discard rules scan for a throw. Each protector works on what earlier ones left, so the pair
 * protector's result depends on its turn. The safe-mark snapshot is separate and feeds the final
 * pick's safety score.
 */
#include "com/discard/group_protectors.h"

#include <algorithm>
#include <initializer_list>

#include "analysis/analysis.h"
#include "com/discard/rule_support.h"

namespace kokuhyo {

namespace {

const DecompositionRow& best_row(const Game& g) { return g.com.best_decomposition_row; }

bool holds(const HandSlots& hand, int t) {
  return std::find(hand.begin(), hand.end(), t) != hand.end();
}

// Keeps back the given offsets from t of every non-empty block of kind.
void protect_blocks(Game& g, int kind, std::initializer_list<int> offsets) {
  for (int code : best_row(g)) {
    if (code == 0 || block_kind(code) != kind) continue;
    // One copy per block, so two equal chows at 3 keep back two each of 3, 4 and 5.
    for (int d : offsets) keep_copies(g.com.working_hand, block_tile(code) + d, 1);
  }
}

// The shapes that can serve as the hand's pair besides the pair blocks.
int pair_like_shapes(const Game& g) {
  // Held counts, unlike working_hand, do not shrink as tiles are kept back.
  const TileCounts& own = g.analysis.own_tile_count;
  int n = 0;
  for (int base : {0, 10, 20}) {
    n += own[base + 1] == 2 && own[base + 2] == 0 && own[base + 3] == 0;
    n += own[base + 9] == 2 && own[base + 8] == 0 && own[base + 7] == 0;
  }
  for (int t = 31; t <= 37; ++t) n += own[t] == 2;
  for (int code : best_row(g)) n += code != 0 && block_kind(code) == kBlockPair;
  return n;
}

}  // namespace

void protect_chows(Game& g) { protect_blocks(g, kBlockChow, {0, 1, 2}); }

void protect_pungs(Game& g) {
  for (int code : best_row(g)) {
    if (block_kind(code) != kBlockPung) continue;
    keep_copies(g.com.working_hand, block_tile(code), 3);
    // Adds up across calls; the pair-count rule reads it to choose its cases.
    ++g.com.pung_count;
  }
}

void protect_two_sided_blocks(Game& g) { protect_blocks(g, kBlockTwoSided, {0, 1}); }

void protect_closed_blocks(Game& g) { protect_blocks(g, kBlockClosed, {0, 2}); }

void protect_pair_blocks(Game& g) {
  if (pair_like_shapes(g) >= 2) return;
  HandSlots& hand = g.com.working_hand;
  // At most one pair block gets this far. With 5 5 6 7 8, the pair stays only once protect_chows
  // has emptied the 6.
  for (int code : best_row(g)) {
    if (code == 0 || block_kind(code) != kBlockPair) continue;
    const int t = block_tile(code);
    if (holds(hand, t - 1) || holds(hand, t + 1)) continue;
    keep_copies(hand, t, 2);
  }
}

void snapshot_safe_marks(Game& g, int seat) {
  count_visible_tiles(g, seat);
  for (int s = 0; s < kSeats; ++s) {
    // The end is exclusive, so 37 is the last tile copied; index 0 means an empty slot.
    std::copy(g.analysis.safe_marks_live[s].begin() + 1, g.analysis.safe_marks_live[s].begin() + 38,
              g.com.safe_marks[s].begin() + 1);
  }
}

}  // namespace kokuhyo
