#include <gtest/gtest.h>

#include <optional>

#include "com/target/chow_target_runs.h"

namespace kokuhyo {
namespace {

// The runs a chow target's variant decodes to, as the discard rules and
// claim rules read them.
struct RunsCase {
  int target;
  int param;
  std::optional<std::array<int, 3>> runs;
};

class ChowTargetRuns : public testing::TestWithParam<RunsCase> {};

TEST_P(ChowTargetRuns, DecodeTheVariant) {
  const RunsCase& c = GetParam();
  EXPECT_EQ(chow_target_runs(c.target, c.param), c.runs) << c.target << " / " << c.param;
}

using Runs = std::array<int, 3>;
INSTANTIATE_TEST_SUITE_P(
    Variants, ChowTargetRuns,
    testing::Values(
        // Mixed Shifted Chows: arrangement 3 puts shift 0 in dots, +1 in
        // bamboo, +2 in characters.
        RunsCase{27, 1, Runs{1, 12, 23}}, RunsCase{27, 34, Runs{14, 25, 6}},
        RunsCase{27, 55, Runs{25, 16, 7}}, RunsCase{27, 6, std::nullopt},
        RunsCase{27, 60, std::nullopt},
        // Mixed Straight: the suits of 1-2-3, 4-5-6 and 7-8-9 by layout.
        RunsCase{35, 0, Runs{1, 14, 27}}, RunsCase{35, 3, Runs{11, 24, 7}},
        RunsCase{35, 5, Runs{21, 14, 7}}, RunsCase{35, 6, std::nullopt},
        RunsCase{33, 7, Runs{7, 17, 27}}, RunsCase{47, 27, Runs{23, 25, 27}},
        RunsCase{47, 14, Runs{15, 16, 17}}, RunsCase{49, 2, Runs{21, 24, 27}},
        RunsCase{53, 13, Runs{13, 13, 13}}, RunsCase{53, 18, std::nullopt},
        RunsCase{55, 1, std::nullopt}));

}  // namespace
}  // namespace kokuhyo
