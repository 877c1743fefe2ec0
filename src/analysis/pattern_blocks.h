// The test blocks of the 81 patterns. Each block tests its pattern on the
// facts of one scoring, flags it (setting the points of a counted pattern)
// and clears the patterns it excludes; run_pattern_blocks calls them in
// their fixed order.
#pragma once

#include <bit>
#include <cstdint>

#include "analysis/pattern_table.h"
#include "analysis/scoring_facts.h"
#include "core/settings_state.h"

namespace kokuhyo {

// The flags of one scoring, a bit per PatternId.
class PatternFlags {
 public:
  bool test(int id) const { return (words_[id >> 6] >> (id & 63) & 1) != 0; }
  void set(int id) { words_[id >> 6] |= std::uint64_t{1} << (id & 63); }
  void reset(int id) { words_[id >> 6] &= ~(std::uint64_t{1} << (id & 63)); }
  // Whether any of the ids 0..79 is set (Flower Tiles left out).
  bool any_pattern() const {
    return words_[0] != 0 || (words_[1] & ((std::uint64_t{1} << (kFlowerPattern - 64)) - 1)) != 0;
  }
  // Every flag cleared (a plain store each, unrolled), then the few set
  // ones written.
  void write_to(std::array<PatternEntry, kPatterns>& table) const {
#pragma GCC unroll 81
    for (PatternEntry& e : table) e.flag = 0;
    for_each([&](int id) { table[id].flag = 1; });
  }
  template <typename F>
  void for_each(F f) const {
    for (int w = 0; w < 2; ++w) {
      for (std::uint64_t m = words_[w]; m != 0; m &= m - 1) f(64 * w + std::countr_zero(m));
    }
  }

 private:
  std::array<std::uint64_t, 2> words_{};
};

struct ScoringPass {
  std::array<PatternEntry, kPatterns>& table;  // points of counted patterns
  const HandFacts& hand;
  const GroupFacts& groups;
  const CombinationRules& rules;
  PatternFlags flags;
  // Set once one of the one-point chow patterns has counted twice; each
  // later one then counts once.
  bool chain_mark = false;

