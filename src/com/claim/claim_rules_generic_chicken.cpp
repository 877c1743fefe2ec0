// The claim policy of a seat without a pattern of its own (no target, or
// the open-hand plan), and the Chicken Hand rule, which completes the
// two-sided pairs of its template by chows.
#include <algorithm>
#include <array>

#include "com/claim/claim_rule_support.h"
#include "com/claim/claim_rules.h"
#include "com/target/pattern_layouts.h"

namespace kokuhyo {

namespace {

constexpr int kOpenHandPlan = 25;
constexpr int kChickenHand = 40;

// Target 0 with only the seat's own kongs declared: pungs of terminals and
// honours once an honour-type set stands, kongs of three held.
void no_target_policy(Game& g, int seat, int t, const TileCounts& h) {
  const SeatHandRecord& r = g.table.seat_hand_records[seat];
  if (r.declared_count == 0 || r.claimed_count != 0) return;
  const auto& melds = g.table.seat_melds[seat];
  const bool honour_set = std::any_of(melds.begin(), melds.end(), [](MeldCode m) {
    const int type = meld_type(m);
    const int tile = meld_tile(m);
    const bool outside_tile = tile % 10 == 1 || tile % 10 == 9 || tile > 30;
    return (type >= kMeldPung && type <= kMeldMeldedKong && outside_tile) || type == kMeldConcealedKong ||
           type == kMeldMeldedKong;
  });
  if (honour_set && is_terminal_or_honour(t) && h[t] == 2) decide_pung(g, seat);
  else if (honour_set && h[t] == 3) decide_kong(g, seat);
  else if (!honour_set && is_terminal_or_honour(t) && h[t] == 3) decide_kong(g, seat);
}

// A chow attempt of the open-hand plan: the run by the offset of its lowest
// tile from T (0 low run, -2 high run, -1 middle run) and the offsets from T
// that must be clear of tiles.
struct ChowAttempt {
  int low_offset;
  std::array<int, 2> clear;
  int clear_count;
};
constexpr ChowAttempt kChowLadder[] = {
    // two tiles clear beyond the run
    {0, {-1, -2}, 2}, {-2, {1, 2}, 2}, {-1, {-2, -3}, 2}, {-1, {2, 3}, 2},
    // one tile clear
    {0, {-1, 0}, 1}, {-2, {1, 0}, 1}, {-1, {-2, 0}, 1}, {-1, {2, 0}, 1},
    // no clearance
    {0, {0, 0}, 0}, {-2, {0, 0}, 0}, {-1, {0, 0}, 0},
};

// The ranks of T at which each run may be claimed: with plan 2 every claimed
// run stays within 2..8.
bool in_window(int low_offset, int rank, int plan) {
  const int narrow = plan == 2 ? 1 : 0;
  switch (low_offset) {
    case 0: return rank >= 1 + narrow && rank <= 7 - narrow;
    case -2: return rank >= 3 + narrow && rank <= 9 - narrow;
    default: return rank >= 2 + narrow && rank <= 8 - narrow;
  }
}

bool open_plan_chow(Game& g, int seat, int t, const TileCounts& h, int plan) {
  if (!chow_possible(g, seat, t) || plan < 0 || plan > 2) return false;
  const int suit = tile_suit(t);
  auto at = [&](int offset) { return count_in_suit(h, t + offset, suit); };
  const int rank = tile_number(t);
  for (const ChowAttempt& a : kChowLadder) {
    if (!in_window(a.low_offset, rank, plan)) continue;
    bool others = true;
    for (int k = 0; k < 3; ++k) others = others && (a.low_offset + k == 0 || at(a.low_offset + k) >= 1);
    bool clear = true;
    for (int k = 0; k < a.clear_count; ++k) clear = clear && at(a.clear[k]) == 0;
    if (!others || !clear) continue;
    decide_chow(g, seat, 3 + a.low_offset);
    return true;
  }
  return false;
}

void open_plan_sets(Game& g, int seat, int t, const TileCounts& h, int plan) {
  if (is_suit_tile(t)) {
    const int rank = tile_number(t);
    if (h[t] < 2 || !(plan == 0 || (plan == 2 && rank >= 2 && rank <= 8))) return;
    const int suit = tile_suit(t);
    auto at = [&](int offset) { return count_in_suit(h, t + offset, suit); };
    if ((at(-1) == 0 && at(-2) == 0) || (at(1) == 0 && at(2) == 0)) decide_pung(g, seat);
    return;
  }
  if (!is_honour(t)) return;
  if (h[t] == 2 && (plan == 0 || is_value_honour(g, seat, t))) decide_pung(g, seat);
  else if (h[t] == 3) decide_kong(g, seat);
}

}  // namespace

void claim_rule_generic(Game& g, int seat) {
  const int target = g.com.target_pattern[seat];
  if (target != 0 && target != kOpenHandPlan) return;
  const int t = offered_tile(g);
  if (!is_playing_tile(t)) return;
  const TileCounts h = concealed_counts(g, seat);
  if (target == 0) {
    no_target_policy(g, seat, t, h);
    return;
  }
  const int plan = g.com.target_param[seat];
  if (!open_plan_chow(g, seat, t, h, plan)) open_plan_sets(g, seat, t, h, plan);
}

void claim_rule_chicken_hand(Game& g, int seat) {
  if (g.com.target_pattern[seat] != kChickenHand) return;
  const int t = offered_tile(g);
  const int row = g.com.target_param[seat];
  if (!is_suit_tile(t) || row < 0 || row > 11) return;
  const TileCounts h = concealed_counts(g, seat);
  const auto& k = chicken_templates[row];
  const auto& melds = g.table.seat_melds[seat];
  const bool concealed_hand = g.table.seat_hand_records[seat].declared_count == 0;
  auto covered = [&](int j) {
    return std::any_of(melds.begin(), melds.end(), [&](MeldCode m) {
      return m != 0 && meld_type(m) == kMeldChow && (meld_tile(m) == k[2 * j] - 1 || meld_tile(m) == k[2 * j]);
    });
  };
  const int suit = tile_suit(t);
  auto at = [&](int offset) { return count_in_suit(h, t + offset, suit); };
  const int rank = tile_number(t);
  if (discarder_on_left(g, seat)) {
    for (int j = 0; j < 3; ++j) {
      if (rank >= 3 && t == k[2 * j + 1] + 1 && !covered(j) && at(-2) >= 1 && at(-1) >= 1 &&
          (at(-3) == 0 || concealed_hand)) {
        decide_chow(g, seat, kChowHighest);
        return;
      }
    }
    for (int j = 0; j < 3; ++j) {
      if (rank <= 7 && t == k[2 * j] - 1 && !covered(j) && at(1) >= 1 && at(2) >= 1 &&
          (at(3) == 0 || concealed_hand)) {
        decide_chow(g, seat, kChowLowest);
        return;
      }
    }
  }
  if (concealed_hand && h[t] == 3 && std::find(k.begin() + 6, k.end(), t) != k.end()) decide_pung(g, seat);
}

}  // namespace kokuhyo
