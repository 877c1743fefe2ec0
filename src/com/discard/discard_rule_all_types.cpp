// All Types: trims the hand toward one group each of characters, dots,
// bamboo, winds and dragons. Quads and stray honours go first, then surplus
// honour pairs, then, suit by suit, the tiles beyond the one group each suit
// gives.
#include <algorithm>
#include <span>

#include "analysis/pattern_table.h"
#include "com/discard/discard_rules.h"
#include "com/discard/pattern_rule_support.h"

namespace kokuhyo {

namespace {

using RankPair = std::array<int, 2>;

constexpr std::array<int, 3> kRuns[] = {{1, 2, 3}, {7, 8, 9}, {2, 3, 4}, {6, 7, 8},
                                        {3, 4, 5}, {5, 6, 7}, {4, 5, 6}};
// The two-sided pairs first, the edge pairs 1-2 and 8-9 last.
constexpr RankPair kAdjacentPairs[] = {{2, 3}, {7, 8}, {3, 4}, {6, 7},
                                       {4, 5}, {5, 6}, {1, 2}, {8, 9}};
constexpr RankPair kGapPairs[] = {{1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 9}};

constexpr std::span<const RankPair> kTwoSidedPairs(kAdjacentPairs, 6);
constexpr std::span<const RankPair> kEdgePairs(kAdjacentPairs + 6, 2);

// The rule's case codes, in the order tried: the honour steps, then the suit
// steps.
enum AllTypesCase : int {
  kQuad = 0,                     // a copy of a quad
  kStrayPlainWind = 10,          // a plain wind held once
  kStrayHonour = 11,             // any honour held once
  kSurplusWindPair = 20,         // of three or more wind pairs, one with two in view
  kSurplusDragonPair = 21,       // likewise of the dragons
  kWindPairBesidePung = 30,      // a wind pair beside a wind pung
  kDragonPairBesidePung = 31,    // likewise of the dragons
  kBesideSeatWindPair = 40,      // + 2 x copies in view (0, 1): another wind beside
                                 // a live pair of the seat wind
  kBesidePrevalentPair = 41,     // + 2 x copies in view: likewise the prevalent wind
  kBesideWindPair = 50,          // another wind beside the wind pair kept
  kBesideDragonPair = 51,        // another dragon beside the dragon pair kept
  kClaimedSuit = 60,             // a tile of a suit a declared meld already gives
  kLoneEdge = 90,                // + rank: a lone 1 or 9, then 2 or 8, in a long suit
  kLooseSingleFar = 61,          // a single with nothing one or two ranks away
  kLooseSingle = 62,             // a single with nothing next to it
  kBesidePung = 63,              // a suit tile beside a pung of its suit
  kBesideRun = 64,               // ... beside a run (its single copies spared)
  kBesideTwoSidedWithPair = 65,  // ... beside a two-sided partial, one tile doubled
  kBesideClosedWithPair = 66,    // ... likewise a closed partial
  kBesideEdgeWithPair = 67,      // ... likewise an edge partial
  kBesidePair = 70,              // ... beside a pair
  kBesideAdjacentPartial = 71,   // ... beside an adjacent partial (singles spared)
  kBesideClosedPartial = 72,     // ... likewise a closed partial
  kBesideSuitPair = 80,          // another tile of a suit holding a pair, most seen first
};

class AllTypes {
 public:
  AllTypes(Game& g, int seat) : r_(g, seat, pattern::all_types) {}

  void run() {
    if (honour_steps()) return;
    count_suits();
    suit_steps();
  }

 private:
  PatternRule r_;
  std::array<int, 4> suit_size_{};
  std::array<bool, 3> done_{};

  int own(int t) const { return r_.own(t); }
  int own_rank(int suit, int rank) const { return r_.own_rank(suit, rank); }
  static bool in_suit(int t, int suit) { return is_suit_tile(t) && tile_suit(t) == suit; }

  // Any tile of the group (winds or dragons) other than kept.
  template <class Group>
  bool take_other(int case_code, const Group& group, int kept) {
    return r_.take_first(case_code, [&](int t) {
      return std::find(group.begin(), group.end(), t) != group.end() && t != kept;
    });
  }

  // Too many pairs of a group (three or more): the pairs with two copies in
  // view lose a tile.
  template <class Group>
  bool take_surplus_pair(int case_code, const Group& group) {
    int pairs = 0;
    for (int t : group) pairs += own(t) >= 2;
    if (pairs < 3) return false;
    return r_.take_first_code(case_code, group, [&](int t) { return r_.visible(t) == 2; });
  }

