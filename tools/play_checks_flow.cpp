// HandFlowChecker: follows a running game and runs the hand-flow checks where
// they apply. It sees the game after every frame and again before the next
// one, so that what a click did (the player's discard, a win declared from
// the action window, the hand result's click) is seen as well.
#include "analysis/analysis.h"
#include "table/turn_sequencer.h"
#include "tools/play_checks.h"

namespace kokuhyo {

namespace {

bool is_kong_replacement(int scene) { return scene >= 900 && scene <= 930; }

// The scenes in which the rivers belong to the current hand: from the deal
// to the hand result.
bool hand_scene(int scene) {
  return (scene >= kSceneDeal && scene <= kSceneInitialFlowers) || (scene >= 200 && scene <= 930);
}

// Whether a claimed meld is made of the tile offered.
bool meld_takes(int meld, int tile) {
  const int low = meld_tile(meld);
  return meld_type(meld) == kMeldChow ? tile >= low && tile <= low + 2 : tile == low;
}

}  // namespace

HandFlowChecker::HandFlowChecker() : scratch_(std::make_unique<Game>()) {}
HandFlowChecker::~HandFlowChecker() = default;

void HandFlowChecker::before_frame(const Game& g) {
  std::string v = observe(g);
  if (pending_.empty()) pending_ = v;
  const TableState& t = g.table;
  frame_scene_ = g.shell.scene_id;
  self_draw_seat_ = -1;
  claims_discarder_ = -1;
  if (!in_block(frame_scene_)) return;
  const int s = block_seat(frame_scene_);
  const int offset = block_offset(frame_scene_);
  if (offset == 10 && s != 0 && t.claim_turn == 0) {
    // A COM turn that does not follow a claim starts with the self-drawn win.
    self_draw_seat_ = s;
    self_draw_points_ = win_points(g, s, t.seat_hands[s][kDrawnSlot], kSelfDrawn);
  } else if (offset == 11 && t.river_counts[s] > 0) {
    claims_discarder_ = s;
    const int tile = t.rivers[s][t.river_counts[s] - 1] % 100;
    for (int c = 0; c < kSeats; ++c) {
      claim_points_[c] = c == s ? -1 : win_points(g, c, tile, kOnDiscard);
    }
    if (s != 0) offers_ = player_offers(g, s, claim_points_[0]);
  }
}

std::string HandFlowChecker::after_frame(const Game& g) {
  std::string v = pending_;
  pending_.clear();
  const std::string seen = observe(g);
  if (v.empty()) v = seen;
  if (v.empty()) v = check_frame(g);
  return v;
}

std::string HandFlowChecker::check_frame(const Game& g) const {
  if (self_draw_seat_ >= 0) {
    std::string v = check_com_self_draw_taken(g, self_draw_seat_, self_draw_points_);
    if (!v.empty()) return v;
  }
  if (claims_discarder_ < 0) return {};
  std::string v = check_com_win_flags(g, claims_discarder_, claim_points_);
  if (v.empty() && claims_discarder_ != 0) v = check_call_window(offers_, claims_discarder_, g);
  return v;
}

std::string HandFlowChecker::observe(const Game& g) {
  const int scene = g.shell.scene_id;
  std::string v;
  if (seen_) {
    if (scene == kSceneDeal && last_scene_ != kSceneDeal) {
      if (last_scene_ == kSceneHandResult) v = check_next_hand_seats(hand_end_, g.table, scene);
      rivers_ = RiverModel{};
      last_discarder_ = -1;
      offer_open_ = false;
    }
    if (scene == kSceneFinalResult && last_scene_ == kSceneHandResult) {
      v = check_next_hand_seats(hand_end_, g.table, scene);
    }
    if (v.empty() && scene == kSceneHandResult && last_scene_ != kSceneHandResult) {
      hand_end_ = hand_end_state(g.table);
      v = check_hand_end(hand_end_);
    }
    if (v.empty() && hand_scene(scene)) v = observe_discards_and_claims(g);
    if (v.empty() && hand_scene(scene)) v = observe_wins(g);
    if (scene == kScenePlayerCallWindow) offer_open_ = true;
    if (v.empty() && hand_scene(scene)) v = check_rivers(rivers_, g.table, offer_open_ ? last_discarder_ : -1);
  }
  seen_ = true;
  last_ = g.table;
  last_scene_ = scene;
  return v;
}

std::string HandFlowChecker::observe_discards_and_claims(const Game& g) {
  const TableState& t = g.table;
  const int scene = g.shell.scene_id;
  // Every discard moves its seat's turn on to the claims on it.
  if (in_block(last_scene_) && block_offset(last_scene_) == 10 && scene == last_scene_ + 1) {
    const int s = block_seat(last_scene_);
    const int tile = discarded_tile(last_.seat_hands[s], t.seat_hands[s]);
    if (tile == 0) return "a discard that is not one tile of the hand" + seat_text(s);
    rivers_.discards[s].push_back(tile);
    rivers_.river[s].push_back(tile);
    last_discarder_ = s;
    offer_open_ = false;
  }
  // A chow, pung or melded kong takes the discard on offer out of its river.
  for (int s = 0; s < kSeats; ++s) {
    for (int m = 0; m < kMaxMelds; ++m) {
      const int now = t.seat_melds[s][m];
      if (last_.seat_melds[s][m] != 0 || now == 0 || meld_type(now) == kMeldConcealedKong) continue;
      if (last_discarder_ < 0 || last_discarder_ == s || rivers_.river[last_discarder_].empty()) {
        return "a claimed meld with no discard of another seat on offer" + seat_text(s);
      }
      auto& river = rivers_.river[last_discarder_];
      if (!meld_takes(now, river.back())) {
        return "meld " + std::to_string(now) + " made on a discard of " + std::to_string(river.back()) +
               seat_text(s);
      }
      river.pop_back();
    }
  }
  return {};
}

std::string HandFlowChecker::observe_wins(const Game& g) {
  const TableState& t = g.table;
  for (int s = 0; s < kSeats; ++s) {
    if (last_.seat_hand_records[s].has_won != 0 || t.seat_hand_records[s].has_won != 1) continue;
    WinOrigin w;
    if (!win_origin_of(last_scene_, s, &w)) {
      return "a win started at scene " + std::to_string(last_scene_) + seat_text(s);
    }
    std::string v = check_win_payments(g, w);
    if (!v.empty()) return v;
    // A discard won on stays in its river as an empty entry.
    if (w.payer != kNoSeat && !is_kong_replacement(last_scene_) && !rivers_.river[w.payer].empty()) {
      rivers_.river[w.payer].back() = 0;
    }
  }
  return {};
}

int HandFlowChecker::win_points(const Game& g, int seat, int tile, int win_type) {
  Game& s = *scratch_;
  s.table = g.table;
  s.analysis = g.analysis;
  s.settings.options = g.settings.options;
  s.settings.combination_rules = g.settings.combination_rules;
  s.assets = g.assets;
  if (!score_candidate_win(s, seat, tile, win_type)) return -1;
  return pattern_points(s);
}

}  // namespace kokuhyo
