/*
 * Finds the seats waiting on the tile of an added kong and settles a win made with it. The round
 * flags COM seats first, because their flags decide whether the player is asked at all; the win
 * step later uses the discarder seat stored by the round. The checks and the win all work in the
 * shared analysis_hand, which only the round restores.
 */
#include "table/rob_kong.h"

#include <algorithm>

#include "analysis/analysis.h"
#include "core/sound_requests.h"
#include "core/table_actions.h"
#include "table/wins_and_payments.h"

namespace kokuhyo {

namespace {

// declared_kong holds the meld entry times 100 plus the tile: 214 means entry 2, tile 14.
int kong_tile(const Game& g) { return g.table.declared_kong % 100; }

// The waits of the seat's slots 0..12, with tile in slot 13.
void waits_of(Game& g, int seat, int tile) {
  AnalysisState& a = g.analysis;
  a.skip_slot = 13;
  a.analysis_hand = g.table.seat_hands[seat];
  a.analysis_hand[kDrawnSlot] = tile;
  find_waits(g);
}

bool waits_on(Game& g, int seat, int tile) {
  waits_of(g, seat, tile);
  const AnalysisState& a = g.analysis;
  return std::find(a.waits.begin(), a.waits.begin() + a.wait_count, tile) !=
         a.waits.begin() + a.wait_count;
}

}  // namespace

void rob_kong_round(Game& g, int d) {
  TableState& t = g.table;
  const HandSlots kept = g.analysis.analysis_hand;
  t.resume_scene = g.shell.scene_id;
  t.discarder_seat = d;
  t.rob_kong_flags.fill(0);
  for (int s = 1; s <= 3; ++s) {
    if (s != d) com_rob_check(g, s);
  }
  if (d != 0) {
    // Seats after the declarer and before the player rob first.
    bool ahead = false;
    // With d = 1 this looks at seats 2 and 3, with d = 2 at seat 3, and with d = 3 at none, so the
    // player is then always checked.
    for (int s = d + 1; s <= 3; ++s) ahead = ahead || t.rob_kong_flags[s] == 1;
    if (!ahead) player_rob_check(g, 0);
  }
  g.analysis.analysis_hand = kept;
}

void com_rob_check(Game& g, int s) {
  if (waits_on(g, s, kong_tile(g))) g.table.rob_kong_flags[s] = 1;
}

void player_rob_check(Game& g, int seat) {
  TableState& t = g.table;
  if (t.seat_hand_records[seat].false_win == 1) return;
  if (!waits_on(g, seat, kong_tile(g))) return;
  t.resume_scene = g.shell.scene_id;
  g.shell.scene_id = kScenePlayerRobKongWindow;  // the kong scene's counter runs on later
  t.player_options = {1, 0, 0, 0};
  request_sound_effect(g, kSeNaki);
}

void rob_kong_win(Game& g, int r) {
  TableState& t = g.table;
  const int tile = kong_tile(g);
  const int d = t.discarder_seat;
  // An empty slot 13 gives the waits of the hand alone; without any, the table state stays
  // untouched.
  waits_of(g, r, 0);
  if (g.analysis.wait_count == 0) return;
  g.analysis.analysis_hand[kDrawnSlot] = tile;
  // These two flags are switched only around the evaluation, so that it sees a robbed kong and not
  // a replacement draw.
  t.robbing_kong = 1;
  t.kong_replacement_turn = 0;
  evaluate_win(g, r, tile, kOnDiscard);
  evaluate_patterns(g);
  t.robbing_kong = 0;
  t.kong_replacement_turn = 1;
  // The win display draws the winner's hand from seat_hands, so the robbed tile has to be stored
  // there too.
  t.seat_hands[r][kDrawnSlot] = tile;
  t.seat_melds[d][t.declared_kong / 100] -= 200;
  enter_scene(g, kSceneWinDisplay);
  t.action_popup_open = 0;
  t.overlay_hidden = 0;
  t.hand_outcome = kHandWon;
  pay_discard_win(g, r, d);
  t.winner_seat = r;
  t.seat_hand_records[r].has_won = 1;
  pause_for_balloon(g, r, kBalloonWin);
  request_voice(g, r, kVoiceWin);
}

}  // namespace kokuhyo