  // A pair of a group beside a pung of the same group loses a tile.
  template <class Group>
  bool take_pair_beside_pung(int case_code, const Group& group) {
    const bool pung = std::any_of(group.begin(), group.end(), [&](int t) { return own(t) >= 3; });
    return pung && r_.take_first_code(case_code, group, [&](int t) { return own(t) == 2; });
  }

  // The pair of the group to keep, the most visible first: the others go.
  template <class Group>
  bool take_beside_kept_pair(int case_code, const Group& group) {
    for (int v = 2; v >= 0; --v) {
      for (int kept : group) {
        if (own(kept) == 2 && r_.visible(kept) == v && take_other(case_code, group, kept))
          return true;
      }
    }
    return false;
  }

  bool honour_steps() {
    const int own_wind = seat_wind_tile(r_.game(), r_.seat());
    const int prevalent = prevalent_wind_tile(r_.game());
    auto plain_wind = [&](int t) { return is_wind(t) && t != own_wind && t != prevalent; };
    if (r_.take_first(kQuad, [&](int t) { return own(t) == 4; })) return true;
    if (r_.take_first(kStrayPlainWind, [&](int t) { return plain_wind(t) && own(t) == 1; })) return true;
    if (r_.take_first(kStrayHonour, [&](int t) { return is_honour(t) && own(t) == 1; })) return true;
    if (take_surplus_pair(kSurplusWindPair, kWinds) || take_surplus_pair(kSurplusDragonPair, kDragons))
      return true;
    if (take_pair_beside_pung(kWindPairBesidePung, kWinds) ||
        take_pair_beside_pung(kDragonPairBesidePung, kDragons))
      return true;
    // A live pair of the seat's or the prevalent wind is the wind group to
    // keep.
    for (int v : {0, 1}) {
      if (own(own_wind) == 2 && r_.visible(own_wind) == v &&
          take_other(kBesideSeatWindPair + 2 * v, kWinds, own_wind))
        return true;
      if (own(prevalent) == 2 && r_.visible(prevalent) == v &&
          take_other(kBesidePrevalentPair + 2 * v, kWinds, prevalent))
        return true;
    }
    return take_beside_kept_pair(kBesideWindPair, kWinds) ||
           take_beside_kept_pair(kBesideDragonPair, kDragons);
  }

  void count_suits() {
    for (int v : r_.game().table.seat_hands[r_.seat()]) {
      if (is_playing_tile(v)) ++suit_size_[tile_suit(v)];
    }
    for (MeldCode m : r_.game().table.seat_melds[r_.seat()]) {
      if (m != 0) suit_size_[tile_suit(meld_tile(m))] += 3;
    }
  }

  // The first slot holding a tile of suit whose rank spare does not spare.
  template <class Spare>
  int first_in_suit(int suit, Spare&& spare) const {
    return first_slot(r_.hand, [&](int t) { return in_suit(t, suit) && !spare(t % 10); });
  }

  // For each suit not done and each of its groups (a rank or a rank set)
  // that has_group finds in the suit: the first tile of the suit that the
  // group does not spare. With marks_done a group that leaves nothing to
  // throw makes the suit done; its later groups are still tried.
  template <class Groups, class HasGroup, class Spare>
  bool take_beside_groups(int case_code, const Groups& groups, HasGroup&& has_group, Spare&& spare,
                          bool marks_done) {
    for (int suit = 0; suit < 3; ++suit) {
      if (done_[suit]) continue;
      for (const auto& group : groups) {
        if (!has_group(suit, group)) continue;
        const int slot = first_in_suit(suit, [&](int rank) { return spare(suit, group, rank); });
        if (slot >= 0) return r_.take(slot, case_code);
        if (marks_done) done_[suit] = true;
      }
    }
    return false;
  }

  bool claimed_suits() {
    for (int suit = 0; suit < 3; ++suit) {
      const auto& melds = r_.game().table.seat_melds[r_.seat()];
      const bool claimed =
          has_meld(melds, [&](MeldCode m) { return tile_suit(meld_tile(m)) == suit; });
      if (!claimed) continue;
      if (r_.take(first_in_suit(suit, [](int) { return false; }), kClaimedSuit)) return true;
      done_[suit] = true;
    }
    return false;
  }

