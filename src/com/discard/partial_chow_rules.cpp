// The partial-chow shape rules: they break the weakest two-tile shape among
// the free tiles (an edge partial, an edge or inner closed partial, a gapped
// single before a run, a two-tile run), throwing the end that is worth
// least. Every tile they throw passes the tie filter.
#include "com/discard/discard_rules.h"
#include "com/discard/shape_support.h"

namespace kokuhyo {

namespace {

constexpr int kEdgePartialRule = 10;
constexpr int kEdgeClosedRule = 11;
constexpr int kClosedRule = 12;
constexpr int kTwoSidedRule = 30;
constexpr int kGapShapeRule = 31;
constexpr int kGapShapeFarPairRule = 32;
constexpr int kGapShapeNearPairRule = 33;

// Throws the first tile of the pass, by the most copies of the tile the
// shape waits on first (4 down to 0, in wait_counts), then edge first over
// d = 0..last_d.
bool take_by_wait_count(Game& g, int seat, int rule, int last_d, const TileCounts& wait_counts,
                        std::span<const ShapeCase> pass) {
  const ShapeCounts c = shape_counts(g);
  for (int v = 4; v >= 0; --v) {
    const auto found = find_shape_edge_first(g, c, last_d, pass, [&](int t, const ShapeCase& sc) {
      return passes_tie_filter(g, seat, t) && count_at(wait_counts, t, sc.wait) == v;
    });
    if (found) {
      take_candidate(g, seat, found->slot, rule, found->code);
      return true;
    }
  }
  return false;
}

// Throws the first tile of the pass edge first over d = 0..last_d.
bool take_first_shape(Game& g, int seat, int rule, int last_d, std::span<const ShapeCase> pass) {
  const ShapeCounts c = shape_counts(g);
  const auto found = find_shape_edge_first(
      g, c, last_d, pass, [&](int t, const ShapeCase&) { return passes_tie_filter(g, seat, t); });
  if (found) take_candidate(g, seat, found->slot, rule, found->code);
  return found.has_value();
}

// 1-2 and 8-9: first clear of the 4 (the 6), then not.
constexpr ShapeCase kEdgePartialClear[] = {
    {.code = 0, .rank_lo = 1, .rank_hi = 1, .free = {0, "1100"}, .wait = 2},
    {.code = 1, .rank_lo = 9, .rank_hi = 9, .free = {-3, "0011"}, .wait = -2},
};
constexpr ShapeCase kEdgePartial[] = {
    {.code = 10, .rank_lo = 1, .rank_hi = 1, .free = {0, "110"}, .wait = 2},
    {.code = 11, .rank_lo = 9, .rank_hi = 9, .free = {-2, "011"}, .wait = -2},
};

// 1_3 and 7_9.
constexpr ShapeCase kEdgeClosed[] = {
    {.code = 0, .rank_lo = 1, .rank_hi = 1, .free = {0, "101"}, .wait = 1},
    {.code = 1, .rank_lo = 9, .rank_hi = 9, .free = {-2, "101"}, .wait = -1},
};

// n_n+2 alone, then with more beyond its far end; case 0 throws the lower
// tile, case 1 the upper.
constexpr ShapeCase kClosedAlone[] = {
    {.code = 0, .rank_lo = 1, .rank_hi = 7, .free = {-2, "00101"}, .wait = 1},
    {.code = 1, .rank_lo = 3, .rank_hi = 9, .free = {-2, "10100"}, .wait = -1},
};
constexpr ShapeCase kClosedExtended[] = {
    {.code = 10, .rank_lo = 1, .rank_hi = 7, .free = {-2, "0010+"}, .wait = 1},
    {.code = 11, .rank_lo = 3, .rank_hi = 9, .free = {-2, "+0100"}, .wait = -1},
};

// n, n+1 with the lower tile thrown at the low end of the sweep and the
// upper at the high end; first only where the hand holds no tile beyond the
// kept end, protected ones included.
constexpr ShapeCase kTwoSidedClear[] = {
    {.code = 0,
     .rank_lo = 1,
     .rank_hi = 7,
     .free = {-2, "0011"},
     .held = {2, "0"},
     .side = SweepSide::kLow},
    {.code = 1,
     .rank_lo = 3,
     .rank_hi = 9,
     .free = {-1, "1100"},
     .held = {-2, "0"},
     .side = SweepSide::kHigh},
};
constexpr ShapeCase kTwoSided[] = {
    {.code = 10, .rank_lo = 1, .rank_hi = 7, .free = {-2, "0011"}, .side = SweepSide::kLow},
    {.code = 11, .rank_lo = 3, .rank_hi = 9, .free = {-1, "1100"}, .side = SweepSide::kHigh},
};

// The single, a gap, then a run of the near tile a and the far tile b:
// case 0 with the run above the single, case 1 below it.
constexpr ShapeCase kGapShape[] = {
    // a = 1, b = 1
    {.code = 0, .rank_lo = 1, .rank_hi = 5, .free = {-2, "0010110"}},
    {.code = 1, .rank_lo = 5, .rank_hi = 9, .free = {-4, "0110100"}},
};
constexpr ShapeCase kGapShapeFarPair[] = {
    // a = 1, b = 2
    {.code = 0, .rank_lo = 1, .rank_hi = 5, .free = {-2, "0010120"}},
    {.code = 1, .rank_lo = 5, .rank_hi = 9, .free = {-4, "0210100"}},
};
constexpr ShapeCase kGapShapeNearPair[] = {
    // a = 2, b = 1
    {.code = 0, .rank_lo = 1, .rank_hi = 5, .free = {-2, "0010210"}},
    {.code = 1, .rank_lo = 5, .rank_hi = 9, .free = {-4, "0120100"}},
};

constexpr int kEdgeOnly = 0;
constexpr int kWholeSweep = 4;
constexpr int kTwoSidedSweep = 6;

}  // namespace

void rule_edge_partial_chow(Game& g, int seat) {
  const TileCounts& vis = g.analysis.visible_tile_count;
  if (take_by_wait_count(g, seat, kEdgePartialRule, kEdgeOnly, vis, kEdgePartialClear)) return;
  take_by_wait_count(g, seat, kEdgePartialRule, kEdgeOnly, vis, kEdgePartial);
}

void rule_edge_closed_wait(Game& g, int seat) {
  take_by_wait_count(g, seat, kEdgeClosedRule, kEdgeOnly, g.analysis.visible_tile_count,
                     kEdgeClosed);
}

void rule_closed_wait(Game& g, int seat) {
  const TileCounts& known = g.analysis.known_tile_count;
  if (take_by_wait_count(g, seat, kClosedRule, kWholeSweep, known, kClosedAlone)) return;
  take_by_wait_count(g, seat, kClosedRule, kWholeSweep, known, kClosedExtended);
}

void rule_two_sided(Game& g, int seat) {
  if (take_first_shape(g, seat, kTwoSidedRule, kTwoSidedSweep, kTwoSidedClear)) return;
  take_first_shape(g, seat, kTwoSidedRule, kTwoSidedSweep, kTwoSided);
}

void rule_gap_shape(Game& g, int seat) {
  take_first_shape(g, seat, kGapShapeRule, kWholeSweep, kGapShape);
}

void rule_gap_shape_far_pair(Game& g, int seat) {
  take_first_shape(g, seat, kGapShapeFarPairRule, kWholeSweep, kGapShapeFarPair);
}

void rule_gap_shape_near_pair(Game& g, int seat) {
  take_first_shape(g, seat, kGapShapeNearPairRule, kWholeSweep, kGapShapeNearPair);
}

}  // namespace kokuhyo
