// The pung evaluators: All Pungs, All Even Pungs, Four and Three Concealed
// Pungs, Triple Pung, Mixed Shifted Pungs, Pure Shifted Pungs and Four Pure
// Shifted Pungs.
#include <array>
#include <cstddef>
#include <optional>

#include "analysis/pattern_table.h"
#include "com/target/evaluator_reads.h"
#include "com/target/pattern_layouts.h"

namespace kokuhyo {

namespace {

using namespace target_reads;

// How far the seat has a suit tile towards its pung: a set (a pung meld or
// three held), a fresh pair (two held, none in sight), a one-seen pair (two
// held, one in sight), or none of these.
enum class PungMark : unsigned char { none, set, fresh_pair, one_seen_pair };

// The marks of the seat's suit tiles by code (0, 10, 20 none), how many are
// marked, and the melds they were read from.
struct SuitPungMarks {
  const SeatMelds& melds;
  std::array<PungMark, 30> mark{};
  int marked = 0;
};

SuitPungMarks suit_pung_marks(const Game& g, const SeatMelds& melds) {
  SuitPungMarks marks{melds};
  for (const SeatMeld& m : melds) {
    if (is_pung_kind(m.kind) && is_suit_tile(m.tile)) marks.mark[m.tile] = PungMark::set;
  }
  for (int t = 1; t <= 29; ++t) {
    if (held(g, t) >= 3) {
      marks.mark[t] = PungMark::set;
    } else if (held(g, t) == 2 && visible(g, t) <= 1) {
      marks.mark[t] = visible(g, t) == 0 ? PungMark::fresh_pair : PungMark::one_seen_pair;
    }
    if (marks.mark[t] != PungMark::none) ++marks.marked;
  }
  return marks;
}

// A block's count of each mark, and the seat's melds that are no pung of a
// block tile.
struct BlockMarks {
  int sets = 0;
  int fresh_pairs = 0;
  int one_seen_pairs = 0;
  int foreign_melds = 0;
};

// The marks of a block of suit tiles, or nothing when one of its tiles has
// no mark: every block target needs all its tiles marked.
template <std::size_t N>
std::optional<BlockMarks> block_marks(const SuitPungMarks& marks, const std::array<int, N>& block) {
  BlockMarks b;
  for (int t : block) {
    switch (marks.mark[t]) {
      case PungMark::set:
        ++b.sets;
        break;
      case PungMark::fresh_pair:
        ++b.fresh_pairs;
        break;
      case PungMark::one_seen_pair:
        ++b.one_seen_pairs;
        break;
      case PungMark::none:
        return std::nullopt;
    }
  }
  for (const SeatMeld& m : marks.melds) {
    bool of_block = false;
    for (int t : block) of_block |= is_pung_kind(m.kind) && m.tile == t;
    if (!of_block) ++b.foreign_melds;
  }
  return b;
}

bool triple_pung_passes(const BlockMarks& b, int level, int number) {
  const bool terminal = number == 1 || number == 9;
  return (level == 9 && b.sets == 3) || (level >= 8 && b.sets == 2 && b.fresh_pairs == 1) ||
         (level >= 8 && b.sets == 2 && b.one_seen_pairs == 1) ||
         (level >= 7 && b.sets == 1 && b.fresh_pairs == 2) ||
         (level >= 7 && terminal && b.sets == 1 && b.fresh_pairs == 1 && b.one_seen_pairs == 1) ||
         (level >= 6 && terminal && b.fresh_pairs == 3);
}

// Each level of Pure Shifted Pungs takes only its own stage of the block.
bool pure_shifted_pungs_passes(const BlockMarks& b, int level) {
  switch (level) {
    case 9:
      return b.sets == 3;
    case 8:
      return b.sets == 2 && (b.fresh_pairs == 1 || b.one_seen_pairs == 1);
    case 7:
      return b.sets == 1 && (b.fresh_pairs == 2 || (b.fresh_pairs == 1 && b.one_seen_pairs == 1));
    default:
      return false;
  }
}

bool four_pure_shifted_pungs_passes(const BlockMarks& b) {
  return b.sets >= 1 && b.sets + b.fresh_pairs + b.one_seen_pairs == 4;
}

// Pure Shifted Pungs and Four Pure Shifted Pungs: the first block of N
// consecutive numbers of one suit (suits in order, lowest number first)
// that passes becomes the target, its variant the block's lowest tile.
template <std::size_t N, typename Passes>
void evaluate_shifted_pungs(Game& g, int seat, int pattern, Passes passes) {
  if (!target_points_allow(g, seat, pattern)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  const SuitPungMarks marks = suit_pung_marks(g, melds);
  if (marks.marked < static_cast<int>(N)) return;
  for (int suit = 0; suit < 3; ++suit) {
    for (int n = 1; n + static_cast<int>(N) - 1 <= 9; ++n) {
      std::array<int, N> block;
      for (std::size_t k = 0; k < N; ++k) block[k] = 10 * suit + n + static_cast<int>(k);
      const auto b = block_marks(marks, block);
      if (b && b->foreign_melds < 2 && passes(*b)) {
        set_target(g, seat, pattern, block[0]);
        return;
      }
    }
  }
}

}  // namespace

void target_eval_all_pungs(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::all_pungs)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  if (has_meld_kind(melds, kMeldChow)) return;

