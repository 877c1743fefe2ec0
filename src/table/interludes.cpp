/*
 * Runs the timed scenes between turns: kong replacement, flowers, the drawn hand and the balloon
 * pause. Each step adds one to scene_tick per frame and acts at fixed ticks, then hands over
 * through enter_scene. Replacement tiles come from the wall into the hand before the discard
 * metrics are refreshed, so the next decision sees the new hand.
 */
#include "table/interludes.h"

#include "analysis/analysis.h"
#include "core/sound_requests.h"
#include "core/table_actions.h"
#include "table/rob_kong.h"
#include "table/table_renderer.h"
#include "table/turn_sequencer.h"

namespace kokuhyo {

namespace {

int first_flower(const HandSlots& h) {
  for (int v : h) {
    if (is_flower(v)) return v;
  }
  return kNoTile;
}

int first_empty_slot(const HandSlots& h) {
  for (int i = 0; i < kHandSlots; ++i) {
    if (h[i] == 0) return i;
  }
  return -1;
}

// Draws one replacement into the first empty slot; false when the wall or
// the hand has no room left.
bool draw_replacement(Game& g, HandSlots& h) {
  // Both checks come before the draw, so no tile leaves the wall without a slot to hold it.
  const int slot = first_empty_slot(h);
  if (slot < 0 || g.table.wall_count <= 0) return false;
  h[slot] = take_from_wall(g);
  return true;
}

void expose_flowers(Game& g, int f) {
  TableState& t = g.table;
  HandSlots& h = t.seat_hands[f];
  FlowerRack& rack = t.flower_racks[f];
  // One chosen flower, or all of them. An emptied slot becomes 0, which is where draw_replacement
  // puts the new tile; a flower that finds the rack full stays in the hand.
  if (t.flower_expose_all == 0) {
    for (int& slot : h) {
      if (slot != t.flower_to_expose || rack.count >= kMaxFlowers) continue;
      rack.tiles[rack.count++] = slot;
      slot = 0;
      request_sound_effect(g, kSeHana);
      break;
    }
    return;
  }
  rack.pending_replacements = 0;
  for (int& slot : h) {
    if (!is_flower(slot) || rack.count >= kMaxFlowers) continue;
    rack.tiles[rack.count++] = slot;
    rack.pending_replacements += 1;
    slot = 0;
    request_sound_effect(g, kSeHana);
  }
}

}  // namespace

// True means the flower exposure has taken over, so callers return at once and do not enter a turn
// scene over it.
bool start_automatic_flowers(Game& g) {
  if (g.settings.options.flowers != 2) return false;
  const int flower = first_flower(g.table.seat_hands[0]);
  if (flower == kNoTile) return false;
  start_flower_exposure(g, 0, flower, 1);
  return true;
}

void kong_replacement_step(Game& g) {
  TableState& t = g.table;
  ShellState& sh = g.shell;
  const int s = (sh.scene_id - kSceneSeat0KongReplacement) / 10;
  const int scene = sh.scene_id;
  sh.scene_tick += 1;
  if (sh.scene_tick == 10) {
    // Seats are asked in turn order from the one after the kong: for seat 2 that is 3, 0, 1. The
    // scene check stops the loop once a win has changed the scene, so a second robber is not
    // served.
    for (int k = 1; k <= 3 && sh.scene_id == scene; ++k) {
      const int r = (s + k) % 4;
      if (t.rob_kong_flags[r] == 1) rob_kong_win(g, r);
    }
  } else if (sh.scene_tick == 20) {
    // Drawn ten ticks after the robbery check, so a win that leaves this scene comes before the
    // wall is touched.
    t.seat_hands[s][kDrawnSlot] = take_from_wall(g);
    t.declared_kong = 0;
    refresh_discard_metrics(g);
  } else if (sh.scene_tick == 30) {
    if (s == 0 && start_automatic_flowers(g)) return;
    enter_scene(g, seat_turn_scene(s));
  }
  draw_table(g);
}

void flower_in_play_step(Game& g) {
  TableState& t = g.table;
  ShellState& sh = g.shell;
  const int f = t.flower_seat;
  HandSlots& h = t.seat_hands[f];
  sh.scene_tick += 1;
  if (sh.scene_tick == 1) expose_flowers(g, f);
  if (sh.scene_tick == 5) {
    check_wall_exhausted(g);
    // The wall check may have changed the scene; going on would draw replacements for a hand that
    // is over.
    if (sh.scene_id != kSceneFlowerInPlay) return;
  }
  if (sh.scene_tick == 6) {
    sh.hover_item = 0;
    if (t.flower_expose_all == 0) {
      draw_replacement(g, h);
    } else {
      FlowerRack& rack = t.flower_racks[f];
      while (rack.pending_replacements > 0 && draw_replacement(g, h)) {
        rack.pending_replacements -= 1;
      }
      // Several flowers may owe more replacements than the wall still holds:
      // the wall is exhausted, and so is the hand.
      if (rack.pending_replacements > 0) {
        check_wall_exhausted(g);
        return;
      }
    }
    // The seat decides next on the hand with its replacements, as after
    // every draw.
    refresh_discard_metrics(g);
    // A replacement can itself be a flower, in which case the player's automatic exposure starts
    // again.
    if (f == 0 && start_automatic_flowers(g)) return;
  }
  if (sh.scene_tick == (f == 0 ? 20 : 14)) {
    for (int s = 0; s < kSeats; ++s) refresh_target_pattern(g, s);
    enter_scene(g, seat_turn_scene(f));
  }
  draw_table(g);
}

void exhaustive_draw_step(Game& g) {
  TableState& t = g.table;
  ShellState& sh = g.shell;
  sh.scene_tick += 1;
  t.draw_banner_shown = sh.scene_tick >= 1 && sh.scene_tick <= 80 ? 1 : 0;
  if (sh.scene_tick == 20) t.concealed_kongs_shown = 1;
  if (sh.scene_tick == 120) {
    // Zero deltas and the exhausted outcome mean the result changes no scores.
    t.hand_deltas.fill(0);
    t.hand_outcome = kHandExhausted;
    enter_scene(g, kSceneHandResult);
  }
}

void balloon_pause_step(Game& g) {
  TableState& t = g.table;
  ShellState& sh = g.shell;
  sh.scene_tick += 1;
  if (sh.scene_tick != 30) return;
  t.balloon_type.fill(0);
  // Whoever starts the pause must have set balloon_resume_scene beforehand, as play continues
  // there.
  enter_scene(g, t.balloon_resume_scene);
  t.action_popup_open = 0;
  t.overlay_hidden = 0;
}

}  // namespace kokuhyo
