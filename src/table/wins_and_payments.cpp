#include "table/wins_and_payments.h"

#include "analysis/analysis.h"
#include "core/hand_queries.h"
#include "core/sound_requests.h"
#include "core/table_actions.h"
#include "table/calls.h"

namespace kokuhyo {

namespace {

constexpr int kMinimumPoints = 8;
constexpr int kFalseWinNoticeTicks = 400;

enum class WinTest { None, FalseWin, Win };

// The win test shared by both wins: whether tile completes the seat's hand
// and whether it stands, is a false win of the player, or is nothing.
WinTest judge_win(Game& g, int seat, int tile, int win_type) {
  if (!score_candidate_win(g, seat, tile, win_type)) return WinTest::None;
  // A complete hand of 7 points is nothing for a COM seat, but a false win for the player when
  // that option is on.
  if (pattern_points(g) >= kMinimumPoints) return WinTest::Win;
  if (seat == 0 && g.settings.options.false_win == 1) return WinTest::FalseWin;
  return WinTest::None;
}

void start_win_display(Game& g, int winner) {
  TableState& t = g.table;
  enter_scene(g, kSceneWinDisplay);
  t.action_popup_open = 0;
  t.overlay_hidden = 0;
  t.hand_outcome = kHandWon;
  t.winner_seat = winner;
  t.seat_hand_records[winner].has_won = 1;
}

// A false win ends the player's offers for the hand at once: the window that
// offered it closes and none of its rows acts again, whichever way the hand
// goes on (straight on, or after the balloon pause).
void declare_false_win(Game& g) {
  TableState& t = g.table;
  SeatHandRecord& r = t.seat_hand_records[0];
  r.false_win = 1;
  r.false_win_notice_ticks = kFalseWinNoticeTicks;
  t.action_popup_open = 0;
  t.player_options.fill(0);
}

void announce_win(Game& g, int seat) {
  pause_for_balloon(g, seat, kBalloonWin);
  request_voice(g, seat, kVoiceWin);
}

// Whether the player may be offered a win of this scoring.
bool win_offerable(const Game& g) {
  return g.settings.options.false_win == 1 || pattern_points(g) >= kMinimumPoints;
}

bool any_flag(const Game& g, int kind) {
  for (const auto& f : g.table.call_flags) {
    if (f[kind] == 1) return true;
  }
  return false;
}

}  // namespace

void pay_discard_win(Game& g, int winner, int payer) {
  TableState& t = g.table;
  const int r = g.analysis.result_points;
  // With r = 10 the winner gets 34, the payer loses 18 and the other two lose 8 each, which sums
  // to zero. The fill must come first, as two of its entries are then overwritten.
  t.hand_deltas.fill(-8);
  t.hand_deltas[winner] = r + 24;
  t.hand_deltas[payer] = -8 - r;
  t.payer_seat = payer;
}

void try_discard_win(Game& g, int c) {
  TableState& t = g.table;
  const int tile = offered_tile(g);
  switch (judge_win(g, c, tile, kOnDiscard)) {
    case WinTest::None:
      return;
    case WinTest::FalseWin:
      declare_false_win(g);
      // Takes off the 200 that player_discard_options added when the call window opened, so the
      // later checks find the entry as it was before.
      if (offered_entry(g) >= 200) offered_entry(g) -= 200;
      break;
    case WinTest::Win:
      // The tile joins the winner's hand and its discard entry is cleared, so it does not count in
      // both places.
      t.seat_hands[c][kDrawnSlot] = tile;
      offered_entry(g) = 0;
      start_win_display(g, c);
      pay_discard_win(g, c, t.discarder_seat);
      break;
  }
  announce_win(g, c);
}

void try_self_draw_win(Game& g, int c) {
  TableState& t = g.table;
  switch (judge_win(g, c, t.seat_hands[c][kDrawnSlot], kSelfDrawn)) {
    case WinTest::None:
      return;
    case WinTest::FalseWin:
      declare_false_win(g);
      break;
    case WinTest::Win: {
      start_win_display(g, c);
      // At 12 points each other seat pays 20 and the winner gets 60.
      const int share = g.analysis.result_points + 8;
      t.hand_deltas.fill(-share);
      t.hand_deltas[c] = 3 * share;
      break;
    }
  }
  announce_win(g, c);
}

void player_turn_options(Game& g) {
  TableState& t = g.table;
  t.player_options.fill(0);
  if (t.seat_hand_records[0].false_win == 1) return;
  if (score_candidate_win(g, 0, t.seat_hands[0][kDrawnSlot], kSelfDrawn) && win_offerable(g)) {
    t.player_options[1] = 1;
  }
  if (t.wall_count > 0 && find_kong_candidates(g) > 0) t.player_options[2] = 1;
}

void player_discard_options(Game& g, int seat, int d) {
  TableState& t = g.table;
  auto& offer = t.player_options;
  offer.fill(0);
  if (t.seat_hand_records[seat].false_win == 1) return;
  const int tile = offered_tile(g);
  const HandSlots& h = t.seat_hands[seat];
  if (score_candidate_win(g, seat, tile, kOnDiscard) && win_offerable(g)) offer[kCallWin] = 1;
  if (t.wall_count > 0) {
    if (free_copies(h, tile, 0, 12) >= 2) offer[kCallPung] = 1;
    if (d == 3 && tile < 30) {
      t.player_chow_shapes.fill(0);
      const int rank = tile_number(tile);
      auto holds = [&](int a, int b) { return free_copies(h, a, 0, 12) > 0 && free_copies(h, b, 0, 12) > 0; };
      if (rank >= 1 && rank <= 7 && holds(tile + 1, tile + 2)) t.player_chow_shapes[2] = 1;
      if (rank >= 2 && rank <= 8 && holds(tile - 1, tile + 1)) t.player_chow_shapes[1] = 1;
      if (rank >= 3 && rank <= 9 && holds(tile - 2, tile - 1)) t.player_chow_shapes[0] = 1;
      for (int k : t.player_chow_shapes) offer[kCallChow] |= k;
    }
    if (free_copies(h, tile, 0, 12) == 3) offer[kCallKong] = 1;
  }
  // Flowers kept in the hand leave no room for another meld.
  const int f = flower_count(h);
  const int melds = meld_count(t.seat_melds[seat]);
  if ((melds >= 1 && f >= 7) || (melds >= 2 && f >= 4) || (melds >= 3 && f >= 1)) {
    offer[kCallPung] = offer[kCallChow] = offer[kCallKong] = 0;
  }
  const bool meld_offered = offer[kCallPung] || offer[kCallChow] || offer[kCallKong];
  if (!offer[kCallWin] && !meld_offered) return;
  // A COM claim that comes first keeps the window shut.
  const bool only_chow = offer[kCallChow] && !offer[kCallWin] && !offer[kCallPung] && !offer[kCallKong];
  if (only_chow && (any_flag(g, kCallWin) || any_flag(g, kCallPung) || any_flag(g, kCallKong))) return;
  if (!offer[kCallWin] && any_flag(g, kCallWin)) return;
  if (offer[kCallWin]) {
    // Seats between the discarder and the player in turn order win first.
    for (int s = d + 1; s <= 3; ++s) {
      if (t.call_flags[s][kCallWin] == 1) return;
    }
  }
  enter_scene(g, kScenePlayerCallWindow);
  t.action_popup_open = 0;
  offered_entry(g) += 200;
  request_sound_effect(g, kSeNaki);
}

}  // namespace kokuhyo
