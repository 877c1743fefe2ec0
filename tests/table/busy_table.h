// The fullest table a hand can show, for drawing tests and the renderer
// benchmark: four melds of one kind on every side, full rivers and racks,
// and with everything_on every notice, balloon and option that adds to it.
#pragma once

#include "core/game.h"

namespace kokuhyo::test {

// Four melds of MeldType kind for every seat with its concealed tile and the
// drawn one; the longest river and 8 flowers per seat; scores of four digits.
inline void fill_busy_table(Game& g, int kind) {
  TableState& t = g.table;
  for (int s = 0; s < kSeats; ++s) {
    HandSlots& h = t.seat_hands[s];
    h.fill(0);
    for (int m = 0; m < kMaxMelds; ++m) {
      const TileCode tile = kind == kMeldChow ? 1 + 10 * (m % 3) + 2 * (m / 3) : 1 + 2 * m + 10 * (s % 3);
      t.seat_melds[s][m] = make_meld(m % 3, kind, tile);
      for (int c = 0; c < 3; ++c) h[3 * m + c] = (kind == kMeldChow ? tile + c : tile) + 100 * kind;
    }
    h[12] = 35;
    h[kDrawnSlot] = 37;
    for (int i = 0; i < kRiverCapacity; ++i) t.rivers[s][i] = 1 + (i * 7 + s) % 9 + 10 * (i % 4 == 3 ? 3 : i % 3);
    t.river_counts[s] = kRiverCapacity;
    for (int i = 0; i < kMaxFlowers; ++i) t.flower_racks[s].tiles[i] = kFirstFlower + i;
    t.flower_racks[s].count = kMaxFlowers;
    t.seat_scores[s] = -9999 + 6666 * s;
  }
}

// Open hands, grey discards, balloons on every seat, the banner, the payer
// mark, the message strip, the target strip hovered, the wall panel full.
inline void everything_on(Game& g) {
  Options& o = g.settings.options;
  o.open_hands = 1;
  o.grey_tsumogiri = 1;
  o.show_player_concealed_kongs = 1;
  o.voice_balloons = 1;
  o.show_com_targets = 1;
  o.knitted_support = 2;
  o.hint_character = 1;
  o.tile_move_animation = 1;
  o.show_wall = 1;
  TableState& t = g.table;
  t.wall_count = 136;
  for (int i = 0; i < kWallCapacity; ++i) t.wall[i] = kFirstFlower + i % 8;
  t.balloon_type = {1, 2, 3, 4};
  t.payer_seat = 2;
  t.draw_banner_shown = 1;
  t.dealer_seat = t.round_first_dealer = 3;
  t.round_wind = 3;
  t.dice = {5, 5};
  t.tsumogiri_marks[1].fill(1);
  t.rivers[3][25] += 200;
  g.shell.message_id = kMessageKnittedSupport;
  g.shell.message_ticks = 10;
  g.com.target_pattern[0] = 43;
  g.com.target_param[0] = 5;
  g.com.target_candidates[0] = {27, 33, 35, 47, 49};
  g.com.target_candidate_params[0] = {55, 7, 5, 27, 2};
  g.shell.mouse_x = 120;
  g.shell.mouse_y = 620;
}

}  // namespace kokuhyo::test
