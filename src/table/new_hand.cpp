/*
 * Takes the table from cleared seats to the dealer's first draw. new_hand prepares the state and
 * the wall; each step function then advances one frame per call and hands over by changing the
 * scene: deal, sort, flowers, dealer's draw. The deal and the sort run on counters in the table
 * state, the flowers on scene_tick, with flower_seat as the seat being served. new_hand has to
 * come first, since deal_step counts on from deal_counter.
 */
#include "table/new_hand.h"

#include "core/sound_requests.h"
#include "core/table_actions.h"
#include "table/table_renderer.h"
#include "table/turn_sequencer.h"

namespace kokuhyo {

namespace {

constexpr int kDealPause = 40;
constexpr int kFlowerExposeFrame = 1;
constexpr int kFlowerReplaceFrame = 13;
constexpr int kFlowerSeatFrames = 26;

// Character and score are left alone because they outlast the hand.
void reset_seat(Game& g, int s) {
  TableState& t = g.table;
  ComState& c = g.com;
  c.target_pattern[s] = 0;
  c.target_param[s] = 0;
  c.target_candidates[s].fill(0);
  c.target_candidate_params[s].fill(0);
  c.chow_target_lock[s] = 0;
  t.balloon_type[s] = 0;
  SeatHandRecord& r = t.seat_hand_records[s];
  r.false_win = r.false_win_notice_ticks = r.hand_revealed = r.defending = r.has_won = 0;
  r.declared_count = r.claimed_count = r.discarding_after_claim = r.ready_discard_found = 0;
  t.seat_hands[s].fill(0);
  t.seat_melds[s].fill(0);
  t.meld_slide[s].fill(0);
  t.rivers[s].fill(0);
  t.river_slide[s].fill(0);
  t.tsumogiri_marks[s].fill(0);
  t.river_counts[s] = 0;
  t.discard_history[s].fill(0);
  t.turn_counts[s] = 0;
  g.analysis.safe_marks_live[s].fill(0);
  DecisionRecord& d = c.decision_records[s];
  d.discard_pattern = d.discard_rule = d.discard_case = d.decided_stage = 0;
  d.claim_pattern = d.claim_case = 0;
}

void build_and_shuffle_wall(Game& g) {
  TableState& t = g.table;
  int i = 0;
  for (int code = 1; code <= 37; ++code) {
    if (!is_playing_tile(code)) continue;
    for (int k = 0; k < 4; ++k) t.wall[i++] = code;
  }
  // The flowers are written even when they are off; a wall_count of 136 then keeps them out of the
  // shuffle.
  for (int f = kFirstFlower; f <= kLastFlower; ++f) t.wall[i++] = f;
  t.wall_count = g.settings.options.flowers != 0 ? 144 : 136;
  for (int n = t.wall_count; n >= 2; --n) {
    const int j = g.rng.next() % n;
    std::swap(t.wall[n - 1], t.wall[j]);
  }
}

}  // namespace

void new_hand(Game& g) {
  TableState& t = g.table;
  t.deal_counter = 0;
  t.sort_counter = 0;
  // The dice are zero-based faces, 0 to 5. Throwing them after the shuffle would change both dice
  // and wall for the same generator state.
  t.dice[0] = g.rng.next() % 6;
  t.dice[1] = g.rng.next() % 6;
  t.score_diff_view = t.score_diff_ticks = 0;
  t.winner_seat = 0;
  t.payer_seat = kNoSeat;
  t.declared_kong = t.robbing_kong = t.kong_replacement_turn = 0;
  t.draw_banner_shown = t.concealed_kongs_shown = 0;
  g.settings.options.show_wall = 0;
  t.player_win_points = t.discard_hint_tile = 0;
  t.call_hint = kHintNone;
  for (int s = 0; s < kSeats; ++s) reset_seat(g, s);
  build_and_shuffle_wall(g);
  for (FlowerRack& rack : t.flower_racks) rack = FlowerRack{};
}

void deal_step(Game& g) {
  TableState& t = g.table;
  ShellState& sh = g.shell;
  if (sh.scene_tick < kDealPause) {
    sh.scene_tick += 1;
    draw_table(g);
    return;
  }
  const int d = ++t.deal_counter;
  if (d % 2 == 0 && d >= 10 && d <= 32) {
    // Twelve blocks of four: frame 10 fills the dealer's slots 0 to 3, frame 18 (k = 4) its slots
    // 4 to 7, frame 32 (k = 11) slots 8 to 11 of the last seat.
    const int k = (d - 10) / 2;
    const int seat = (t.dealer_seat + k) % 4;
    for (int j = 0; j < 4; ++j) t.seat_hands[seat][4 * (k / 4) + j] = take_from_wall(g);
  } else if (d % 2 == 0 && d >= 34 && d <= 40) {
    // Here the block number runs from 12 to 15, so the single tiles start at the dealer again.
    const int seat = (t.dealer_seat + (d - 10) / 2) % 4;
    t.seat_hands[seat][12] = take_from_wall(g);
  } else if (d == 50) {
    sh.scene_id = kSceneSortHands;
    t.sort_counter = 0;
    request_sound_effect(g, kSeOpen);
  }
  draw_table(g);
}

void sort_hands_step(Game& g) {
  TableState& t = g.table;
  t.sort_counter += 1;
  if (t.sort_counter == 20) {
    for (HandSlots& h : t.seat_hands) sort_slots(h, 0, 12);
  } else if (t.sort_counter == 40) {
    t.flower_seat = t.dealer_seat;
    enter_scene(g, kSceneInitialFlowers);
  }
  draw_table(g);
}

void initial_flowers_step(Game& g) {
  TableState& t = g.table;
  ShellState& sh = g.shell;
  const int deal_flowers = g.settings.options.deal_flowers;
  HandSlots& h = t.seat_hands[t.flower_seat];
  sh.scene_tick += 1;
  if (sh.scene_tick == kFlowerExposeFrame) {
    // The jump skips exposure and replacement, and the seat is passed on in this same frame.
    if (flower_count(h) == 0 || deal_flowers == 0) sh.scene_tick = kFlowerSeatFrames;
  }
  if (sh.scene_tick == kFlowerExposeFrame) expose_every_flower(g, t.flower_seat);
  if (sh.scene_tick == kFlowerReplaceFrame) {
    g.shell.hover_item = 0;
    draw_owed_replacements(g, t.flower_seat);
    // A replacement can be a flower too; at setting 2 the same seat repeats until it holds none.
    if (deal_flowers == 2 && flower_count(h) > 0) {
      enter_scene(g, kSceneInitialFlowers);
      return;
    }
  }
  if (sh.scene_tick == kFlowerSeatFrames) {
    t.flower_seat = (t.flower_seat + 1) % 4;
    sh.scene_tick = 0;
    if (t.flower_seat == t.dealer_seat) {
      // With dealer 2 the order was 2, 3, 0, 1. Targets wait until every seat has had its
      // replacements.
      for (int s = 0; s < kSeats; ++s) refresh_target_pattern(g, s);
      enter_scene(g, seat_draw_scene(t.dealer_seat));
    }
  }
  draw_table(g);
}

}  // namespace kokuhyo
