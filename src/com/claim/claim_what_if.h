// What-if play of the two claim value searches: simulated claims placed in
// the seat's hand and melds, every win of a what-if hand scored as the scorer
// scores a real one, and the seat's hand, melds and tile counts put back
// when the search ends, by any path.
#pragma once

#include <array>
#include <optional>

#include "core/game.h"

namespace kokuhyo {

// One simulated claim with its best follow-up discard: the call (kCallPung,
// kCallChow or kCallKong; 0 = empty entry), the ChowShape (0 for a pung or
// kong), the points of its best wins and their liveness.
struct ClaimOption {
  int kind = 0;
  int shape = 0;
  int value = 0;
  int live = 0;
};

// The options of one search, in the order recorded. Holds 50 entries; once
// 49 are used, every further record overwrites the last one.
class ClaimOptionList {
 public:
  void record(const ClaimOption& option) {
    entries_[count_] = option;
    if (count_ < kLast) ++count_;
  }
  const std::array<ClaimOption, 50>& entries() const { return entries_; }

 private:
  static constexpr int kLast = 49;
  std::array<ClaimOption, 50> entries_{};
  int count_ = 0;
};

// Only options worth 8 with some liveness take part in a choice.
inline bool takes_part(const ClaimOption& o) { return o.kind != 0 && o.value >= 8 && o.live > 0; }

// The choice of claim_value_search: the most points among options worth 8
// with some liveness (the first among equals), then, in list order, any
// such option at most 3 points below those with more live tiles than the
// choice so far.
std::optional<ClaimOption> choose_value_option(const ClaimOptionList& options);

// The choice of claim_value_search_ready: the most points, then the most
// live tiles, among options worth 8 with some liveness; the first among
// equals.
std::optional<ClaimOption> choose_ready_option(const ClaimOptionList& options);

// Keeps the seat's hand and melds and the visible and known counts as the
// search found them, and puts them back on restore() and when it goes out of
// scope. The counts read by the searches are these saved ones: the scorer
// rebuilds the live ones from each what-if table.
class WhatIfTable {
 public:
  WhatIfTable(Game& g, int seat);
  ~WhatIfTable();
  WhatIfTable(const WhatIfTable&) = delete;
  WhatIfTable& operator=(const WhatIfTable&) = delete;

  const HandSlots& hand() const { return hand_; }
  const std::array<MeldCode, kMaxMelds>& melds() const { return melds_; }
  const TileCounts& visible() const { return visible_; }
  const TileCounts& known() const { return known_; }
  // The saved hand and melds back in the seat's arrays.
  void restore() const;

 private:
  Game& g_;
  int seat_;
  HandSlots hand_;
  std::array<MeldCode, kMaxMelds> melds_;
  TileCounts visible_;
  TileCounts known_;
};

// A claim of the offered tile T that a search simulates.
struct SimulatedClaim {
  int call = 0;       // kCallChow, kCallKong or kCallPung
  int shape = 0;      // ChowShape of a chow, 0 otherwise
  int meld_type = 0;  // MeldType of the new meld
  int low = 0;        // the meld's tile (a chow's lowest)
};

// The claims of T the saved hand allows, in the searches' order: the chows
// with T in the middle, lowest and highest (from the seat's left, suit tiles,
// both other tiles held concealed), the melded kong when with_kong (three
// concealed copies), the pung (two or more). Returns their number.
int simulated_claims(const Game& g, int seat, const HandSlots& hand, int t, bool with_kong,
                     std::array<SimulatedClaim, 5>& out);

// Places the claimed hand in the seat's arrays: the saved hand with T in
// slot 13, the first concealed slot of each meld tile (the first three for a
// pung or kong) marked with the meld type, and the saved melds with the new
// meld code (source 0) in the first empty slot. Returns the claimed hand.
HandSlots place_claimed_hand(Game& g, int seat, const WhatIfTable& saved, int t, const SimulatedClaim& claim);

// The wins of a what-if hand with one slot discarded: each wait with the
// points of its flagged patterns 0..79, those points without Last Tile, and
// whether Chicken Hand is flagged.
struct WaitScore {
  int wait = 0;
  int points = 0;
  int points_without_last_tile = 0;
  bool chicken = false;
};
struct DiscardWins {
  int count = 0;
  std::array<WaitScore, 13> wins{};
};

// Puts the 13 slots of hand other than slot s in the seat's slots 0..12
// (slot 13 empty; melds as the caller placed them), finds their waits and
// scores the win on each as the full scoring sequence would, afresh for each
// wait.
DiscardWins score_discard(Game& g, int seat, const HandSlots& hand, int s);

// score_discard by slot for one hand, scored once per distinct slot value:
// slots holding the same tile leave the same 13 tiles.
class DiscardScorer {
 public:
  DiscardScorer(Game& g, int seat, const HandSlots& hand) : g_(g), seat_(seat), hand_(hand) {}
  // The wins of the hand without slot s (0..13).
  const DiscardWins& wins(int s);

 private:
  Game& g_;
  int seat_;
  HandSlots hand_;
  std::array<bool, kHandSlots> scored_{};
  std::array<DiscardWins, kHandSlots> wins_;
};

// The wins of the seat's hand as it stands (slots 0..12, its waits each
// scored), which both value searches and the claim decision's ready-hand
// guard judge; the hand and the counts are left as they were.
DiscardWins current_wins(Game& g, int seat);

// The best value of those wins over the live waits (known count below 4),
// a win on the last copy of its tile counting 4 as a bare Chicken Hand and
// otherwise 4 more; 0 for a hand that is not ready.
int best_live_value(const DiscardWins& current, const TileCounts& visible, const TileCounts& known);

// The value searches given current_wins of the seat, which the claim
// decision scores once for both.
void claim_value_search(Game& g, int seat, int threshold, const DiscardWins& current);
void claim_value_search_ready(Game& g, int seat, const DiscardWins& current);

// Places the claimed hand of claim and calls visit(wins) for each of its
// discards (its concealed slots, in slot order) that leaves it ready; puts
// the saved hand and melds back afterwards. A melded kong has one discard
// only, the claimed copy in slot 13: that copy lies in the kong, and the
// hand the kong leaves, the claimed hand without it, draws a replacement
// next instead of discarding.
template <class Visit>
void for_each_ready_discard(Game& g, int seat, const WhatIfTable& saved, int t, const SimulatedClaim& claim,
                            Visit&& visit) {
  const HandSlots claimed = place_claimed_hand(g, seat, saved, t, claim);
  DiscardScorer scorer(g, seat, claimed);
  for (int s = 0; s < kHandSlots; ++s) {
    if (claimed[s] >= 100 || (claim.call == kCallKong && s != kDrawnSlot)) continue;
    const DiscardWins& wins = scorer.wins(s);
    if (wins.count > 0) visit(wins);
  }
  saved.restore();
}

}  // namespace kokuhyo
