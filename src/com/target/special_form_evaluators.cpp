// The special-form evaluators: Seven Pairs, Seven Shifted Pairs, Knitted
// Straight and Greater Honours and Knitted Tiles.
#include <algorithm>
#include <array>

#include "analysis/pattern_table.h"
#include "com/target/evaluator_reads.h"

namespace kokuhyo {

namespace {

using namespace target_reads;

// The pair tiles each Seven Pairs flavour allows, by flavour 0..13.
bool flavour_allows(int flavour, int t) {
  const int n = tile_number(t);
  const bool suit = is_suit_tile(t);
  switch (flavour) {
    case 1:
      return suit && n >= 2 && n <= 8;
    case 2:
      return !suit || n == 1 || n == 9;
    case 3:
      return suit && n <= 4;
    case 4:
      return suit && n >= 6;
    case 5:
      return suit && n <= 3;
    case 6:
      return suit && n >= 4 && n <= 6;
    case 7:
      return suit && n >= 7;
    case 8:
    case 9:
    case 10:
      return !suit || tile_suit(t) == flavour - 8;
    case 11:
    case 12:
    case 13:
      return suit && tile_suit(t) == flavour - 11;
    default:
      return true;
  }
}

// Narrowest first; all simples last, before the catch-all 0.
constexpr int kFlavourOrder[] = {2, 11, 12, 13, 5, 6, 7, 3, 4, 8, 9, 10, 1};

// The flavour of the first six entries of the pair list (missing entries fit
// every flavour).
int seven_pairs_flavour(const std::array<int, 7>& pairs, int count) {
  const int judged = std::min(count, 6);
  for (int flavour : kFlavourOrder) {
    bool fits = true;
    for (int k = 0; k < judged; ++k) fits &= flavour_allows(flavour, pairs[k]);
    if (fits) return flavour;
  }
  return 0;
}

}  // namespace

void target_eval_seven_pairs(Game& g, int seat, int threshold) {
  // Seven Pairs also displaces Greater Honours and Knitted Tiles, of equal
  // points.
  if (g.com.target_pattern[seat] != pattern::greater_honours_and_knitted_tiles &&
      !target_points_allow(g, seat, pattern::seven_pairs))
    return;
  if (seat_melds_of(g, seat).count > 0) return;
  std::array<int, 7> pairs{};
  int count = 0;
  for (int t = 1; t <= 37 && count < 7; ++t) {
    if (held(g, t) >= 2) pairs[count++] = t;
    if (held(g, t) == 4 && count < 7) pairs[count++] = t;
  }
  if (count < threshold) return;
  set_target(g, seat, pattern::seven_pairs, seven_pairs_flavour(pairs, count));
}

void target_eval_seven_shifted_pairs(Game& g, int seat, int threshold) {
  if (!target_points_allow(g, seat, pattern::seven_shifted_pairs)) return;
  if (seat_melds_of(g, seat).count > 0) return;
  for (int suit = 0; suit < 3; ++suit) {
    int best = 0;
    for (int start : {1, 3, 2}) {
      int sum = 0;
      bool dead_tile = false;
      for (int t = 10 * suit + start; t < 10 * suit + start + 7; ++t) {
        sum += std::min(held(g, t), 2);
        dead_tile |= visible(g, t) >= 3;
      }
      if (sum < threshold || sum < best) continue;
      best = sum;
      // No break: a later window or suit that passes takes the target over.
      if (!dead_tile) set_target(g, seat, pattern::seven_shifted_pairs, 10 * suit + start);
    }
  }
}

void target_eval_knitted_straight(Game& g, int seat, int threshold) {
  if (!target_points_allow(g, seat, pattern::knitted_straight)) return;
  if (seat_melds_of(g, seat).count >= 2) return;
  if (best_distance(g, seat, 3) < best_distance(g, seat, 0)) return;
  const KnittedChoice knitted = best_knitted_layout(g, 9, 1);
  if (knitted.count >= threshold) set_target(g, seat, pattern::knitted_straight, knitted.row);
}

void target_eval_greater_honours_and_knitted_tiles(Game& g, int seat, int threshold) {
  if (!target_points_allow(g, seat, pattern::greater_honours_and_knitted_tiles)) return;
  if (seat_melds_of(g, seat).count > 0) return;
  int honours = 0;
  for (int t = 31; t <= 37; ++t) honours += held(g, t) > 0;
  if (honours < 3) return;
  // 99: the late call, which takes a hand already near the form.
  if (threshold == 99) {
    if (best_distance(g, seat, 3) >= 5) return;
    threshold = 9;
  }
  if (honours == 7) threshold = 9;
  const KnittedChoice knitted = best_knitted_layout(g, 16, 3);
  if (knitted.count >= threshold) {
    set_target(g, seat, pattern::greater_honours_and_knitted_tiles, knitted.row);
  }
}

}  // namespace kokuhyo
