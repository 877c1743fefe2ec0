#include <gtest/gtest.h>

#include <functional>

#include "support/temp_dir.h"
#include "tools/play_checks.h"
#include "tools/tool_play_player.h"

namespace kokuhyo {
namespace {

// A match played by the automatic player with the checker following it, as
// play --check runs them: the checker around every frame, the player's
// clicks between frames.
class CheckedMatch {
 public:
  CheckedMatch() : h_(7, dir_.path()), player_(7) { h_.set_drawing(false); }

  Game& game() { return h_.game(); }

  // Plays until done(game) holds after a frame; false on a violation (kept
  // in violation()) or when the frames run out.
  bool play_until(const std::function<bool(const Game&)>& done, int limit = 40000) {
    for (int i = 0; i < limit; ++i) {
      checker_.before_frame(game());
      h_.frames(1);
      violation_ = checker_.after_frame(game());
      if (!violation_.empty()) return false;
      if (done(game())) return true;
      player_.act(h_);
    }
    return false;
  }
  const std::string& violation() const { return violation_; }

 private:
  test::TempDir dir_;
  HeadlessGame h_;
  AutoPlayer player_;
  HandFlowChecker checker_;
  std::string violation_;
};

bool at(const Game& g, int scene) { return g.shell.scene_id == scene; }

TEST(HandFlowChecker, FollowsWholeHandsWithoutViolations) {
  CheckedMatch m;
  for (int hand = 0; hand < 3; ++hand) {
    ASSERT_TRUE(m.play_until([](const Game& g) { return at(g, kSceneHandResult); })) << m.violation();
    ASSERT_TRUE(m.play_until([](const Game& g) { return at(g, kSceneDeal); })) << m.violation();
  }
}

TEST(HandFlowChecker, ReportsATileSlippedIntoARiver) {
  CheckedMatch m;
  ASSERT_TRUE(m.play_until([](const Game& g) { return g.table.river_counts[2] >= 3; })) << m.violation();
  TableState& t = m.game().table;
  t.rivers[2][t.river_counts[2] - 2] = t.rivers[2][t.river_counts[2] - 2] % 9 + 1;
  EXPECT_FALSE(m.play_until([](const Game&) { return false; }, 2));
  EXPECT_NE(m.violation().find("river entry"), std::string::npos) << m.violation();
}

TEST(HandFlowChecker, ReportsScoresTheHandResultDidNotPay) {
  CheckedMatch m;
  ASSERT_TRUE(m.play_until([](const Game& g) { return at(g, kSceneHandResult); })) << m.violation();
  m.game().table.seat_scores[1] += 5;
  m.game().table.seat_scores[2] -= 5;
  EXPECT_FALSE(m.play_until([](const Game&) { return false; }, 3));
  EXPECT_NE(m.violation().find("scores"), std::string::npos) << m.violation();
}

}  // namespace
}  // namespace kokuhyo
