// The claim rules of runs in fixed places: the shifted-chow templates of one
// suit, whose overlapping runs may need a tile two or three times, and the
// two straights, whose runs share no tile.
#include <algorithm>
#include <array>

#include "com/claim/claim_chow_steps.h"
#include "com/claim/claim_rule_support.h"
#include "com/claim/claim_rules.h"
#include "com/target/chow_layouts.h"

namespace kokuhyo {

namespace {

// A place of T in a template run, as the rules try them.
enum Place : int { kLowest = 0, kMiddle = 1, kHighest = 2 };
struct PlaceTry {
  int run;  // 0-based run of the template
  Place place;
};

// Tries the places in order and claims the chow of the first at which T
// qualifies: the run is not declared, the template still lacks a copy of T
// (runs through T, less declared runs through T, exceed the copies held),
// and the run's other two tiles are held.
void claim_template_place(Game& g, int seat, std::span<const int> runs, std::span<const PlaceTry> order) {
  const int t = offered_tile(g);
  if (!chow_possible(g, seat, t)) return;
  const auto& melds = g.table.seat_melds[seat];
  std::array<bool, 4> declared{};
  for (size_t r = 0; r < runs.size(); ++r) {
    declared[r] = std::any_of(melds.begin(), melds.end(), [&](MeldCode m) {
      return m != 0 && meld_type(m) == kMeldChow && meld_tile(m) == runs[r];
    });
  }
  int needed = 0;
  int declared_through_t = 0;
  for (size_t r = 0; r < runs.size(); ++r) {
    if (t < runs[r] || t > runs[r] + 2) continue;
    ++needed;
    declared_through_t += declared[r];
  }
  const HandSlots& hand = g.table.seat_hands[seat];
  if (needed - declared_through_t <= free_copies(hand, t)) return;
  for (const PlaceTry& p : order) {
    if (p.run >= static_cast<int>(runs.size())) continue;
    const int low = runs[p.run];
    if (t != low + p.place || declared[p.run]) continue;
    bool others_held = true;
    for (int k = 0; k < 3; ++k) others_held = others_held && (k == p.place || free_copies(hand, low + k) > 0);
    if (!others_held) continue;
    decide_chow(g, seat, shape_in_run(t, low));
    return;
  }
}

// The run lows of a template row within suit, or nothing for a variant out
// of range.
template <size_t N, size_t R>
bool template_runs(int param, const std::array<std::array<int, N>, R>& templates, std::array<int, N>& runs) {
  const int suit = param / 10;
  const int row = param % 10;
  if (param < 0 || suit > 2 || row >= static_cast<int>(R)) return false;
  for (size_t k = 0; k < N; ++k) runs[k] = 10 * suit + templates[row][k];
  return true;
}

void straight_rule(Game& g, int seat, std::span<const int> runs) {
  const int t = offered_tile(g);
  if (!claim_missing_run_tile(g, seat, t, runs)) claim_spare_group(g, seat, t, runs);
}

constexpr PlaceTry kThreeRunOrder[] = {
    {0, kMiddle}, {2, kMiddle},                      // the middle of the outer runs
    {0, kLowest}, {1, kLowest}, {2, kLowest},        //
    {0, kHighest}, {1, kHighest}, {2, kHighest},     //
    {0, kMiddle}, {1, kMiddle}, {2, kMiddle},        // now also the inner run's middle
};
constexpr PlaceTry kFourRunOrder[] = {
    {0, kLowest},  {1, kLowest},  {2, kLowest},  {3, kLowest},   //
    {0, kHighest}, {1, kHighest}, {2, kHighest}, {3, kHighest},  //
    {0, kMiddle},  {1, kMiddle},  {2, kMiddle},  {3, kMiddle},   //
};

}  // namespace

void claim_rule_pure_shifted_chows(Game& g, int seat) {
  if (g.com.target_pattern[seat] != 47) return;
  std::array<int, 3> runs{};
  if (!template_runs(g.com.target_param[seat], shifted_chow_templates, runs)) return;
  claim_template_place(g, seat, runs, kThreeRunOrder);
}

void claim_rule_four_pure_shifted_chows(Game& g, int seat) {
  if (g.com.target_pattern[seat] != 62) return;
  std::array<int, 4> runs{};
  if (!template_runs(g.com.target_param[seat], four_shifted_chow_templates, runs)) return;
  claim_template_place(g, seat, runs, kFourRunOrder);
}

void claim_rule_pure_straight(Game& g, int seat) {
  if (g.com.target_pattern[seat] != 49) return;
  const int s = g.com.target_param[seat];
  if (s < 0 || s > 2) return;
  const std::array<int, 3> runs = {10 * s + 1, 10 * s + 4, 10 * s + 7};
  straight_rule(g, seat, runs);
}

void claim_rule_mixed_straight(Game& g, int seat) {
  if (g.com.target_pattern[seat] != 35) return;
  const int row = g.com.target_param[seat];
  if (row < 0 || row > 5) return;
  straight_rule(g, seat, mixed_straight_layouts[row]);
}

}  // namespace kokuhyo
