#include "analysis/scoring_facts.h"

#include <algorithm>

#include "analysis/analysis.h"
#include "analysis/small_sort.h"
#include "analysis/tile_lookup.h"

namespace kokuhyo {

namespace {

// Copies of tile in the rivers and the declared chows, pungs and melded
// kongs, as count_visible_tiles counts them.
int visible_copies(const TableState& t, int tile) {
  int n = 0;
  for (int s = 0; s < kSeats; ++s) {
    const int river_count = std::clamp(t.river_counts[s], 0, kRiverCapacity);
    for (int i = 0; i < river_count; ++i) n += static_cast<unsigned>(t.rivers[s][i]) % 100u == static_cast<unsigned>(tile);
    for (MeldCode m : t.seat_melds[s]) {
      if (m == 0) continue;
      const int low = meld_tile(m);
      switch (meld_type(m)) {
        case kMeldChow: n += tile >= low && tile <= low + 2; break;
        case kMeldPung: n += 3 * (tile == low); break;
        case kMeldMeldedKong: n += 4 * (tile == low); break;
        default: break;
      }
    }
  }
  return n;
}

}  // namespace

HandFacts read_hand_facts(Game& g, VisibleCounts counts) {
  const AnalysisState& a = g.analysis;
  const TableState& t = g.table;
  HandFacts h;
  h.form = a.hand_form;
  h.winning_tile = a.winning_tile;
  h.on_discard = a.win_on_discard == kOnDiscard;
  h.open_meld = a.win_has_open_meld != 0;
  h.seat_wind = a.scored_seat_wind;
  h.round_wind = a.scored_round_wind;
  h.wait_count = a.scored_wait_count;
  // Tallied in locals (the compiler keeps them in registers), the masks
  // derived from the codes held afterwards. The copies of each code are
  // counted in binary across four masks, bit code of each: count_k holds
  // the bit of value k of every code's count.
  std::uint64_t count_1 = 0, count_2 = 0, count_4 = 0, count_8 = 0;
  std::array<int, 4> suit_tiles{};
  for (int i = 0; i < kHandSlots; ++i) {
    const int v = a.winning_hand[i];
    const SlotFacts& f = kSlotFacts[static_cast<unsigned>(v) < kSlotValues ? v : 0];
    const int code = f.code & 63;
    h.code[i] = static_cast<std::int8_t>(code);
    const std::uint64_t carry_1 = count_1 & code_bit(code);
    count_1 ^= code_bit(code);
    const std::uint64_t carry_2 = count_2 & carry_1;
    count_2 ^= carry_1;
    count_8 |= count_4 & carry_2;
    count_4 ^= carry_2;
    ++suit_tiles[std::min<int>(f.suit, 3)];
  }
  const std::uint64_t code_mask = count_1 | count_2 | count_4 | count_8;
  std::uint64_t fours = count_4 & ~count_2 & ~count_1 & ~count_8;  // codes held four times
  h.code_mask = code_mask;
  h.suit_tiles = suit_tiles;
  // Bit n for each number n of a code below 30, and whether all are.
  const std::uint64_t suited = code_mask & ((std::uint64_t{1} << 30) - 1);
  h.number_mask = static_cast<int>((suited | suited >> 10 | suited >> 20) & 0x3ff);
  h.all_suited = (code_mask >> 30) == 0;
  fours &= ~code_bit(0);
  if (fours != 0) {  // rare: most hands hold no kind four times
    for (int i = 0; i < kHandSlots; ++i) {
      h.hog_positions += (a.winning_hand[i] < 300) & static_cast<int>(fours >> h.code[i] & 1);
    }
  }
  const int seat = std::clamp(a.scored_seat, 0, kSeats - 1);
  h.robbing_kong = t.robbing_kong == 1;
  h.kong_replacement = t.kong_replacement_turn == 1;
  h.wall_count = t.wall_count;
  if (!h.robbing_kong) {
    if (counts == VisibleCounts::kRebuild) {
      count_visible_tiles(g, seat);
      if (is_playing_tile(h.winning_tile)) h.winning_tile_visible = a.visible_tile_count[h.winning_tile];
    } else if (is_playing_tile(h.winning_tile)) {
      h.winning_tile_visible = visible_copies(t, h.winning_tile);
    }
  }
  for (MeldCode m : t.seat_melds[seat]) {
    if (m == 0) continue;
    ++h.declared_melds;
    if (meld_type(m) == kMeldConcealedKong) h.declared_concealed_kong = true;
  }
  if (g.settings.options.flowers > 0) {
    h.flowers = std::clamp(t.flower_racks[seat].count, 0, kMaxFlowers);
  }
  return h;
}

GroupFacts read_group_facts(const std::array<int, kScoringGroups>& groups, int winning_tile) {
  GroupFacts f;
  bool chow_takes_winning_tile = false;
  for (int i = 0; i < kScoringGroups; ++i) {
    const int kind = groups[i] / 100;
    const int tile = groups[i] % 100;
    f.kind[i] = kind;
    f.tile[i] = tile;
    if (kind < 0 || kind > kGroupMeldedKong || (kind == kGroupPair && tile == 0)) continue;
    const bool chow = kind == kGroupConcealedChow || kind == kGroupMeldedChow;
    const int number = tile_number(tile);
    f.honour_groups += tile > 30;
    f.terminal_groups += is_terminal(tile);
    f.outside_groups += chow ? number == 1 || number == 7 : is_terminal(tile);
    f.five_groups += tile < 30 && (chow ? number >= 3 && number <= 5 : number == 5);
    if (tile < 30) f.suited_group_suits |= 1 << tile_suit(tile);
    if (kind == kGroupPair) {
      ++f.kind_count[kGroupPair];
      if (f.pair_tile == 0) f.pair_tile = tile;
      continue;
    }
    ++f.kind_count[kind];
    if (kind == kGroupConcealedChow && winning_tile >= tile && winning_tile <= tile + 2) {
      chow_takes_winning_tile = true;
    }
    if (kind == kGroupConcealedPung || kind == kGroupConcealedKong) {
      ++f.concealed_pungs;
      f.pung_completed_by_discard |= tile == winning_tile;
    }
    if (kind == kGroupConcealedChow || kind == kGroupMeldedChow) {
      f.chows[f.chow_count++] = tile;
      if (tile < 30) {
        f.chow_start_mask[tile_suit(tile)] |= 1 << tile_number(tile);
        ++f.chow_starts[tile_suit(tile)][tile_number(tile)];
      }
      continue;
    }
    f.pungs[f.pung_count++] = tile;
    if (kind >= kGroupConcealedKong) ++f.kongs;
    if (is_wind(tile)) ++f.wind_pungs;
    if (is_dragon(tile)) ++f.dragon_pungs;
    if (tile < 30) {
      f.suited_pungs[f.suited_pung_count++] = tile;
      f.pung_number_mask[tile_suit(tile)] |= 1 << tile_number(tile);
    }
  }
  f.pung_completed_by_discard &= !chow_takes_winning_tile;
  std::fill(f.suited_pungs.begin() + f.suited_pung_count, f.suited_pungs.end(), 99);
  sort_small(f.suited_pungs);
  std::fill(f.suited_pungs.begin() + f.suited_pung_count, f.suited_pungs.end(), 0);
  return f;
}

}  // namespace kokuhyo
