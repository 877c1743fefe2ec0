// Claim tables for the COM claim tests: seat 2 judges the last discard of
// seat 1 (on its left) or seat 0 (across), with its target set directly.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "com/claim/claim_rules.h"
#include "core/game.h"

namespace kokuhyo::test {

inline constexpr int kClaimSeat = 2;

struct ClaimTable {
  int target = 0;
  int param = 0;
  std::string_view hand;       // concealed tiles (13 slots with the melds)
  std::vector<MeldCode> melds;
  std::string_view offered;    // one tile
  bool from_left = true;
  std::string_view seen = "";  // tiles in seat 3's river, seen by everyone
  int dealer = 0;              // seat 2 sits West with dealer 0, East with 2
};

// Puts the table on g: the claiming seat's hand, melds and counters, its
// target, and the offered tile as the discarder's last river entry.
void set_claim_table(Game& g, const ClaimTable& table);

// What the seat decided, as a short word: "-" nothing, "pung", "kong",
// "chow1" (T highest), "chow2" (middle), "chow3" (lowest), "win"; several
// flags read "many".
std::string claim_made(const Game& g, int seat = kClaimSeat);

// Runs one step of the claim decision as the decision reaches it (visible,
// known and own counts rebuilt, nothing decided yet) and returns claim_made.
// Adds a failure when the step changed the seat's hand or melds, the
// rivers, the targets or the counts, when claim_decided disagrees with the
// flags, or when chi_choice is off: a rule writes it only for a chow, a
// value search writes 0 for a pung or kong.
enum class ChiChoice { kOnlyForAChow, kZeroForAPungOrKong };
std::string run_claim_step(Game& g, const std::function<void(Game&, int)>& step, ChiChoice chi);
inline std::string run_claim_rule(Game& g, ClaimRule rule) {
  return run_claim_step(g, rule, ChiChoice::kOnlyForAChow);
}

// One claim rule on one table and what it must decide; each rule family's
// file instantiates ClaimRules with its cases.
struct ClaimRuleCase {
  const char* name;
  ClaimRule rule;
  ClaimTable table;
  const char* expected;
};
class ClaimRules : public testing::TestWithParam<ClaimRuleCase> {};
inline std::string claim_case_name(const testing::TestParamInfo<ClaimRuleCase>& info) {
  return info.param.name;
}

}  // namespace kokuhyo::test
