// Claim tables for the COM claim tests: seat 2 judges the last discard of
// seat 1 (on its left) or seat 0 (across), with its target set directly.
#pragma once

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

// Runs one claim rule as the claim decision reaches it (visible, known and
// own counts rebuilt, nothing decided yet) and returns claim_made. Adds a
// failure when the rule changed the seat's hand or melds, the targets or
// the rivers, or wrote chi_choice without a chow.
std::string run_claim_rule(Game& g, ClaimRule rule);

}  // namespace kokuhyo::test
