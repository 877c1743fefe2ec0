// find_waits: the winning tiles of 13 tiles in the five hand forms.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "analysis/analysis.h"
#include "analysis/knitted_shape.h"
#include "analysis/set_split.h"
#include "analysis/tile_lookup.h"
#include "analysis/tile_tables.h"

namespace kokuhyo {

namespace {

using CodeMask = std::uint64_t;  // bit c for tile code c

constexpr CodeMask mask_of(const int* begin, const int* end) {
  CodeMask m = 0;
  for (const int* c = begin; c != end; ++c) m |= CodeMask{1} << *c;
  return m;
}

constexpr CodeMask kOrphanMask = mask_of(orphans.data(), orphans.data() + orphans.size());

// Per row of knitted_layouts: its nine suit tiles, and all sixteen codes.
constexpr std::array<CodeMask, 6> knitted_masks(int length) {
  std::array<CodeMask, 6> m{};
  for (int r = 0; r < 6; ++r) m[r] = mask_of(knitted_layouts[r].data(), knitted_layouts[r].data() + length);
  return m;
}
constexpr std::array<CodeMask, 6> kKnittedNine = knitted_masks(9);
constexpr std::array<CodeMask, 6> kKnittedRow = knitted_masks(16);
// The knitted tiles of all rows: every suit tile.
constexpr CodeMask kKnittedAny = kKnittedNine[0] | kKnittedNine[1] | kKnittedNine[2] | kKnittedNine[3] |
                                 kKnittedNine[4] | kKnittedNine[5];

using SmallCounts = std::array<std::int8_t, kTileCountSize>;

// A segment: the tiles of one mark (0 concealed, else the MeldType of a
// declared meld) and one suit (3 = honours), numbered 4 x mark + suit.
constexpr int kSegments = 4 * (kMeldMeldedKong + 1);
constexpr int segment_of(int mark, int suit) { return 4 * mark + suit; }

// The 13 tiles under test and their tallies.
struct Thirteen {
  SmallCounts unmarked{};       // concealed copies per code
  SmallCounts held{};           // copies per code, a declared kong as four
  CodeMask unmarked_mask = 0;   // codes held concealed
  int marked_slots = 0;         // of all 14 slots, the skipped one included
  int segments_held = 0;        // bit s for each segment s holding a tile
  // By segment: the counts of its numbers, its tiles and a bit n for each
  // number n it holds.
  std::array<SuitCounts, kSegments> segment{};
  std::array<std::int8_t, kSegments> segment_tiles{};
  std::array<std::uint16_t, kSegments> segment_numbers{};
};

// Reads the 13 slots other than skip_slot. False when one of them holds no
// playing tile (an empty slot, a flower, a value out of range): such a hand
// has no wait in any form.
bool read_thirteen(const AnalysisState& a, Thirteen& t) {
  // The scalars are kept in locals, which the stores into the tables cannot
  // touch, and written once at the end.
  int marked_slots = 0;
  CodeMask unmarked_mask = 0;
  int segments_held = 0;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    const int v = a.analysis_hand[slot];
    marked_slots += v >= 100;
    if (slot == a.skip_slot) continue;
    if (v < 0 || v >= kSlotValues) return false;
    const SlotFacts& f = kSlotFacts[v];
    if (!f.playing) return false;
    const int mark = f.mark;
    const int code = f.code;
    const int s = segment_of(mark, f.suit);
    ++t.held[code];
    if (mark == 0) {
      ++t.unmarked[code];
      unmarked_mask |= CodeMask{1} << code;
    } else {
      if (mark >= kMeldConcealedKong && t.segment[s][f.number] == 0) {
        ++t.held[code];  // the kong's implied fourth tile, once per kong
      }
      t.segment_numbers[s] |= static_cast<std::uint16_t>(1 << f.number);
      segments_held |= 1 << s;
    }
    t.segment[s][f.number] += 1;
    t.segment_tiles[s] += 1;
  }
  // The concealed segments' numbers, from the codes held.
  for (int suit = 0; suit < 4; ++suit) {
    const int numbers = static_cast<int>(unmarked_mask >> (10 * suit)) & 0b1111111110;
    t.segment_numbers[segment_of(0, suit)] = static_cast<std::uint16_t>(numbers);
    if (numbers != 0) segments_held |= 1 << segment_of(0, suit);
  }
  t.marked_slots = marked_slots;
  t.unmarked_mask = unmarked_mask;
  t.segments_held = segments_held;
  return true;
}

constexpr SetRule set_rule(int mark, int suit) {
  if (mark == kMeldChow) return {false, suit < 3};
  if (mark == kMeldNone) return {true, suit < 3};
  return {true, false};
}

void add_wait(AnalysisState& a, int tile) {
  if (a.wait_count < static_cast<int>(a.waits.size())) a.waits[a.wait_count++] = tile;
}

bool is_wait(const AnalysisState& a, int tile) {
  return std::find(a.waits.begin(), a.waits.begin() + a.wait_count, tile) !=
         a.waits.begin() + a.wait_count;
}

// How one segment of tiles stands on its own.
struct SegmentStatus {
  bool bad = false;   // cannot be split
  bool pair = false;  // splits into sets and the pair
};

// The numbers lo..hi of a segment's number bits (not empty).
NumberSpan span_of_numbers(int numbers) {
  return {std::countr_zero(static_cast<unsigned>(numbers)), 31 - std::countl_zero(static_cast<unsigned>(numbers))};
}

SegmentStatus segment_status(const SuitCounts& counts, int tiles, int numbers, SetRule rule) {
  if (tiles == 3) {  // a declared meld's segment, mostly: one pung or one chow
    const bool one_number = (numbers & (numbers - 1)) == 0;
    const bool run = numbers == 0b111 << std::countr_zero(static_cast<unsigned>(numbers));
    return {!(one_number ? rule.pungs : run && rule.chows), false};
  }
  switch (tiles % 3) {
    case 0: return {tiles > 0 && !splits_into_sets(counts, rule, 0, span_of_numbers(numbers)), false};
    case 2: return {!splits_into_sets_and_pair(counts, rule, 0, span_of_numbers(numbers)), true};
    default: return {true, false};
  }
}

// Standard form. The tiles of one mark and suit never share a set with
// others, so each such segment must split on its own: all into sets, except
// one that holds the pair as well. Only the candidate's own concealed
// segment changes from one candidate to the next, and a candidate can only
// join a set with a concealed tile of its suit at most two numbers away.
void standard_waits(AnalysisState& a, const Thirteen& t) {
  int bad = 0;
  int pairs = 0;
  std::array<SegmentStatus, 4> concealed{};
  for (int m = t.segments_held; m != 0; m &= m - 1) {
    const int segment = std::countr_zero(static_cast<unsigned>(m));
    const int mark = segment / 4;
    const int suit = segment % 4;
    const SegmentStatus s = segment_status(t.segment[segment], t.segment_tiles[segment],
                                           t.segment_numbers[segment], set_rule(mark, suit));
    bad += s.bad;
    pairs += s.pair;
    if (mark == 0) concealed[suit] = s;
  }
  for (int suit = 0; suit < 4; ++suit) {
    if (bad - concealed[suit].bad > 0) continue;
    const int other_pairs = pairs - concealed[suit].pair;
    const int n = t.segment_tiles[segment_of(0, suit)] + 1;
    if (n % 3 == 1 || other_pairs != (n % 3 == 0 ? 1 : 0)) continue;
    const SuitCounts& held = t.segment[segment_of(0, suit)];
    const int numbers = t.segment_numbers[segment_of(0, suit)];
    if (numbers == 0) continue;  // no concealed tile of the suit for a set to join
    const NumberSpan span = span_of_numbers(numbers);
    // bit k: a number k of the suit that a set could take (1..7 or 1..9)
    int near = suit == 3 ? numbers : numbers | numbers << 1 | numbers << 2 | numbers >> 1 | numbers >> 2;
    near &= suit == 3 ? 0b11111110 : 0b1111111110;
    // Every set's numbers add up to a multiple of 3 and a pair's to 2p, which
    // rules out most candidates before any split is tried.
    int paired = 0;  // bit k: two or more of number k held
    int weighted = 0;
    for (int m = numbers; m != 0; m &= m - 1) {
      const int k = std::countr_zero(static_cast<unsigned>(m));
      if (held[k] >= 2) paired |= 1 << k;
      weighted += k * held[k];
    }
    constexpr std::array<int, 3> kNumbersByResidue = {0b1001001000, 0b0010010010, 0b0100100100};
    const SetRule rule = set_rule(0, suit);
    for (; near != 0; near &= near - 1) {
      const int k = std::countr_zero(static_cast<unsigned>(near));
      const int c = 10 * suit + k;
      if (t.held[c] >= 4) continue;
      bool complete = false;
      if (n % 3 == 0) {
        complete = (weighted + k) % 3 == 0 && splits_into_sets(held, rule, k, span);
      } else {
        // The pair's possible numbers: held twice (the candidate counted)
        // and of the residue the sets leave.
        const int pairs_here = (paired | (held[k] >= 1 ? 1 << k : 0)) &
                               kNumbersByResidue[(2 * (weighted + k)) % 3];
        complete = pairs_here != 0 && splits_into_sets_and_pair_among(held, rule, k, span, pairs_here);
      }
      if (complete) add_wait(a, c);
    }
  }
}

// Seven pairs, four of a kind counting as two. Returns true when the hand
// has six pairs, which ends the calculation whatever the other forms say.
bool seven_pairs_waits(AnalysisState& a, const Thirteen& t) {
  // Six pairs among 13 tiles leave at most one kind over: seven kinds at most.
  if (bit_count(t.unmarked_mask) > 7) return false;
  int pairs = 0;
  int single = 0;
  for (CodeMask m = t.unmarked_mask; m != 0; m &= m - 1) {
    const int c = std::countr_zero(m);
    const int n = t.unmarked[c];
    pairs += (n >= 2) + (n == 4);
    if (n == 1 || n == 3) single = c;
  }
  if (pairs != 6) return false;
  if (a.wait_count == 0) {
    add_wait(a, single);
    a.hand_form = kFormSevenPairs;
  } else if (!is_wait(a, single)) {
    add_wait(a, single);
  }
  return true;
}

// The tiles left, ascending, once one copy of each knitted tile of row that
// the hand holds is set aside; returns how many of the nine it holds.
int knitted_leftovers(const AnalysisState& a, const Thirteen& t, const std::array<int, 16>& row,
                      std::array<int, 13>& rest, int& rest_count) {
  SmallCounts spare = t.unmarked;
  int matched = 0;
  for (int i = 0; i < 9; ++i) {
    if (spare[row[i]] > 0) {
      --spare[row[i]];
      ++matched;
    }
  }
  rest_count = 0;
  rest.fill(1000);  // past every slot value, so the whole array sorts
  for (int slot = 0; slot < kHandSlots; ++slot) {
    if (slot == a.skip_slot) continue;
    const int v = a.analysis_hand[slot];
    if (v < 100) {
      if (spare[v] == 0) continue;
      --spare[v];
    }
    if (rest_count < 13) rest[rest_count++] = v;
  }
  std::sort(rest.begin(), rest.end());
  return matched;
}

void knitted_straight_waits(AnalysisState& a, const Thirteen& t) {
  // Every row needs eight of its nine knitted tiles at least.
  if (bit_count(t.unmarked_mask & kKnittedAny) < 8) return;
  for (int r = 0; r < 6; ++r) {
    if (bit_count(t.unmarked_mask & kKnittedNine[r]) < 8) continue;
    const auto& row = knitted_layouts[r];
    std::array<int, 13> rest{};
    int rest_count = 0;
    const int matched = knitted_leftovers(a, t, row, rest, rest_count);
    if (matched == 8 && rest_count == 5) {
      if (!split_pair_and_set({rest[0], rest[1], rest[2], rest[3], rest[4]}).found) continue;
      const int* missing = std::find_if(row.begin(), row.begin() + 9,
                                        [&](int c) { return t.unmarked[c] == 0; });
      if (t.held[*missing] >= 4) continue;
      a.waits.fill(0);
      a.wait_count = 0;
      add_wait(a, *missing);
      a.hand_form = kFormKnittedStraight;
      return;
    }
    if (matched == 9 && rest_count == 4) {
      bool any = false;
      for (int c = 1; c < kTileCountSize; ++c) {
        if (!is_playing_tile(c) || t.held[c] >= 4) continue;
        std::array<int, 5> five = {rest[0], rest[1], rest[2], rest[3], c};
        std::sort(five.begin(), five.end());
        if (split_pair_and_set(five).found) {
          add_wait(a, c);
          any = true;
        }
      }
      if (any) {
        a.hand_form = kFormKnittedStraight;
        return;
      }
    }
  }
}

bool thirteen_orphans_waits(AnalysisState& a, const Thirteen& t) {
  if ((t.unmarked_mask & ~kOrphanMask) != 0) return false;
  for (int c : orphans) {
    if (t.unmarked[c] > 2) return false;
  }
  const int kinds = bit_count(t.unmarked_mask);
  if (kinds == 13) {
    for (int c : orphans) add_wait(a, c);
  } else if (kinds == 12) {
    for (int c : orphans) {
      if (t.unmarked[c] == 0) add_wait(a, c);
    }
  } else {
    return false;
  }
  a.hand_form = kFormThirteenOrphans;
  return true;
}

// Thirteen different codes of one row: the three codes it lacks.
void honours_and_knitted_waits(AnalysisState& a, const Thirteen& t) {
  if (bit_count(t.unmarked_mask) != 13) return;
  for (int r = 0; r < 6; ++r) {
    if ((t.unmarked_mask & ~kKnittedRow[r]) != 0) continue;
    for (int c : knitted_layouts[r]) {
      if (t.unmarked[c] == 0) add_wait(a, c);
    }
    a.hand_form = kFormHonoursAndKnitted;
    return;
  }
}

}  // namespace

void find_waits(Game& g) {
  AnalysisState& a = g.analysis;
  a.hand_form = kFormStandard;
  a.wait_count = 0;
  a.waits.fill(0);
  if (a.skip_slot < 0 || a.skip_slot >= kHandSlots) return;
  Thirteen t;
  if (!read_thirteen(a, t)) return;
  standard_waits(a, t);
  if (t.marked_slots == 0 && seven_pairs_waits(a, t)) return;
  if (t.marked_slots < 4) knitted_straight_waits(a, t);
  if (a.wait_count > 0 || t.marked_slots > 0) return;
  if (thirteen_orphans_waits(a, t)) return;
  honours_and_knitted_waits(a, t);
}

}  // namespace kokuhyo
