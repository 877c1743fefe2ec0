#include "com/discard/decomposition.h"

#include <algorithm>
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
constexpr int kPowersOf5[5] = {1, 5, 25, 125, 625};

// What the steps of the later block positions see: the tiles left (at most
// four copies of a tile; held[k] has bit t set when at least k + 1 copies of
// t remain) and the non-pair blocks taken so far. Taking the lowest
// qualifying tile from these masks is taking the first qualifying slot of the
// sorted hand.
struct Hand {
  std::array<TileMask, 4> held;
  int non_pair_blocks;

  void add(int t) {
    const TileMask bit = TileMask{1} << t;
    for (TileMask& level : held) {
      if (!(level & bit)) {
        level |= bit;
        return;
      }
    }
  }
  void remove(int t) {
    const TileMask bit = TileMask{1} << t;
    const int copies = ((held[0] & bit) != 0) + ((held[1] & bit) != 0) + ((held[2] & bit) != 0) +
                       ((held[3] & bit) != 0);
    held[copies - 1] &= ~bit;
  }
  TileMask exactly(int k) const { return held[k - 1] & ~(k < 4 ? held[k] : 0); }
  // All tiles while another non-pair block may be taken, else none.
  TileMask non_pair_open() const { return non_pair_blocks < kMaxNonPairBlocks ? ~TileMask{0} : 0; }
  bool operator==(const Hand&) const = default;
};

// Per-call conditions that read the visible counts.
struct StepLimits {
  TileMask pair_ok = 0;
  TileMask two_sided_ok = 0;
  TileMask closed_ok = 0;
  int chow_score = 14;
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

// A block one step would take: its code (0 = nothing) and score.
struct Block {
  int code = 0;
  int score = 0;
};

// The block of the lowest tile in candidates, or nothing; without branches,
// since whether a step finds a block is what the search cannot predict.
Block lowest_block(TileMask candidates, int base_code, int score) {
  const bool found = candidates != 0;
  const int t = std::countr_zero(candidates | (TileMask{1} << 63));
  return {found ? base_code + t : 0, found ? score : 0};
}

// The five extraction steps: each finds the lowest qualifying tile among the
// tiles left; the four non-pair steps take nothing once the row holds four
// non-pair blocks.
Block take_chow_block(const Hand& h, const StepLimits& lim) {
  const TileMask one = h.held[0];
  return lowest_block(one & (one >> 1) & (one >> 2) & kChowStarts & h.non_pair_open(), 100,
                      lim.chow_score);
}

Block take_pung_block(const Hand& h, const StepLimits&) {
  return lowest_block(h.exactly(3) & h.non_pair_open(), 200, kPungScore);
}

Block take_pair_block(const Hand& h, const StepLimits& lim) {
  return lowest_block(h.exactly(2) & lim.pair_ok, 0, kPairScore);
}

Block take_two_sided_block(const Hand& h, const StepLimits& lim) {
  const TileMask one = h.held[0];
  return lowest_block(one & (one >> 1) & lim.two_sided_ok & h.non_pair_open(), 300, kTwoSidedScore);
}

Block take_closed_block(const Hand& h, const StepLimits& lim) {
  const TileMask one = h.held[0];
  return lowest_block(one & (one >> 2) & lim.closed_ok & h.non_pair_open(), 400, kClosedScore);
}

// The tiles of a block of each kind, as offsets from its tile.
struct BlockTiles {
  int size;
  int offsets[3];
};
constexpr BlockTiles kBlockTiles[5] = {
    {2, {0, 0}},     // pair
    {3, {0, 1, 2}},  // chow
    {3, {0, 0, 0}},  // pung
    {2, {0, 1}},     // two-sided partial
    {2, {0, 2}},     // closed partial
};

void take(Hand& h, int code) {
  const int kind = block_kind(code);
  for (int i = 0; i < kBlockTiles[kind].size; ++i) {
    h.remove(block_tile(code) + kBlockTiles[kind].offsets[i]);
  }
  if (kind != kBlockPair) ++h.non_pair_blocks;
}

// The best way to run the steps of block positions k..4 on a hand: the score
// they add, the part of the row number their digits make (the lowest among
// equal scores) and the blocks they take, in order.
struct Suffix {
  int score;
  int row_part;
  int count;
  DecompositionRow codes;
};

// Results already found for a hand at a position: many step orders leave
// the same tiles (a chow then a partial, or the partial then the chow). Only
// the used marks start cleared; an entry is written before it is read.
class SuffixMemo {
 public:
  const Suffix* find(const Hand& h, int k) const {
    for (int i = slot(h, k);; i = (i + 1) % kSlots) {
      if (!used_[i]) return nullptr;
      if (entries_[i].k == k && entries_[i].hand == h) return &entries_[i].result;
    }
  }
  void store(const Hand& h, int k, const Suffix& s) {
    if (stored_ * 2 >= kSlots) return;  // full enough: compute instead
    int i = slot(h, k);
    while (used_[i]) i = (i + 1) % kSlots;
    used_[i] = true;
    entries_[i] = Entry{h, k, s};
    ++stored_;
  }

