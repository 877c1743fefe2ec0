/*
 * Plays one COM turn from the drawn tile to a discard, a flower exposure, a kong or a win. The
 * discard choice comes first and leaves its pick in the drawn slot, and the kongs are then tried
 * on that staged tile alone. The vetoes are worked out before either kong, from the seat's target
 * and a trial win on its waits. They use the shared analysis state as scratch space, so its
 * earlier contents do not survive.
 */
#include <algorithm>

#include "analysis/analysis.h"
#include "analysis/pattern_table.h"
#include "com/claim/claim.h"
#include "com/claim/com_kongs.h"
#include "com/discard/discard.h"
#include "core/sound_requests.h"
#include "core/table_actions.h"

namespace kokuhyo {

namespace {

// Targets for which a hand that is not ready declares no kong at all, and
// those for which it declares no concealed kong.
constexpr int kNoKongTargets[] = {
    pattern::chicken_hand, pattern::three_suited_terminal_chows, pattern::seven_pairs,
    pattern::greater_honours_and_knitted_tiles, pattern::four_pure_shifted_chows,
    pattern::quadruple_chow, pattern::pure_terminal_chows, pattern::seven_shifted_pairs,
    pattern::thirteen_orphans, pattern::nine_gates,
};
constexpr int kNoConcealedKongTargets[] = {
    pattern::mixed_shifted_chows, pattern::mixed_triple_chow, pattern::mixed_shifted_pungs,
    pattern::mixed_straight, pattern::knitted_straight, pattern::pure_shifted_chows,
    pattern::pure_straight, pattern::triple_pung, pattern::pure_triple_chow,
    pattern::pure_shifted_pungs,
};




template <size_t N>
bool listed(const int (&list)[N], int id) {
  return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

struct KongVetoes {
  bool added = false;
  bool concealed = false;
};

// A ready hand vetoes both kongs exactly when a scored wait wins with Chicken
// Hand; otherwise the target lists decide.
KongVetoes kong_vetoes(Game& g, int seat, int character) {
  const int target = g.com.target_pattern[seat];
  KongVetoes v;
  v.added = listed(kNoKongTargets, target);
  // The concealed veto includes the added one: chicken_hand blocks both, while pure_straight
  // blocks only the concealed kong.
  v.concealed = v.added || listed(kNoConcealedKongTargets, target);
  AnalysisState& a = g.analysis;
  a.skip_slot = 13;
  a.analysis_hand = g.table.seat_hands[seat];
  find_waits(g);
  if (a.wait_count == 0) return v;
  // Copied because find_waits in the loop below writes its results over a.waits.
  const auto waits = a.waits;
  const int count = com_styles[character].kong_veto_first_wait_only == 1 ? 1 : a.wait_count;
  const HandSlots staged = g.table.seat_hands[seat];
  for (int i = 0; i < count; ++i) {
    a.skip_slot = 13;
    a.analysis_hand = staged;
    a.analysis_hand[kDrawnSlot] = waits[i];
    find_waits(g);
    evaluate_win(g, seat, waits[i], kOnDiscard);
    evaluate_patterns(g);
    const bool chicken = a.pattern_table[pattern::chicken_hand].flag == 1;
    // Replaces the list verdict, even with false: a ready hand aiming at pure_straight may declare
    // a concealed kong if no scored wait is chicken.
    v.added = v.concealed = chicken;
    if (chicken) break;
  }
  return v;
}

// The staged tile's tsumogiri mark: 1 for the drawn tile thrown at once,
// except that with another copy left in the hand a coin decides.
int tsumogiri_mark(Game& g, int seat, int tile, int drawn) {
  TableState& t = g.table;
  // The flag holds for one discard: it forces a 0 mark here and is cleared at once.
  if (tile != drawn || t.claim_turn_no_tsumogiri != 0) {
    t.claim_turn_no_tsumogiri = 0;
    return 0;
  }
  // Slots 0 to 12 leave out the staged tile itself, so 0 means no other free copy.
  if (free_copies(t.seat_hands[seat], tile, 0, 12) == 0) return 1;
  return g.rng.next() % 2;
}

}  // namespace

void play_com_turn(Game& g, int seat, int character, const ComTurnHooks& hooks) {
  TableState& t = g.table;
  ShellState& sh = g.shell;
  // Read before the discard choice, which may put another tile in this slot; tsumogiri_mark
  // compares the two.
  const int drawn = t.seat_hands[seat][kDrawnSlot];
  if (t.claim_turn == 0) {
    hooks.try_self_draw_win(g, seat);
    if (sh.scene_id == kSceneWinDisplay || sh.scene_id == kSceneBalloonPause) return;
  }
  choose_discard(g, seat, character);
  pick_discard(g, seat);
  const ComState& c = g.com;
  if (c.discard_candidate_count == 1 && is_flower(c.discard_candidates[0])) {
    start_flower_exposure(g, seat, c.discard_candidates[0], 1);
    return;
  }
  if (t.seat_hand_records[seat].defending == 0 && t.claim_turn == 0 && t.wall_count > 0) {
    const KongVetoes veto = kong_vetoes(g, seat, character);
    // The kong calls set this only on success, so a stale 1 would end the turn without a discard.
    g.com.kong_declared = 0;
    if (!veto.added) {
      com_added_kong(g, seat, hooks);
      if (g.com.kong_declared == 1) return;
    }
    if (!veto.concealed) {
      com_concealed_kong(g, seat);
      if (g.com.kong_declared == 1) return;
    }
  }
  // Cleared only now, since the win and kong tests above both read it.
  t.claim_turn = 0;
  HandSlots& h = t.seat_hands[seat];
  const int tile = h[kDrawnSlot];
  record_discard(g, seat, tile, tsumogiri_mark(g, seat, tile, drawn));
  h[kDrawnSlot] = 0;
  t.seat_hand_records[seat].discarding_after_claim = 0;
  sh.scene_id += 1;
  sh.scene_tick = 0;
  t.claim_turn_no_popup = 0;
  // A declared kong returns earlier, so its mark of 1 outlives this turn and falls at the next
  // discard.
  t.kong_replacement_turn = 0;
  request_sound_effect(g, kSeCut);
}

}  // namespace kokuhyo
