// The honour rules: a dead honour, an honour held four times, lone honours
// by how many copies are in view and by the honour sets the hand already
// has, and the hand's only honour pair when the target has no use for it.
#include <algorithm>

#include "com/discard/discard_rules.h"
#include "com/discard/shape_support.h"

namespace kokuhyo {

namespace {

constexpr int kDeadHonourRule = 50;
constexpr int kHonourHeldFourRule = 51;
constexpr int kSingleHonoursRule = 52;
constexpr int kSingleWindRule = 53;
constexpr int kBreakHonourPairRule = 54;

// Which lone honours a case throws.
enum class HonourKind {
  kPlainWind,          // a wind that is neither the seat's nor the prevalent one
  kHonourButSeatWind,  // any honour but the seat wind
  kAnyHonour,
  kWindButSeatWind,  // a wind other than the seat wind
  kAnyWind,
  kDragon,
};

struct HonourCase {
  int code;
  HonourKind kind;
};

bool of_kind(const Game& g, int seat, HonourKind kind, int t) {
  const int own = seat_wind_tile(g, seat);
  const int prevalent = prevalent_wind_tile(g);
  switch (kind) {
    case HonourKind::kPlainWind:
      return is_wind(t) && t != own && t != prevalent;
    case HonourKind::kHonourButSeatWind:
      return t != own;
    case HonourKind::kAnyHonour:
      return true;
    case HonourKind::kWindButSeatWind:
      return is_wind(t) && t != own;
    case HonourKind::kAnyWind:
      return is_wind(t);
    case HonourKind::kDragon:
      return is_dragon(t);
  }
  return false;
}

// The most seen lone honour first (3 copies in view down to 0), each count
// trying the cases in order over the honours in tile order; working_hand
// stands ascending, so that is also slot order. No tie filter.
void take_lone_honour(Game& g, int seat, int rule, std::span<const HonourCase> cases) {
  const TileCounts& held = g.analysis.own_tile_count;
  const TileCounts& vis = g.analysis.visible_tile_count;
  for (int v = 3; v >= 0; --v) {
    for (const HonourCase& hc : cases) {
      for (int t = 31; t <= 37; ++t) {
        if (held[t] != 1 || vis[t] != v || !of_kind(g, seat, hc.kind, t)) continue;
        const int slot = first_slot_of(g.com.working_hand, t);
        if (slot >= 0) return take_candidate(g, seat, slot, rule, hc.code);
      }
    }
  }
}

constexpr HonourCase kNoHonourSet[] = {
    {0, HonourKind::kPlainWind}, {1, HonourKind::kHonourButSeatWind}, {2, HonourKind::kAnyHonour}};
constexpr HonourCase kOneHonourSet[] = {
    {10, HonourKind::kPlainWind}, {11, HonourKind::kWindButSeatWind}, {12, HonourKind::kAnyWind}};
constexpr HonourCase kTwoWindSets[] = {{20, HonourKind::kDragon}};
constexpr HonourCase kLoneWindsFirst[] = {{0, HonourKind::kPlainWind}, {1, HonourKind::kAnyHonour}};

// The first free slot of an honour that passes the tie filter and for which
// accept(t) holds, taken with case 0.
template <typename Accept>
void take_honour(Game& g, int seat, int rule, Accept&& accept) {
  const int slot = first_slot(g.com.working_hand, [&](int t) {
    return is_honour(t) && passes_tie_filter(g, seat, t) && accept(t);
  });
  if (slot >= 0) take_candidate(g, seat, slot, rule, 0);
}

}  // namespace

void rule_dead_honour(Game& g, int seat) {
  take_honour(g, seat, kDeadHonourRule,
              [&](int t) { return g.analysis.visible_tile_count[t] == 3; });
}

void rule_honour_held_four(Game& g, int seat) {
  if (g.com.target_pattern[seat] == pattern::seven_pairs) return;
  take_honour(g, seat, kHonourHeldFourRule,
              [&](int t) { return g.analysis.own_tile_count[t] == 4; });
}

void rule_single_honours(Game& g, int seat) {
  const TileCounts& held = g.analysis.own_tile_count;
  const TileCounts& vis = g.analysis.visible_tile_count;
  int wind_sets = 0;
  int dragon_sets = 0;
  for (int t = 31; t <= 37; ++t) {
    const bool set = held[t] >= 3 || (held[t] == 2 && vis[t] < 2);
    (is_wind(t) ? wind_sets : dragon_sets) += set;
  }
  if (wind_sets == 0 && dragon_sets == 0) {
    take_lone_honour(g, seat, kSingleHonoursRule, kNoHonourSet);
  } else if (wind_sets + dragon_sets == 1) {
    take_lone_honour(g, seat, kSingleHonoursRule, kOneHonourSet);
  } else if (wind_sets == 2 && dragon_sets == 0) {
    take_lone_honour(g, seat, kSingleHonoursRule, kTwoWindSets);
  }
}

void rule_single_wind(Game& g, int seat) {
  take_lone_honour(g, seat, kSingleWindRule, kLoneWindsFirst);
}

void rule_break_honour_pair(Game& g, int seat) {
  const int target = g.com.target_pattern[seat];
  if (target != 0 && target != pattern::mixed_shifted_chows) return;
  const auto& melds = g.table.seat_melds[seat];
  if (std::any_of(melds.begin(), melds.end(), [](MeldCode m) { return is_honour(meld_tile(m)); }))
    return;
  const TileCounts& held = g.analysis.own_tile_count;
  if (!only_honour_pair(held)) return;
  // A live pair of the double wind is worth keeping.
  const int prevalent = prevalent_wind_tile(g);
  if (held[prevalent] == 2 && prevalent == seat_wind_tile(g, seat) &&
      g.analysis.visible_tile_count[prevalent] <= 1) {
    return;
  }
  for (int t = 31; t <= 37; ++t) {
    if (held[t] != 2) continue;
    const int slot = first_slot_of(g.com.working_hand, t);
    if (slot >= 0) return take_candidate(g, seat, slot, kBreakHonourPairRule, 0);
  }
}

}  // namespace kokuhyo
