// The evaluators that match the hand against fixed tile sets: Chicken Hand
// (twelve templates) and Reversible Tiles.
#include <algorithm>
#include <array>

#include "analysis/pattern_table.h"
#include "com/target/evaluator_reads.h"
#include "com/target/pattern_layouts.h"

namespace kokuhyo {

namespace {

using namespace target_reads;

// Entries from this one on are the tiles whose pung makes the template's
// fourth block.
constexpr int kChickenPungEntry = 5;

// Whether every declared meld fits template k and its three partial chows
// and fourth block are all made or can still be made.
bool chicken_template_fits(const Game& g, const SeatMelds& melds, int declared, int k) {
  const auto& tpl = chicken_templates[k];
  const auto pung_tiles_begin = tpl.begin() + kChickenPungEntry;
  auto is_pung_tile = [&](int t) { return std::find(pung_tiles_begin, tpl.end(), t) != tpl.end(); };
  std::array<bool, 4> done{};
  int matched = 0;
  for (const SeatMeld& m : melds) {
    for (int j = 0; j < 3; ++j) {
      const int a = tpl[2 * j];
      if (m.kind == kMeldChow && (m.tile == a - 1 || m.tile == a)) {
        done[j] = true;
        ++matched;
      }
    }
    if (m.kind == kMeldPung && is_pung_tile(m.tile)) {
      done[3] = true;
      ++matched;
    }
  }
  for (int j = 0; j < 3; ++j) {
    const int a = tpl[2 * j];
    // The template's partials stand on numbers 2..7, so a - 1 and a + 2 stay
    // in the suit.
    if (held(g, a) > 0 && held(g, a + 1) > 0 &&
        (held(g, a - 1) > 0 || visible(g, a - 1) < 4 || held(g, a + 2) > 0 ||
         visible(g, a + 2) < 4)) {
      done[j] = true;
    }
  }
  for (auto it = pung_tiles_begin; it != tpl.end(); ++it) done[3] = done[3] || held(g, *it) >= 3;
  return matched == declared && done[0] && done[1] && done[2] && done[3];
}

// The tiles that look the same upside down.
constexpr std::array<int, 14> reversible_tile_list = {11, 12, 13, 14, 15, 18, 19,
                                                      22, 24, 25, 26, 28, 29, 35};
constexpr int kReversibleRuns[] = {11, 13, 12, 24};  // lowest tiles, in taking order
constexpr int kReversibleChowMelds[] = {11, 12, 13, 24};
struct Partial {
  int a, b;
};
constexpr Partial kReversiblePartials[] = {{11, 12}, {12, 13}, {13, 14}, {14, 15}, {24, 25},
                                           {25, 26}, {11, 13}, {12, 14}, {13, 15}, {24, 26}};

bool is_reversible(int t) {
  return std::find(reversible_tile_list.begin(), reversible_tile_list.end(), t) !=
         reversible_tile_list.end();
}

bool is_reversible_chow(int lowest) {
  return std::find(std::begin(kReversibleChowMelds), std::end(kReversibleChowMelds), lowest) !=
         std::end(kReversibleChowMelds);
}

}  // namespace

void target_eval_chicken_hand(Game& g, int seat) {
  if (!target_points_allow(g, seat, pattern::chicken_hand)) return;
  bool honour_pair = false;
  for (int t = 31; t <= 37; ++t) honour_pair |= held(g, t) >= 2;
  if (!honour_pair) return;
  const SeatMelds melds = seat_melds_of(g, seat);
  for (const SeatMeld& m : melds) {
    if (is_kong_kind(m.kind) || (m.kind == kMeldPung && !is_simple(m.tile))) return;
  }
  const int declared = g.table.seat_hand_records[seat].declared_count;
  for (int k = 0; k < static_cast<int>(chicken_templates.size()); ++k) {
    if (chicken_template_fits(g, melds, declared, k)) {
      set_target(g, seat, pattern::chicken_hand, k);
      return;
    }
  }
}

void target_eval_reversible_tiles(Game& g, int seat, int level) {
  if (!target_points_allow(g, seat, pattern::reversible_tiles)) return;
  for (const SeatMeld& m : seat_melds_of(g, seat)) {
    if (m.kind == kMeldChow ? !is_reversible_chow(m.tile) : !is_reversible(m.tile)) return;
  }
  const int claimed = g.table.seat_hand_records[seat].claimed_count;
  const int standard = best_distance(g, seat, 0);
  if (claimed == 0) {
    // Each foreign suit tile but one is a throw the hand still has to make.
    int foreign = 0;
    for (int t = 1; t <= 29; ++t) {
      if (is_suit_tile(t) && !is_reversible(t)) foreign += held(g, t);
    }
    if (foreign > 0) --foreign;
    if (foreign > standard) return;
  }
  TileCounts rest = g.analysis.own_tile_count;
  int sets = claimed;
  int pairs = 0;
  for (int a : kReversibleRuns) sets += take_each_time(rest, {a, a + 1, a + 2});
  sets += take_pungs(rest, reversible_tile_list);
  pairs += take_live_pairs(g, rest, reversible_tile_list);
  for (const Partial& p : kReversiblePartials) pairs += take_each_time(rest, {p.a, p.b});
  const bool passes = level == 1
                          ? standard <= 1 && (sets >= 4 || (sets >= 3 && sets + pairs >= 5))
                          : (sets >= 1 && sets + pairs >= 5) || (sets >= 2 && sets + pairs >= 4);
  if (passes) set_target(g, seat, pattern::reversible_tiles, 0);
}

}  // namespace kokuhyo
