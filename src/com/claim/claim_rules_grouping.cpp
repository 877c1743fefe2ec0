// The claim rules that judge the offered tile against the best split of the
// concealed hand: the two flushes (fixed gap shapes first, then the partial
// shapes the split leaves loose) and the two honour limits (their pungs at
// once, otherwise only while every set is of their honours).
#include <algorithm>

#include "com/claim/claim_rule_support.h"
#include "com/claim/claim_rules.h"
#include "com/discard/decomposition.h"
#include "com/discard/group_protectors.h"

namespace kokuhyo {

namespace {

// Counts of T's suit, read at an offset from T; a tile of another suit or a
// rank outside 1..9 reads 0.
struct Around {
  const TileCounts& counts;
  int t;
  int operator[](int offset) const { return count_in_suit(counts, t + offset, tile_suit(t)); }
};

TileCounts counts_of(const HandSlots& slots) {
  TileCounts c{};
  for (int v : slots) {
    if (is_playing_tile(v)) c[v] += 1;
  }
  return c;
}

// The chow cases on the tiles the best split leaves loose: T beside a loose
// partial shape whose two tiles are held two or three times together.
bool claim_split_case(Game& g, int seat, int t, const TileCounts& loose) {
  if (!chow_possible(g, seat, t)) return false;
  const Around w{loose, t};
  const int rank = tile_number(t);
  auto two_or_three = [](int a, int b) { return a + b == 2 || a + b == 3; };
  const bool below = w[-2] >= 1 && w[-1] >= 1 && w[0] == 0 && two_or_three(w[-2], w[-1]);
  const bool above = w[0] == 0 && w[1] >= 1 && w[2] >= 1 && two_or_three(w[1], w[2]);
  int shape = 0;
  if (rank >= 3 && below && w[-3] == 0 && w[1] == 0) shape = kChowHighest;
  else if (rank == 3 && below) shape = kChowHighest;
  else if (rank >= 2 && rank <= 8 && w[-2] == 0 && w[-1] >= 1 && w[0] == 0 && w[1] >= 1 && w[2] == 0 &&
           two_or_three(w[-1], w[1])) shape = kChowMiddle;
  else if (rank <= 7 && above && w[-1] == 0 && w[3] == 0) shape = kChowLowest;
  else if (rank == 7 && above) shape = kChowLowest;
  if (shape == 0) return false;
  decide_chow(g, seat, shape);
  return true;
}

// The gap shapes of the concealed tiles that a flush fills as the middle of
// a run: an edge gap at 2 (or 8) and a gap beside a run of singles. dir 1
// reads the shape upwards from T, -1 its mirror.
bool edge_gap(const Around& h, int dir) {
  if (h[-dir] != 1 || h[0] != 0) return false;
  return (h[dir] == 1 && h[2 * dir] == 0) || (h[dir] == 2 && h[2 * dir] == 1 && h[3 * dir] == 0) ||
         (h[dir] == 2 && h[2 * dir] == 1 && h[3 * dir] == 1 && h[4 * dir] == 0);
}
bool gap_beside_run(const Around& h, int dir) {
  return h[-2 * dir] == 0 && h[-dir] == 1 && h[0] == 0 && h[dir] == 1 && h[2 * dir] == 1 && h[3 * dir] == 1 &&
         h[4 * dir] == 0;
}

int loose_pairs(const HandSlots& slots, int suit) {
  const TileCounts c = counts_of(slots);
  int pairs = 0;
  for (int t = 1; t <= 37; ++t) pairs += c[t] == 2 && (suit < 0 || tile_suit(t) == suit);
  return pairs;
}

void fill_working_hand(Game& g, int seat) {
  const HandSlots& hand = g.table.seat_hands[seat];
  for (int i = 0; i < kHandSlots; ++i) g.com.working_hand[i] = hand[i] < 100 ? hand[i] : 0;
  g.com.prefer_pungs = 0;
  find_best_decomposition(g, seat);
}

bool has_open_meld(const Game& g, int seat) {
  const auto& melds = g.table.seat_melds[seat];
  return std::any_of(melds.begin(), melds.end(), [](MeldCode m) {
    const int type = meld_type(m);
    return m != 0 && (type == kMeldChow || type == kMeldPung || type == kMeldMeldedKong);
  });
}

void flush_rule(Game& g, int seat, int target, bool half) {
  if (g.com.target_pattern[seat] != target) return;
  const int suit = g.com.target_param[seat];
  const int t = offered_tile(g);
  if (!is_playing_tile(t) || (is_suit_tile(t) && tile_suit(t) != suit)) return;
  const TileCounts h = concealed_counts(g, seat);
  const Around around{h, t};
  if (chow_possible(g, seat, t)) {
    const int rank = tile_number(t);
    if ((rank == 2 && edge_gap(around, 1)) || (rank == 8 && edge_gap(around, -1)) ||
        (rank >= 2 && rank <= 6 && gap_beside_run(around, 1)) ||
        (rank >= 4 && rank <= 8 && gap_beside_run(around, -1))) {
      decide_chow(g, seat, kChowMiddle);
      return;
    }
  }
  fill_working_hand(g, seat);
  protect_chows(g);
  protect_pungs(g);
  const HandSlots& loose = g.com.working_hand;
  if (claim_split_case(g, seat, t, counts_of(loose))) return;
  const int c = static_cast<int>(std::count(loose.begin(), loose.end(), t));
  if (c == 2) {
    if (loose_pairs(loose, suit) >= 2 || is_honour(t)) decide_pung(g, seat);
  } else if (half && c == 3 && is_honour(t) && has_open_meld(g, seat)) {
    decide_kong(g, seat);
  }
}

// The honour limits: a pung of a wind or dragon held twice at once; beyond
// that only while every declared meld is of the pattern's honours and the
// concealed split holds no chow and no pung of other tiles.
void honour_rule(Game& g, int seat, int target, bool (*pattern_honour)(int t), bool wind_rule) {
  if (g.com.target_pattern[seat] != target) return;
  const int t = offered_tile(g);
  if (!is_playing_tile(t)) return;
  const HandSlots& hand = g.table.seat_hands[seat];
  if (is_honour(t) && free_copies(hand, t) == 2) {
    decide_pung(g, seat);
    return;
  }
  if (wind_rule && (g.com.target_param[seat] == 0 || g.com.target_param[seat] == 1)) return;
  const auto& melds = g.table.seat_melds[seat];
  bool any = false;
  for (MeldCode m : melds) {
    if (m == 0) continue;
    if (!pattern_honour(meld_tile(m))) return;
    any = true;
  }
  if (!any) return;
  fill_working_hand(g, seat);
  for (int block : g.com.best_decomposition_row) {
    if (block == 0) continue;
    const int kind = block_kind(block);
    if (kind == kBlockChow || (kind == kBlockPung && !pattern_honour(block_tile(block)))) return;
  }
  const HandSlots& loose = g.com.working_hand;
  if (claim_split_case(g, seat, t, counts_of(loose))) return;
  if (std::count(loose.begin(), loose.end(), t) == 2 && loose_pairs(loose, -1) >= 2) decide_pung(g, seat);
}

}  // namespace

void claim_rule_full_flush(Game& g, int seat) { flush_rule(g, seat, 55, false); }
void claim_rule_half_flush(Game& g, int seat) { flush_rule(g, seat, 31, true); }
void claim_rule_big_three_dragons(Game& g, int seat) { honour_rule(g, seat, 74, &is_dragon, false); }
void claim_rule_big_four_winds(Game& g, int seat) { honour_rule(g, seat, 73, &is_wind, true); }

}  // namespace kokuhyo
