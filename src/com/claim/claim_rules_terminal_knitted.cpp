// The claim rules of the terminal-chow targets, which claim only a tile of
// their runs, and of Knitted Straight, which claims only towards the one set
// outside its nine knitted tiles, as the seat's first claim.
#include <array>

#include "analysis/pattern_table.h"
#include "analysis/tile_tables.h"
#include "com/claim/claim_chow_steps.h"
#include "com/claim/claim_rule_support.h"
#include "com/claim/claim_rules.h"
#include "com/target/chow_layouts.h"

namespace kokuhyo {

void claim_rule_three_suited_terminal_chows(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::three_suited_terminal_chows) return;
  const int row = g.com.target_param[seat];
  if (row < 0 || row > 2) return;
  claim_missing_run_tile(g, seat, offered_tile(g), terminal_chow_layouts[row].runs);
}

void claim_rule_pure_terminal_chows(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::pure_terminal_chows) return;
  const int s = g.com.target_param[seat];
  if (s < 0 || s > 2) return;
  const int t = offered_tile(g);
  const int low = tile_number(t) <= 3 ? 10 * s + 1 : 10 * s + 7;
  claim_repeated_run(g, seat, t, low, 2);
}

void claim_rule_knitted_straight(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::knitted_straight) return;
  if (g.table.seat_hand_records[seat].claimed_count != 0) return;
  const int row = g.com.target_param[seat];
  if (row < 0 || row > 5) return;
  TileCounts spare = concealed_counts(g, seat);
  for (int k = 0; k < 9; ++k) {
    int& n = spare[knitted_layouts[row][k]];
    if (n > 0) n -= 1;
  }
  claim_from_spare_tiles(g, seat, offered_tile(g), spare, nullptr);
}

}  // namespace kokuhyo
