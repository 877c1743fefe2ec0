// The claim rules of All Types, which first secures a set that scores
// besides it, and of Outside Hand, which claims the terminal runs and the
// pungs that fit it.
#include <algorithm>
#include <array>

#include "analysis/pattern_table.h"
#include "com/claim/claim_chow_steps.h"
#include "com/claim/claim_rule_support.h"
#include "com/claim/claim_rules.h"

namespace kokuhyo {

namespace {

// The hand already holds a set that scores besides All Types.
bool point_source(const Game& g, int seat, const TileCounts& h) {
  for (int v : {seat_wind_tile(g, seat), prevalent_wind_tile(g), 35, 36, 37}) {
    if (h[v] >= 3) return true;
  }
  const TileCounts& visible = g.analysis.visible_tile_count;
  for (int wind : {seat_wind_tile(g, seat), prevalent_wind_tile(g)}) {
    if (h[wind] == 2 && visible[wind] < 2) return true;
  }
  for (int t : {1, 9, 11, 19, 21, 29}) {
    if (h[t] == 3) return true;
  }
  return has_meld(g.table.seat_melds[seat], [](MeldCode m) {
    const int type = meld_type(m);
    const int tile = meld_tile(m);
    return (type == kMeldPung && is_terminal(tile)) || type == kMeldConcealedKong ||
           (type == kMeldMeldedKong && (tile % 10 == 1 || tile % 10 == 9 || tile > 30));
  });
}

bool suit_has_set(const Game& g, int seat, const TileCounts& h, int suit) {
  const auto& melds = g.table.seat_melds[seat];
  if (has_meld(melds, [&](MeldCode m) { return meld_tile(m) < 30 && tile_suit(meld_tile(m)) == suit; })) {
    return true;
  }
  for (int r = 1; r <= 9; ++r) {
    if (h[10 * suit + r] >= 3) return true;
  }
  for (int r = 1; r <= 7; ++r) {
    const int t = 10 * suit + r;
    if (h[t] >= 1 && h[t + 1] >= 1 && h[t + 2] >= 1) return true;
  }
  return false;
}

// Allowed counts of one rank, as a mask over 0..4.
using CountMask = int;
constexpr CountMask kNone = 1 << 0;
constexpr CountMask kOne = 1 << 1;
constexpr CountMask kTwo = 1 << 2;
constexpr CountMask kSome = 0b11110;
constexpr CountMask kOneOrFour = (1 << 1) | (1 << 4);
constexpr CountMask kNoneOrThree = (1 << 0) | (1 << 3);
constexpr bool allows(CountMask mask, int n) { return (mask >> std::clamp(n, 0, 4)) & 1; }

// One shape of a terminal end of a suit, read outwards-in: the counts of the
// terminal, the next rank and the one after (1, 2, 3, or 9, 8, 7), with T at
// position 1..3 (0: any T of the end).
struct EndShape {
  int position;
  std::array<CountMask, 3> counts;
};

// The three counts of T's end of its suit from the terminal inwards, and T's
// position among them (0 when T is not of rank 1..3 or 7..9).
struct SuitEnd {
  std::array<int, 3> counts{};
  int position = 0;
  int low = 0;  // the end's run, 1-2-3 or 7-8-9
};
SuitEnd end_of(const TileCounts& h, int t) {
  SuitEnd e;
  if (!is_suit_tile(t)) return e;
  const int base = 10 * tile_suit(t);
  const int rank = tile_number(t);
  const bool upper = rank >= 7;
  e.low = base + (upper ? 7 : 1);
  for (int k = 0; k < 3; ++k) e.counts[k] = h[base + (upper ? 9 - k : 1 + k)];
  if (rank <= 3) e.position = rank;
  if (upper) e.position = 10 - rank;
  return e;
}

bool matches(const SuitEnd& e, const EndShape& s) {
  return (s.position == 0 || s.position == e.position) && allows(s.counts[0], e.counts[0]) &&
         allows(s.counts[1], e.counts[1]) && allows(s.counts[2], e.counts[2]);
}

// Claims the terminal run of T's end with the first shape that fits.
bool claim_end_chow(Game& g, int seat, int t, const TileCounts& h, std::span<const EndShape> shapes) {
  if (!chow_possible(g, seat, t)) return false;
  const SuitEnd e = end_of(h, t);
  if (e.position == 0) return false;
  for (const EndShape& s : shapes) {
    if (!matches(e, s)) continue;
    decide_chow(g, seat, shape_in_run(t, e.low));
    return true;
  }
  return false;
}

// A suit end holding the pair of its terminal beside what may become a run.
constexpr EndShape kPairEnds[] = {
    {0, {kTwo, kNone, kNone}}, {0, {kTwo, kOne, kNone}}, {0, {kTwo, kNone, kOne}}, {0, {1 << 3, kOne, kOne}}};
// The run of the end completed by T (terminal held at most once).
constexpr EndShape kTerminalRunChows[] = {
    {3, {kOne, kSome, kNone}}, {1, {kNone, kSome, kSome}}, {2, {kOne, kNone, kSome}}};
// The same, breaking a pair of the terminal.
constexpr EndShape kPairBreakingChows[] = {{3, {kTwo, kSome, kNone}}, {2, {kTwo, kNone, kSome}}};
// The run of the end, the terminal held once or four times (or, as T, none
// or three times) so that a pung of it is not broken.
constexpr EndShape kRunBesidePungChows[] = {
    {3, {kOneOrFour, kSome, kNone}}, {1, {kNoneOrThree, kSome, kSome}}, {2, {kOneOrFour, kNone, kSome}}};
// A terminal T held twice (or three times) that the outside hand may pung.
constexpr EndShape kTerminalPungs[] = {{1, {kTwo, kNone, kNone}},
                                       {1, {kTwo, kOne, kNone}},
                                       {1, {kTwo, kNone, kOne}},
                                       {1, {1 << 3, kSome, kOne}},
                                       {1, {1 << 3, kOne, kSome}}};

// Pair ends of every suit plus honour pairs.
int outside_pairs(const TileCounts& h) {
  int n = 0;
  for (int suit = 0; suit < 3; ++suit) {
    for (int end : {1, 9}) {
      const SuitEnd e = end_of(h, 10 * suit + end);
      n += std::any_of(std::begin(kPairEnds), std::end(kPairEnds), [&](const EndShape& s) { return matches(e, s); });
    }
  }
  for (int t = 31; t <= 37; ++t) n += h[t] == 2;
  return n;
}

int honour_pairs(const TileCounts& h) { return static_cast<int>(std::count(h.begin() + 31, h.end(), 2)); }

void outside_hand_stripped_mode(Game& g, int seat, int t, const TileCounts& h) {
  const int pairs = outside_pairs(h);
  TileCounts stripped = h;
  for (int pass = 0; pass < 4; ++pass) {
    for (int suit = 0; suit < 3; ++suit) {
      for (int low : {10 * suit + 1, 10 * suit + 7}) {
        if (stripped[low] >= 1 && stripped[low + 1] >= 1 && stripped[low + 2] >= 1) {
          for (int k = 0; k < 3; ++k) stripped[low + k] -= 1;
        }
      }
    }
  }
  if (claim_end_chow(g, seat, t, stripped, kTerminalRunChows)) return;
  const int pair_ends = pairs - honour_pairs(h);
  if (pair_ends >= 2 && claim_end_chow(g, seat, t, stripped, kPairBreakingChows)) return;
  if (pairs >= 2 && h[t] == 2 && is_double_wind(g, seat, t)) decide_pung(g, seat);
}

void outside_hand_pung_mode(Game& g, int seat, int t, const TileCounts& h) {
  const int pairs = outside_pairs(h);
  if (claim_end_chow(g, seat, t, h, kRunBesidePungChows)) return;
  if (pairs >= 3 && claim_end_chow(g, seat, t, h, kPairBreakingChows)) return;
  if (is_suit_tile(t) && tile_number(t) >= 2 && tile_number(t) <= 8) return;
  if (h[t] == 2 && is_double_wind(g, seat, t)) {
    decide_pung(g, seat);
    return;
  }
  if (pairs < 3) return;
  const SuitEnd e = end_of(h, t);
  const bool terminal_pung = is_terminal(t) && std::any_of(std::begin(kTerminalPungs), std::end(kTerminalPungs),
                                                           [&](const EndShape& s) { return matches(e, s); });
  if (terminal_pung || (is_honour(t) && h[t] == 2)) decide_pung(g, seat);
}

}  // namespace

void claim_rule_all_types(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::all_types) return;
  const int t = offered_tile(g);
  if (!is_playing_tile(t)) return;
  const TileCounts h = concealed_counts(g, seat);
  if (!point_source(g, seat, h)) {
    if (h[t] == 2 && (is_value_honour(g, seat, t) || is_terminal(t))) decide_pung(g, seat);
    else if (h[t] == 3 && is_terminal_or_honour(t)) decide_kong(g, seat);
    return;
  }
  if (chow_possible(g, seat, t) && !suit_has_set(g, seat, h, tile_suit(t))) {
    const int rank = tile_number(t);
    const int s = tile_suit(t);
    auto c = [&](int offset) { return count_in_suit(h, t + offset, s); };
    if (rank >= 3 && c(-2) >= 1 && c(-1) >= 1 && c(0) == 0) {
      decide_chow(g, seat, kChowHighest);
      return;
    }
    if (rank >= 2 && rank <= 8 && c(-1) >= 1 && c(0) == 0 && c(1) >= 1) {
      decide_chow(g, seat, kChowMiddle);
      return;
    }
    if (rank <= 7 && c(0) == 0 && c(1) >= 1 && c(2) >= 1) {
      decide_chow(g, seat, kChowLowest);
      return;
    }
  }
  int other_pairs = 0;
  for (int u = 1; u <= 37; ++u) other_pairs += u != t && h[u] == 2;
  if (h[t] == 2 && other_pairs >= 2) decide_pung(g, seat);
}

void claim_rule_outside_hand(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::outside_hand) return;
  const int mode = g.com.target_param[seat];
  if (mode != 1 && mode != 2) return;
  const int t = offered_tile(g);
  if (!is_playing_tile(t) || (is_suit_tile(t) && tile_number(t) >= 4 && tile_number(t) <= 6)) return;
  const TileCounts h = concealed_counts(g, seat);
  if (mode == 1) outside_hand_stripped_mode(g, seat, t, h);
  else outside_hand_pung_mode(g, seat, t, h);
}

}  // namespace kokuhyo
