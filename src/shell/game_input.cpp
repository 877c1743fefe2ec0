/*
 * Turns clicks and pointer moves at the table into game actions, chosen by shell.scene_id. A right
 * click opens or closes the action popup or backs out of a kong or chow choice; a left click acts
 * on the tile or popup row held in hover_item and popup_row. A popup row takes effect when its
 * entry in player_options is 1, so the options have to be current before the popup opens. In the
 * claim windows a choice is left as a flag and control returns to resume_scene.
 */
#include "shell/game_input.h"

#include <algorithm>

#include "analysis/analysis.h"
#include "core/sound_requests.h"
#include "core/table_actions.h"
#include "table/calls.h"
#include "table/hand_end.h"
#include "table/hit_boxes.h"
#include "table/player_turn.h"
#include "table/turn_sequencer.h"
#include "table/wins_and_payments.h"

namespace kokuhyo {

namespace {

// The scene_tick from which clicks on the win display are accepted; earlier ones are ignored.
constexpr int kWinDisplayClickFrame = 50;

// A left click on a hand tile in the player's turn: a flower is exposed (not
// in the turn right after a pung or chow), any other tile discarded.
void click_hand_tile(Game& g, int h) {
  TableState& t = g.table;
  t.discard_hint_tile = 0;
  t.player_win_points = 0;
  HandSlots& hand = t.seat_hands[0];
  // h counts slots from 1; the caller has already filtered out 0, which means no tile.
  const int tile = hand[h - 1];
  if (is_flower(tile)) {
    if (t.claim_turn == 1) return;
    start_flower_exposure(g, 0, tile, 0);
    return;
  }
  int mark = 0;
  // Slot 14 gets mark 1 unless claim_turn_no_tsumogiri is set. In that case the mark stays 0 and
  // the flag is used up by this discard.
  if (h == 14 && t.claim_turn_no_tsumogiri == 0) {
    mark = 1;
  } else {
    t.claim_turn_no_tsumogiri = 0;
  }
  // Read before record_discard so that r is the index of this discard even if that call advances
  // the count.
  const int r = t.river_counts[0];
  record_discard(g, 0, tile, mark);
  if (r < kRiverCapacity) t.river_slide[0][r] = 8;
  hand[h - 1] = 0;
  t.seat_hand_records[0].discarding_after_claim = 0;
  // Concealed tiles first, then the meld tiles, the empty slot last.
  std::sort(hand.begin(), hand.end());
  // Sorting puts the zeros first and this moves them to the end without disturbing the order: 3,
  // 0, 7 becomes 0, 3, 7 and then 3, 7, 0.
  std::stable_partition(hand.begin(), hand.end(), [](int v) { return v != 0; });
  mark_safe_tiles(g);
  enter_scene(g, seat_claims_scene(0));
  g.shell.hover_item = 0;
  // The discard ends the special state of a turn gained by a claim; turn_right_click refuses the
  // popup while claim_turn_no_popup is 1.
  t.claim_turn_no_popup = 0;
  t.claim_turn = 0;
  t.kong_replacement_turn = 0;
  request_sound_effect(g, kSeCut);
  for (int s = 0; s < kSeats; ++s) refresh_target_pattern(g, s);
}

void turn_left_click(Game& g) {
  TableState& t = g.table;
  // With the popup closed the click goes to the hovered tile; with it open tiles are out of reach,
  // and row n is checked against player_options[n - 1].
  if (t.action_popup_open == 0) {
    if (g.shell.hover_item > 0) click_hand_tile(g, g.shell.hover_item);
    return;
  }
  switch (t.popup_row) {
    case 2:
      if (t.player_options[1] == 1) try_self_draw_win(g, 0);
      break;
    case 3:
      if (t.player_options[2] == 1) player_declare_kong(g);
      break;
    case 4:
      if (t.player_options[3] == 1) {
        t.action_popup_open = 0;
        g.shell.hover_item = 0;
        start_flower_exposure(g, 0, first_flower(t.seat_hands[0]), 1);
      }
      break;
    default:
      break;
  }
}

void call_window_left_click(Game& g) {
  TableState& t = g.table;
  // A click with the popup closed passes on the offered tile: no call flag is set and play goes on
  // at resume_scene.
  if (t.action_popup_open == 0) {
    t.call_hint = kHintNone;
    t.player_win_points = 0;
    g.shell.scene_id = t.resume_scene;
    if (offered_entry(g) >= 200) offered_entry(g) -= 200;
    return;
  }
  const int i = t.popup_row - 1;
  // Row 0, no row chosen, gives i = -1. That or an unavailable row leaves the window and popup as
  // they are.
  if (i < 0 || i > 3 || t.player_options[i] != 1) return;
  // Only the wish is recorded here; the claim is not carried out in this function.
  t.call_flags[0][i] = 1;
  t.action_popup_open = 0;
  g.shell.scene_id = t.resume_scene;
}

void rob_window_left_click(Game& g) {
  TableState& t = g.table;
  t.call_hint = kHintNone;
  t.player_win_points = 0;
  if (t.action_popup_open == 0) {
    g.shell.scene_id = t.resume_scene;
    return;
  }
  const int i = t.popup_row - 1;
  if (i < 0 || i > 3 || t.player_options[i] != 1) return;
  g.shell.scene_id = t.resume_scene;
  // Whichever available row was clicked, the same flag is set.
  t.rob_kong_flags[0] = 1;
}

// Opens the action window at the pointer, or closes it when open.
void toggle_popup(Game& g, int offset, int max_y) {
  TableState& t = g.table;
  if (t.action_popup_open == 1) {
    t.action_popup_open = 0;
    return;
  }
  t.action_popup_open = 1;
  // No row is selected at first; update_hover comes last so that it works with the popup already
  // open and in place.
  t.popup_row = 0;
  g.shell.hover_item = 0;
  t.popup_x = popup_left(g.shell.mouse_x);
  t.popup_y = popup_top(g.shell.mouse_y, offset, max_y);
  update_hover(g);
}

void turn_right_click(Game& g) {
  TableState& t = g.table;
  if (t.action_popup_open == 1 || t.claim_turn_no_popup == 1) {
    t.action_popup_open = 0;
    return;
  }
  player_turn_options(g);
  const int flowers = flower_count(t.seat_hands[0]);
  // Set after player_turn_options so that this value stands. Two flowers with one tile left in the
  // wall give 0, as does any turn gained by a claim.
  t.player_options[3] = flowers >= 1 && flowers <= t.wall_count && t.claim_turn == 0 ? 1 : 0;
  // An open popup has already returned above, so this call opens it.
  toggle_popup(g, 52, 596);
}

// Cancelling the chow choice: the call window again, the claims on seat 3's
// discard starting over at the player's win check, the advice recomputed.
void cancel_chow_choice(Game& g) {
  TableState& t = g.table;
  g.shell.scene_id = kScenePlayerCallWindow;
  t.resume_scene = seat_block_base(3) + 20;
  t.action_popup_open = 0;
  // Undoes the flag that the click in the call window set; left at 1, the chow would still count
  // as claimed.
  t.call_flags[0][kCallChow] = 0;
  run_call_advice(g);
}

}  // namespace

void game_left_click(Game& g) {
  TableState& t = g.table;
  switch (g.shell.scene_id) {
    case kSceneSeat0Turn:
      turn_left_click(g);
      break;
    case kScenePlayerCallWindow:
      call_window_left_click(g);
      break;
    case kScenePlayerRobKongWindow:
      rob_window_left_click(g);
      break;
    case kSceneHandResult:
      end_of_hand(g);
      g.shell.hover_item = 0;
      break;
    case kSceneWinDisplay:
      if (g.shell.scene_tick >= kWinDisplayClickFrame) record_win_stats(g);
      break;
    case kScenePlayerKongChoice:
      // The range check guards the index: choice 2 takes kong_candidates[1], and 0 does nothing.
      if (t.kong_choice >= 1 && t.kong_choice <= 3) execute_player_kong(g, t.kong_candidates[t.kong_choice - 1]);
      break;
    case kScenePlayerChowChoice:
      if (t.chi_choice[0] != 0) claim_chow(g, 0, t.chi_choice[0]);
      break;
    default:
      break;
  }
}

void game_right_click(Game& g) {
  TableState& t = g.table;
  switch (g.shell.scene_id) {
    case kSceneSeat0Turn:
      turn_right_click(g);
      break;
    case kScenePlayerCallWindow:
    case kScenePlayerRobKongWindow:
      // The options are not recomputed here, unlike in the player's own turn; the popup works with
      // player_options as they stand.
      toggle_popup(g, 65, 564);
      break;
    case kSceneHandResult:
      // Flips between 0 and 1, hiding the overlay or showing it again.
      t.overlay_hidden = 1 - t.overlay_hidden;
      break;
    case kSceneWinDisplay:
      if (g.shell.scene_tick >= kWinDisplayClickFrame) t.overlay_hidden = 1 - t.overlay_hidden;
      break;
    case kScenePlayerKongChoice:
      // Backs out to the player's turn with no kong declared; with the popup closed, the next left
      // click picks a tile again.
      g.shell.scene_id = kSceneSeat0Turn;
      t.action_popup_open = 0;
      break;
    case kScenePlayerChowChoice:
      cancel_chow_choice(g);
      break;
    default:
      break;
  }
}

void game_mouse_move(Game& g) { update_hover(g); }

}  // namespace kokuhyo
