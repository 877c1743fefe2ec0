// The distance from ready of a set of concealed tiles, form by form, on the
// scale of compute_hand_distance: 0 ready, -1 complete, n tiles from ready.
// cnt counts the concealed tiles by code (1..37), at most 14 of them as in a
// hand; melds is the number of declared melds. Each form's count starts from
// its own ceiling: 8 for the standard form, 6 for seven pairs, 13 for the two
// other special forms.
#pragma once

#include <array>
#include <span>

#include "core/assets.h"
#include "core/types.h"

namespace kokuhyo {

struct Game;

// The forms of hand_distance, slot_distance and best_distance.
enum DistanceForm : int {
  kDistanceStandard = 0,  // four sets and a pair, or a knitted straight
  kDistanceSevenPairs = 1,
  kDistanceThirteenOrphans = 2,
  kDistanceHonoursAndKnitted = 3,
  kDistanceForms = 4,
};

// Form x slot, as DecisionRecord's slot_distance.
using SlotDistances = std::array<std::array<int, kHandSlots>, kDistanceForms>;

// out[f][i] := hand_distance[f] of compute_hand_distance(g, seat, i) for
// every slot i, without touching hand_distance. False, with nothing written,
// when the complete table is missing (compute_hand_distance then sets only
// the standard form, to its ceiling).
bool compute_slot_distances(const Game& g, int seat, SlotDistances& out);

// Standard form, the knitted straight included (with at most one meld).
// table is the complete single-suit table.
int standard_distance(const TileCounts& cnt, int melds, std::span<const SuitRecord> table);

// Four sets and a pair read through the single-suit table only.
int four_sets_distance(const TileCounts& cnt, int melds, std::span<const SuitRecord> table);

// The three special forms need a fully concealed hand: with a meld they stay
// at their ceiling.
int seven_pairs_distance(const TileCounts& cnt, int melds);
int thirteen_orphans_distance(const TileCounts& cnt, int melds);
int honours_and_knitted_distance(const TileCounts& cnt, int melds);

}  // namespace kokuhyo
