#include "com/target/chow_frame.h"

#include <bit>

namespace kokuhyo {

namespace {

constexpr std::uint64_t suit_tiles() {
  std::uint64_t m = 0;
  for (int t = 1; t <= 29; ++t) m |= is_suit_tile(t) ? tile_bit(t) : 0;
  return m;
}
constexpr std::uint64_t kSuitTiles = suit_tiles();
// Numbers 1..7 of each suit: the lowest tiles of a closed partial run. A 9
// and the next suit's 1 (or East) two codes up are never one.
constexpr std::uint64_t closed_partial_starts() {
  std::uint64_t m = 0;
  for (int suit = 0; suit < 3; ++suit) {
    for (int n = 1; n <= 7; ++n) m |= tile_bit(10 * suit + n);
  }
  return m;
}
constexpr std::uint64_t kClosedPartialStarts = closed_partial_starts();
constexpr std::uint64_t kHonourTiles = (tile_bit(38) - 1) & ~(tile_bit(31) - 1);

// Runs f(t) for the set bits t of mask, lowest first.
template <typename F>
void for_each_bit(std::uint64_t mask, F f) {
  for (; mask != 0; mask &= mask - 1) f(std::countr_zero(mask));
}

// Takes copies[k] of tile t + k from the rest when all of them are there.
template <int N>
bool take_shape(HeldTiles& rest, int t, const std::array<int, N>& copies) {
  for (int k = 0; k < N; ++k) {
    if (!rest.has(t + k, copies[k])) return false;
  }
  for (int k = 0; k < N; ++k) {
    for (int c = 0; c < copies[k]; ++c) rest.take(t + k);
  }
  return true;
}

// A run with one of its tiles doubled (four tiles over three ranks, each held
// once or twice) somewhere in the rest.
bool holds_run_with_double(const HeldTiles& rest) {
  const std::uint64_t small = rest.at_least[0] & ~rest.at_least[2];
  bool found = false;
  for_each_bit(small & small >> 1 & small >> 2 & kSuitTiles, [&](int t) {
    found = found || rest.count(t) + rest.count(t + 1) + rest.count(t + 2) == 4;
  });
  return found;
}

bool rest_shaped(const ChowPass& pass, const RestShape& r) {
  if (pass.mode != 2) return true;
  if (pass.threshold == 6) return (r.sets >= 1 && r.pairs >= 1) || (r.sets >= 2 && r.pungs >= 1);
  if (pass.threshold == 7) return rest_holds_two_waits(r);
  return true;
}

// Some tile of the block that is not present has `copies` or more copies
// known to the seat.
bool missing_tile_known(const RunBlock& b, const TileCounts& known, int copies) {
  const std::uint64_t starts = tile_bit(b.runs[0]) | tile_bit(b.runs[1]) | tile_bit(b.runs[2]);
  bool found = false;
  for_each_bit(run_tiles(starts) & ~b.present, [&](int t) { found = found || known[t] >= copies; });
  return found;
}

}  // namespace

ChowHand chow_hand(const Game& g, int seat) {
  ChowHand h;
  h.melds = seat_melds_of(g, seat);
  for (const SeatMeld& m : h.melds) {
    if (m.kind == kMeldChow) h.chow_starts |= tile_bit(m.tile);
  }
  // A slot holds 0, a tile, a flower or a meld tile marked + 100 x type.
  for (int v : g.table.seat_hands[seat]) {
    if (v >= 1 && v <= 37) h.held.add(v);
  }
  constexpr std::array<std::int8_t, 8> kBitsOfThree = {0, 1, 1, 2, 1, 2, 2, 3};
  for (int suit = 0; suit < 3; ++suit) {
    for (int t = 10 * suit + 1; t <= 10 * suit + 7; ++t) {
      h.run_present[t] = h.declares_chow_at(t) ? 3 : kBitsOfThree[(h.held.at_least[0] >> t) & 7u];
    }
  }
  return h;
}

// Each step looks at every position once, lowest tile first, and takes at
// most one shape there; a position whose tiles are not all there when the
// step starts never qualifies later in it, since steps only take tiles.
RestShape rest_shape(HeldTiles rest, int other_melds, const RestRules& rules) {
  const bool overlapping_runs = holds_run_with_double(rest);
  const auto& at = rest.at_least;
  RestShape r;
  r.sets = other_melds;
  // A run with a pair on its first or last tile: the pair and the run.
  for_each_bit(at[1] & at[0] >> 1 & at[0] >> 2 & at[0] >> 3 & kSuitTiles, [&](int t) {
    if (take_shape<4>(rest, t, {2, 1, 1, 1})) r.sets = 1, r.pairs = 1;
  });
  for_each_bit(at[0] & at[0] >> 1 & at[0] >> 2 & at[1] >> 3 & kSuitTiles, [&](int t) {
    if (take_shape<4>(rest, t, {1, 1, 1, 2})) r.sets = 1, r.pairs = 1;
  });
  for_each_bit(at[0] & at[0] >> 1 & at[0] >> 2 & kSuitTiles,
               [&](int t) { r.sets += take_shape<3>(rest, t, {1, 1, 1}); });
  // Two runs that overlap read better as one run and a pair.
  if (r.sets >= 2 && overlapping_runs) --r.sets, ++r.pairs;
  const std::uint64_t counted = rules.honours ? kSuitTiles | kHonourTiles : kSuitTiles;
  for_each_bit(at[2] & counted, [&](int t) {
    take_shape<1>(rest, t, {3});
    r.sets = rules.pung_sets_one ? 1 : r.sets + 1;
    ++r.pungs;
  });
  for_each_bit(at[1] & ~at[2] & counted, [&](int t) {
    take_shape<1>(rest, t, {2});
    r.pairs = rules.pair_sets_one ? 1 : r.pairs + 1;
  });
  for_each_bit(at[0] & at[0] >> 1 & kSuitTiles,
               [&](int t) { r.partials += take_shape<2>(rest, t, {1, 1}); });
  for_each_bit(at[0] & at[0] >> 2 & kClosedPartialStarts, [&](int t) {
    if (!rest.has(t + 1, 1)) r.partials += take_shape<3>(rest, t, {1, 0, 1});
  });
  return r;
}

bool rest_holds_two_waits(const RestShape& r) {
  return r.pairs >= 2 || (r.pairs == 1 && r.partials >= 1);
}

bool nearly_complete(int count, const RestShape& r, int best_distance, int pungs_beside_sets) {
  // Sets and a pair, or two or more sets of which `pungs` are pungs.
  auto sets_and_pair = [&r](int pungs) {
    return (r.sets == 1 && r.pairs >= 1) || (r.sets >= 2 && r.pungs >= pungs);
  };
  if (count == 7) return sets_and_pair(pungs_beside_sets);
  if (count == 8) {
    if (best_distance == 0) return sets_and_pair(1);
    return r.sets >= 1 || rest_holds_two_waits(r);
  }
  return false;
}

bool examine_run_block(Game& g, int seat, int pattern, int param, const ChowHand& hand,
                       const RunBlock& b, const ChowPass& pass, const RestRules& rules) {
  if (b.count < pass.threshold || b.other_melds >= 2) return false;
  const TileCounts& known = g.analysis.known_tile_count;
  if (missing_tile_known(b, known, 4)) return false;
  const int melded_runs = bit_count(b.melded);
  for (int j = 0; j < 3; ++j) {
    const int p = b.run_present[j];
    if (pass.threshold == 6 && (p == 0 || (melded_runs == 1 && p == 1))) return false;
    if (pass.two_per_chow == 1 && p < 2) return false;
  }

  // The rest: the concealed tiles less one copy of each tile of a run that
  // is not declared.
  const RestShape shape = rest_shape(
      [&] {
        HeldTiles rest = hand.held;
        for_each_bit(b.present & hand.held.at_least[0] & ~run_tiles(b.melded),
                     [&](int t) { rest.take(t); });
        return rest;
      }(),
      b.other_melds, rules);
  if (!rest_shaped(pass, shape)) return false;

  // Only a hand close to ready is nearly complete, and not while a missing
  // tile of the block is down to its last copy.
  const int best_distance = g.com.decision_records[seat].best_distance[0];
  bool complete = (pass.threshold == 7 || pass.threshold == 8) && best_distance <= 2 &&
                  nearly_complete(b.count, shape, best_distance, 1);
  if (complete && missing_tile_known(b, known, 3)) complete = false;
  if (pass.mode == 1 && !complete) return false;

  ComState& com = g.com;
  if (pass.rerank == 1) {
    if (com.target_pattern[seat] != pattern || com.target_param[seat] != param) {
      record_target_candidate(g, seat, pattern, param);
    }
    return false;
  }
  set_target(g, seat, pattern, param);
  if (complete) {
    com.target_candidates[seat] = {};
    com.target_candidate_params[seat] = {};
    com.chow_target_lock[seat] = 1;
  }
  return true;
}

void record_target_candidate(Game& g, int seat, int pattern, int param) {
  auto& candidates = g.com.target_candidates[seat];
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (candidates[i] == 0) {
      candidates[i] = pattern;
      g.com.target_candidate_params[seat][i] = param;
      return;
    }
  }
}

}  // namespace kokuhyo
