// The 16- to 88-point patterns, ids 47..79.
#include <algorithm>

#include "analysis/pattern_blocks.h"
#include "analysis/tile_tables.h"

namespace kokuhyo::blocks {

using namespace block_helpers;

namespace {

bool starts_at(int mask, int n) { return (mask >> n & 1) != 0; }

// Whether the ascending suited pung tiles hold t, t + 1, ..., t + length - 1
// side by side, starting at one of the positions 0..last_start.
bool pungs_in_steps(const GroupFacts& g, int length, int last_start) {
  // The bound on s + length keeps s + k away from the zero filler behind the counted pungs. A run
  // can't leak into the next suit, since the codes jump from 9 to 11 and from 19 to 21. With pungs
  // 3, 12, 13, 14 and length 3, s = 0 fails and s = 1 matches.
  for (int s = 0; s <= last_start && s + length <= g.suited_pung_count; ++s) {
    bool steps = true;
    for (int k = 1; k < length; ++k) steps &= g.suited_pungs[s + k] == g.suited_pungs[s] + k;
    if (steps) return true;
  }
  return false;
}

// Whether a chow among the first groups shares its tile with exactly
// `times` chows: the patterns of one run repeated.
bool chow_repeated(const GroupFacts& g, int first_groups, int times) {
  for (int i = 0; i < first_groups; ++i) {
    if (g.kind[i] != kGroupConcealedChow && g.kind[i] != kGroupMeldedChow) continue;
    // The count must equal times, so four equal chows, counted as 4, don't also pass as a chow
    // held three times.
    if (g.chow_starts[tile_suit(g.tile[i])][tile_number(g.tile[i])] == times) return true;
  }
  return false;
}

// Whether the 14 codes, ascending, are exactly suit tiles of these numbers.
bool hand_is(const HandFacts& h, int suit, const std::array<int, kHandSlots>& numbers) {
  for (int i = 0; i < kHandSlots; ++i) {
    if (h.code[i] != 10 * suit + numbers[i]) return false;
  }
  return true;
}

// Reads the seven_pairs flag, so it has an effect when that pattern was flagged earlier and still
// stands; a standard hand keeps its tile_hog.
void clear_tile_hog_of_seven_pairs(ScoringPass& p) {
  if (p.has(pattern::seven_pairs)) p.clear(pattern::tile_hog);
}

}  // namespace

void pure_shifted_chows(ScoringPass& p) {
  if (p.groups.chow_count < 3) return;  // too few groups for the pattern
  if (!form_is(p, kFormStandard)) return;
  for (int m : p.groups.chow_start_mask) {
    // The shifts line the later starts up with bit n: chows from 2, 3 and 4 give m = 0b11100, and
    // the three terms leave 0b100, bit 2. Equal chows share one bit, so a repeated one doesn't
    // disturb the test. The masks end at 5 and 3 because no chow starts above 7.
    const bool by_one = (m & m >> 1 & m >> 2 & 0b111110) != 0;   // n, n + 1, n + 2 for n 1..5
    const bool by_two = (m & m >> 2 & m >> 4 & 0b1110) != 0;     // n, n + 2, n + 4 for n 1..3
    if (by_one || by_two) {
      p.flag(pattern::pure_shifted_chows);
      return;
    }
  }
}

void three_suited_terminal_chows(ScoringPass& p) {
  if (p.groups.chow_count < 4) return;  // too few groups for the pattern
  if (!form_is(p, kFormStandard)) return;
  const GroupFacts& g = p.groups;
  for (int pair_suit = 0; pair_suit < 3; ++pair_suit) {
    // The pair of 5s names the suit without chows: a pair of 25 asks for starts 1 and 7 in suits 0
    // and 1, which uses up the four chows.
    if (g.pair_tile != 10 * pair_suit + 5) continue;
    bool others = true;
    for (int suit = 0; suit < 3; ++suit) {
      if (suit != pair_suit) others &= starts_at(g.chow_start_mask[suit], 1) && starts_at(g.chow_start_mask[suit], 7);
    }
    if (others) {
      p.flag(pattern::three_suited_terminal_chows);
      p.clear_all(pattern::mixed_double_chow, pattern::two_terminal_chows, pattern::all_chows);
      return;
    }
  }
}

void pure_straight(ScoringPass& p) {
  if (p.groups.chow_count < 3) return;  // too few groups for the pattern
  if (!form_is(p, kFormStandard)) return;
  for (const auto& starts : p.groups.chow_starts) {
    if (starts[1] == 0 || starts[4] == 0 || starts[7] == 0) continue;
    p.flag(pattern::pure_straight);
    // The clear has to come before the flag below: it drops the steps inside the straight itself,
    // and short_straight then returns when a fourth chow repeats one of the three, as in 1, 4, 4,
    // 7.
    p.clear_all(pattern::two_terminal_chows, pattern::short_straight);
    if (starts[1] >= 2 || starts[4] >= 2 || starts[7] >= 2) p.flag(pattern::short_straight);
    return;
  }
}

void triple_pung(ScoringPass& p) {
  if (p.groups.suited_pung_count < 3) return;  // too few groups for the pattern
  const GroupFacts& g = p.groups;
  // The tiles ascend across the suits, so t + 10 and t + 20 can be searched for behind t, as in 3,
  // 13, 23.
  for (int i = 0; i < std::min(g.suited_pung_count, 3); ++i) {
    const int t = g.suited_pungs[i];
    const int* after = g.suited_pungs.begin() + i + 1;
    const int* end = g.suited_pungs.begin() + g.suited_pung_count;
    const int* second = std::find(after, end, t + 10);
    if (second != end && std::find(second + 1, end, t + 20) != end) {
      p.flag(pattern::triple_pung);
      return;
    }
  }
}

void three_concealed_pungs(ScoringPass& p) {
  const GroupFacts& g = p.groups;
  const int k = g.concealed_pungs;
  // On a self-draw exactly three concealed pungs or kongs qualify. On a discard, a pung it
  // completed doesn't count as concealed: three qualify if none was completed that way, and four
  // qualify because at most one was. If the discard made the pair instead, four_concealed_pungs
  // clears this flag.
  if (p.hand.on_discard ? (k == 3 && !g.pung_completed_by_discard) || k == 4 : k == 3) {
    p.flag(pattern::three_concealed_pungs);
    p.clear(pattern::two_concealed_pungs);
  }
}

void all_fives(ScoringPass& p) {
  if (form_is(p, kFormStandard) && p.groups.five_groups == kScoringGroups) {
    p.flag(pattern::all_fives);
    p.clear(pattern::all_simples);
  }
}

void pure_triple_chow(ScoringPass& p) {
  if (p.groups.chow_count < 3) return;  // too few groups for the pattern
  // Three equal chows leave room for two other groups in a split of four sets and a pair, so one
  // of the three stands in the first three slots.
  if (!chow_repeated(p.groups, 3, 3)) return;
  p.flag(pattern::pure_triple_chow);
  p.clear(pattern::pure_double_chow);
  // A fourth chow of the same numbers in another suit, as in 2, 2, 2 and 12, pairs with any of the
  // three; the entry is held at 1 point however it was counted before.
  if (p.has(pattern::mixed_double_chow)) p.table[pattern::mixed_double_chow].points = 1;
}

void pure_shifted_pungs(ScoringPass& p) {
  if (p.groups.suited_pung_count < 3) return;  // too few groups for the pattern
  if (pungs_in_steps(p.groups, 3, 2)) p.flag(pattern::pure_shifted_pungs);
}

void full_flush(ScoringPass& p) {
  const HandFacts& h = p.hand;
  // The codes ascend, so an honour in front means a hand of honours throughout, and the loop can
  // be skipped.
  const int suit = tile_suit(h.code[0]);
  if (suit >= 3) return;
  for (int c : h.code) {
    if (tile_suit(c) != suit) return;
  }
  p.flag(pattern::full_flush);
  p.clear(pattern::no_honours);
}

void greater_honours_and_knitted_tiles(ScoringPass& p) {
  if (!form_is(p, kFormHonoursAndKnitted)) return;
  constexpr std::uint64_t kHonours = std::uint64_t{0x7f} << 31;
  if ((p.hand.code_mask & kHonours) != kHonours) return;
  p.flag(pattern::greater_honours_and_knitted_tiles);
  p.clear_all(pattern::concealed_hand, pattern::all_types, pattern::lesser_honours_and_knitted_tiles);
}

void all_even_pungs(ScoringPass& p) {
  // Bits 2, 4, 6 and 8. Chows need no test of their own, since three numbers in a row include an
  // odd one; a hand that passes is made of pungs and a pair, so all_pungs is implied.
  if (form_is(p, kFormStandard) && all_numbers_within(p, 0b0101010100)) {
    p.flag(pattern::all_even_pungs);
    p.clear_all(pattern::all_simples, pattern::all_pungs);
  }
}

namespace {

// wider is the looser pattern that the mask implies: numbers 7 to 9 also lie within the 6 to 9 of
// upper_four. Clearing acts on flags already set, so the block of wider has to run before this
// one.
void size_pattern(ScoringPass& p, int id, int mask, int wider) {
  if (!standard_or_pairs(p) || !all_numbers_within(p, mask)) return;
  p.flag(id);
  p.clear_all(pattern::no_honours, wider);
}

}  // namespace

void upper_tiles(ScoringPass& p) { size_pattern(p, pattern::upper_tiles, 0b1110000000, pattern::upper_four); }

void middle_tiles(ScoringPass& p) { size_pattern(p, pattern::middle_tiles, 0b0001110000, pattern::all_simples); }

void lower_tiles(ScoringPass& p) { size_pattern(p, pattern::lower_tiles, 0b0000001110, pattern::lower_four); }

void seven_pairs(ScoringPass& p) {
  if (!form_is(p, kFormSevenPairs)) return;
  p.flag(pattern::seven_pairs);
  p.clear_all(pattern::single_wait, pattern::concealed_hand);
  if (p.rules.seven_pairs_with_all_types == 0) p.clear(pattern::all_types);
  // reversible_tiles clears one_voided_suit when it flags, so under this rule the two are
  // exchanged again. The test needs reversible_tiles to have run already.
  if (p.rules.seven_pairs_with_reversible == 0 && p.has(pattern::reversible_tiles)) {
    p.clear(pattern::reversible_tiles);
    p.flag(pattern::one_voided_suit);
  }
  if (p.rules.seven_pairs_with_size_patterns == 0) {
    p.clear_all(pattern::upper_four, pattern::lower_four, pattern::upper_tiles, pattern::middle_tiles, pattern::lower_tiles);
  }
}

void four_pure_shifted_chows(ScoringPass& p) {
  if (p.groups.chow_count < 4) return;  // too few groups for the pattern
  if (!form_is(p, kFormStandard)) return;
  for (int m : p.groups.chow_start_mask) {
    if ((m & m >> 1 & m >> 2 & m >> 3 & 0b11110) != 0) {  // n .. n + 3 for n 1..4
      p.flag(pattern::four_pure_shifted_chows);
      // Starts n and n + 3 make a short straight, hence this clear; the steps of two below hold
      // starts 1 and 7 instead, hence two_terminal_chows there.
      p.clear_all(pattern::short_straight, pattern::pure_shifted_chows);
      return;
    }
    if ((m & 0b10101010) == 0b10101010) {  // 1, 3, 5, 7
      p.flag(pattern::four_pure_shifted_chows);
      p.clear_all(pattern::two_terminal_chows, pattern::pure_shifted_chows);
      return;
    }
  }
}

void all_terminals_and_honours(ScoringPass& p) {
  const GroupFacts& g = p.groups;
  if (form_is(p, kFormStandard)) {
    // Chows must be ruled out first: a chow 1-2-3 is stored under its 1 and so counts in
    // terminal_groups, although it holds a 2 and a 3.
    if (g.chow_count > 0) return;
    if (g.terminal_groups + g.honour_groups == kScoringGroups && g.terminal_groups > 0) {
      p.flag(pattern::all_terminals_and_honours);
      p.clear_all(pattern::pung_of_terminals_or_honours, pattern::outside_hand, pattern::all_pungs);
    }
  } else if (form_is(p, kFormSevenPairs)) {
    int terminals = 0;
    int honours = 0;
    // The codes ascend, so every second slot shows one tile of each pair. At least one terminal is
    // required, which leaves seven pairs of honours to all_honours.
    for (int i = 0; i < kHandSlots; i += 2) {
      terminals += is_terminal(p.hand.code[i]);
      honours += p.hand.code[i] > 30;
    }
    if (terminals + honours == 7 && terminals > 0) {
      p.flag(pattern::all_terminals_and_honours);
      p.clear(pattern::outside_hand);
    }
  }
}

void three_kongs(ScoringPass& p) {
  if (p.groups.kongs == 3) {
    p.flag(pattern::three_kongs);
    p.clear_all(pattern::melded_kong, pattern::two_melded_kongs);
  }
}

void quadruple_chow(ScoringPass& p) {
  if (p.groups.chow_count < 4) return;  // too few groups for the pattern
  // Four equal chows leave one other group, so one of them is in the first two slots. They hold
  // four copies of three numbers, which makes tile_hog part of the pattern.
  if (chow_repeated(p.groups, 2, 4)) {
    p.flag(pattern::quadruple_chow);
    p.clear(pattern::tile_hog);
  }
}

void four_pure_shifted_pungs(ScoringPass& p) {
  if (p.groups.suited_pung_count < 4) return;  // too few groups for the pattern
  if (pungs_in_steps(p.groups, 4, 0)) {
    p.flag(pattern::four_pure_shifted_pungs);
    p.clear_all(pattern::all_pungs, pattern::pure_shifted_pungs);
  }
}

void little_three_dragons(ScoringPass& p) {
  if (!form_is(p, kFormStandard)) return;
  const GroupFacts& g = p.groups;
  if (g.dragon_pungs == 2 && is_dragon(g.pair_tile)) {
    p.flag(pattern::little_three_dragons);
    p.clear_all(pattern::dragon_pung, pattern::two_dragon_pungs);
  }
}

void pure_terminal_chows(ScoringPass& p) {
  const HandFacts& h = p.hand;
  // A closed hand of this shape can be read as seven pairs or as chows, so it is matched by its
  // tiles, whatever the form. An open hand has fixed chows and is judged by the split further
  // down.
  if (!h.open_meld) {
    constexpr std::array<int, kHandSlots> kShape = {1, 1, 2, 2, 3, 3, 5, 5, 7, 7, 8, 8, 9, 9};
    const int suit = tile_suit(h.code[0]);
    if (suit >= 3 || !hand_is(h, suit, kShape)) return;
    p.flag(pattern::pure_terminal_chows);
    p.clear_all(pattern::pure_double_chow, pattern::two_terminal_chows, pattern::no_honours, pattern::all_chows, pattern::full_flush, pattern::seven_pairs);
    // The wait is read off the shape, here for suit 0: 3 completes 1-2 and 7 completes 8-9, 2 and
    // 8 fill a gap, and 5 makes the pair. A 1 or 9 gets no wait pattern. seven_pairs may have
    // cleared single_wait and concealed_hand, so they are flagged anew.
    switch (tile_number(h.winning_tile)) {
      case 3:
      case 7: p.flag(pattern::edge_wait); break;
      case 2:
      case 8: p.flag(pattern::closed_wait); break;
      case 5: p.flag(pattern::single_wait); break;
      default: break;
    }
    p.flag(h.on_discard ? pattern::concealed_hand : pattern::fully_concealed_hand);
    return;
  }
  const GroupFacts& g = p.groups;
  for (int suit = 0; suit < 3; ++suit) {
    if (g.chow_starts[suit][1] == 2 && g.chow_starts[suit][7] == 2 && g.pair_tile == 10 * suit + 5) {
      p.flag(pattern::pure_terminal_chows);
      p.clear_all(pattern::pure_double_chow, pattern::two_terminal_chows, pattern::no_honours, pattern::all_chows, pattern::full_flush, pattern::seven_pairs);
      return;
    }
  }
}

void little_four_winds(ScoringPass& p) {
  if (!form_is(p, kFormStandard) || !is_wind(p.groups.pair_tile) || p.groups.wind_pungs != 3) return;
  p.flag(pattern::little_four_winds);
  p.clear_all(pattern::big_three_winds, pattern::pung_of_terminals_or_honours);
  // Clearing removes the whole count, including a fourth pung of 1s or 9s, so the count is made
  // again. In the other order the new count would be lost.
  recount_terminal_pungs(p);
}

void all_honours(ScoringPass& p) {
  if (standard_or_pairs(p) && p.hand.suit_tiles[3] == kHandSlots) {
    p.flag(pattern::all_honours);
    p.clear(pattern::all_pungs);
  }
}

void four_concealed_pungs(ScoringPass& p) {
  if (p.groups.concealed_pungs != 4) return;
  // If the discard didn't make the pair, it finished one of the four pungs; returning here leaves
  // three_concealed_pungs standing.
  if (p.hand.on_discard && p.groups.pair_tile != p.hand.winning_tile) return;
  p.flag(pattern::four_concealed_pungs);
  p.clear_all(pattern::concealed_hand, pattern::all_pungs, pattern::three_concealed_pungs);
}

void all_terminals(ScoringPass& p) {
  if (!standard_or_pairs(p) || !all_numbers_within(p, 0b1000000010)) return;
  p.flag(pattern::all_terminals);
  p.clear_all(pattern::pung_of_terminals_or_honours, pattern::no_honours, pattern::outside_hand, pattern::all_pungs,
              pattern::all_terminals_and_honours);
  // There are six kinds of terminal, so seven pairs of them must repeat a kind, and four tiles
  // alike come with the pattern.
  clear_tile_hog_of_seven_pairs(p);
}

void big_four_winds(ScoringPass& p) {
  if (form_is(p, kFormStandard) && p.groups.wind_pungs == 4) {
    p.flag(pattern::big_four_winds);
    p.clear_all(pattern::pung_of_terminals_or_honours, pattern::prevalent_wind, pattern::seat_wind, pattern::all_pungs, pattern::big_three_winds);
  }
}

void big_three_dragons(ScoringPass& p) {
  if (form_is(p, kFormStandard) && p.groups.dragon_pungs == 3) p.flag(pattern::big_three_dragons);
}

void seven_shifted_pairs(ScoringPass& p) {
  if (!form_is(p, kFormSevenPairs)) return;
  const int suit = tile_suit(p.hand.code[0]);
  if (suit >= 3) return;
  for (int j = 0; j <= 2; ++j) {
    std::array<int, kHandSlots> shape{};
    // i / 2 gives two neighbouring slots the same number: j = 0 builds 1 1 2 2 up to 7 7, and j =
    // 2 builds 3 3 up to 9 9, the last run that fits.
    for (int i = 0; i < kHandSlots; ++i) shape[i] = j + 1 + i / 2;
    if (!hand_is(p.hand, suit, shape)) continue;
    p.flag(pattern::seven_shifted_pairs);
    p.clear_all(pattern::single_wait, pattern::concealed_hand, pattern::full_flush, pattern::seven_pairs);
    return;
  }
}

void four_kongs(ScoringPass& p) {
  if (form_is(p, kFormStandard) && p.groups.kongs == 4) {
    p.flag(pattern::four_kongs);
    // With four kongs declared a single tile is left to pair, so single_wait is implied.
    p.clear_all(pattern::melded_kong, pattern::single_wait, pattern::two_melded_kongs, pattern::all_pungs, pattern::three_kongs);
  }
}

void thirteen_orphans(ScoringPass& p) {
  if (!form_is(p, kFormThirteenOrphans)) return;
  p.flag(pattern::thirteen_orphans);
  p.clear_all(pattern::single_wait, pattern::concealed_hand, pattern::all_types);
}

void all_green(ScoringPass& p) {
  std::uint64_t green = 0;
  for (int c : green_tiles) green |= code_bit(c);
  if (!standard_or_pairs(p) || !all_codes_within(p, green)) return;
  p.flag(pattern::all_green);
  clear_tile_hog_of_seven_pairs(p);
}

void nine_gates(ScoringPass& p) {
  // Depends on full_flush being flagged already, and clears it afterwards. Within one suit, nine
  // waits mean that each number from 1 to 9 completes the hand.
  if (p.has(pattern::full_flush) && p.hand.wait_count == 9 && !p.hand.open_meld) {
    p.flag(pattern::nine_gates);
    p.clear_all(pattern::pung_of_terminals_or_honours, pattern::concealed_hand, pattern::full_flush);
  }
}

}  // namespace kokuhyo::blocks
