/*
 * Checks which tiles the pattern protectors leave free to throw for a given target. Each table row
 * becomes one test: prepare_pattern builds seat 1, the row's alternative, distance and lock are
 * written into the game, then the whole protector list runs in order on the same working_hand. A
 * protector keeps a tile by emptying its slot, so the tiles still there are the free ones. Where
 * nothing would be left to throw, the row expects the full hand back and no recorded pattern.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "com/discard/discard_rules.h"
#include "com/discard_fixture.h"
#include "com/pattern_rule_fixture.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

struct ProtectorCase {
  const char* name;
  test::PatternSetup setup;
  const char* free_tiles;  // left in working_hand after all thirteen
  // Kept tiles do not imply a trace: the target 65 row keeps nine tiles and still expects 0.
  int traced = 0;          // the pattern recorded, 0 for none
  int alternative = 0;     // seat 1's first alternative target and its variant
  int alternative_param = 0;
  int distance = 3;  // standard-form distance from ready
  // Matters together with distance: with the lock at 1 and 777s beside 45p, distance 1 keeps two
  // of the 7s, distance 2 none.
  int lock = 0;      // chow_target_lock
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ProtectorCase; otherwise failures print the struct's raw bytes.
void PrintTo(const ProtectorCase& c, std::ostream* os) { *os << c.name; }

// Two variants merge by the larger need per tile. In PureShiftedChowsKeepsTheLargestNeed, 47/0
// (123, 234, 345) needs three 3m and one 5m, while 47/5 (123, 345, 567) needs two 5m and a 6m.
// Three 3m, two 5m and the 6m are kept, so one of the three 5m stays free.
const ProtectorCase kCases[] = {
    {"NoTargetKeepsNothing", {"123m 456p 1z", {}, 0}, "123m 456p 1z"},
    // 34: row 0 (characters, dots, bamboo) at offset 2: 3m 4p 5s.
    {"MixedShiftedPungs", {"333m 44p 5s 9s 1z", {}, 34, 2}, "9s 1z", 34},
    {"MixedShiftedPungsSkipsADeclaredPung",
     {"3m 44p 5s 9s", {test::pung_meld(3)}, 34, 2},
     "3m 9s",
     34},
    {"KnittedStraightLeavesAFlowerFree", {"147m 258p 369s 1f", {}, 43, 0}, "1f"},
    {"KnittedStraightNeedsSomethingFree", {"147m 258p 369s", {}, 43, 0}, "147m 258p 369s"},
    {"PureShiftedChowsKeepsTheLargestNeed",
     {"1223334555m 6m 7p 9s 1z", {}, 47, 0},
     "5m 7p 9s 1z",
     47,
     47,
     5},
    {"PureShiftedChowsStraightKeepsOneOfEachOtherTile",
     {"233444556m 99m 5p 7p 1z", {}, 47, 1},
     "9m 5p 7p 1z",
     47,
     49},
    {"PureShiftedChowsNearReadyKeepsAPungBesideATwoSided",
     {"233444556m 45p 777s", {}, 47, 1},
     "4p 5p 7s",
     47,
     49,
     0,
     1,
     1},
    {"PureShiftedChowsFarFromReadyKeepsNoPung",
     {"233444556m 45p 777s", {}, 47, 1},
     "4p 5p 777s",
     47,
     49,
     0,
     2,
     1},
    // 48 row 2: 1-2-3 and 7-8-9 of dots and bamboo, the pair 5m 5m.
    {"ThreeSuitedTerminalChows", {"123p 789p 123s 55m 5m 9m", {}, 48, 2}, "5m 9m"},
    {"ThreeSuitedTerminalChowsSkipADeclaredChow",
     {"789p 123s 789s 5m 9m", {test::chow_meld(11)}, 48, 2},
     "9m"},
    {"TriplePungSkipsTheDeclaredSuit", {"555m 5p 555s 1z", {test::pung_meld(15)}, 50, 5}, "5p 1z"},
    {"ThreeConcealedPungs", {"222m 777m 3p 1z", {}, 51}, "3p 1z"},
    {"PureTripleChowMissingOne",
     {"44556m 9s 1z", {test::chow_meld(4), test::chow_meld(4)}, 53, 4},
     "4m 5m 9s 1z",
     53},
    {"PureTripleChowComplete",
     {"456m 9s", {test::chow_meld(4), test::chow_meld(4), test::chow_meld(4)}, 53, 4},
     "456m 9s"},
    {"PureShiftedPungs", {"333s 44s 555s 1z", {}, 54, 23}, "1z", 54},
    {"FourPureShiftedChowsOneCopyPerRunTile", {"1223334445566m 9s", {}, 62, 0}, "6m 9s", 62},
    {"FourPureShiftedChowsSkipADeclaredRun",
     {"2334445566m 9s", {test::chow_meld(1)}, 62, 0},
     "6m 9s",
     62},
    {"QuadrupleChow", {"111222333p 9m", {}, 65, 11}, "9m"},
    {"FourPureShiftedPungs", {"111s 222s 333s 44s 9m", {}, 66, 21}, "9m"},
    {"BigFourWinds", {"111z 22z 3z 5z", {test::pung_meld(34)}, 73}, "5z", 73},
    {"BigThreeDragonsLeavesAFourfoldDragon", {"55z 6666z 1m", {}, 74}, "6666z 1m", 74},
    {"BigThreeDragonsWithNothingElseToThrow", {"5555z 66z 77z", {}, 74}, "5555z 66z 77z"},
    {"NothingThrowableLeftUndoes", {"222m 777m", {}, 51}, "222m 777m"},
    {"NothingThrowableLeftUndoesTheTrace", {"333m 44p 5s", {}, 34, 2}, "333m 44p 5s"},
};

class PatternProtectors : public testing::TestWithParam<ProtectorCase> {};

TEST_P(PatternProtectors, KeepWhatTheTargetStillNeeds) {
  const ProtectorCase& c = GetParam();
  auto g = test::com_game();
  test::prepare_pattern(*g, c.setup);
  g->com.target_candidates[test::kSeat][0] = c.alternative;
  g->com.target_candidate_params[test::kSeat][0] = c.alternative_param;
  g->com.decision_records[test::kSeat].best_distance[0] = c.distance;
  g->com.chow_target_lock[test::kSeat] = c.lock;
  for (Protector protect : pattern_protectors()) protect(*g, test::kSeat);
  std::vector<int> expected = test::tiles(c.free_tiles);
  // working_tiles reads back in ascending order, so the expected tiles are sorted before both are
  // compared as text.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(test::working_tiles(*g), test::tiles_name(expected));
  EXPECT_EQ(g->com.decision_records[test::kSeat].discard_pattern, c.traced);
  // Protectors only hold tiles back; choosing a discard is left to the rules.
  EXPECT_EQ(g->com.discard_candidate_count, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternProtectors, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ProtectorCase>& i) {
                           // Becomes part of the test name, so it must be unique and free of
                           // spaces and punctuation.
                           return i.param.name;
                         });

}  // namespace
}  // namespace kokuhyo
