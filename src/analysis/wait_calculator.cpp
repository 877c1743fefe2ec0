// find_waits: the winning tiles of 13 tiles in the five hand forms.
#include <algorithm>

#include "analysis/analysis.h"
#include "analysis/knitted_shape.h"
#include "analysis/set_split.h"
#include "analysis/tile_tables.h"

namespace kokuhyo {

namespace {

// The 34 kinds a wait can be, ascending.
constexpr std::array<int, 34> kKinds = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13,
                                        14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26,
                                        27, 28, 29, 31, 32, 33, 34, 35, 36, 37};

// The 13 tiles under test and their tallies.
struct Thirteen {
  std::array<int, 13> value{};    // slot values, meld marks kept
  TileCounts unmarked{};          // concealed copies per code
  TileCounts held{};              // copies per code, a declared kong as four
  int marked_slots = 0;           // of all 14 slots, the skipped one included
  // Counts per mark (0 concealed, 1..4 MeldType) and suit (3 honours).
  std::array<std::array<SuitCounts, 4>, 5> segment{};
  std::array<std::array<int, 4>, 5> segment_tiles{};
};

// Reads the 13 slots other than skip_slot. False when one of them holds no
// playing tile (an empty slot, a flower, a value out of range): such a hand
// has no wait in any form.
bool read_thirteen(const AnalysisState& a, Thirteen& t) {
  int n = 0;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    const int v = a.analysis_hand[slot];
    if (v >= 100) ++t.marked_slots;
    if (slot == a.skip_slot) continue;
    const int code = v % 100;
    const int mark = v / 100;
    if (v < 0 || mark > kMeldMeldedKong || !is_playing_tile(code)) return false;
    t.value[n++] = v;
    ++t.held[code];
    if (mark == 0) ++t.unmarked[code];
    t.segment[mark][tile_suit(code)][tile_number(code)] += 1;
    t.segment_tiles[mark][tile_suit(code)] += 1;
  }
  for (int code = 1; code < kTileCountSize; ++code) {
    const int kong_slots = t.segment[kMeldConcealedKong][tile_suit(code)][tile_number(code)] +
                           t.segment[kMeldMeldedKong][tile_suit(code)][tile_number(code)];
    if (kong_slots > 0) ++t.held[code];  // the kong's implied fourth tile
  }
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

// Standard form. The tiles of one mark and suit never share a set with
// others, so each such segment must split on its own: all into sets, except
// one that holds the pair as well. Only the candidate's own concealed
// segment changes from one candidate to the next.
void standard_waits(AnalysisState& a, const Thirteen& t) {
  int bad = 0;
  int pairs = 0;
  std::array<int, 4> concealed_bad{};
  std::array<int, 4> concealed_pair{};
  for (int mark = 0; mark <= kMeldMeldedKong; ++mark) {
    for (int suit = 0; suit < 4; ++suit) {
      const int n = t.segment_tiles[mark][suit];
      const SetRule rule = set_rule(mark, suit);
      int is_bad = 0;
      int is_pair = 0;
      if (n % 3 == 0) {
        is_bad = n > 0 && !splits_into_sets(t.segment[mark][suit], rule);
      } else if (n % 3 == 2) {
        is_pair = 1;
        is_bad = !splits_into_sets_and_pair(t.segment[mark][suit], rule);
      } else {
        is_bad = 1;
      }
      bad += is_bad;
      pairs += is_pair;
      if (mark == 0) {
        concealed_bad[suit] = is_bad;
        concealed_pair[suit] = is_pair;
      }
    }
  }
  for (int c : kKinds) {
    if (t.held[c] >= 4) continue;
    const int suit = tile_suit(c);
    if (bad - concealed_bad[suit] > 0) continue;
    const int other_pairs = pairs - concealed_pair[suit];
    const int n = t.segment_tiles[0][suit] + 1;
    SuitCounts counts = t.segment[0][suit];
    ++counts[tile_number(c)];
    const SetRule rule = set_rule(0, suit);
    bool complete = false;
    if (n % 3 == 0) {
      complete = other_pairs == 1 && splits_into_sets(counts, rule);
    } else if (n % 3 == 2) {
      complete = other_pairs == 0 && splits_into_sets_and_pair(counts, rule);
    }
    if (complete) add_wait(a, c);
  }
}

// Seven pairs, four of a kind counting as two. Returns true when the hand
// has six pairs, which ends the calculation whatever the other forms say.
bool seven_pairs_waits(AnalysisState& a, const Thirteen& t) {
  int pairs = 0;
  int single = 0;
  for (int c : kKinds) {
    const int n = t.unmarked[c];
    if (n >= 2) ++pairs;
    if (n == 4) ++pairs;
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

// The tiles left once one copy of each knitted tile of row that the hand
// holds is set aside; returns how many of the nine it holds.
int knitted_leftovers(const Thirteen& t, const std::array<int, 16>& row, std::array<int, 13>& rest,
                      int& rest_count) {
  TileCounts spare = t.unmarked;
  int matched = 0;
  for (int i = 0; i < 9; ++i) {
    if (spare[row[i]] > 0) {
      --spare[row[i]];
      ++matched;
    }
  }
  rest_count = 0;
  rest.fill(1000);  // past every slot value, so the whole array sorts
  for (int v : t.value) {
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
  for (const auto& row : knitted_layouts) {
    std::array<int, 13> rest{};
    int rest_count = 0;
    const int matched = knitted_leftovers(t, row, rest, rest_count);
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
    } else if (matched == 9 && rest_count == 4) {
      bool any = false;
      for (int c : kKinds) {
        if (t.held[c] >= 4) continue;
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

bool is_orphan(int code) { return std::find(orphans.begin(), orphans.end(), code) != orphans.end(); }

bool thirteen_orphans_waits(AnalysisState& a, const Thirteen& t) {
  int kinds = 0;
  for (int v : t.value) {
    if (!is_orphan(v)) return false;
  }
  for (int c : orphans) {
    if (t.unmarked[c] > 2) return false;
    if (t.unmarked[c] > 0) ++kinds;
  }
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

void honours_and_knitted_waits(AnalysisState& a, const Thirteen& t) {
  for (const auto& row : knitted_layouts) {
    int in_row = 0;
    for (int c : row) in_row += t.unmarked[c] == 1;
    if (in_row != 13) continue;
    for (int c : row) {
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
