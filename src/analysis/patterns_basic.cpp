// The one- and two-point patterns, ids 0..21.
#include "analysis/pattern_blocks.h"

namespace kokuhyo {

namespace blocks {

using namespace block_helpers;

namespace {

// The chain rule of the one-point chow patterns 0, 1, 2 and 4.
void flag_chained(ScoringPass& p, int id, int occurrences) {
  // The first chained pattern worth 2 sets chain_mark, and a chained pattern that runs later gets
  // 1 point however often it occurs. The result thus depends on the order of the calls: with
  // pure_double_chow at 2, a mixed_double_chow found twice afterwards is flagged with 1.
  int points = occurrences;
  if (p.chain_mark) points = 1;
  if (points == 2) p.chain_mark = true;
  p.flag_counted(id, points);
}

// Codes from 30 up are honours, which form no chows, so they are turned away before the suit is
// used as an index.
int chows_with_tile(const GroupFacts& g, int tile) {
  return tile < 30 ? g.chow_starts[tile_suit(tile)][tile_number(tile)] : 0;
}

bool is_concealed_chow(const GroupFacts& g, int i) { return g.kind[i] == kGroupConcealedChow; }

}  // namespace

void pure_double_chow(ScoringPass& p) {
  if (p.groups.chow_count < 2) return;  // too few groups for the pattern
  if (!form_is(p, kFormStandard)) return;
  const GroupFacts& g = p.groups;
  int counted = 0;
  for (int i = 0; i < g.chow_count; ++i) counted += chows_with_tile(g, g.chows[i]) == 2;
  if (counted / 2 > 0) flag_chained(p, pattern::pure_double_chow, counted / 2);
}

void mixed_double_chow(ScoringPass& p) {
  if (p.groups.chow_count < 2) return;  // too few groups for the pattern
  if (!form_is(p, kFormStandard)) return;
  const GroupFacts& g = p.groups;
  // Bit k: chows starting at number k in exactly two of the suits.
  const int m0 = g.chow_start_mask[0], m1 = g.chow_start_mask[1], m2 = g.chow_start_mask[2];
  const int in_two = ((m0 & m1) | (m0 & m2) | (m1 & m2)) & ~(m0 & m1 & m2);
  int counted = 0;
  for (int i = 0; i < g.chow_count; ++i) counted += in_two >> tile_number(g.chows[i]) & 1;
  if (counted / 2 > 0) flag_chained(p, pattern::mixed_double_chow, counted / 2);
}

void two_terminal_chows(ScoringPass& p) {
  if (p.groups.chow_count < 2) return;  // too few groups for the pattern
  if (!form_is(p, kFormStandard)) return;
  const GroupFacts& g = p.groups;
  int n = 0;
  for (int suit = 0; suit < 3; ++suit) {
    const int low = g.chow_starts[suit][1];
    const int high = g.chow_starts[suit][7];
    if (low == 2 && high == 2) {
      n = 2;
      break;
    }
    if (low >= 1 && high >= 1) ++n;
  }
  if (n > 0) flag_chained(p, pattern::two_terminal_chows, n);
}

void pung_of_terminals_or_honours(ScoringPass& p) {
  if (!standard_or_knitted(p)) return;
  const GroupFacts& g = p.groups;
  int n = 0;
  for (int i = 0; i < g.pung_count; ++i) {
    const int t = g.pungs[i];
    // Dragon pungs are not counted, nor are wind pungs for which is_own_wind holds.
    n += is_terminal(t) || (is_wind(t) && !is_own_wind(p, t));
  }
  if (n > 0) p.flag_counted(pattern::pung_of_terminals_or_honours, n);
}

void short_straight(ScoringPass& p) {
  if (p.groups.chow_count < 2) return;  // too few groups for the pattern
  if (!form_is(p, kFormStandard)) return;
  const GroupFacts& g = p.groups;
  std::array<bool, kScoringGroups> paired{};
  int n = 0;
  for (int i = 0; i < g.chow_count; ++i) {
    const int number = tile_number(g.chows[i]);
    if (number < 1 || number > 4 || paired[i]) continue;
    for (int j = 0; j < g.chow_count; ++j) {
      if (!paired[j] && g.chows[j] == g.chows[i] + 3) {
        paired[i] = paired[j] = true;
        ++n;
        break;
      }
    }
  }
  if (n > 0) flag_chained(p, pattern::short_straight, n);
}

void melded_kong(ScoringPass& p) {
  if (p.groups.kind_count[kGroupMeldedKong] == 1) p.flag(pattern::melded_kong);
}

void one_voided_suit(ScoringPass& p) {
  const auto& s = p.hand.suit_tiles;
  // Exactly one suit must be empty; a hand of one suit has two empty and does not count.
  if ((s[0] == 0) + (s[1] == 0) + (s[2] == 0) == 1) p.flag(pattern::one_voided_suit);
}

void no_honours(ScoringPass& p) {
  if (p.hand.suit_tiles[3] == 0) p.flag(pattern::no_honours);
}

// Edge, Closed and Single Wait, for a hand that had one winning tile: each
// test that passes stands alone, so the last one that passes wins. A pair
// that could as well be read into a run beside it is no single wait; the
// edge or closed reading of the run then stands, so that a hand with one
// winning tile keeps the wait it had.
void wait_patterns(ScoringPass& p) {
  if (!standard_or_knitted(p) || p.hand.wait_count != 1) return;
  const GroupFacts& g = p.groups;
  const int w = p.hand.winning_tile;
  int standing = -1;
  for (int i = 0; i < kScoringGroups; ++i) {
    if (!is_concealed_chow(g, i)) continue;
    const int number = tile_number(g.tile[i]);
    // A run from 1 won on its 3, or a run from 7 won on its 7.
    if ((number == 1 && w == g.tile[i] + 2) || (number == 7 && w == g.tile[i])) {
      standing = pattern::edge_wait;
      break;
    }
  }
  for (int i = 0; i < kScoringGroups; ++i) {
    if (is_concealed_chow(g, i) && w == g.tile[i] + 1) {
      standing = pattern::closed_wait;
      break;
    }
  }
  const int run_reading = standing;
  if (g.pair_tile == w) standing = pattern::single_wait;
  if (standing == pattern::single_wait) {
    for (int i = 0; i < kScoringGroups; ++i) {
      if (is_concealed_chow(g, i) && (w == g.tile[i] || w == g.tile[i] + 3)) {
        standing = run_reading;
        break;
      }
    }
  }
  if (standing >= 0) p.flag(standing);
}

void self_drawn(ScoringPass& p) {
  // open_meld and on_discard share out three patterns: open and self-drawn is this one, closed on
  // a discard is concealed_hand, closed and self-drawn is fully_concealed_hand.
  if (p.hand.open_meld && !p.hand.on_discard) p.flag(pattern::self_drawn);
}

void dragon_pung(ScoringPass& p) {
  if (standard_or_knitted(p) && p.groups.dragon_pungs == 1) p.flag(pattern::dragon_pung);
}

namespace {

void wind_pung(ScoringPass& p, int id, int wind) {
  if (!standard_or_knitted(p)) return;
  const GroupFacts& g = p.groups;
  for (int i = 0; i < g.pung_count; ++i) {
    // Winds are numbered from 0 in the hand but from 31 as tiles, so wind 0 matches code 31. One
    // pung can score for both callers when the round and seat winds are the same.
    if (g.pungs[i] >= 30 && tile_number(g.pungs[i]) == wind + 1) {
      p.flag(id);
      return;
    }
  }
}

}  // namespace

void prevalent_wind(ScoringPass& p) { wind_pung(p, pattern::prevalent_wind, p.hand.round_wind); }

void seat_wind(ScoringPass& p) { wind_pung(p, pattern::seat_wind, p.hand.seat_wind); }

void double_pung(ScoringPass& p) {
  if (p.groups.suited_pung_count < 2) return;  // too few groups for the pattern
  if (!form_is(p, kFormStandard)) return;
  const GroupFacts& g = p.groups;
  int n = 0;
  for (int i = 0; i < g.suited_pung_count; ++i) {
    const int bit = 1 << tile_number(g.suited_pungs[i]);
    int suits = 0;
    for (int suit = 0; suit < 3; ++suit) suits += (g.pung_number_mask[suit] & bit) != 0;
    n += suits == 2;
  }
  if (n > 0) p.flag_counted(pattern::double_pung, n);
}

void two_concealed_pungs(ScoringPass& p) {
  const GroupFacts& g = p.groups;
  const int k = g.concealed_pungs;
  // On a discard, concealed_pungs can include the pung that the discard completed, so 3 may stand
  // for two. If it was 3 without such a pung, three_concealed_pungs clears this flag, and so has
  // to run later.
  if (p.hand.on_discard ? (k == 2 && !g.pung_completed_by_discard) || k == 3 : k == 2) {
    p.flag(pattern::two_concealed_pungs);
  }
}

void concealed_kong(ScoringPass& p) {
  if (standard_or_knitted(p) && p.groups.kind_count[kGroupConcealedKong] == 1) p.flag(pattern::concealed_kong);
}

void all_simples(ScoringPass& p) {
  // Bits 2..8 of the mask are set. no_honours is implied and must have been tested before this
  // clears it.
  if (all_numbers_within(p, 0b0111111100)) {
    p.flag(pattern::all_simples);
    p.clear(pattern::no_honours);
  }
}

void tile_hog(ScoringPass& p) {
  if (p.hand.hog_positions > 0) p.flag_counted(pattern::tile_hog, p.hand.hog_positions / 2);
}

void all_chows(ScoringPass& p) {
  const GroupFacts& g = p.groups;
  // A pair_tile of 0 would pass the test below 30, so it is ruled out on its own.
  const bool suited_pair = g.pair_tile != 0 && g.pair_tile < 30;
  if ((form_is(p, kFormStandard) && g.chow_count == 4 && suited_pair) ||
      (form_is(p, kFormKnittedStraight) && g.chow_count == 1 && suited_pair)) {
    p.flag(pattern::all_chows);
    p.clear(pattern::no_honours);
  }
}

void concealed_hand(ScoringPass& p) {
  if (!p.hand.open_meld && p.hand.on_discard) p.flag(pattern::concealed_hand);
}

}  // namespace blocks

}  // namespace kokuhyo
