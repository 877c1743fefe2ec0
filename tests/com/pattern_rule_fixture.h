// Seat 1 about to run one pattern rule, protector or defence filter: its
// hand, melds, target and the tiles in view set in a line, and what the call
// took or kept read back in the tile notation.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"

namespace kokuhyo::test {

inline constexpr int kSeat = 1;

struct PatternSetup {
  const char* hand;                  // seat 1's concealed tiles
  std::vector<MeldCode> melds = {};  // seat 1's declared melds
  int target = 0;
  int param = 0;
  const char* seen = "";       // tiles in view (seat 2's river)
  const char* protect = "";    // tiles already emptied in working_hand, one copy each
  const char* own_river = "";  // seat 1's own discards
};

// Builds seat 1's hand, the visible, known and own counts, the target and
// working_hand (the concealed tiles ascending, empty slots last, minus the
// protected copies), with no candidate yet.
void prepare_pattern(Game& g, const PatternSetup& setup);

// One case of a rule: the seat as it stands, the tiles the rule takes (in
// the notation, "" for none) and the case it records.
struct PatternCase {
  const char* name;
  PatternSetup setup;
  const char* taken;
  int case_code = 0;
};

// Runs rule on the case's seat and checks the candidates, the case and the
// pattern recorded (recorded, or the target when 0; nothing when the rule
// takes nothing).
void expect_pattern_rule(void (*rule)(Game&, int), const PatternCase& c, int recorded = 0);

inline void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }

// The case's name, for the parameterised tests.
inline std::string pattern_case_name(const testing::TestParamInfo<PatternCase>& info) {
  return info.param.name;
}

// The candidates appended, in the notation ("" for none).
std::string candidates(const Game& g);
// The tiles 1..48 left in working_hand, ascending, in the notation.
std::string working_tiles(const Game& g);

}  // namespace kokuhyo::test