  TileCounts is_set{};
  TileCounts is_pair{};
  int sets = melds.count;
  int pairs = 0;
  int pairs_seen_once = 0;  // visible at most once
  int pairs_unseen = 0;
  int pair_tiles_in_sight = 0;
  int held_pungs = 0;
  for (const SeatMeld& m : melds) is_set[m.tile] = 1;
  for (int t = 1; t <= 37; ++t) {
    if (held(g, t) >= 3) {
      ++sets;
      ++held_pungs;
      is_set[t] = 1;
    } else if (held(g, t) == 2) {
      ++pairs;
      is_pair[t] = 1;
      if (visible(g, t) <= 1) ++pairs_seen_once;
      if (visible(g, t) == 0) ++pairs_unseen;
      pair_tiles_in_sight += visible(g, t);
    }
  }

  const int declared = g.table.seat_hand_records[seat].declared_count;
  const int concealed_live_pairs = pair_tiles_in_sight == 1 ? pairs_seen_once : pairs_unseen;
  const bool shape = (declared == 0 && sets == 2 && concealed_live_pairs >= 2) ||
                     (declared > 0 && sets == 2 && pairs_seen_once >= 2) ||
                     (declared > 0 && melds.count >= 2 && sets == 2 && pairs >= 2) ||
                     (declared > 0 && sets == 3 && pairs >= 1);
  if (!shape) return;
  if (melds.count == 0 && (pairs >= 5 || (sets == 2 && pairs == 4))) return;

  bool orphan_group = false;
  bool honour_group = false;
  for (int t : orphans) {
    orphan_group |= is_set[t] || is_pair[t];
    honour_group |= is_honour(t) && (is_set[t] || is_pair[t]);
  }
  bool number_in_two_suits = false;
  for (int n = 1; n <= 9; ++n)
    number_in_two_suits |= is_set[n] + is_set[10 + n] + is_set[20 + n] >= 2;
  const bool valued = is_set[seat_wind_tile(g, seat)] || is_set[prevalent_wind_tile(g)] ||
                      is_set[35] || is_set[36] || is_set[37] ||
                      has_meld_kind(melds, kMeldConcealedKong) || held_pungs >= 2 ||
                      number_in_two_suits || (sets + pairs >= 5 && !orphan_group);
  if (!valued) {
    int score = 0;
    for (int t : orphans) score += is_set[t];
    for (const SeatMeld& m : melds) score += m.kind == kMeldMeldedKong;
    if (sets + pairs >= 5) {
      for (int suit = 0; suit < 3; ++suit) {
        bool grouped = false;
        for (int n = 1; n <= 9; ++n) grouped |= is_set[10 * suit + n] || is_pair[10 * suit + n];
        if (!grouped) {
          ++score;
          break;
        }
      }
      if (!honour_group) ++score;
    }
    if (score < 2) return;
  }
  set_target(g, seat, pattern::all_pungs, 0);
}

void target_eval_all_even_pungs(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::all_even_pungs)) return;
  auto is_even = [](int t) { return is_suit_tile(t) && tile_number(t) % 2 == 0; };
  const SeatMelds melds = seat_melds_of(g, seat);
  for (const SeatMeld& m : melds) {
    if (m.kind == kMeldChow || !is_even(m.tile)) return;
  }
  int sets = 0;
  int pairs = 0;
  for (int t = 1; t <= 37; ++t) {
    if (!is_playing_tile(t)) continue;
    if (!is_even(t)) {
      if (held(g, t) >= 3) return;
      continue;
    }
    if (held(g, t) >= 3) ++sets;
    if (is_live_pair(g, t)) ++pairs;
  }
  const bool passes =
      melds.count == 0 ? sets >= 2 && sets + pairs == 4 : sets >= 1 && sets + pairs >= 4;
  if (passes) set_target(g, seat, pattern::all_even_pungs, 0);
}

