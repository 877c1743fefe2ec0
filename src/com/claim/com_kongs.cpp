// The COM seat's own kongs: an added kong on a declared pung, and a
// concealed kong of the staged tile held four times.
#include "com/claim/com_kongs.h"

#include <algorithm>

#include "analysis/analysis.h"
#include "analysis/pattern_table.h"
#include "com/discard/discard.h"
#include "core/sound_requests.h"
#include "core/table_actions.h"

namespace kokuhyo {

namespace {

// Targets that welcome an honour kong even while the hand is not ready.
constexpr int kHonourKongTargets[] = {
    pattern::outside_hand, pattern::all_pungs, pattern::all_types, pattern::half_flush,
    pattern::mixed_shifted_pungs, pattern::triple_pung, pattern::pure_shifted_pungs,
    pattern::all_even_pungs, pattern::all_terminals_and_honours, pattern::four_pure_shifted_pungs,
    pattern::all_honours, pattern::all_terminals, pattern::big_four_winds,
};

// What every COM kong ends with: the replacement scene (behind the balloon
// pause), the kong voice, and the mark the turn controller reads.
void enter_kong_replacement(Game& g, int seat) {
  enter_scene(g, kong_replacement_scene(seat));
  g.table.action_popup_open = 0;
  g.com.kong_declared = 1;
  g.table.kong_replacement_turn = 1;
}

void announce_kong(Game& g, int seat) {
  request_voice(g, seat, kVoiceKong);
  pause_for_balloon(g, seat, kBalloonKong);
}

using ReadyEvals = std::array<ReadyDiscardEval, kHandSlots>;

// The discard choices of the hand keep the kong worth declaring: either the
// hand had nothing live at 8 points but something live at 6 (the kong may
// change the waits), or the waits stay and some choice's best or worst win
// is worth 6 with four live copies.
bool ready_kong_worth_it(const ReadyEvals& evals, bool same_waits) {
  const bool none_at_8 = std::none_of(evals.begin(), evals.end(), [](const auto& e) { return e.live_8 > 0; });
  const bool some_at_6 = std::any_of(evals.begin(), evals.end(), [](const auto& e) { return e.live_6 > 0; });
  if (none_at_8 && some_at_6) return true;
  if (!same_waits) return false;
  return std::any_of(evals.begin(), evals.end(), [](const auto& e) {
    return e.tile > 0 && ((e.max_points >= 6 && e.max_live >= 4) || (e.min_points >= 6 && e.min_live >= 4));
  });
}

// The discard evaluations of the hand the seat holds now: those the
// ready-hand decider recorded in this turn's discard choice, or, where the
// decider made none (near the wall's end) and its record is an earlier
// turn's, the same evaluations made here. The record stays as the decider
// left it, and so do the visible and known counts.
ReadyEvals evals_of_the_hand_held(Game& g, int seat) {
  if (ready_hand_decider_evaluates(g, seat)) return g.table.seat_hand_records[seat].ready_evals;
  AnalysisState& a = g.analysis;
  const TileCounts visible = a.visible_tile_count;
  const TileCounts known = a.known_tile_count;
  const ReadyEvals evals = evaluate_ready_discards(g, seat);
  a.visible_tile_count = visible;
  a.known_tile_count = known;
  return evals;
}

// A ready hand: the kong must keep it ready and be worth it by the discard
// evaluations of the hand it holds.
bool ready_hand_allows_kong(Game& g, int seat, int x) {
  AnalysisState& a = g.analysis;
  const auto waits_before = a.waits;
  a.analysis_hand = g.table.seat_hands[seat];
  for (int i = 0; i < kDrawnSlot; ++i) {
    if (a.analysis_hand[i] == x) a.analysis_hand[i] += 100 * kMeldConcealedKong;
  }
  a.skip_slot = kDrawnSlot;
  find_waits(g);
  if (a.wait_count == 0) return false;
  const bool same_waits = std::equal(a.waits.begin(), a.waits.begin() + 9, waits_before.begin());
  return ready_kong_worth_it(evals_of_the_hand_held(g, seat), same_waits);
}

// A hand that is not ready konged only an honour, and only with a second
// honour triplet, a target built on honour sets, or as the double wind of a
// seat with nothing declared and no target.
bool unready_hand_allows_kong(const Game& g, int seat, int x) {
  if (!is_honour(x)) return false;
  const TableState& t = g.table;
  TileCounts copies{};
  for (int v : t.seat_hands[seat]) {
    if (is_playing_tile(slot_tile(v))) copies[slot_tile(v)] += 1;
  }
  int honour_triplets = 0;
  for (int h = kEast; h <= kRedDragon; ++h) honour_triplets += copies[h] >= 3;
  if (honour_triplets >= 2) return true;
  const int target = g.com.target_pattern[seat];
  if (std::find(std::begin(kHonourKongTargets), std::end(kHonourKongTargets), target) !=
      std::end(kHonourKongTargets)) {
    return true;
  }
  const int own_wind = wind_tile(seat_wind(seat, t.dealer_seat));
  return t.seat_hand_records[seat].declared_count == 0 && target == kNoTarget && x == own_wind &&
         x == wind_tile(t.round_wind);
}

void declare_concealed_kong(Game& g, int seat, int x) {
  TableState& t = g.table;
  auto& melds = t.seat_melds[seat];
  const auto empty = std::find(melds.begin(), melds.end(), 0);
  const int k = static_cast<int>(empty - melds.begin());
  *empty = make_meld(1, kMeldConcealedKong, x);
  t.meld_slide[seat][k] = 14;
  HandSlots& h = t.seat_hands[seat];
  for (int i = 0; i < kDrawnSlot; ++i) {
    if (h[i] == x) h[i] += 100 * kMeldConcealedKong;
  }
  sort_slots(h, 0, kDrawnSlot - 1);
  t.declared_kong = k * 100 + x;
  h[kDrawnSlot] = 0;
  enter_kong_replacement(g, seat);
  t.seat_hand_records[seat].declared_count += 1;
  t.rob_kong_flags.fill(0);
  announce_kong(g, seat);
}

}  // namespace

void com_added_kong(Game& g, int seat, const ComTurnHooks& hooks) {
  TableState& t = g.table;
  HandSlots& h = t.seat_hands[seat];
  const int x = h[kDrawnSlot];
  auto& melds = t.seat_melds[seat];
  int m = 0;
  while (m < kMaxMelds && !(meld_type(melds[m]) == kMeldPung && meld_tile(melds[m]) == x)) ++m;
  if (m == kMaxMelds || !is_playing_tile(x)) return;
  for (int i = 0; i < kDrawnSlot; ++i) {
    if (h[i] == 100 * kMeldPung + x) h[i] += 200;
  }
  melds[m] += 200;
  h[kDrawnSlot] = 0;
  t.declared_kong = m * 100 + x;
  enter_kong_replacement(g, seat);
  // The pung was counted when it was claimed; turning it into a kong adds
  // no meld, so neither counter moves.
  hooks.rob_kong_round(g, seat);
  announce_kong(g, seat);
}

void com_concealed_kong(Game& g, int seat) {
  const HandSlots& h = g.table.seat_hands[seat];
  const int x = h[kDrawnSlot];
  if (!is_playing_tile(x) || free_copies(h, x) != 4) return;
  if (g.com.target_pattern[seat] == pattern::chicken_hand) return;
  if (std::find(g.table.seat_melds[seat].begin(), g.table.seat_melds[seat].end(), 0) ==
      g.table.seat_melds[seat].end()) {
    return;
  }
  AnalysisState& a = g.analysis;
  a.skip_slot = kDrawnSlot;
  a.analysis_hand = h;
  find_waits(g);
  const bool allowed = a.wait_count > 0 ? ready_hand_allows_kong(g, seat, x) : unready_hand_allows_kong(g, seat, x);
  if (allowed) declare_concealed_kong(g, seat, x);
}

}  // namespace kokuhyo
