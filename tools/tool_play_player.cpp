/*
 * Plays seat 0 with pointer moves and clicks alone, choosing by the current scene on each call of
 * act. A choice from a popup is spread over calls: one right-click opens it, and a later call
 * clicks the wanted row or closes it. probed_ and wanted_row_ carry the plan between those calls
 * and start afresh when a turn or call window is entered.
 */
#include "tools/tool_play_player.h"

#include "frontend/main_menu.h"
#include "table/hit_boxes.h"

namespace kokuhyo {

namespace {

constexpr int kNeutralX = 360;  // where the player right-clicks to open a window
constexpr int kNeutralY = 400;
constexpr int kHandY = 680;

void click_slot(HeadlessGame& h, int slot) {
  const SlotBox b = hand_slot_box(h.game(), slot);
  h.move((b.left + b.right) / 2, kHandY);
  h.left();
}

// Searches downward from last, so the drawn slot is tried first by default. The whole value must
// match, which passes over slots with a meld mark; -1 means not found.
int slot_holding(const Game& g, int value, int last = kDrawnSlot) {
  for (int i = last; i >= 0; --i) {
    if (g.table.seat_hands[0][i] == value) return i;
  }
  return -1;
}

}  // namespace

void AutoPlayer::act(HeadlessGame& h) {
  Game& g = h.game();
  const int scene = g.shell.scene_id;
  if (scene != last_scene_) {
    if (scene == kSceneSeat0Turn || scene == kScenePlayerCallWindow) {
      probed_ = false;
      wanted_row_ = 0;
    }
    // Kept while play moves between the call window and the chow choice, so a chow cancelled once
    // isn't cancelled again for the same discard.
    if (scene != kScenePlayerCallWindow && scene != kScenePlayerChowChoice) chow_cancelled_ = false;
    last_scene_ = scene;
  }
  switch (scene) {
    case kSceneTitle:
    case kSceneHandResult:
    case kSceneFinalResult:
      h.left();
      break;
    case kSceneMainMenu:
      for (const MenuEntry& e : menu_entries()) {
        if (e.item == kMenuFreeMatch) {
          h.move((e.x + e.right) / 2, e.y + 8);
          h.left();
        }
      }
      break;
    case kSceneSeat0Turn:
      player_turn(h);
      break;
    case kScenePlayerCallWindow:
      call_window(h);
      break;
    case kScenePlayerRobKongWindow:
      // Takes two calls: the first opens the popup, the next clicks in it.
      if (g.table.action_popup_open == 0) {
        h.move(kNeutralX, kNeutralY);
        h.right();
      } else {
        h.move(g.table.popup_x + 45, g.table.popup_y + 30);
        h.left();
      }
      break;
    case kSceneWinDisplay:
      if (g.shell.scene_tick >= 50) h.left();
      break;
    case kScenePlayerKongChoice: {
      const int slot = slot_holding(g, g.table.kong_candidates[0]);
      if (slot >= 0) click_slot(h, slot);
      else h.right();
      break;
    }
    case kScenePlayerChowChoice:
      chow_choice(h);
      break;
    default:
      break;
  }
}

void AutoPlayer::player_turn(HeadlessGame& h) {
  Game& g = h.game();
  TableState& t = g.table;
  if (t.action_popup_open == 1) {
    const int row = wanted_row_;
    // Cleared before the click, so the next popup can't reuse an old choice.
    wanted_row_ = 0;
    if (row != 0) {
      // Rows are 32 apart: row 2 is clicked at 30 below the popup's top, row 4 at 94.
      h.move(t.popup_x + 45, t.popup_y + 32 * row - 34);
      h.left();
    } else {
      h.right();
    }
    return;
  }
  if (!probed_ && t.claim_turn_no_popup == 0) {
    probed_ = true;
    h.move(kNeutralX, kNeutralY);
    h.right();
    const auto& o = t.player_options;
    // A win worth 8 points or more is taken at once; a smaller one is left to chance. If no row is
    // chosen, the next call closes the popup and a later one discards.
    if (o[1] == 1 && (t.player_win_points >= 8 || chance(4))) wanted_row_ = 2;
    else if (o[3] == 1) wanted_row_ = 4;
    else if (o[2] == 1 && chance(2)) wanted_row_ = 3;
    return;
  }
  discard(h);
}

// The hint character's advice when there is one, else the drawn tile, else
// the highest concealed tile; a flower is exposed when it may be.
void AutoPlayer::discard(HeadlessGame& h) {
  Game& g = h.game();
  const TableState& t = g.table;
  const HandSlots& hand = t.seat_hands[0];
  int slot = -1;
  // On a turn that follows a claim, a flower hint is passed over and a playing tile is sought
  // instead.
  if (t.discard_hint_tile != 0 && (t.claim_turn == 0 || !is_flower(t.discard_hint_tile))) {
    slot = slot_holding(g, t.discard_hint_tile);
  }
  if (slot < 0 && is_playing_tile(hand[kDrawnSlot]) && chance(2)) slot = kDrawnSlot;
  for (int i = kDrawnSlot; slot < 0 && i >= 0; --i) {
    if (is_playing_tile(hand[i])) slot = i;
  }
  if (slot >= 0) click_slot(h, slot);
}

void AutoPlayer::call_window(HeadlessGame& h) {
  Game& g = h.game();
  TableState& t = g.table;
  if (t.action_popup_open == 1) {
    // wanted_row_ is the call index plus one here, and the offset differs from the turn popup: row
    // 2 is clicked at 62.
    h.move(t.popup_x + 45, t.popup_y + 32 * wanted_row_ - 2);
    h.left();
    return;
  }
  if (!probed_) {
    probed_ = true;
    const auto& o = t.player_options;
    // Turns hint numbers 1 to 4 into call indexes. Any other hint gives -1, which skips the
    // advised branch.
    constexpr int kHintRow[] = {0, kCallChow, kCallPung, kCallKong, kCallWin};
    const int advised = t.call_hint >= 1 && t.call_hint <= 4 ? kHintRow[t.call_hint] : -1;
    if (o[kCallWin] == 1 && (t.player_win_points >= 8 || chance(3))) {
      wanted_row_ = kCallWin + 1;
    } else if (advised >= 0 && o[advised] == 1 && !chance(4)) {
      wanted_row_ = advised + 1;
    } else {
      // Pung is tried before kong, and the loop ends once a row is set.
      for (int k = kCallPung; k <= kCallKong && wanted_row_ == 0; ++k) {
        if (o[k] == 1 && chance(3)) wanted_row_ = k + 1;
      }
    }
  }
  if (wanted_row_ == 0) {
    h.left();  // pass
    return;
  }
  h.move(kNeutralX, kNeutralY);
  h.right();
}

void AutoPlayer::chow_choice(HeadlessGame& h) {
  Game& g = h.game();
  const TableState& t = g.table;
  if (!chow_cancelled_ && chance(4)) {
    chow_cancelled_ = true;
    // Lets the call window decide anew after the cancel, instead of repeating the old choice.
    probed_ = false;
    wanted_row_ = 0;
    h.right();
    return;
  }
  // The tile on offer is the last one in the discarder's river, with the hundreds stripped.
  const int tile = t.rivers[t.discarder_seat][t.river_counts[t.discarder_seat] - 1] % 100;
  // For tile 5 the partners are 3, 4 and 6, in the order of player_chow_shapes. The search below
  // starts at slot 12.
  const int partners[3] = {tile - 2, tile - 1, tile + 1};
  for (int k = 0; k < 3; ++k) {
    if (t.player_chow_shapes[k] != 1) continue;
    const int slot = slot_holding(g, partners[k], 12);
    if (slot >= 0) {
      click_slot(h, slot);
      return;
    }
  }
  h.right();
}

}  // namespace kokuhyo
