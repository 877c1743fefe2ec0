#include "analysis/scoring_facts.h"

#include <algorithm>

#include "analysis/analysis.h"

namespace kokuhyo {

HandFacts read_hand_facts(Game& g) {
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
  h.value = a.winning_hand;
  h.all_suited = true;
  for (int i = 0; i < kHandSlots; ++i) {
    const int code = h.value[i] % 100;
    h.code[i] = code;
    if (code < 0 || code >= kTileCountSize) continue;
    ++h.code_count[code];
    h.code_mask |= code_bit(code);
    ++h.suit_tiles[std::min(tile_suit(code), 3)];
    if (code < 30) {
      h.number_mask |= 1 << tile_number(code);
    } else {
      h.all_suited = false;
    }
  }
  const int seat = std::clamp(a.scored_seat, 0, kSeats - 1);
  h.robbing_kong = t.robbing_kong == 1;
  h.kong_replacement = t.kong_replacement_turn == 1;
  h.wall_count = t.wall_count;
  if (!h.robbing_kong) {
    count_visible_tiles(g, seat);
    if (is_playing_tile(h.winning_tile)) h.winning_tile_visible = a.visible_tile_count[h.winning_tile];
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

GroupFacts read_group_facts(const std::array<int, kScoringGroups>& groups) {
  GroupFacts f;
  for (int i = 0; i < kScoringGroups; ++i) {
    const int kind = groups[i] / 100;
    const int tile = groups[i] % 100;
    f.kind[i] = kind;
    f.tile[i] = tile;
    if (kind == kGroupPair) {
      if (tile != 0) {
        ++f.kind_count[kGroupPair];
        if (f.pair_tile == 0) f.pair_tile = tile;
      }
      continue;
    }
    if (kind < 0 || kind > kGroupMeldedKong) continue;
    ++f.kind_count[kind];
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
  std::fill(f.suited_pungs.begin() + f.suited_pung_count, f.suited_pungs.end(), 99);
  std::sort(f.suited_pungs.begin(), f.suited_pungs.end());
  std::fill(f.suited_pungs.begin() + f.suited_pung_count, f.suited_pungs.end(), 0);
  return f;
}

}  // namespace kokuhyo
