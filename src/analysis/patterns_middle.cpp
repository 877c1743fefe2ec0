// The 4- to 12-point patterns and the ways of winning, ids 22..46.
#include <algorithm>

#include "analysis/pattern_blocks.h"
#include "analysis/small_sort.h"
#include "analysis/tile_tables.h"

namespace kokuhyo {

namespace block_helpers {

// Counts afresh after a caller has cleared pung_of_terminals_or_honours. With n at 0 nothing is
// flagged, so the caller's clear stands.
void recount_terminal_pungs(ScoringPass& p) {
  const GroupFacts& g = p.groups;
  int n = 0;
  for (int i = 0; i < g.pung_count; ++i) {
    const int t = g.pungs[i];
    // The limit of 30 is needed because tile_number takes the last digit, and 31 would otherwise
    // count as a 1.
    if (t <= 30 && (tile_number(t) == 1 || tile_number(t) == 9)) ++n;
    if (p.rules.wind_pungs_with_terminal_pung == 1 && is_wind(t) && !is_own_wind(p, t)) ++n;
  }
  if (n > 0) p.flag_counted(pattern::pung_of_terminals_or_honours, n);
}

}  // namespace block_helpers

namespace blocks {

using namespace block_helpers;

namespace {

// Whether three suits, in some order a, b, c, hold the numbers n, n + step
// and n + 2 step of the masks (bit k for number k) for some n in 1..last.
bool in_three_suits(const std::array<int, 3>& masks, int last, int step) {
  constexpr std::array<std::array<int, 3>, 6> kOrders = {
      {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
  // For last = 5 this is 0b111110. Bit 0 is masked out because no tile has number 0.
  const int starts = ((1 << (last + 1)) - 1) & ~1;  // bits 1..last
  for (const auto& o : kOrders) {
    // The shifts bring n + step and n + 2 step down to bit n. With step 3, suit 1 holding 1, suit
    // 0 holding 4 and suit 2 holding 7, the order 1, 0, 2 gives 0b10 three times, so the AND is
    // not zero.
    if ((masks[o[0]] & (masks[o[1]] >> step) & (masks[o[2]] >> (2 * step)) & starts) != 0) return true;
  }
  return false;
}

constexpr std::uint64_t codes_mask(std::initializer_list<int> codes) {
  std::uint64_t m = 0;
  for (int c : codes) m |= code_bit(c);
  return m;
}

// The number patterns of all-suit hands: the 14 tiles of numbers in mask
// (bit n for number n).
void size_pattern(ScoringPass& p, int id, int mask) {
  if (!standard_or_pairs(p) || !all_numbers_within(p, mask)) return;
  p.flag(id);
  p.clear(pattern::no_honours);
}

}  // namespace

void two_melded_kongs(ScoringPass& p) {
  const int concealed = p.groups.kind_count[kGroupConcealedKong];
  const int melded = p.groups.kind_count[kGroupMeldedKong];
  // One concealed and one melded kong qualify as well as two melded ones; two concealed kongs have
  // a block of their own.
  if ((concealed == 1 && melded == 1) || melded == 2) {
    p.flag(pattern::two_melded_kongs);
    p.clear(pattern::melded_kong);
  }
}

void outside_hand(ScoringPass& p) {
  const GroupFacts& g = p.groups;
  // The pair is among the groups counted. Requiring one outside group keeps a hand of honours
  // alone from passing.
  if (form_is(p, kFormStandard) && g.outside_groups + g.honour_groups == kScoringGroups &&
      g.outside_groups > 0) {
    p.flag(pattern::outside_hand);
  }
}

void last_tile(ScoringPass& p) {
  if (p.hand.robbing_kong) return;
  // On a discard the winning tile is itself among the visible copies, so four must show; on a
  // self-draw the other three must.
  if (p.hand.winning_tile_visible == (p.hand.on_discard ? 4 : 3)) p.flag(pattern::last_tile);
}

void fully_concealed_hand(ScoringPass& p) {
  if (!p.hand.open_meld && !p.hand.on_discard) p.flag(pattern::fully_concealed_hand);
}

void two_dragon_pungs(ScoringPass& p) {
  if (p.groups.dragon_pungs == 2) p.flag(pattern::two_dragon_pungs);
}

void mixed_shifted_chows(ScoringPass& p) {
  if (p.groups.chow_count < 3) return;  // too few groups for the pattern
  // The first start goes up to 5 because the third chow, two higher, can't start above 7.
  if (form_is(p, kFormStandard) && in_three_suits(p.groups.chow_start_mask, 5, 1)) {
    p.flag(pattern::mixed_shifted_chows);
  }
}

void all_pungs(ScoringPass& p) {
  if (p.groups.pung_count == 4) p.flag(pattern::all_pungs);
}

void two_concealed_kongs(ScoringPass& p) {
  if (p.groups.kind_count[kGroupConcealedKong] == 2) {
    p.flag(pattern::two_concealed_kongs);
    p.clear(pattern::two_concealed_pungs);
  }
}

void all_types(ScoringPass& p) {
  if (!standard_or_pairs(p) && !form_is(p, kFormKnittedStraight)) return;
  const HandFacts& h = p.hand;
  constexpr std::uint64_t kWinds = codes_mask({31, 32, 33, 34});
  constexpr std::uint64_t kDragons = codes_mask({35, 36, 37});
  if (h.suit_tiles[0] > 0 && h.suit_tiles[1] > 0 && h.suit_tiles[2] > 0 && (h.code_mask & kWinds) &&
      (h.code_mask & kDragons)) {
    p.flag(pattern::all_types);
  }
}

void half_flush(ScoringPass& p) {
  const GroupFacts& g = p.groups;
  const HandFacts& h = p.hand;
  // For suited_group_suits, x & (x - 1) is zero when at most one bit is set: 0b010 gives 0, while
  // 0b011 gives 0b010. The upper limit on honour_groups makes sure that there is a suit group at
  // all.
  if (form_is(p, kFormStandard)) {
    // The groups not of honours all of the suit of the first of them.
    if (g.honour_groups > 0 && g.honour_groups < kScoringGroups &&
        (g.suited_group_suits & (g.suited_group_suits - 1)) == 0) {
      p.flag(pattern::half_flush);
    }
  } else if (form_is(p, kFormSevenPairs)) {
    int honours = 0;
    for (int i = 0; i < kHandSlots; i += 2) honours += h.code[i] > 30;
    // The codes ascend, so the first tile belongs to a suit unless the hand is all honours; its
    // suit is the one the other pairs must match.
    if (honours == 0 || honours == 7 || h.code[0] >= 30) return;
    const int suit = tile_suit(h.code[0]);
    int fitting = honours;
    for (int i = 0; i < kHandSlots; i += 2) fitting += h.code[i] < 30 && tile_suit(h.code[i]) == suit;
    if (fitting == 7) p.flag(pattern::half_flush);
  }
}

void melded_hand(ScoringPass& p) {
  if (p.hand.on_discard && p.hand.declared_melds == kMaxMelds && !p.hand.declared_concealed_kong) {
    p.flag(pattern::melded_hand);
    // Four declared melds leave one tile in hand, so the win can come on nothing but its pair.
    p.clear(pattern::single_wait);
  }
}

namespace {

// Whether some tile t among the first three of the ascending tiles is
// followed by t + 10 and, after that, t + 20: one number in all three suits.
bool same_number_in_three_suits(const std::array<int, kScoringGroups>& sorted, int count) {
  for (int i = 0; i < std::min(count, 3); ++i) {
    const int t = sorted[i];
    for (int j = i + 1; j < count; ++j) {
      // The loops go on past equal tiles, so a repeated chow, as in 3, 13, 13, 23, doesn't hide
      // the match.
      if (sorted[j] != t + 10) continue;
      for (int k = j + 1; k < count; ++k) {
        if (sorted[k] == t + 20) return true;
      }
    }
  }
  return false;
}

}  // namespace

void mixed_triple_chow(ScoringPass& p) {
  if (p.groups.chow_count < 3) return;  // too few groups for the pattern
  std::array<int, kScoringGroups> sorted = p.groups.chows;
  // The unused entries are 0 and would sort to the front, pushing real chows beyond the count that
  // is searched.
  std::fill(sorted.begin() + p.groups.chow_count, sorted.end(), 99);  // past every chow
  sort_small(sorted);
  if (same_number_in_three_suits(sorted, p.groups.chow_count)) {
    p.flag(pattern::mixed_triple_chow);
    p.clear(pattern::mixed_double_chow);
  }
}

void mixed_shifted_pungs(ScoringPass& p) {
  if (p.groups.suited_pung_count < 3) return;  // too few groups for the pattern
  // Pungs go up to 9, so the first of the three can be as high as 7.
  if (form_is(p, kFormStandard) && in_three_suits(p.groups.pung_number_mask, 7, 1)) {
    p.flag(pattern::mixed_shifted_pungs);
  }
}

void mixed_straight(ScoringPass& p) {
  if (p.groups.chow_count < 3) return;  // too few groups for the pattern
  // The one possible start is 1, with step 3: chows from 1, 4 and 7.
  if (form_is(p, kFormStandard) && in_three_suits(p.groups.chow_start_mask, 1, 3)) {
    p.flag(pattern::mixed_straight);
  }
}

void robbing_the_kong(ScoringPass& p) {
  if (p.hand.robbing_kong) p.flag(pattern::robbing_the_kong);
}

void last_tile_draw(ScoringPass& p) {
  if (!p.hand.on_discard && p.hand.wall_count == 0) {
    p.flag(pattern::last_tile_draw);
    p.clear(pattern::self_drawn);
  }
}

void out_with_replacement_tile(ScoringPass& p) {
  if (!p.hand.kong_replacement) return;
  p.flag(pattern::out_with_replacement_tile);
  p.clear(pattern::self_drawn);
  // Has to follow last_tile_draw, which would otherwise flag its pattern again after this clear.
  if (p.rules.kong_last_tile_both == 0) p.clear(pattern::last_tile_draw);
}

void last_tile_claim(ScoringPass& p) {
  if (p.hand.on_discard && p.hand.wall_count == 0) p.flag(pattern::last_tile_claim);
}

void reversible_tiles(ScoringPass& p) {
  constexpr std::uint64_t kReversible =
      codes_mask({11, 12, 13, 14, 15, 18, 19, 22, 24, 25, 26, 28, 29, 35});
  if (standard_or_pairs(p) && all_codes_within(p, kReversible)) {
    p.flag(pattern::reversible_tiles);
    // The list holds no code below 10, so a suit is missing by definition.
    p.clear(pattern::one_voided_suit);
  }
}

void big_three_winds(ScoringPass& p) {
  if (!form_is(p, kFormStandard) || p.groups.wind_pungs != 3) return;
  p.flag(pattern::big_three_winds);
  p.clear(pattern::pung_of_terminals_or_honours);
  // Counts the fourth pung again: with 31, 32, 33 and 19 and the wind rule off, the result is 1.
  recount_terminal_pungs(p);
}

void knitted_straight(ScoringPass& p) {
  if (!form_is(p, kFormKnittedStraight)) return;
  p.flag(pattern::knitted_straight);
  if (p.rules.knitted_with_wait_patterns != 0) return;
  const HandFacts& h = p.hand;
  for (const auto& row : knitted_layouts) {
    const bool holds_row =
        std::all_of(row.begin(), row.begin() + 9, [&](int c) { return (h.code_mask >> c & 1) != 0; });
    if (!holds_row) continue;
    // The wait patterns go when the winning tile is one of the nine knitted tiles. If it completed
    // the remaining set or the pair, they stay.
    if (std::find(row.begin(), row.begin() + 9, h.winning_tile) != row.begin() + 9) {
      p.clear_all(pattern::edge_wait, pattern::closed_wait, pattern::single_wait);
    }
    return;
  }
}

void lesser_honours_and_knitted_tiles(ScoringPass& p) {
  if (!form_is(p, kFormHonoursAndKnitted)) return;
  int honours = 0;
  for (int c = 31; c <= 37; ++c) honours += (p.hand.code_mask >> c & 1) != 0;
  // Five honours leave nine of the 14 tiles for the knitted suits, which is the complete knitted
  // straight. With seven honours greater_honours_and_knitted_tiles takes over.
  if (honours == 5) p.flag(pattern::knitted_straight);
  if (honours < 7) {
    p.flag(pattern::lesser_honours_and_knitted_tiles);
    p.clear_all(pattern::concealed_hand, pattern::all_types);
  }
}

void upper_four(ScoringPass& p) { size_pattern(p, pattern::upper_four, 0b1111000000); }

void lower_four(ScoringPass& p) { size_pattern(p, pattern::lower_four, 0b0000011110); }

}  // namespace blocks

}  // namespace kokuhyo
