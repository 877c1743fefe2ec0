/*
 * Runs a hand as a chain of scenes: a seat draws, takes its turn, the claims on its discard are
 * decided, and then one check per step carries out whichever applies first. Deciding fills
 * call_flags; the checks read them and find their seat from scene_id alone. A check moves scene_id
 * on before it acts, because a win or a claim may replace the scene and that replacement has to
 * stand.
 */
#include "table/turn_sequencer.h"

#include "analysis/analysis.h"
#include "com/claim/claim.h"
#include "com/target/target.h"
#include "core/table_actions.h"
#include "table/calls.h"
#include "table/hit_boxes.h"
#include "table/interludes.h"
#include "table/player_turn.h"
#include "table/rob_kong.h"
#include "table/wins_and_payments.h"

namespace kokuhyo {

namespace {

bool is_com_character(int c) { return c >= 1 && c <= kComCharacters; }

// The seat whose claim a check step looks at: offsets 20..40 the win checks
// and 50..70 the pung-or-kong checks of seats s + 1, s + 2, s + 3.
int checked_seat(int scene) {
  // With seat 2 discarding, scene 430 has offset 50, so k is 0 and seat 3 is checked; offset 70
  // gives k = 2 and seat 1.
  const int s = block_seat(scene);
  const int k = (block_offset(scene) / 10 - 2) % 3;
  return (s + 1 + k) % 4;
}

void clear_call_flags(Game& g) {
  for (auto& f : g.table.call_flags) f.fill(0);
}

}  // namespace

void refresh_target_pattern(Game& g, int seat) {
  count_visible_tiles(g, seat);
  select_target_pattern(g, seat);
}

void com_turn_dispatch(Game& g, int seat) {
  count_visible_tiles(g, seat);
  const int character = g.table.seat_character[seat];
  if (is_com_character(character)) {
    play_com_turn(g, seat, character, ComTurnHooks{&try_self_draw_win, &rob_kong_round});
  }
  mark_safe_tiles(g);
}

void com_claim_dispatch(Game& g, int seat) {
  if (is_com_character(g.table.seat_character[seat])) decide_claim(g, seat);
}

void check_wall_exhausted(Game& g) {
  if (g.table.wall_count != 0) return;
  enter_scene(g, kSceneExhaustiveDraw);
  g.table.overlay_hidden = 0;
}

void seat_draw_step(Game& g) {
  TableState& t = g.table;
  ShellState& sh = g.shell;
  const int s = block_seat(sh.scene_id);
  // A seat never draws from an empty wall: whatever led here, the wall is
  // exhausted and so is the hand.
  if (t.wall_count == 0 && sh.scene_tick < t.com_speed_frames / 2) {
    check_wall_exhausted(g);
    return;
  }
  sh.scene_tick += 1;
  // The wall is tested only before the halfway tick, so drawing its last tile here still leads to
  // a turn. With com_speed_frames at 20 the tile comes on tick 10 and the turn starts on tick 20.
  if (sh.scene_tick == t.com_speed_frames / 2) t.seat_hands[s][kDrawnSlot] = take_from_wall(g);
  if (sh.scene_tick != t.com_speed_frames) return;
  if (s == 0 && start_automatic_flowers(g)) return;
  enter_scene(g, seat_turn_scene(s));
  refresh_discard_metrics(g);
  if (s == 0) update_hover(g);
}

void com_turn_step(Game& g) {
  com_turn_dispatch(g, block_seat(g.shell.scene_id));
  for (int s = 0; s < kSeats; ++s) refresh_target_pattern(g, s);
}

void com_discard_claims_step(Game& g) {
  TableState& t = g.table;
  const int d = block_seat(g.shell.scene_id);
  const int first_check = seat_block_base(d) + 20;
  g.shell.scene_id = first_check;
  t.resume_scene = first_check;
  t.discarder_seat = d;
  clear_call_flags(g);
  t.call_hint = kHintNone;
  run_call_advice(g);
  for (int k = 1; k <= 3; ++k) {
    const int seat = (d + k) % 4;
    if (seat != 0) com_claim_dispatch(g, seat);
  }
  // The player's options come last because they are weighed against the COM flags, which must be
  // decided and validated by then.
  validate_call_flags(g);
  player_discard_options(g, 0, d);
}

void player_discard_claims_step(Game& g) {
  TableState& t = g.table;
  g.shell.scene_id = seat_block_base(0) + 20;
  t.resume_scene = g.shell.scene_id;
  t.discarder_seat = 0;
  clear_call_flags(g);
  for (int seat = 1; seat <= 3; ++seat) com_claim_dispatch(g, seat);
  validate_call_flags(g);
}

void win_check_step(Game& g) {
  ShellState& sh = g.shell;
  const int scene = sh.scene_id;
  const int c = checked_seat(scene);
  const int next = scene + 10;
  sh.scene_id = next;
  if (g.table.call_flags[c][kCallWin] == 1) try_discard_win(g, c);
  if (block_offset(scene) != 40) return;
  // The last check of the wins: a discard of the wall's last tile that nobody
  // won ends the hand, even when a false win put the balloon pause in front
  // of the pung checks.
  if (sh.scene_id == next) {
    check_wall_exhausted(g);
  } else if (sh.scene_id == kSceneBalloonPause && g.table.balloon_resume_scene == next &&
             g.table.wall_count == 0) {
    // Only a pause due to return to the pung checks is redirected, so the balloon still comes
    // before the draw scene.
    g.table.balloon_resume_scene = kSceneExhaustiveDraw;
  }
}

void pung_kong_check_step(Game& g) {
  // The seat has to be read before scene_id advances, since ten more would point at another seat.
  const int c = checked_seat(g.shell.scene_id);
  g.shell.scene_id += 10;
  if (g.table.call_flags[c][kCallPung] == 1) claim_pung(g, c);
  if (g.table.call_flags[c][kCallKong] == 1) claim_kong(g, c);
}

void chow_check_step(Game& g) {
  TableState& t = g.table;
  const int c = (block_seat(g.shell.scene_id) + 1) % 4;
  // The next seat's draw is the default; a claimed chow or the choice scene then replaces it.
  enter_scene(g, seat_draw_scene(c));
  if (t.call_flags[c][kCallChow] != 1) return;
  if (c != 0) {
    claim_chow(g, c, t.chi_choice[c]);
    return;
  }
  int shapes = 0;
  int only = 0;
  for (int k = 1; k <= 3; ++k) {
    if (t.player_chow_shapes[k - 1] == 1) {
      ++shapes;
      only = k;
    }
  }
  // Entry k - 1 belongs to shape k: with only 22 and 23 held for a discarded 24, k is 1 and the
  // chow is made without asking.
  if (shapes == 1) {
    t.chi_choice[0] = only;
    claim_chow(g, 0, only);
  } else if (shapes > 1) {
    enter_scene(g, kScenePlayerChowChoice);
    update_hover(g);
  }
}

}  // namespace kokuhyo
