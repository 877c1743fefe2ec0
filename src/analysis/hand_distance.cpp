#include "analysis/hand_distance.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/suit_table.h"
#include "analysis/tile_lookup.h"
#include "analysis/tile_tables.h"

namespace kokuhyo {

namespace {

constexpr int kStandardCeiling = 8;
constexpr int kKnittedCeiling = 11;
constexpr int kSevenPairsCeiling = 6;
constexpr int kSpecialCeiling = 13;
constexpr int kLastHonour = 37;
constexpr int kSuits = 3;
constexpr int kKnittedTiles = 9;  // the suit tiles of a knitted_layouts row

constexpr std::int32_t kPairValue = pack_split({.pairs = 1});
constexpr std::int32_t kPungValue = pack_split({.pungs = 1});

// The digit sums a split's value gives, read from small tables: the sets
// (pungs and chows) by the value's digits from the thousands up, the pairs
// and partial groups by its last three digits.
constexpr int kDigitTable = 1000;

struct LowDigits {
  std::int8_t pairs = 0;
  std::int8_t partials = 0;
};

constexpr std::array<std::int8_t, kDigitTable> kSetDigits = [] {
  std::array<std::int8_t, kDigitTable> sets{};
  for (int high = 0; high < kDigitTable; ++high) sets[high] = static_cast<std::int8_t>(high / 10 + high % 10);
  return sets;
}();

constexpr std::array<LowDigits, kDigitTable> kLowDigits = [] {
  std::array<LowDigits, kDigitTable> low{};
  for (int v = 0; v < kDigitTable; ++v) {
    low[v] = {static_cast<std::int8_t>(v / 100), static_cast<std::int8_t>(v / 10 % 10 + v % 10)};
  }
  return low;
}();

// The distance of a split of the whole hand (the digit sum of its suits'
// values) next to melds declared melds. At most four blocks take sets and
// partial groups, and a fifth only a pair, the head. The value is a sum of
// table values and pairs, never negative.
int decode_split(std::int32_t value, int melds) {
  const auto v = static_cast<std::uint32_t>(value);
  const std::uint32_t high = v / kDigitTable;
  const LowDigits low = kLowDigits[v - high * kDigitTable];
  // Three suits' values and the honours stay far below a million.
  const int sets = high < kDigitTable ? kSetDigits[high] : static_cast<int>(high / 10 + high % 10);
  const int blocks = melds + sets;
  const int partials = std::max(0, std::min<int>(low.partials, 4 - blocks));
  const int pairs = std::max(0, std::min<int>(low.pairs, 5 - blocks - partials));
  return kStandardCeiling - 2 * melds - 2 * sets - partials - pairs;
}

// Honours form no runs: two copies are a pair, three or four a pung.
constexpr std::int32_t honour_value(int copies) {
  if (copies == 2) return kPairValue;
  return copies >= 3 ? kPungValue : 0;
}

// Counts the forms read, kept side by side in one word of 4-bit fields (a
// hand of at most 14 tiles brings none past 13): fields 0..5 count each
// knitted_layouts row's straight tiles held, then these.
enum TallyField : int {
  kHonoursHeld = 6,  // honour codes held
  kOrphansHeld,      // orphan codes held
  kCodesTwice,       // codes held at least twice
  kCodesFour,        // codes held four times or more
  kOrphansTwice,     // orphan codes held at least twice
  kHonourPairs,      // honour codes held exactly twice
  kHonourPungs,      // honour codes held three or four times
};
constexpr int kTallyBits = 4;

constexpr std::uint64_t tally_unit(int field) { return std::uint64_t{1} << (kTallyBits * field); }

constexpr int tally_count(std::uint64_t tally, int field) {
  return static_cast<int>(tally >> (kTallyBits * field)) & ((1 << kTallyBits) - 1);
}

constexpr bool holds(std::span<const int> codes, int t) {
  for (int c : codes) {
    if (c == t) return true;
  }
  return false;
}

// What the copy that brings a code's count to c adds to the tally and to the
// bit set of codes held twice. Tallies and bit sets take the step back when
// the copy goes (unsigned words wrap, the field never goes below zero).
struct CopyStep {
  std::uint64_t tally = 0;
  std::uint64_t twice = 0;
};

// All a code adds: each copy's step by the count it brings (1..14), and one
// copy's part of its suit's code (kSuits for an honour, which has none).
struct CodeSteps {
  std::array<CopyStep, kHandSlots + 1> copy{};
  int suit = kSuits;
  SuitCode one;
};

constexpr CodeSteps code_steps_of(int t) {
  CodeSteps steps;
  if (!is_playing_tile(t)) return steps;
  const bool orphan = holds(orphans, t);
  std::uint64_t& first = steps.copy[1].tally;
  for (size_t r = 0; r < knitted_layouts.size(); ++r) {
    if (holds(std::span<const int>(knitted_layouts[r].data(), kKnittedTiles), t)) {
      first += tally_unit(static_cast<int>(r));
    }
  }
  if (is_honour(t)) first += tally_unit(kHonoursHeld);
  if (orphan) first += tally_unit(kOrphansHeld);
  steps.copy[2].tally = tally_unit(kCodesTwice) + (orphan ? tally_unit(kOrphansTwice) : 0);
  steps.copy[2].twice = std::uint64_t{1} << t;
  steps.copy[4].tally = tally_unit(kCodesFour);
  if (is_honour(t)) {
    steps.copy[2].tally += tally_unit(kHonourPairs);
    steps.copy[3].tally += tally_unit(kHonourPungs) - tally_unit(kHonourPairs);
  } else {
    steps.suit = tile_suit(t);
    steps.one = suit_code_of_number(tile_number(t), 1);
  }
  return steps;
}

constexpr std::array<CodeSteps, kTileCountSize> all_code_steps() {
  std::array<CodeSteps, kTileCountSize> steps{};
  for (int t = 0; t < kTileCountSize; ++t) steps[t] = code_steps_of(t);
  return steps;
}
constexpr std::array<CodeSteps, kTileCountSize> kCodeSteps = all_code_steps();

// Counts by code of a hand's at most 14 tiles, small to clear and copy.
using HandCounts = std::array<std::uint8_t, kTileCountSize>;

// What the forms read of a hand, gathered tile by tile.
struct HandTiles {
  HandCounts cnt{};
  std::uint64_t twice = 0;  // bit t: code t held at least twice
  std::uint64_t tally = 0;
  std::array<SuitCode, kSuits + 1> suit{};  // the last one gathers nothing (honours)
};

// The codes of playing tiles, below kTileCountSize.
bool is_playing_code(int t) {
  return static_cast<unsigned>(t) < kTileCountSize && kTileFacts[t].playing;
}

// Adds one copy of playing tile t.
void add_tile(HandTiles& h, int t) {
  const CodeSteps& steps = kCodeSteps[t];
  const CopyStep& copy = steps.copy[++h.cnt[t]];
  h.tally += copy.tally;
  h.twice += copy.twice;
  h.suit[steps.suit] = h.suit[steps.suit] + steps.one;
}

// Takes away one copy of playing tile t, which h holds.
void remove_tile(HandTiles& h, int t) {
  const CodeSteps& steps = kCodeSteps[t];
  const CopyStep& copy = steps.copy[h.cnt[t]--];
  h.tally -= copy.tally;
  h.twice -= copy.twice;
  h.suit[steps.suit] = h.suit[steps.suit] - steps.one;
}

HandTiles hand_tiles(const TileCounts& cnt) {
  HandTiles h;
  for (int t = 1; t <= kLastHonour; ++t) {
    if (!is_playing_tile(t)) continue;
    for (int k = 0; k < cnt[t]; ++k) add_tile(h, t);
  }
  return h;
}

// Every tile of the slots (at most kHandSlots).
HandTiles hand_tiles(const HandSlots& hand) {
  HandTiles h;
  for (int t : hand) {
    if (is_playing_code(t)) add_tile(h, t);
  }
  return h;
}

// The value of code's shape, 0 for the empty suit.
std::int32_t lookup(std::span<const SuitRecord> table, const SuitCode& code) {
  return code.word != 0 ? suit_code_value(table, code) : 0;
}

// First suit tile t, lowest code first, with c[t + k] >= need[k] for every k
// and the whole run inside t's suit; 0 when there is none.
template <size_t N>
int find_run(const HandCounts& c, const std::array<int, N>& need) {
  for (int suit = 0; suit < kSuits; ++suit) {
    for (int t = suit * 10 + 1; t + static_cast<int>(N) - 1 <= suit * 10 + kSuitNumbers; ++t) {
      bool fits = true;
      for (size_t k = 0; k < N && fits; ++k) fits = c[t + k] >= need[k];
      if (fits) return t;
    }
  }
  return 0;
}

// Takes the run need found at t out of c; false when there is none.
template <size_t N>
bool take_run(HandCounts& c, const std::array<int, N>& need) {
  const int t = find_run(c, need);
  if (t == 0) return false;
  for (size_t k = 0; k < N; ++k) c[t + k] = static_cast<std::uint8_t>(c[t + k] - need[k]);
  return true;
}

// Takes copies of the first code 1..37 held at least that often.
bool take_copies(HandCounts& c, int copies) {
  for (int t = 1; t <= kLastHonour; ++t) {
    if (c[t] >= copies) {
      c[t] = static_cast<std::uint8_t>(c[t] - copies);
      return true;
    }
  }
  return false;
}

constexpr std::array<int, 4> kPairWithRun = {2, 1, 1, 1};
constexpr std::array<int, 3> kChow = {1, 1, 1};
constexpr std::array<int, 2> kAdjacent = {1, 1};
constexpr std::array<int, 3> kGapped = {1, 0, 1};

// What a row can gain beyond its straight's tiles: a group and a pair.
constexpr int kMostKnittedGain = 3;

// One knitted_layouts row: the straight's tiles taken first, then greedily a
// group and a pair from what is left.
int knitted_row_distance(HandCounts c, const std::array<int, 16>& row, int held, int melds) {
  int d = kKnittedCeiling - held;
  for (int k = 0; k < kKnittedTiles; ++k) {
    if (c[row[k]] > 0) --c[row[k]];
  }
  bool group = false;
  bool pair = false;
  if (melds == 1) {
    d -= 2;
    group = true;
  } else if (find_run(c, kPairWithRun) != 0) {
    d -= 3;
    group = pair = true;
  } else if (take_run(c, kChow) || take_copies(c, 3)) {
    d -= 2;
    group = true;
  }
  if (!pair && take_copies(c, 2)) --d;
  if (!group && (take_copies(c, 2) || take_run(c, kAdjacent) || take_run(c, kGapped))) --d;
  return d;
}

// The standard form's four sets and a pair. Every head option changes one
// suit or one honour only, so each suit is looked up once and a head's own
// suit once more.
int four_sets_best(const HandTiles& h, int melds, std::span<const SuitRecord> table) {
  std::array<std::int32_t, kSuits> value{};
  std::int32_t whole = 0;
  for (int suit = 0; suit < kSuits; ++suit) {
    value[suit] = lookup(table, h.suit[suit]);
    whole += value[suit];
  }
  // Honours form no runs: two copies are a pair, three or four a pung.
  whole += kPairValue * tally_count(h.tally, kHonourPairs) +
           kPungValue * tally_count(h.tally, kHonourPungs);

  int best = decode_split(whole, melds);
  for (std::uint64_t heads = h.twice; heads != 0; heads &= heads - 1) {
    const int head = std::countr_zero(heads);
    std::int32_t rest = whole;
    if (is_honour(head)) {
      rest += honour_value(h.cnt[head] - 2) - honour_value(h.cnt[head]);
    } else {
      const CodeSteps& steps = kCodeSteps[head];
      const SuitCode less = h.suit[steps.suit] - steps.one - steps.one;
      rest += lookup(table, less) - value[steps.suit];
    }
    best = std::min(best, decode_split(kPairValue + rest, melds));
  }
  return best;
}

// The most straight tiles one knitted_layouts row has held.
int most_knitted_held(const HandTiles& h) {
  int most = 0;
  for (int r = 0; r < static_cast<int>(knitted_layouts.size()); ++r) {
    most = std::max(most, tally_count(h.tally, r));
  }
  return most;
}

int knitted_straight_best(const HandTiles& h, int melds, int ceiling) {
  int best = ceiling;
  // A row too short to go below the best so far is not worth walking; most
  // often none is.
  if (kKnittedCeiling - most_knitted_held(h) - kMostKnittedGain >= best) return best;
  for (size_t r = 0; r < knitted_layouts.size(); ++r) {
    const int held = tally_count(h.tally, static_cast<int>(r));
    if (kKnittedCeiling - held - kMostKnittedGain >= best) continue;
    best = std::min(best, knitted_row_distance(h.cnt, knitted_layouts[r], held, melds));
  }
  return best;
}

int standard_best(const HandTiles& h, int melds, std::span<const SuitRecord> table) {
  const int sets = four_sets_best(h, melds, table);
  if (melds > 1) return sets;
  return knitted_straight_best(h, melds, sets);
}

int seven_pairs_from(const HandTiles& h, int melds) {
  if (melds > 0) return kSevenPairsCeiling;
  return kSevenPairsCeiling - tally_count(h.tally, kCodesTwice) - tally_count(h.tally, kCodesFour);
}

// Each orphan held takes one off, the first one held twice one more.
int thirteen_orphans_from(const HandTiles& h, int melds) {
  if (melds > 0) return kSpecialCeiling;
  return kSpecialCeiling - tally_count(h.tally, kOrphansHeld) -
         (tally_count(h.tally, kOrphansTwice) > 0 ? 1 : 0);
}

int honours_and_knitted_from(const HandTiles& h, int melds) {
  if (melds > 0) return kSpecialCeiling;
  return std::max(kSpecialCeiling - tally_count(h.tally, kHonoursHeld) - most_knitted_held(h), -1);
}

std::array<int, kDistanceForms> all_forms(const HandTiles& h, int melds,
                                          std::span<const SuitRecord> table) {
  return {standard_best(h, melds, table), seven_pairs_from(h, melds),
          thirteen_orphans_from(h, melds), honours_and_knitted_from(h, melds)};
}

// The table the distances are read through, or nothing when it is not the
// complete one (the halving search is laid out for that one only).
const std::vector<SuitRecord>* complete_table(const Game& g) {
  const Assets& assets = *g.assets;
  if (!assets.suit_table_loaded || assets.suit_pattern_table.size() != kSuitTableRecords) {
    return nullptr;
  }
  return &assets.suit_pattern_table;
}

int declared_melds(const Game& g, int seat) {
  const auto& melds = g.table.seat_melds[seat];
  return static_cast<int>(std::count_if(melds.begin(), melds.end(), [](MeldCode m) { return m != 0; }));
}

}  // namespace

int four_sets_distance(const TileCounts& cnt, int melds, std::span<const SuitRecord> table) {
  return four_sets_best(hand_tiles(cnt), melds, table);
}

int standard_distance(const TileCounts& cnt, int melds, std::span<const SuitRecord> table) {
  return standard_best(hand_tiles(cnt), melds, table);
}

int seven_pairs_distance(const TileCounts& cnt, int melds) {
  return seven_pairs_from(hand_tiles(cnt), melds);
}

int thirteen_orphans_distance(const TileCounts& cnt, int melds) {
  return thirteen_orphans_from(hand_tiles(cnt), melds);
}

int honours_and_knitted_distance(const TileCounts& cnt, int melds) {
  return honours_and_knitted_from(hand_tiles(cnt), melds);
}

void compute_hand_distance(Game& g, int seat, int slot) {
  auto& out = g.analysis.hand_distance;
  out[kDistanceStandard] = kStandardCeiling;
  const std::vector<SuitRecord>* table = complete_table(g);
  if (table == nullptr) return;
  const HandSlots& hand = g.table.seat_hands[seat];
  HandTiles h = hand_tiles(hand);
  if (slot >= 0 && slot < kHandSlots && is_playing_code(hand[slot])) remove_tile(h, hand[slot]);
  out = all_forms(h, declared_melds(g, seat), *table);
}

// The hand is gathered once and each slot's tile taken from a copy; slots
// holding the same code, and slots holding no concealed tile, share one
// answer.
bool compute_slot_distances(const Game& g, int seat, SlotDistances& out) {
  const std::vector<SuitRecord>* table = complete_table(g);
  if (table == nullptr) return false;
  const HandSlots& hand = g.table.seat_hands[seat];
  const int melds = declared_melds(g, seat);
  const HandTiles whole = hand_tiles(hand);
  std::array<int, kDistanceForms> nothing_thrown{};
  bool nothing_thrown_known = false;
  std::array<std::int8_t, kTileCountSize> done_at;  // the slot that answered for a code
  done_at.fill(-1);
  for (int i = 0; i < kHandSlots; ++i) {
    const int t = hand[i];
    std::array<int, kDistanceForms> d;
    if (!is_playing_code(t)) {
      if (!nothing_thrown_known) nothing_thrown = all_forms(whole, melds, *table);
      nothing_thrown_known = true;
      d = nothing_thrown;
    } else if (done_at[t] >= 0) {
      for (int f = 0; f < kDistanceForms; ++f) d[f] = out[f][done_at[t]];
    } else {
      HandTiles h = whole;
      remove_tile(h, t);
      d = all_forms(h, melds, *table);
      done_at[t] = static_cast<std::int8_t>(i);
    }
    for (int f = 0; f < kDistanceForms; ++f) out[f][i] = d[f];
  }
  return true;
}

}  // namespace kokuhyo
