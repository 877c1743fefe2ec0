#include <gtest/gtest.h>

#include "com/target/chow_frame.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

constexpr RestRules kAdding{.honours = true, .pung_sets_one = false, .pair_sets_one = false};
constexpr RestRules kPairOnce{.honours = true, .pung_sets_one = false, .pair_sets_one = true};
constexpr RestRules kPungOnce{.honours = true, .pung_sets_one = true, .pair_sets_one = false};
constexpr RestRules kSuitsOnly{.honours = false, .pung_sets_one = false, .pair_sets_one = false};

struct ShapeCase {
  const char* name;
  const char* rest;
  int other_melds;
  RestRules rules;
  RestShape shape;
};

class RestShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(RestShapeTest, CountsTheGroupsLeft) {
  const ShapeCase& c = GetParam();
  HeldTiles rest;
  for (int t : test::tiles(c.rest)) rest.add(t);
  const RestShape r = rest_shape(rest, c.other_melds, c.rules);
  EXPECT_EQ(r.sets, c.shape.sets);
  EXPECT_EQ(r.pungs, c.shape.pungs);
  EXPECT_EQ(r.pairs, c.shape.pairs);
  EXPECT_EQ(r.partials, c.shape.partials);
}

const ShapeCase kRestCases[] = {
    ShapeCase{"RunWithPairBelow", "11234m", 0, kAdding, {1, 0, 1, 0}},
    ShapeCase{"RunWithPairAbove", "12344p", 0, kAdding, {1, 0, 1, 0}},
    // The run with its pair is taken before the plain run.
    ShapeCase{"PairedRunBeforePlainRun", "112345s", 0, kAdding, {1, 0, 1, 0}},
    // A paired run sets the count of sets, losing the other meld.
    ShapeCase{"PairedRunAssignsTheSets", "11234m", 1, kAdding, {1, 0, 1, 0}},
    ShapeCase{"RunsAddToTheOtherMelds", "123m 456p", 1, kAdding, {3, 0, 0, 0}},
    // Two runs one of which shares a doubled tile: one run and a pair.
    ShapeCase{"OverlappingRunsReadAsRunAndPair", "1223m 456s", 0, kAdding, {1, 0, 1, 0}},
    ShapeCase{"SeparateRunsStayTwo", "123m 456s", 0, kAdding, {2, 0, 0, 0}},
    ShapeCase{"PungsAdd", "111m 777z", 0, kAdding, {2, 2, 0, 0}},
    ShapeCase{"PungSetsOne", "111m 777z", 1, kPungOnce, {1, 2, 0, 0}},
    // A fourth copy stays behind as a single tile.
    ShapeCase{"FourCopiesAPungAndALoneTile", "2222m 3m", 0, kAdding, {1, 1, 0, 1}},
    ShapeCase{"HonoursOutOfSuitsOnlyCounts", "111m 777z 55z", 0, kSuitsOnly, {1, 1, 0, 0}},
    ShapeCase{"PairsAdd", "55m 11z 22z", 0, kAdding, {0, 0, 3, 0}},
    ShapeCase{"PairSetsOne", "55m 11z 22z", 0, kPairOnce, {0, 0, 1, 0}},
    ShapeCase{"HonourPairsOutOfSuitsOnlyCounts", "55m 11z 22z", 0, kSuitsOnly, {0, 0, 1, 0}},
    ShapeCase{"TwoSidedAndClosedPartials", "12m 46p 9s", 0, kAdding, {0, 0, 0, 2}},
    ShapeCase{"ClosedPartialsUseEachTileOnce", "1357m", 0, kAdding, {0, 0, 0, 2}},
    // Suits never run into each other or into the honours.
    ShapeCase{"NoRunAcrossSuits", "89m 1p 1234z", 0, kAdding, {0, 0, 0, 1}},
    // A closed partial lies within one suit: a 9 and the next suit's 1 (or
    // the bamboo 9 and East) are two lone tiles.
    ShapeCase{"NoClosedPartialAcrossCharactersAndDots", "9m 1p", 0, kAdding, {0, 0, 0, 0}},
    ShapeCase{"NoClosedPartialAcrossDotsAndBamboo", "9p 1s", 0, kAdding, {0, 0, 0, 0}},
    ShapeCase{"NoClosedPartialAcrossBambooAndEast", "9s 1z", 0, kAdding, {0, 0, 0, 0}},
    ShapeCase{"ClosedPartialUpToNine", "7m 9m 1p", 0, kAdding, {0, 0, 0, 1}},
    ShapeCase{"NothingLeft", "", 0, kAdding, {0, 0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Rests, RestShapeTest, testing::ValuesIn(kRestCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