 private:
  static constexpr int kSlots = 256;
  struct Entry {
    Hand hand;
    int k;
    Suffix result;
  };
  static int slot(const Hand& h, int k) {
    const std::uint64_t x = h.held[0] * 0x9E3779B97F4A7C15u ^ h.held[1] * 0xC2B2AE3D27D4EB4Fu ^
                            h.held[2] * 0x165667B19E3779F9u ^ h.held[3] ^
                            static_cast<std::uint64_t>(h.non_pair_blocks * 8 + k);
    return static_cast<int>((x ^ (x >> 29)) % kSlots);
  }
  std::array<bool, kSlots> used_{};
  Entry entries_[kSlots];
  int stored_ = 0;
};

// Runs the step of every digit at position k and the positions after it.
// Two digits whose steps take the same block (often nothing at all) lead to
// the same rows, the later one with higher row numbers, so only the first is
// followed.
Suffix best_suffix(const Hand& h, int k, const StepLimits& lim, SuffixMemo& memo) {
  if (k > 0 && k < 4) {
    if (const Suffix* known = memo.find(h, k)) return *known;
  }
  const Block blocks[5] = {take_chow_block(h, lim), take_pung_block(h, lim),
                           take_pair_block(h, lim), take_two_sided_block(h, lim),
                           take_closed_block(h, lim)};
  if (k == 4) {
    // The last step: the first digit of the highest score.
    int best = 0;
    for (int digit = 1; digit < 5; ++digit) {
      if (blocks[digit].score > blocks[best].score) best = digit;
    }
    const Block& b = blocks[best];
    return {b.score, best * kPowersOf5[4], b.code != 0, {b.code}};
  }
  Suffix best{-1, 0, 0, {}};
  for (int digit = 0; digit < 5; ++digit) {
    const Block& b = blocks[digit];
    bool repeated = false;
    for (int e = 0; e < digit; ++e) repeated |= blocks[e].code == b.code;
    if (repeated) continue;
    Hand next = h;
    if (b.code != 0) take(next, b.code);
    Suffix s = best_suffix(next, k + 1, lim, memo);
    s.score += b.score;
    s.row_part += digit * kPowersOf5[k];
    if (b.code != 0) {
      std::copy_backward(s.codes.begin(), s.codes.begin() + s.count, s.codes.begin() + s.count + 1);
      s.codes[0] = b.code;
      ++s.count;
    }
    if (s.score > best.score || (s.score == best.score && s.row_part < best.row_part)) best = s;
  }
  if (k > 0 && k < 4) memo.store(h, k, best);
  return best;
}

}  // namespace

void find_best_decomposition(Game& g, int seat) {
  ComState& com = g.com;
  sort_empty_last(com.working_hand);

  Hand hand{};
  for (int t : com.working_hand) {
    if (is_playing_tile(t)) hand.add(t);
  }
  int melds = 0;
  for (MeldCode m : g.table.seat_melds[seat]) melds += m != 0;

  // The positions below the declared melds run no step and add nothing to
  // the lowest row number of a split.
  SuffixMemo memo;
  const Suffix best = best_suffix(hand, std::min(melds, 4), step_limits(g), memo);
  com.best_decomposition = best.row_part;
  com.best_decomposition_row = best.codes;
  com.best_decomposition_score = best.score;
}

}  // namespace kokuhyo