  bool has(int id) const { return flags.test(id); }
  void flag(int id) { flags.set(id); }
  void clear(int id) { flags.reset(id); }
  template <typename... Ids>
  void clear_all(Ids... ids) {
    (clear(ids), ...);
  }
  void flag_counted(int id, int points) {
    flag(id);
    table[id].points = points;
  }
};

// Runs the blocks in order and the post-pass and returns the points of all
// flagged patterns, flowers included. The points of the counted patterns
// go into table; the flags too when write_flags.
int run_pattern_blocks(std::array<PatternEntry, kPatterns>& table, const HandFacts& hand,
                       const GroupFacts& groups, const CombinationRules& rules, bool write_flags);

namespace blocks {

// Ids 0..21.
void pure_double_chow(ScoringPass& p);
void mixed_double_chow(ScoringPass& p);
void two_terminal_chows(ScoringPass& p);
void pung_of_terminals_or_honours(ScoringPass& p);
void short_straight(ScoringPass& p);
void melded_kong(ScoringPass& p);
void one_voided_suit(ScoringPass& p);
void no_honours(ScoringPass& p);
void wait_patterns(ScoringPass& p);  // 8, 9, 10
void self_drawn(ScoringPass& p);
void dragon_pung(ScoringPass& p);
void prevalent_wind(ScoringPass& p);
void seat_wind(ScoringPass& p);
void double_pung(ScoringPass& p);
void two_concealed_pungs(ScoringPass& p);
void concealed_kong(ScoringPass& p);
void all_simples(ScoringPass& p);
void tile_hog(ScoringPass& p);
void all_chows(ScoringPass& p);
void concealed_hand(ScoringPass& p);

// Ids 22..46.
void two_melded_kongs(ScoringPass& p);
void outside_hand(ScoringPass& p);
void last_tile(ScoringPass& p);
void fully_concealed_hand(ScoringPass& p);
void two_dragon_pungs(ScoringPass& p);
void mixed_shifted_chows(ScoringPass& p);
void all_pungs(ScoringPass& p);
void two_concealed_kongs(ScoringPass& p);
void all_types(ScoringPass& p);
void half_flush(ScoringPass& p);
void melded_hand(ScoringPass& p);
void mixed_triple_chow(ScoringPass& p);
void mixed_shifted_pungs(ScoringPass& p);
void mixed_straight(ScoringPass& p);
void robbing_the_kong(ScoringPass& p);
void last_tile_draw(ScoringPass& p);
void out_with_replacement_tile(ScoringPass& p);
void last_tile_claim(ScoringPass& p);
void reversible_tiles(ScoringPass& p);
void big_three_winds(ScoringPass& p);
void knitted_straight(ScoringPass& p);
void lesser_honours_and_knitted_tiles(ScoringPass& p);
void upper_four(ScoringPass& p);
void lower_four(ScoringPass& p);

// Ids 47..79.
void pure_shifted_chows(ScoringPass& p);
void three_suited_terminal_chows(ScoringPass& p);
void pure_straight(ScoringPass& p);
void triple_pung(ScoringPass& p);
void three_concealed_pungs(ScoringPass& p);
void all_fives(ScoringPass& p);
void pure_triple_chow(ScoringPass& p);
void pure_shifted_pungs(ScoringPass& p);
void full_flush(ScoringPass& p);
void greater_honours_and_knitted_tiles(ScoringPass& p);
void all_even_pungs(ScoringPass& p);
void upper_tiles(ScoringPass& p);
void middle_tiles(ScoringPass& p);
void lower_tiles(ScoringPass& p);
void seven_pairs(ScoringPass& p);
void four_pure_shifted_chows(ScoringPass& p);
void all_terminals_and_honours(ScoringPass& p);
void three_kongs(ScoringPass& p);
void quadruple_chow(ScoringPass& p);
void four_pure_shifted_pungs(ScoringPass& p);
void little_three_dragons(ScoringPass& p);
void pure_terminal_chows(ScoringPass& p);
void little_four_winds(ScoringPass& p);
void all_honours(ScoringPass& p);
void four_concealed_pungs(ScoringPass& p);
void all_terminals(ScoringPass& p);
void big_four_winds(ScoringPass& p);
void big_three_dragons(ScoringPass& p);
void seven_shifted_pairs(ScoringPass& p);
void four_kongs(ScoringPass& p);
void thirteen_orphans(ScoringPass& p);
void all_green(ScoringPass& p);
void nine_gates(ScoringPass& p);

}  // namespace blocks

// Shared tests of several blocks.
namespace block_helpers {

// Whether the hand is of the form, or of one of the forms.
inline bool form_is(const ScoringPass& p, int form) { return p.hand.form == form; }
inline bool standard_or_knitted(const ScoringPass& p) {
  return p.hand.form == kFormStandard || p.hand.form == kFormKnittedStraight;
}
inline bool standard_or_pairs(const ScoringPass& p) {
  return p.hand.form == kFormStandard || p.hand.form == kFormSevenPairs;
}

// Whether a wind pung scores as the seat's or the prevalent wind.
inline bool is_own_wind(const ScoringPass& p, int tile) {
  return tile_number(tile) == p.hand.seat_wind + 1 || tile_number(tile) == p.hand.round_wind + 1;
}

// Whether every one of the 14 tiles is a suit tile of a number in mask
// (bit n for number n).
inline bool all_numbers_within(const ScoringPass& p, int mask) {
  return p.hand.all_suited && (p.hand.number_mask & ~mask) == 0;
}

// Whether every one of the 14 tiles has a code in mask.
inline bool all_codes_within(const ScoringPass& p, std::uint64_t mask) {
  return (p.hand.code_mask & ~mask) == 0;
}

// Re-counts Pung of Terminals or Honours once the wind pungs make a bigger
// pattern: the terminal pungs, and the other wind pungs when the switch lets
// them combine.
void recount_terminal_pungs(ScoringPass& p);


}  // namespace block_helpers

}  // namespace kokuhyo
