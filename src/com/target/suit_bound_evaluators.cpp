// The evaluators that bind the hand to one suit or a band of numbers: Full
// Flush, Half Flush, Lower, Middle and Upper Tiles, Nine Gates, All Green and
// All Fives.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "analysis/pattern_table.h"
#include "com/target/evaluator_reads.h"

namespace kokuhyo {

namespace {

using namespace target_reads;

constexpr int kHonourSuit = 3;

// Tiles per suit 0..2 (honours 3): 3 per meld, 1 per concealed suit tile.
// False when the melds stand in two suits.
bool flush_counts(const Game& g, int seat, const SeatMelds& melds, std::array<int, 4>& count) {
  // Cleared first because the callers pass an uninitialised array. On a false return the counts
  // are partial, and both callers drop them.
  count = {};
  int meld_suit = -1;
  for (const SeatMeld& m : melds) {
    const int suit = tile_suit(m.tile);
    count[suit] += 3;
    if (suit == kHonourSuit) continue;
    if (meld_suit >= 0 && meld_suit != suit) return false;
    meld_suit = suit;
  }
  for (int v : g.table.seat_hands[seat]) {
    // Concealed honours are left out here, so count[3] holds honour melds only; Half Flush adds
    // the concealed ones itself.
    if (is_suit_tile(v)) ++count[tile_suit(v)];
  }
  return true;
}

// --- Lower, middle and upper tiles -----------------------------------------

// A set of numbers 1..9 as bits.
using Numbers = unsigned;
constexpr Numbers numbers(std::initializer_list<int> list) {
  Numbers bits = 0;
  // Number n sets bit n and bit 0 stays clear: numbers({1, 2}) is 2 + 4 = 6.
  for (int n : list) bits |= 1u << n;
  return bits;
}
constexpr bool has_number(Numbers set, int n) { return (set >> n) & 1u; }

// One row per pattern drives the shared routine evaluate_number_band. The two ending sets apply to
// a concealed hand only and name held groups that fit the band badly: for Lower Tiles a run from 4
// (4-5-6) ends it, while 3-4-5, with one tile too high, does not.
struct NumberBand {
  int pattern;
  Numbers band;          // numbers of the band
  Numbers chow_numbers;  // lowest numbers of the chow melds allowed
  Numbers ending_runs;   // lowest numbers of held runs that end it
  Numbers ending_pungs;  // numbers held three times that end it
};

constexpr NumberBand kLowerTiles = {pattern::lower_tiles, numbers({1, 2, 3, 4}), numbers({1, 2}),
                                    numbers({4, 5, 6, 7}), numbers({5, 6, 7, 8, 9})};
constexpr NumberBand kUpperTiles = {pattern::upper_tiles, numbers({6, 7, 8, 9}), numbers({6, 7}),
                                    numbers({1, 2, 3, 4}), numbers({1, 2, 3, 4, 5})};
constexpr NumberBand kMiddleTiles = {pattern::middle_tiles, numbers({4, 5, 6}), numbers({4}),
                                     numbers({1, 2, 6, 7}), numbers({1, 2, 3, 7, 8, 9})};

void evaluate_number_band(Game& g, int seat, int threshold, const NumberBand& band) {
  if (!target_points_allow(g, seat, band.pattern)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  auto in_band = [&](int t) { return is_suit_tile(t) && has_number(band.band, tile_number(t)); };
  for (const SeatMeld& m : melds) {
    // A chow is judged by its lowest tile, another meld by its own tile. Testing a chow with
    // in_band would let 4-5-6 through for Lower Tiles, since 4 is in the band.
    if (m.kind == kMeldChow ? !has_number(band.chow_numbers, tile_number(m.tile))
                            : !in_band(m.tile)) {
      return;
    }
  }
  if (is_concealed_hand(melds)) {
    const TileCounts& own = g.analysis.own_tile_count;
    for (int suit = 0; suit < 3; ++suit) {
      for (int n = 1; n <= 9; ++n) {
        const int t = 10 * suit + n;
        // The set is tested first and no band lists a run above 7, so holds_run is not asked for a
        // run from 8 or 9, which would leave the suit.
        if (has_number(band.ending_runs, n) && holds_run(own, t)) return;
        if (has_number(band.ending_pungs, n) && own[t] >= 3) return;
      }
    }
  }
  int count = 0;
  for (int v : g.table.seat_hands[seat]) {
    if (in_band(slot_tile(v))) ++count;
  }
  if (count >= threshold) set_target(g, seat, band.pattern, 0);
}

// --- Nine gates --------------------------------------------------------------

enum class GateSuit { fails, passes, ends };

// Rates one suit by how near the held tiles are to 1112345678999. The result fails lets the caller
// try the next suit, while ends stops the whole evaluator.
GateSuit nine_gates_suit(const Game& g, int suit, int threshold) {
  const int base = 10 * suit;
  int seen = 0;
  for (int n = 1; n <= 9; ++n) {
    const int v = visible(g, base + n);
    // With four copies of each tile, two visible ones or nines leave too few for three, and four
    // visible copies of a middle number leave none.
    if (v > ((n == 1 || n == 9) ? 1 : 3)) return GateSuit::fails;
    seen += v;
  }
  // The limits above sum to 2 * 1 + 7 * 3 = 23, so this is met only when every number is at its
  // limit.
  if (seen >= 23) return GateSuit::fails;
  int doubled_middles = 0;
  for (int n = 2; n <= 8; ++n) {
    if (held(g, base + n) >= 2) ++doubled_middles;
  }
  if (doubled_middles >= 2) return GateSuit::ends;
  int shape = 0;
  bool extra = false;
  for (int n = 1; n <= 9; ++n) {
    const int cap = (n == 1 || n == 9) ? 3 : 1;
    // Each number counts up to its place in the shape, 3 + 7 + 3 = 13 at most, and all surplus
    // tiles together add one. Holding 11 2 3 4 55 7 8 999 gives 11, plus 1 for the second 5, so
    // 12.
    shape += std::min(held(g, base + n), cap);
    extra |= held(g, base + n) > cap;
  }
  if (extra) ++shape;
  return shape >= threshold ? GateSuit::passes : GateSuit::fails;
}

}  // namespace

void target_eval_full_flush(Game& g, int seat, int threshold) {
  if (!target_points_allow(g, seat, pattern::full_flush)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  std::array<int, 4> count;
  // An honour meld rules the pattern out, but concealed honours merely fail to count, since they
  // can still be discarded.
  if (!flush_counts(g, seat, melds, count) || count[kHonourSuit] > 0) return;
  for (int suit = 0; suit < 3; ++suit) {
    if (count[suit] >= threshold) {
      set_target(g, seat, pattern::full_flush, suit);
      return;
    }
  }
}

void target_eval_half_flush(Game& g, int seat, int threshold) {
  if (!target_points_allow(g, seat, pattern::half_flush)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  std::array<int, 4> count;
  if (!flush_counts(g, seat, melds, count)) return;
  int honours = count[kHonourSuit];
  int honour_groups = 0;
  for (const SeatMeld& m : melds) {
    if (is_honour(m.tile)) ++honour_groups;
  }
  for (int t = 31; t <= 37; ++t) {
    if (held(g, t) >= 3) {
      honours += 3;
      ++honour_groups;
    } else if (is_live_pair(g, t)) {
      honours += 2;
      ++honour_groups;
    }
  }
  // Every honour group past the first stands for tiles the suit need not give.
  if (honour_groups >= 2) threshold -= honour_groups - 1;
  if (honours == 0) return;
  for (int suit = 0; suit < 3; ++suit) {
    // With threshold 11, an honour pung and a live honour pair make honours 5 and lower the
    // threshold to 10, so 5 suit tiles are enough.
    if (count[suit] + honours >= threshold) {
      set_target(g, seat, pattern::half_flush, suit);
      return;
    }
  }
}

void target_eval_lower_tiles(Game& g, int seat, int threshold) {
  evaluate_number_band(g, seat, threshold, kLowerTiles);
}

void target_eval_middle_tiles(Game& g, int seat, int threshold) {
  evaluate_number_band(g, seat, threshold, kMiddleTiles);
}

void target_eval_upper_tiles(Game& g, int seat, int threshold) {
  evaluate_number_band(g, seat, threshold, kUpperTiles);
}

void target_eval_nine_gates(Game& g, int seat, int threshold) {
  if (!target_points_allow(g, seat, pattern::nine_gates)) return;
  if (seat_melds_of(g, seat).count > 0) return;
  for (int suit = 0; suit < 3; ++suit) {
    switch (nine_gates_suit(g, suit, threshold)) {
      case GateSuit::passes:
        set_target(g, seat, pattern::nine_gates, suit);
        return;
      case GateSuit::ends:
        return;
      case GateSuit::fails:
        break;
    }
  }
}

void target_eval_all_green(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::all_green)) return;
  auto is_green = [](int t) {
    return std::find(green_tiles.begin(), green_tiles.end(), t) != green_tiles.end();
  };
  const SeatMelds melds = seat_melds_of(g, seat);
  int groups = 0;
  int own_green_in_sight = 0;
  for (const SeatMeld& m : melds) {
    // Tile 22 starts 2-3-4 of bamboo, the only chow made wholly of green tiles.
    if (m.kind == kMeldChow ? m.tile != 22 : !is_green(m.tile)) return;
    own_green_in_sight += is_kong_kind(m.kind) ? 4 : 3;
    ++groups;
  }
  int green_in_sight = -own_green_in_sight;
  for (int t : green_tiles) green_in_sight += visible(g, t);
  if (green_in_sight >= 8) return;

  const TileCounts slots = slot_tile_counts(g, seat);
  int other_bamboo = 0;
  for (int t : {21, 25, 27, 29}) {
    if (slots[t] >= 3) return;
    other_bamboo += slots[t];
  }
  if (other_bamboo >= 4) return;
  int honour_weight = 0;
  for (int t = 31; t <= 37; ++t) {
    if (slots[t] >= 2) ++honour_weight;
    // A pung of an honour other than the green dragon weighs 1 + 3 = 4 and ends the pattern alone,
    // while it takes three pairs to do so.
    if (slots[t] >= 3 && t != kGreenDragon) honour_weight += 3;
  }
  if (honour_weight >= 3) return;

  // A copy, because the takes use tiles up and later evaluators still read own_tile_count.
  // Complete groups go first, so partial chows are built only from what is left.
  TileCounts rest = g.analysis.own_tile_count;
  groups += take_each_time(rest, {22, 23, 24});
  groups += take_pungs(rest, green_tiles);
  groups += take_live_pairs(g, rest, green_tiles);
  groups += take_each_time(rest, {22, 23});
  groups += take_each_time(rest, {23, 24});
  groups += take_each_time(rest, {22, 24});
  if (groups >= 4) set_target(g, seat, pattern::all_green, 0);
}

void target_eval_all_fives(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::all_fives)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  int fives_in_own_melds = 0;
  for (const SeatMeld& m : melds) {
    const int n = tile_number(m.tile);
    if (m.kind == kMeldChow) {
      if (n < 3 || n > 5) return;
      fives_in_own_melds += 1;
    } else {
      // The number alone is not enough, as the honour 35 also ends in 5.
      if (!is_suit_tile(m.tile) || n != 5) return;
      fives_in_own_melds += is_kong_kind(m.kind) ? 4 : 3;
    }
  }
  // All Fives needs a five in each of its four sets and two in the pair, so six at least. Seven of
  // the twelve seen outside the seat's own melds leave only five.
  if (visible(g, 5) + visible(g, 15) + visible(g, 25) - fives_in_own_melds >= 7) return;

