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
    // The remainder keeps the last two digits, so an entry of 214 counts as tile 14.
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

// What one ScoringGroupCode value (kind x 100 + tile) brings to the group
// facts, by table: the kind and tile without divisions, and the tests that
// depend on them alone.
struct GroupCodeFacts {
  std::int8_t kind = 0;
  std::int8_t tile = 0;
  std::int8_t suit = 0;
  std::int8_t number = 0;
  bool counted = false;   // a group (an empty pair, tile 0, is none)
  bool honour = false;    // of a tile above 30
  bool terminal = false;  // of a terminal tile
  bool outside = false;   // a pair or pung of terminals, a chow 1-2-3 or 7-8-9
  bool five = false;      // a pair or pung of 5s, a chow through a 5
  bool suited = false;    // of a tile below 30
};

constexpr unsigned kGroupCodeValues = 100 * (kGroupMeldedKong + 1);

constexpr std::array<GroupCodeFacts, kGroupCodeValues> kGroupCodeFacts = [] {
  std::array<GroupCodeFacts, kGroupCodeValues> t{};
  for (unsigned v = 0; v < kGroupCodeValues; ++v) {
    const int kind = static_cast<int>(v / 100);
    const int tile = static_cast<int>(v % 100);
    const bool chow = kind == kGroupConcealedChow || kind == kGroupMeldedChow;
    const int number = tile_number(tile);
    GroupCodeFacts& f = t[v];
    f.kind = static_cast<std::int8_t>(kind);
    f.tile = static_cast<std::int8_t>(tile);
    f.suit = static_cast<std::int8_t>(tile_suit(tile));
    f.number = static_cast<std::int8_t>(number);
    f.counted = !(kind == kGroupPair && tile == 0);
    f.honour = tile > 30;
    f.terminal = is_terminal(tile);
    f.outside = chow ? number == 1 || number == 7 : is_terminal(tile);
    f.five = tile < 30 && (chow ? number >= 3 && number <= 5 : number == 5);
    f.suited = tile < 30;
  }
  return t;
}();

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
    const int value = groups[i];
    if (static_cast<unsigned>(value) >= kGroupCodeValues) {  // no group kind: nothing to count
      f.kind[i] = value / 100;
      f.tile[i] = value % 100;
      continue;
    }
    const GroupCodeFacts& c = kGroupCodeFacts[value];
    const int kind = c.kind;
    const int tile = c.tile;
    f.kind[i] = kind;
    f.tile[i] = tile;
    if (!c.counted) continue;
    f.honour_groups += c.honour;
    f.terminal_groups += c.terminal;
    f.outside_groups += c.outside;
    f.five_groups += c.five;
    if (c.suited) f.suited_group_suits |= 1 << c.suit;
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
      if (c.suited) {
        f.chow_start_mask[c.suit] |= 1 << c.number;
        ++f.chow_starts[c.suit][c.number];
      }
      continue;
    }
    f.pungs[f.pung_count++] = tile;
    if (kind >= kGroupConcealedKong) ++f.kongs;
    if (is_wind(tile)) ++f.wind_pungs;
    if (is_dragon(tile)) ++f.dragon_pungs;
    if (c.suited) {
      f.suited_pungs[f.suited_pung_count++] = tile;
      f.pung_number_mask[c.suit] |= 1 << c.number;
    }
  }
  f.pung_completed_by_discard &= !chow_takes_winning_tile;
  std::fill(f.suited_pungs.begin() + f.suited_pung_count, f.suited_pungs.end(), 99);
  sort_small(f.suited_pungs);
  std::fill(f.suited_pungs.begin() + f.suited_pung_count, f.suited_pungs.end(), 0);
  return f;
}

}  // namespace kokuhyo
