/*
 * Turns one row of claim data into a checked decision: set_claim_table lays out the hand, target
 * and offered tile, then run_claim_step recounts the tiles, clears the earlier decision, calls the
 * step and compares the game with a copy. The table must be set first, since the counts are
 * rebuilt from it. claim_made reduces the flags to the word that the parameterised test compares.
 */
#include "com/claim_fixture.h"

#include "analysis/analysis.h"
#include "com/discard_fixture.h"
#include "com/target/target.h"
#include "support/hand_notation.h"

namespace kokuhyo::test {

void set_claim_table(Game& g, const ClaimTable& table) {
  set_hand(g, kClaimSeat, table.hand, table.melds);
  g.com.target_pattern[kClaimSeat] = table.target;
  g.com.target_param[kClaimSeat] = table.param;
  set_river(g, 3, table.seen);
  g.table.dealer_seat = table.dealer;
  const int discarder = table.from_left ? 1 : 0;
  set_river(g, discarder, table.offered);
  g.table.discarder_seat = discarder;
}

std::string claim_made(const Game& g, int seat) {
  const auto& f = g.table.call_flags[seat];
  const int set = f[0] + f[1] + f[2] + f[3];
  if (set == 0) return "-";
  if (set > 1) return "many";
  if (f[kCallWin]) return "win";
  if (f[kCallPung]) return "pung";
  if (f[kCallKong]) return "kong";
  return "chow" + std::to_string(g.table.chi_choice[seat]);
}

std::string run_claim_step(Game& g, const std::function<void(Game&, int)>& step, ChiChoice chi) {
  const int seat = kClaimSeat;
  count_visible_tiles(g, seat);
  rebuild_own_tile_count(g, seat);
  g.com.claim_decided = 0;
  g.table.call_flags[seat] = {};
  g.table.chi_choice[seat] = -1;
  // Copied after the recount and the reset, so a difference below comes from the step alone and
  // not from this preparation.
  const Game before = g;
  step(g, seat);
  EXPECT_EQ(g.table.seat_hands, before.table.seat_hands);
  EXPECT_EQ(g.table.seat_melds, before.table.seat_melds);
  EXPECT_EQ(g.table.rivers, before.table.rivers);
  EXPECT_EQ(g.com.target_pattern, before.com.target_pattern);
  EXPECT_EQ(g.com.target_param, before.com.target_param);
  EXPECT_EQ(g.com.target_candidates, before.com.target_candidates);
  EXPECT_EQ(g.analysis.visible_tile_count, before.analysis.visible_tile_count);
  EXPECT_EQ(g.analysis.known_tile_count, before.analysis.known_tile_count);
  EXPECT_EQ(g.analysis.own_tile_count, before.analysis.own_tile_count);
  const std::string made = claim_made(g, seat);
  EXPECT_EQ(g.com.claim_decided, made == "-" ? 0 : 1);
  // A chow is skipped here because its chi_choice is already part of the returned word: choice 2
  // reads "chow2", which the caller compares.
  if (made.rfind("chow", 0) != 0) {
    // The && binds before the ?:, so 0 is expected only when both conditions hold; a step that
    // claims nothing must leave the -1 set above.
    const int expected = chi == ChiChoice::kZeroForAPungOrKong && made != "-" ? 0 : -1;
    EXPECT_EQ(g.table.chi_choice[seat], expected) << "chi_choice after " << made;
  }
  return made;
}

// The one test body of the rule tables.
TEST_P(ClaimRules, DecideAsTheirTargetWants) {
  const ClaimRuleCase& c = GetParam();
  auto g = com_game();
  set_claim_table(*g, c.table);
  EXPECT_EQ(run_claim_rule(*g, c.rule), c.expected);
}

}  // namespace kokuhyo::test