  const TileCounts& own = g.analysis.own_tile_count;
  int score = 0;
  for (int suit = 0; suit < 3; ++suit) {
    const int five = 10 * suit + 5;
    const bool neighbour = own[five - 1] > 0 || own[five + 1] > 0;
    score += own[five];
    // Fives without a 4 or 6 beside them can serve only as one pair or pung, so a lone 55 or 555
    // scores 1, whereas 4-5-5 scores 2 because each five may join its own chow.
    if (!neighbour && own[five] == 2) score -= 1;
    if (!neighbour && own[five] >= 3) score -= 2;
  }
  score += melds.count;
  if (score < 5) return;
  if (is_concealed_hand(melds)) {
    for (int suit = 0; suit < 3; ++suit) {
      const int base = 10 * suit;
      if (holds_run(own, base + 1) || holds_run(own, base + 7) || own[base + 5] == 0) return;
    }
  }

  TileCounts rest = own;
  int groups = 0;
  for (int suit = 0; suit < 3; ++suit) {
    const int b = 10 * suit;
    for (int n : {3, 4, 5}) groups += take_each_time(rest, {b + n, b + n + 1, b + n + 2});
  }
  for (int suit = 0; suit < 3; ++suit) {
    const int b = 10 * suit;
    for (int n : {3, 4, 5, 6}) groups += take_each_time(rest, {b + n, b + n + 1});
    for (int n : {3, 4, 5}) groups += take_each_time(rest, {b + n, b + n + 2});
  }
  for (int suit = 0; suit < 3; ++suit) {
    // Fives not used up by the chows form one group, whether they are a pair or a pung.
    int& fives = rest[10 * suit + 5];
    if (fives >= 2) {
      fives = 0;
      ++groups;
    }
  }
  if (groups >= 4) set_target(g, seat, pattern::all_fives, 0);
}

}  // namespace kokuhyo
