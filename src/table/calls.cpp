/*
 * Carries out pungs, chows and kongs by rewriting the claimer's hand, melds and records together.
 * Tiles of a meld stay in the hand with a mark in the hundreds (100 chow, 200 pung, 300 concealed
 * kong, 400 melded kong), while values below 100 are free tiles. Each meld, a kong too, takes
 * three hand slots, and the slot arithmetic relies on this. Pung and chow share claim_set and lead
 * to the seat's turn scene; kongs lead to its replacement scene.
 */
#include "table/calls.h"

#include <algorithm>

#include "analysis/analysis.h"
#include "core/sound_requests.h"
#include "core/table_actions.h"
#include "table/rob_kong.h"

namespace kokuhyo {

namespace {

int first_empty_meld(const Game& g, int seat) {
  const auto& m = g.table.seat_melds[seat];
  for (int i = 0; i < kMaxMelds; ++i) {
    if (m[i] == 0) return i;
  }
  return kMaxMelds - 1;  // never reached: a seat with four melds claims nothing
}

int meld_total(const Game& g, int seat) {
  const auto& m = g.table.seat_melds[seat];
  return static_cast<int>(std::count_if(m.begin(), m.end(), [](int c) { return c != 0; }));
}

// Marks the first free copy of tile among slots 0..12 with mark; false when
// there is none.
bool mark_free_copy(HandSlots& h, int tile, int mark) {
  // A marked copy no longer equals tile, so calling this twice for a pung marks two different
  // copies.
  for (int i = 0; i < kDrawnSlot; ++i) {
    if (h[i] == tile) {
      h[i] = tile + mark;
      return true;
    }
  }
  return false;
}

// Where the discarder sits seen from the claimer: 0 next, 1 opposite, 2
// previous.
int meld_source(int discarder, int claimer) { return (discarder - claimer + 3) % 4; }

// Empties the entry of the discard on offer, so callers read offered_tile before this runs.
void take_from_river(Game& g) {
  TableState& t = g.table;
  const int d = t.discarder_seat;
  offered_entry(g) = 0;
  if (t.river_counts[d] > 0) t.river_counts[d] -= 1;
}

// What a pung and a chow share once the meld code and the two hand tiles are
// known: the claimed tile in slot 13, the hand arranged so that slot 13 holds
// a concealed tile, the river, the claim turn and the call's balloon and voice.
void claim_set(Game& g, int c, int code, int tile_a, int tile_b, int mark, int balloon,
               int voice) {
  TableState& t = g.table;
  const int tile = offered_tile(g);
  const int m = first_empty_meld(g, c);
  t.seat_melds[c][m] = code;
  t.meld_slide[c][m] = 14;
  HandSlots& h = t.seat_hands[c];
  if (tile_a != 0) mark_free_copy(h, tile_a, mark);
  if (tile_b != 0) mark_free_copy(h, tile_b, mark);
  h[kDrawnSlot] = tile + mark;
  sort_slots(h, 0, kDrawnSlot);
  const int n = meld_total(g, c);
  // The new meld is already counted in n, so the last 3n slots hold marked tiles and 13 - 3n is
  // the last concealed one. With one meld, slot 10 is swapped into slot 13, ready to be discarded.
  std::swap(h[13 - 3 * n], h[kDrawnSlot]);
  take_from_river(g);
  g.shell.scene_id = seat_turn_scene(c);
  t.claim_turn_no_popup = t.claim_turn = t.claim_turn_no_tsumogiri = 1;
  SeatHandRecord& r = t.seat_hand_records[c];
  r.declared_count += 1;
  r.claimed_count += 1;
  r.discarding_after_claim = 1;
  refresh_discard_metrics(g);
  pause_for_balloon(g, c, balloon);
  request_voice(g, c, voice);
}

// The two other tiles of a chow of shape k around tile (0 for a shape
// outside 1..3).
std::pair<int, int> chow_partners(int tile, int k) {
  switch (k) {
    case kChowHighest: return {tile - 2, tile - 1};
    case kChowMiddle: return {tile - 1, tile + 1};
    case kChowLowest: return {tile + 1, tile + 2};
    default: return {0, 0};
  }
}

bool chow_shape_fits(const HandSlots& h, int tile, int k) {
  const int rank = tile_number(tile);
  const auto [a, b] = chow_partners(tile, k);
  // The rank limits keep the run within 1..9: as the highest tile, rank 2 would need a rank 0. A
  // shape outside 1..3 fails here, before any copies are counted.
  const bool rank_ok = (k == kChowHighest && rank >= 3) || (k == kChowMiddle && rank >= 2 && rank <= 8) ||
                       (k == kChowLowest && rank <= 7);
  return rank_ok && free_copies(h, a) >= 1 && free_copies(h, b) >= 1;
}

void announce_player_kong(Game& g) {
  request_voice(g, 0, kVoiceKong);
  pause_for_balloon(g, 0, kBalloonKong);
}

}  // namespace

void claim_pung(Game& g, int c) {
  const int tile = offered_tile(g);
  claim_set(g, c, make_meld(meld_source(g.table.discarder_seat, c), kMeldPung, tile), tile, tile,
            200, kBalloonPung, kVoicePung);
}

void claim_chow(Game& g, int c, int k) {
  const int tile = offered_tile(g);
  const auto [a, b] = chow_partners(tile, k);
  // The thousands digit is the place of the claimed tile in the run and the last two digits are
  // its lowest tile: claiming 5 as the middle tile gives 1104, the run 4-5-6.
  claim_set(g, c, (3 - k) * 1000 + 100 + (tile + k - 3), a, b, 100, kBalloonChow, kVoiceChow);
}

void claim_kong(Game& g, int c) {
  TableState& t = g.table;
  const int tile = offered_tile(g);
  const int m = first_empty_meld(g, c);
  t.seat_melds[c][m] = make_meld(meld_source(t.discarder_seat, c), kMeldMeldedKong, tile);
  t.meld_slide[c][m] = 14;
  HandSlots& h = t.seat_hands[c];
  // Only the three copies from the hand are marked; the claimed fourth exists in the meld code
  // alone, which keeps the kong at three slots.
  for (int k = 0; k < 3; ++k) mark_free_copy(h, tile, 400);
  sort_slots(h, 0, 12);
  take_from_river(g);
  enter_scene(g, kong_replacement_scene(c));
  t.action_popup_open = 0;
  SeatHandRecord& r = t.seat_hand_records[c];
  r.declared_count += 1;
  r.claimed_count += 1;
  t.kong_replacement_turn = 1;
  t.rob_kong_flags.fill(0);
  request_voice(g, c, kVoiceKong);
  pause_for_balloon(g, c, kBalloonKong);
}

int find_kong_candidates(Game& g) {
  TableState& t = g.table;
  t.kong_choice = 0;
  t.kong_candidates.fill(0);
  std::array<int, kHandSlots> list{};
  int n = 0;
  for (int v : t.seat_hands[0]) {
    const int kind = v / 100;
    // Pung tiles count along with free ones, so 205 and a free 5 both enter the list as 5. Chow
    // and kong tiles are left out.
    if (v != 0 && (kind == 0 || kind == kMeldPung)) list[n++] = v % 100;
  }
  int found = 0;
  // Four copies in 14 slots must start at slot 10 or earlier. Counting runs from i onward, so a
  // later copy of the same tile finds fewer than four and is not listed twice.
  for (int i = 0; i <= 10 && found < 3; ++i) {
    const int tile = list[i];
    if (tile == 0) continue;
    int copies = 0;
    for (int j = i; j < kHandSlots && copies < 4; ++j) copies += list[j] == tile ? 1 : 0;
    if (copies == 4) t.kong_candidates[found++] = tile;
  }
  return found;
}

void player_declare_kong(Game& g) {
  if (g.table.wall_count == 0) return;
  const int n = find_kong_candidates(g);
  if (n == 1) execute_player_kong(g, g.table.kong_candidates[0]);
  else if (n > 1) g.shell.scene_id = kScenePlayerKongChoice;
}

void execute_player_kong(Game& g, int tile) {
  TableState& t = g.table;
  // Both branches work on this copy of the hand and store it back before the scene changes.
  HandSlots h = t.seat_hands[0];
  auto& melds = t.seat_melds[0];
  int pung = -1;
  for (int m = 0; m < kMaxMelds; ++m) {
    if (melds[m] != 0 && meld_type(melds[m]) == kMeldPung && meld_tile(melds[m]) == tile) pung = m;
  }
  if (pung >= 0) {
    // Raises the type digit from pung to melded kong and keeps the rest: 1205 becomes 1405. The
    // meld was counted when it was claimed, so declared_count stays as it is.
    melds[pung] += 200;
    for (int i = 0; i < kHandSlots; ++i) {
      if (h[i] != tile) continue;
      // The fourth tile leaves the hand and the drawn tile fills its slot; if the fourth tile is
      // the drawn one, slot 13 is just emptied.
      h[i] = i == kDrawnSlot ? 0 : h[kDrawnSlot];
      h[kDrawnSlot] = 0;
      break;
    }
    for (int i = 0; i < kDrawnSlot; ++i) {
      if (h[i] == 200 + tile) h[i] = 400 + tile;
    }
    sort_slots(h, 0, 12);
    t.seat_hands[0] = h;
    // Packs the meld index and the tile: meld 1 with tile 25 gives 125.
    t.declared_kong = pung * 100 + tile;
    enter_scene(g, kSceneSeat0KongReplacement);
    t.action_popup_open = 0;
    t.kong_replacement_turn = 1;
    rob_kong_round(g, 0);
    announce_player_kong(g);
    return;
  }
  bool emptied = false;
  for (int& v : h) {
    if (v != tile) continue;
    // The first copy becomes an empty slot and the other three are marked, again three slots for
    // the meld.
    v = emptied ? 300 + tile : 0;
    emptied = true;
  }
  sort_slots(h, 0, kDrawnSlot);
  // The sort puts the emptied slot first; rotating by one moves it to slot 13, free for the
  // replacement tile.
  std::rotate(h.begin(), h.begin() + 1, h.end());
  h[kDrawnSlot] = 0;
  t.seat_hands[0] = h;
  const int m = first_empty_meld(g, 0);
  melds[m] = make_meld(1, kMeldConcealedKong, tile);
  t.declared_kong = m * 100 + tile;
  enter_scene(g, kSceneSeat0KongReplacement);
  t.action_popup_open = 0;
  t.rob_kong_flags.fill(0);
  t.kong_replacement_turn = 1;
  t.seat_hand_records[0].declared_count += 1;
  announce_player_kong(g);
}

void validate_call_flags(Game& g) {
  TableState& t = g.table;
  const int tile = offered_tile(g);
  for (int s = 0; s < kSeats; ++s) {
    auto& f = t.call_flags[s];
    const HandSlots& h = t.seat_hands[s];
    // The offered tile completes the set, so a pung needs two free copies in the hand and a kong,
    // below, three.
    if (f[kCallPung] == 1 && free_copies(h, tile) < 2) f[kCallPung] = 0;
    // Tiles above 30 form no chow; for the others the shape in chi_choice must fit the hand.
    if (f[kCallChow] == 1 && (tile > 30 || !chow_shape_fits(h, tile, t.chi_choice[s]))) {
      f[kCallChow] = 0;
    }
    if (f[kCallKong] == 1 && free_copies(h, tile) < 3) f[kCallKong] = 0;
  }
}

}  // namespace kokuhyo
