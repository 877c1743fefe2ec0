/*
 * Feeds single JSON lines to read_hand_line and checks what comes back: rejected lines must fail
 * with the exact message listed beside them, lines at the limits must read, and one full score
 * line must arrive field by field. Two tables drive parameterized suites, and the HandLine kind
 * stored with a line tells the reader which format to expect. Each case reads its own line into a
 * fresh error string, so cases do not depend on their order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tools/hand_input.h"

namespace kokuhyo {
namespace {

// The kind matters as much as the text: a complete distance line here has 14 hand slots, while
// waits and score lines have 13, the score line giving the winning tile apart in "tile".
struct BadLine {
  // Becomes the last part of the test's name, so gtest accepts only letters, digits and
  // underscores, and no name twice in one table.
  const char* name;
  HandLine kind;
  // A slot that belongs to a meld holds its tile plus a mark: 100 for a chow, 200 for a pung, 300
  // for a kong. A meld code is such a value with a thousands digit in front, so 2202 goes with
  // three slots of 202, and 1107 with 107, 108, 109.
  const char* line;
  const char* error;
};
// gtest finds this through the argument's namespace, so it has to stay beside BadLine; without it
// a failing case would print the struct's raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class BadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLines, AreRejectedWithTheirReason) {
  const BadLine& c = GetParam();
  std::string error;
  EXPECT_FALSE(read_hand_line(c.line, c.kind, &error));
  // The whole message is compared, so rewording one in the reader means changing it in the table
  // as well.
  EXPECT_EQ(error, c.error);
}

constexpr HandLine kDistance = HandLine::kDistance;
constexpr HandLine kWaits = HandLine::kWaits;
constexpr HandLine kScore = HandLine::kScore;

// The oversized numbers are picked so that cutting them to 32 bits would give a valid value:
// 4294967346 is 2^32 + 50, and 50 would pass as a wall count. Copies are counted over hand and
// melds together: 1305 is a kong and uses all four 5s although it marks only three slots, so one
// concealed 5 is already too many. "035" differs from "35" as a key, so the check for repeated
// keys would not catch it; it is refused because it is not the plain spelling of a tile.
INSTANTIATE_TEST_SUITE_P(
    HandInput, BadLines,
    ::testing::Values(
        BadLine{"NotAnObject", kWaits, R"([1,2,3])", "not a JSON object"},
        BadLine{"DistanceHandShort", kDistance, R"({"hand":[1,2,3]})",
                "\"hand\" must be an array of the 14 slot values of slots 0..13"},
        // 2^32 + 1 once read as tile 1.
        BadLine{"SlotBeyondInt", kDistance,
                R"({"hand":[4294967297,2,3,4,5,6,7,8,9,11,12,13,31,31]})",
                "hand slot 0 holds no tile"},
        BadLine{"SlotBeyondInt64", kWaits,
                R"({"hand":[1,2,3,4,5,6,7,8,9,11,12,13,18446744073709551615]})",
                "hand slot 12 holds no tile"},
        // -2^32 + 101 once read as the chow 101.
        BadLine{"MeldBeyondInt", kScore,
                R"({"hand":[101,102,103,4,5,6,7,8,9,11,12,13,31],"melds":[-4294967195],"tile":31,"win_type":1,"seat_wind":0,"round_wind":0,"flowers":0})",
                "meld 0 is no meld code"},
        BadLine{"FieldBeyondInt", kScore,
                R"({"hand":[1,2,3,4,5,6,7,8,9,11,12,13,31],"tile":31,"win_type":1,"seat_wind":0,"round_wind":0,"flowers":0,"wall_count":4294967346})",
                "\"wall_count\" must be an integer 0..144"},
        BadLine{"MarkedSlotsWithoutMeld", kDistance,
                R"({"hand":[202,202,202,4,5,6,7,8,9,11,12,13,31,31]})",
                "the marked slots of \"hand\" do not match \"melds\" (at value 202)"},
        BadLine{"MeldWithoutMarkedSlots", kDistance,
                R"({"hand":[1,2,3,4,5,6,7,8,9,11,12,13,31,31],"melds":[2301]})",
                "the marked slots of \"hand\" do not match \"melds\" (at value 301)"},
        BadLine{"FourConcealedAndAPung", kDistance,
                R"({"hand":[1,1,1,1,201,201,201,8,9,11,12,13,31,31],"melds":[1201]})",
                "more than four copies of tile 1"},
        BadLine{"OneConcealedAndAKong", kWaits,
                R"({"hand":[5,305,305,305,6,7,8,9,11,12,13,31,31],"melds":[1305]})",
                "more than four copies of tile 5"},
        BadLine{"FlowerTwiceInTheHand", kDistance,
                R"({"hand":[41,41,3,4,5,6,7,8,9,11,12,13,31,31]})",
                "more than one copy of flower 41"},
        BadLine{"FlowerInTheHandAndOnTheRack", kScore,
                R"({"hand":[1,2,3,4,5,6,7,8,9,11,12,13,42],"tile":31,"win_type":1,"seat_wind":0,"round_wind":0,"flowers":2})",
                "flower 42 is both in the hand and on the rack (\"flowers\": 2 holds 41..42)"},
        BadLine{"WinningFlowerAlsoInTheHand", kScore,
                R"({"hand":[1,2,3,4,5,6,7,8,9,11,12,13,45],"tile":45,"win_type":0,"seat_wind":0,"round_wind":0,"flowers":0})",
                "more than one copy of flower 45"},
        BadLine{"ChowOnAnHonour", kDistance,
                R"({"hand":[1,2,3,4,5,6,7,8,9,11,12,13,31,31],"melds":[1131]})",
                "meld 0 is no meld code"},
        BadLine{"ChowMarkedOnAnHonour", kWaits,
                R"({"hand":[131,132,133,4,5,6,7,8,9,11,12,13,31]})", "hand slot 0 holds no tile"},
        BadLine{"ChowFromAnEight", kWaits,
                R"({"hand":[108,109,1,4,5,6,7,8,9,11,12,13,31],"melds":[1108]})",
                "meld 0 is no meld code"},
        BadLine{"MeldFromNoSeat", kDistance,
                R"({"hand":[202,202,202,4,5,6,7,8,9,11,12,13,31,31],"melds":[3202]})",
                "meld 0 is no meld code"},
        BadLine{"RepeatedKey", kWaits,
                R"({"hand":[1,2,3,4,5,6,7,8,9,11,12,13,31],"hand":[1,2,3,4,5,6,7,8,9,11,12,13,32]})",
                "key \"hand\" is given twice"},
        BadLine{"RepeatedSwitch", kScore,
                R"({"hand":[1,2,3,4,5,6,7,8,9,11,12,13,31],"tile":31,"win_type":1,"seat_wind":0,"round_wind":0,"flowers":0,"rules":{"kong_last_tile_both":1,"kong_last_tile_both":0}})",
                "key \"kong_last_tile_both\" is given twice"},
        BadLine{"RepeatedVisibleTile", kScore,
                R"({"hand":[1,2,3,4,5,6,7,8,9,11,12,13,31],"tile":31,"win_type":1,"seat_wind":0,"round_wind":0,"flowers":0,"visible":{"35":1,"35":2}})",
                "key \"35\" is given twice"},
        BadLine{"VisibleTileInAnotherSpelling", kScore,
                R"({"hand":[1,2,3,4,5,6,7,8,9,11,12,13,31],"tile":31,"win_type":1,"seat_wind":0,"round_wind":0,"flowers":0,"visible":{"35":1,"035":2}})",
                "\"visible\" names no tile: \"035\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines at the edge of what is possible still read.
struct GoodLine {
  const char* name;
  HandLine kind;
  const char* line;
};
void PrintTo(const GoodLine& c, std::ostream* os) { *os << c.name; }

class GoodLines : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodLines, Read) {
  const GoodLine& c = GetParam();
  std::string error;
  EXPECT_TRUE(read_hand_line(c.line, c.kind, &error)) << error;
}

// Each line stays just inside a rule that the table above breaks. The kong 1305 alone makes four
// 5s, four concealed 1s stand beside a pung of 2s, and 107 is the highest chow because it ends on
// 9. With "flowers" at 2 the rack holds 41 and 42, so 45 may still be in the hand. Zeros stand for
// an empty slot or an absent meld.
INSTANTIATE_TEST_SUITE_P(
    HandInput, GoodLines,
    ::testing::Values(
        GoodLine{"KongIsFourCopies", kWaits,
                 R"({"hand":[305,305,305,6,7,8,9,11,12,13,31,31,32],"melds":[1305]})"},
        GoodLine{"ThreeConcealedAndAPungOfAnother", kDistance,
                 R"({"hand":[1,1,1,1,202,202,202,8,9,11,12,13,31,31],"melds":[1202]})"},
        GoodLine{"ChowFromASeven", kWaits,
                 R"({"hand":[107,108,109,4,5,6,7,8,9,11,12,13,31],"melds":[1107]})"},
        GoodLine{"FlowerInTheHandPastTheRack", kScore,
                 R"({"hand":[1,2,3,4,5,6,7,8,9,11,12,13,45],"tile":31,"win_type":1,"seat_wind":0,"round_wind":0,"flowers":2})"},
        GoodLine{"EmptySlotsAndMeldsOfADistance", kDistance,
                 R"({"hand":[1,2,3,4,5,6,7,8,9,11,12,13,31,0],"melds":[0,0]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a line holds reaches the input whole.
TEST(HandInput, ScoreLineFillsEveryField) {
  std::string error;
  // The adjacent raw strings join into one literal, so the reader still gets a single line.
  const auto in = read_hand_line(
      R"({"hand":[202,202,202,4,5,6,7,8,9,11,12,13,31],"melds":[2202],"tile":31,"win_type":0,)"
      R"("seat_wind":2,"round_wind":1,"flowers":3,"wall_count":0,"kong_replacement":1,)"
      R"("robbing_kong":0,"rules":[0,1,0,1,0,1],"visible":{"31":2}})",
      kScore, &error);
  // Has to be an ASSERT: the checks below dereference the result, which holds nothing after a
  // failed read.
  ASSERT_TRUE(in) << error;
  EXPECT_EQ(in->hand[0], 202);
  EXPECT_EQ(in->hand[12], 31);
  // The line gives 13 slots, and the one left over must read as empty.
  EXPECT_EQ(in->hand[13], 0);
  EXPECT_EQ(in->melds[0], 2202);
  EXPECT_EQ(in->tile, 31);
  EXPECT_EQ(in->win_type, 0);
  EXPECT_EQ(in->seat_wind, 2);
  EXPECT_EQ(in->round_wind, 1);
  EXPECT_EQ(in->flowers, 3);
  // Zero is a legal count, the low end of 0..144, and must not be taken for a field left out.
  EXPECT_EQ(in->wall_count, 0);
  EXPECT_EQ(in->kong_replacement, 1);
  // The rules come as a plain array here, while RepeatedSwitch names them in an object.
  // Neighbouring values alternate, so a shift by one place would flip both switches checked here.
  EXPECT_EQ(in->rules.seven_pairs_with_all_types, 0);
  EXPECT_EQ(in->rules.kong_last_tile_both, 1);
  // JSON keys are text; "31" must arrive as the number 31, paired with its count.
  EXPECT_EQ(in->visible, (std::vector<std::pair<int, int>>{{31, 2}}));
}

}  // namespace
}  // namespace kokuhyo
