// The check on the player's call window: what the player may do with a COM
// discard, and whether a COM claim decided before it keeps the window shut.
#include "tools/play_checks.h"

namespace kokuhyo {

namespace {

// Slots 0..12 holding exactly tile (concealed, no meld mark).
int free_in_hand(const HandSlots& h, int tile) {
  int n = 0;
  for (int i = 0; i < kDrawnSlot; ++i) n += h[i] == tile ? 1 : 0;
  return n;
}

bool any_seat_flag(const TableState& t, int kind) {
  for (const auto& f : t.call_flags) {
    if (f[kind] == 1) return true;
  }
  return false;
}

// Whether the player's window opens on these offers with the COM flags as
// decided: a COM win beats every call but the player's own win, a COM pung
// or kong beats a chow offered alone, and a COM seat between the discarder
// and the player in turn order wins before the player.
bool window_due(const PlayerOffers& offers, int discarder, const TableState& t) {
  const auto& o = offers.options;
  const bool win = o[kCallWin] == 1;
  const bool meld = o[kCallPung] == 1 || o[kCallChow] == 1 || o[kCallKong] == 1;
  if (!win && !meld) return false;
  const bool chow_only = o[kCallChow] == 1 && !win && o[kCallPung] == 0 && o[kCallKong] == 0;
  if (chow_only && (any_seat_flag(t, kCallWin) || any_seat_flag(t, kCallPung) || any_seat_flag(t, kCallKong))) {
    return false;
  }
  if (!win && any_seat_flag(t, kCallWin)) return false;
  if (win) {
    for (int s = discarder + 1; s < kSeats; ++s) {
      if (t.call_flags[s][kCallWin] == 1) return false;
    }
  }
  return true;
}

}  // namespace

PlayerOffers player_offers(const Game& before, int discarder, int win_points) {
  const TableState& t = before.table;
  PlayerOffers out;
  if (t.seat_hand_records[0].false_win == 1) return out;
  const int count = t.river_counts[discarder];
  if (count <= 0) return out;
  const int tile = t.rivers[discarder][count - 1] % 100;
  const HandSlots& h = t.seat_hands[0];
  if (win_points >= 0 && (before.settings.options.false_win == 1 || win_points >= kMinimumPoints)) {
    out.options[kCallWin] = 1;
  }
  if (t.wall_count > 0) {
    const int copies = free_in_hand(h, tile);
    out.options[kCallPung] = copies >= 2 ? 1 : 0;
    out.options[kCallKong] = copies == 3 ? 1 : 0;
    // Only the seat before the player in turn order, only suit tiles.
    if (discarder == 3 && is_suit_tile(tile)) {
      const int rank = tile_number(tile);
      auto holds = [&](int a, int b) { return free_in_hand(h, a) > 0 && free_in_hand(h, b) > 0; };
      out.chow_shapes[kChowHighest - 1] = rank >= 3 && holds(tile - 2, tile - 1) ? 1 : 0;
      out.chow_shapes[kChowMiddle - 1] = rank >= 2 && rank <= 8 && holds(tile - 1, tile + 1) ? 1 : 0;
      out.chow_shapes[kChowLowest - 1] = rank <= 7 && holds(tile + 1, tile + 2) ? 1 : 0;
      for (int k : out.chow_shapes) out.options[kCallChow] |= k;
    }
  }
  // Flowers kept in the hand leave no room for another meld.
  int flowers = 0;
  for (int v : h) flowers += is_flower(v) ? 1 : 0;
  int melds = 0;
  for (int m : t.seat_melds[0]) melds += m != 0 ? 1 : 0;
  if ((melds >= 1 && flowers >= 7) || (melds >= 2 && flowers >= 4) || (melds >= 3 && flowers >= 1)) {
    out.options[kCallPung] = out.options[kCallChow] = out.options[kCallKong] = 0;
  }
  return out;
}

std::string check_call_window(const PlayerOffers& offers, int discarder, const Game& after) {
  const TableState& t = after.table;
  const bool open = after.shell.scene_id == kScenePlayerCallWindow;
  const bool due = window_due(offers, discarder, t);
  if (open != due) {
    return std::string(open ? "the call window opened" : "the call window did not open") + " on offers" +
           list_text(offers.options);
  }
  if (!open) return {};
  if (t.player_options != offers.options) {
    return "the call window offers" + list_text(t.player_options) + ", the player may" +
           list_text(offers.options);
  }
  if (offers.options[kCallChow] == 1 && t.player_chow_shapes != offers.chow_shapes) {
    return "the call window's chow shapes are not the ones the hand makes";
  }
  const int count = t.river_counts[discarder];
  if (count <= 0 || t.rivers[discarder][count - 1] < kOfferMark) return "the offered discard is not marked";
  return {};
}

}  // namespace kokuhyo