void target_eval_four_concealed_pungs(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::four_concealed_pungs)) return;
  // A concealed kong is declared too, so every set here is held.
  if (g.table.seat_hand_records[seat].declared_count > 0) return;
  int sets = 0;
  int pairs = 0;
  for (int t = 1; t <= 37; ++t) {
    if (held(g, t) >= 3) ++sets;
    if (held(g, t) == 2 && visible(g, t) <= 1) ++pairs;
  }
  if (sets == 2 && pairs == 3) set_target(g, seat, pattern::four_concealed_pungs, 0);
}

void target_eval_three_concealed_pungs(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::three_concealed_pungs)) return;
  int pungs = 0;
  for (int t = 1; t <= 37; ++t) pungs += held(g, t) >= 3;
  if (pungs == 3) set_target(g, seat, pattern::three_concealed_pungs, 0);
}

void target_eval_triple_pung(Game& g, int seat, int level) {
  if (!target_points_allow(g, seat, pattern::triple_pung)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  const SuitPungMarks marks = suit_pung_marks(g, melds);
  if (marks.marked < 3) return;
  for (int n = 1; n <= 9; ++n) {
    const auto b = block_marks(marks, std::array<int, 3>{n, 10 + n, 20 + n});
    if (b && b->foreign_melds < 2 && triple_pung_passes(*b, level, n)) {
      set_target(g, seat, pattern::triple_pung, n);
      return;
    }
  }
}

void target_eval_mixed_shifted_pungs(Game& g, int seat, int threshold) {
  if (!target_points_allow(g, seat, pattern::mixed_shifted_pungs)) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  const SuitPungMarks marks = suit_pung_marks(g, melds);
  if (marks.marked < 3) return;
  for (int offset = 0; offset <= 6; ++offset) {
    for (int row = 0; row < static_cast<int>(shift_permutations.size()); ++row) {
      std::array<int, 3> block = shift_permutations[row];
      for (int& t : block) t += offset;
      // Each tile a set or a pair with at most one copy in sight, one a set.
      const auto b = block_marks(marks, block);
      if (!b || b->foreign_melds >= 2 || b->sets == 0) continue;
      int sum = 0;
      for (int t : block) sum += has_pung_meld(melds, t) ? 3 : held(g, t);
      if (sum >= threshold) {
        set_target(g, seat, pattern::mixed_shifted_pungs, 10 * row + offset);
        return;
      }
    }
  }
}

void target_eval_pure_shifted_pungs(Game& g, int seat, int level) {
  evaluate_shifted_pungs<3>(g, seat, pattern::pure_shifted_pungs, [level](const BlockMarks& b) {
    return pure_shifted_pungs_passes(b, level);
  });
}

void target_eval_four_pure_shifted_pungs(Game& g, int seat) {
  evaluate_shifted_pungs<4>(g, seat, pattern::four_pure_shifted_pungs,
                            four_pure_shifted_pungs_passes);
}

}  // namespace kokuhyo
