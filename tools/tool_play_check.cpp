/*
 * Compares the game state on both sides of a frame and reports the first broken rule as text, an
 * empty string meaning none was found. The checks form a chain in which a later one is skipped
 * once an earlier one has spoken, apart from the hand-flow checker, which sees each frame. The
 * tile, hand, bounds and distance checks look only at the state the frame left. The claim check
 * also needs a snapshot taken before the frame and may hold it over several frames until the claim
 * is settled, so before_frame must precede each frame and after_frame follow it.
 */
#include "tools/tool_play_check.h"

#include <algorithm>
#include <numeric>

#include "analysis/analysis.h"
#include "table/turn_sequencer.h"

namespace kokuhyo {

namespace {

bool in_hand(int scene) {
  return in_block(scene) || (scene >= 560 && scene <= 620) || scene == 700 || scene == 710 ||
         scene == 810 || scene == 820 || (scene >= 900 && scene <= 930);
}
// A balloon pause counts as over only if it resumes at the win display, so a pause inside a
// running hand keeps the meld-mark check active.
bool hand_over(const Game& g) {
  const int s = g.shell.scene_id;
  return s == 700 || s == 710 || s == 600 ||
         (s == kSceneBalloonPause && g.table.balloon_resume_scene == kSceneWinDisplay);
}

int melds_of(const Game& g, int seat) {
  int n = 0;
  for (int m : g.table.seat_melds[seat]) n += m != 0 ? 1 : 0;
  return n;
}

// A COM seat whose turn the next frame decides must find in its distance
// table what a refresh on the hand it now holds would write there.
std::string check_distance_table(const Game& g, Game& scratch) {
  const int scene = g.shell.scene_id;
  if (!in_block(scene) || block_offset(scene) != 10) return {};
  const int seat = block_seat(scene);
  if (seat == 0) return {};
  // The refresh runs on a copy because g must keep the table its seat will decide on. The decision
  // records are copied too, so whatever the refresh leaves alone compares equal.
  scratch.assets = g.assets;
  scratch.table = g.table;
  scratch.analysis = g.analysis;
  scratch.com.decision_records = g.com.decision_records;
  refresh_discard_metrics(scratch);
  const DecisionRecord& held = g.com.decision_records[seat];
  const DecisionRecord& fresh = scratch.com.decision_records[seat];
  const bool same = held.slot_distance == fresh.slot_distance &&
                    held.best_distance == fresh.best_distance &&
                    std::equal(held.distance_after_discard.begin(),
                               held.distance_after_discard.begin() + kTileCountSize,
                               fresh.distance_after_discard.begin());
  return same ? std::string() : "a turn decided on a stale distance table" + seat_text(seat);
}

}  // namespace

std::string PlayChecker::after_frame(const Game& g) {
  const int scene = g.shell.scene_id;
  std::string v;
  if (in_hand(scene) || scene == 40 || scene == 50 || scene == 60) v = check_tiles(g);
  if (v.empty() && in_hand(scene)) v = check_hands(g);
  if (v.empty()) v = check_bounds(g);
  if (v.empty()) v = check_precedence(g);
  if (v.empty()) v = check_distance_table(g, *distance_scratch_);
  // Called even when a violation is already known, so that the flow checker gets an after_frame
  // for each before_frame; its finding counts only if nothing was found earlier.
  const std::string flow = hand_flow_.after_frame(g);
  if (v.empty()) v = flow;
  return v;
}

void PlayChecker::before_frame(const Game& g) {
  hand_flow_.before_frame(g);
  const int scene = g.shell.scene_id;
  // The flags are taken at offset 20, before the frame can change them; other frames leave an
  // earlier snapshot standing.
  if (!in_block(scene) || block_offset(scene) != 20) return;
  flags_ = g.table.call_flags;
  checked_discarder_ = block_seat(scene);
  false_win_at_check_ = g.table.seat_hand_records[0].false_win;
  for (int s = 0; s < kSeats; ++s) melds_at_check_[s] = melds_of(g, s);
}

std::string PlayChecker::check_tiles(const Game& g) const {
  const TableState& t = g.table;
  std::array<int, kTileTableSize> count{};
  if (t.wall_count < 0 || t.wall_count > kWallCapacity) return "wall_count out of range";
  for (int i = 0; i < t.wall_count; ++i) count[t.wall[i] % kTileTableSize] += 1;
  for (int s = 0; s < kSeats; ++s) {
    for (int v : t.seat_hands[s]) {
      // A slot holds the tile in its last two digits and a meld mark in the hundreds, so 305
      // counts as tile 5.
      if (v != 0) count[v % 100] += 1;
    }
    for (int m : t.seat_melds[s]) {
      const int kind = meld_type(m);
      // A kong fills only three hand slots, so its fourth tile is counted here from the meld; the
      // tiles of other melds are already counted through the slots.
      if (m != 0 && (kind == kMeldConcealedKong || kind == kMeldMeldedKong)) count[meld_tile(m)] += 1;
    }
    for (int i = 0; i < kRiverCapacity; ++i) {
      const int v = t.rivers[s][i];
      if (v == 0) continue;
      if (i >= t.river_counts[s]) return "river entry past the count" + seat_text(s);
      count[v % 100] += 1;
    }
    const FlowerRack& rack = t.flower_racks[s];
    for (int i = 0; i < rack.count; ++i) count[rack.tiles[i]] += 1;
  }
  const bool flowers = g.settings.options.flowers != 0;
  for (int code = 1; code < kTileTableSize; ++code) {
    // With the flowers option off the wanted count is 0, so a flower found anywhere is a
    // violation.
    const int want = is_playing_tile(code) ? 4 : (is_flower(code) && flowers ? 1 : 0);
    if (count[code] != want) {
      return "tile " + std::to_string(code) + " found " + std::to_string(count[code]) +
             " times, not " + std::to_string(want);
    }
  }
  return {};
}

std::string PlayChecker::check_hands(const Game& g) const {
  const TableState& t = g.table;
  const int scene = g.shell.scene_id;
  int full_hands = 0;
  for (int s = 0; s < kSeats; ++s) {
    const HandSlots& h = t.seat_hands[s];
    int tiles = 0;
    std::array<int, 5> marks{};
    for (int v : h) {
      if (v == 0) continue;
      tiles += 1;
      if (v / 100 > 4 || (v % 100 == 0)) return "bad slot value " + std::to_string(v) + seat_text(s);
      marks[v / 100] += 1;
    }
    const SeatHandRecord& r = t.seat_hand_records[s];
    const int n = melds_of(g, s);
    int claimed = 0;
    std::array<int, 5> kinds{};
    for (int m : t.seat_melds[s]) {
      if (m == 0) continue;
      kinds[meld_type(m)] += 1;
      if (meld_type(m) != kMeldConcealedKong) claimed += 1;
    }
    if (r.declared_count != n) return "declared_count disagrees with the melds" + seat_text(s);
    if (r.claimed_count != claimed) return "claimed_count disagrees with the melds" + seat_text(s);
    if (!hand_over(g)) {
      // Each meld marks three slots with its type, a kong included: two melds of type 1 need six
      // slots in the 100s. A finished hand is exempt.
      for (int k = 1; k <= 4; ++k) {
        if (marks[k] != 3 * kinds[k]) return "meld marks disagree with the melds" + seat_text(s);
      }
    }
    const bool exposing = (scene == kSceneFlowerInPlay || scene == kSceneExhaustiveDraw ||
                           scene == kSceneHandResult) && s == t.flower_seat;
    if (exposing) continue;
    // Melded tiles stay in the slots, three to a meld, so 13 or 14 holds however many melds the
    // seat has.
    if (tiles == 14) ++full_hands;
    else if (tiles != 13) return "a hand of " + std::to_string(tiles) + " tiles" + seat_text(s);
  }
  if (full_hands > 1) return "more than one hand of 14 tiles";
  return {};
}

std::string PlayChecker::check_bounds(const Game& g) const {
  const TableState& t = g.table;
  const int scene = g.shell.scene_id;
  for (int s = 0; s < kSeats; ++s) {
    if (t.river_counts[s] < 0 || t.river_counts[s] > kRiverCapacity) return "river count out of range";
    if (t.turn_counts[s] < 0 || t.turn_counts[s] > kDiscardHistoryCapacity) return "discard history past its end";
    if (t.flower_racks[s].count > kMaxFlowers) return "flower rack overfull";
  }
  if (std::accumulate(t.seat_scores.begin(), t.seat_scores.end(), 0) != 0) return "scores do not sum to 0";
  if ((scene == 700 || scene == 710) &&
      std::accumulate(t.hand_deltas.begin(), t.hand_deltas.end(), 0) != 0) {
    return "payments do not sum to 0";
  }
  if (g.shell.hover_item < 0 || g.shell.hover_item > 14) return "hover_item out of range";
  // A draw step or a kong replacement still to draw with nothing in the wall.
  if (in_block(scene) && block_offset(scene) == 0 && t.wall_count == 0 &&
      g.shell.scene_tick < t.com_speed_frames / 2) {
    return "a draw with the wall empty";
  }
  if (scene >= 900 && scene <= 930 && t.wall_count == 0 && g.shell.scene_tick < 20) {
    return "a kong replacement with the wall empty";
  }
  return {};
}

// Who took the discard of a block must be the first valid claim in order:
// wins in turn order from the discarder, then pung or kong, then the chow of
// the next seat.
std::string PlayChecker::check_precedence(const Game& g) {
  const TableState& t = g.table;
  const int scene = g.shell.scene_id;
  if (checked_discarder_ < 0) return {};
  const bool checking = in_block(scene) && block_seat(scene) == checked_discarder_ &&
                        block_offset(scene) >= 20;
  // The claim is still open in these scenes, so the snapshot is kept and looked at again after a
  // later frame.
  if (checking || scene == kScenePlayerCallWindow || scene == kScenePlayerChowChoice) return {};
  if (scene == kSceneBalloonPause && t.balloon_type[0] == kBalloonWin && t.seat_hand_records[0].false_win) {
    return {};
  }
  const int d = checked_discarder_;
  // Cleared before the verdict, so that one snapshot is judged only once.
  checked_discarder_ = -1;
  // The seat that took the tile, and how.
  int taker = -1;
  bool won = hand_over(g) && scene != kSceneExhaustiveDraw;
  if (won) taker = t.winner_seat;
  for (int s = 0; s < kSeats && !won; ++s) {
    if (melds_of(g, s) > melds_at_check_[s]) taker = s;
  }
  // A false win by seat 0 since the snapshot voids its win flag, and the search below moves on to
  // the next seat.
  const bool player_false = t.seat_hand_records[0].false_win == 1 && false_win_at_check_ == 0;
  // With discarder 2 the order is 3, 0, 1. The first valid win flag settles the result; later win
  // flags, pungs and chows are then not looked at.
  for (int k = 1; k <= 3; ++k) {
    const int s = (d + k) % 4;
    if (flags_[s][kCallWin] != 1 || (s == 0 && player_false)) continue;
    if (!won || taker != s) return "win flag of seat " + std::to_string(s) + " passed over";
    return {};
  }
  if (won) return "a win without a win flag";
  // Reached only when no valid win flag stood and nobody won, so a pung or kong now outranks the
  // chow.
  for (int k = 1; k <= 3; ++k) {
    const int s = (d + k) % 4;
    if (flags_[s][kCallPung] == 1 || flags_[s][kCallKong] == 1) {
      return taker == s ? std::string() : "pung or kong of seat " + std::to_string(s) + " passed over";
    }
  }
  const int next = (d + 1) % 4;
  if (flags_[next][kCallChow] == 1 && taker != next && scene != kSceneExhaustiveDraw) {
    return "chow of seat " + std::to_string(next) + " passed over";
  }
  if (taker >= 0 && taker != next) return "a meld without a claim flag";
  return {};
}

}  // namespace kokuhyo
