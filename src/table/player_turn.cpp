/*
 * Works out help for the player: whether the drawn tile wins and for how many points, which
 * discard to suggest and which claim to hint at. The suggestions come from the decision routines
 * run for seat 0, with their side effects undone or cleared afterwards.
 */
#include "table/player_turn.h"

#include "analysis/analysis.h"
#include "com/claim/claim.h"
#include "com/discard/discard.h"
#include "core/table_actions.h"
#include "table/overlays.h"
#include "table/table_renderer.h"

namespace kokuhyo {

namespace {

bool hint_character_set(const Game& g) {
  const int c = g.settings.options.hint_character;
  return c >= 1 && c <= kComCharacters;
}

}  // namespace

void player_turn_step(Game& g) {
  TableState& t = g.table;
  if (score_candidate_win(g, 0, t.seat_hands[0][kDrawnSlot], kSelfDrawn)) {
    t.player_win_points = pattern_points(g);
  }
  if (hint_character_set(g)) {
    const HandSlots kept = t.seat_hands[0];
    choose_discard(g, 0, g.settings.options.hint_character);
    t.discard_hint_tile = g.com.discard_candidates[0];
    // Restoring the copy keeps the player's tiles as they were, whatever choose_discard did to the
    // hand.
    t.seat_hands[0] = kept;
  }
  draw_table(g);
  draw_action_window(g);
}

void run_call_advice(Game& g) {
  TableState& t = g.table;
  if (hint_character_set(g)) decide_claim(g, 0);
  // Taken in the order win, pung, chow, kong; a later flag replaces an earlier.
  constexpr struct {
    int flag;
    int hint;
  } kHints[] = {{kCallWin, kHintWin}, {kCallPung, kHintPung}, {kCallChow, kHintChow}, {kCallKong, kHintKong}};
  for (const auto& h : kHints) {
    if (t.call_flags[0][h.flag] == 1) t.call_hint = h.hint;
  }
  t.call_hint_shape = t.chi_choice[0];
  t.call_hint_tile = offered_tile(g);
  // Cleared once turned into a hint, so the advice is not left standing as a claim by seat 0.
  t.call_flags[0].fill(0);
}

}  // namespace kokuhyo