  // Lone terminals (lone 1s and 9s), then lone 2s and 8s, in suits of four
  // tiles or more; case kLoneEdge + rank.
  bool lone_edges(int low_rank) {
    const int slot = first_slot(r_.hand, [&](int t) {
      if (!is_suit_tile(t) || suit_size_[tile_suit(t)] < 4 || own(t) != 1) return false;
      const int rank = t % 10;
      if (rank == low_rank) return r_.bare(t, -1, 2);
      return rank == 10 - low_rank && r_.bare(t, -2, 1);
    });
    return slot >= 0 && r_.take(slot, kLoneEdge + r_.hand[slot] % 10);
  }

  // A single with no tile next to it while the suit holds another seed (a
  // pair, or two adjacent ranks); with far, nothing two ranks away either.
  bool loose_singles(int case_code, bool far) {
    for (int suit = 0; suit < 3; ++suit) {
      if (done_[suit]) continue;
      bool seed = false;
      for (int rank = 1; rank <= 9; ++rank) {
        seed = seed || own_rank(suit, rank) == 2 ||
               (own_rank(suit, rank) >= 1 && own_rank(suit, rank + 1) >= 1);
      }
      if (!seed) continue;
      for (int rank = 1; rank <= 9; ++rank) {
        if (own_rank(suit, rank - 1) != 0 || own_rank(suit, rank) != 1 ||
            own_rank(suit, rank + 1) != 0)
          continue;
        if (far && (own_rank(suit, rank - 2) > 0 || own_rank(suit, rank + 2) > 0)) continue;
        if (r_.take_tile(case_code, 10 * suit + rank)) return true;
      }
    }
    return false;
  }

  bool spare_pairs_beside(int v) {
    for (int suit = 0; suit < 3; ++suit) {
      if (done_[suit]) continue;
      for (int p : r_.hand) {
        if (!in_suit(p, suit) || own(p) != 2) continue;
        if (r_.take_first(kBesideSuitPair,
                          [&](int t) { return in_suit(t, suit) && t != p && r_.visible(t) == v; }))
          return true;
      }
    }
    return false;
  }

  void suit_steps() {
    constexpr std::array<int, 9> kRanks = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto pung_at = [&](int suit, int rank) { return own_rank(suit, rank) >= 3; };
    auto pair_at = [&](int suit, int rank) { return own_rank(suit, rank) >= 2; };
    auto run_held = [&](int suit, const std::array<int, 3>& run) {
      return std::all_of(run.begin(), run.end(), [&](int k) { return own_rank(suit, k) >= 1; });
    };
    auto pair_in_partial = [&](int suit, const RankPair& p) {
      const int a = own_rank(suit, p[0]);
      const int b = own_rank(suit, p[1]);
      return (a >= 2 && b >= 1) || (a >= 1 && b >= 2);
    };
    auto partial_held = [&](int suit, const RankPair& p) {
      return own_rank(suit, p[0]) >= 1 && own_rank(suit, p[1]) >= 1;
    };
    // What a group spares: the tiles of its rank, the tiles of its ranks, or
    // only the single copies of its ranks (a doubled tile may go).
    auto same_rank = [](int, int rank, int x) { return x == rank; };
    auto member = [](int, const RankPair& p, int x) { return x == p[0] || x == p[1]; };
    auto single_member = [&](int suit, const auto& ranks, int x) {
      return std::find(ranks.begin(), ranks.end(), x) != ranks.end() && own_rank(suit, x) == 1;
    };

    if (claimed_suits()) return;
    if (lone_edges(1) || lone_edges(2)) return;
    if (loose_singles(kLooseSingleFar, true) || loose_singles(kLooseSingle, false)) return;
    if (take_beside_groups(kBesidePung, kRanks, pung_at, same_rank, true)) return;
    if (take_beside_groups(kBesideRun, kRuns, run_held, single_member, true)) return;
    if (take_beside_groups(kBesideTwoSidedWithPair, kTwoSidedPairs, pair_in_partial, member, false)) return;
    if (take_beside_groups(kBesideClosedWithPair, kGapPairs, pair_in_partial, member, false)) return;
    if (take_beside_groups(kBesideEdgeWithPair, kEdgePairs, pair_in_partial, member, false)) return;
    if (take_beside_groups(kBesidePair, kRanks, pair_at, same_rank, false)) return;
    if (take_beside_groups(kBesideAdjacentPartial, kAdjacentPairs, partial_held, single_member, false))
      return;
    if (take_beside_groups(kBesideClosedPartial, kGapPairs, partial_held, single_member, false)) return;
    for (int v = 2; v >= 0; --v) {
      if (spare_pairs_beside(v)) return;
    }
  }
};

}  // namespace

void discard_rule_all_types(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::all_types) return;
  AllTypes(g, seat).run();
}

}  // namespace kokuhyo
