// The pattern protectors: each keeps the tiles its target pattern still
// needs. Those not written yet keep nothing.
#include <algorithm>

#include "analysis/pattern_table.h"
#include "analysis/tile_tables.h"
#include "com/discard/discard_rules.h"

namespace kokuhyo {

void protect_mixed_shifted_pungs(Game&, int) {}

void protect_knitted_straight(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::knitted_straight) return;
  const int row = g.com.target_param[seat];
  if (row < 0 || row >= static_cast<int>(knitted_layouts.size())) return;
  HandSlots kept = g.com.working_hand;
  for (int k = 0; k < 9; ++k) {
    const auto it = std::find(kept.begin(), kept.end(), knitted_layouts[row][k]);
    if (it != kept.end()) *it = 0;
  }
  // A flower left free is enough: the changes stand whenever any tile does.
  if (std::any_of(kept.begin(), kept.end(), [](int t) { return t != 0; }))
    g.com.working_hand = kept;
}

void protect_pure_shifted_chows(Game&, int) {}
void protect_three_suited_terminal_chows(Game&, int) {}
void protect_triple_pung(Game&, int) {}
void protect_three_concealed_pungs(Game&, int) {}
void protect_pure_triple_chow(Game&, int) {}
void protect_pure_shifted_pungs(Game&, int) {}
void protect_four_pure_shifted_chows(Game&, int) {}
void protect_quadruple_chow(Game&, int) {}
void protect_four_pure_shifted_pungs(Game&, int) {}
void protect_big_four_winds(Game&, int) {}
void protect_big_three_dragons(Game&, int) {}

}  // namespace kokuhyo
