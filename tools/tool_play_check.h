// The invariants `kokuhyo-tool play --check` verifies after every frame:
// every tile in exactly one place, hand sizes and meld marks that agree with
// the melds and their counters, the wall never drawn below 0, scores that sum
// to 0, claims carried out in order of precedence, no table bound crossed,
// a COM seat about to decide its turn on a distance table that describes the
// hand it holds; and the checks of the hand flow (tools/play_checks.h).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/game.h"
#include "tools/play_checks.h"

namespace kokuhyo {

class PlayChecker {
 public:
  // Notes what the coming frame starts from (the flags a block's first check
  // will read).
  void before_frame(const Game& g);
  // The first violation after the frame just run, or an empty string.
  std::string after_frame(const Game& g);

 private:
  std::string check_tiles(const Game& g) const;
  std::string check_hands(const Game& g) const;
  std::string check_bounds(const Game& g) const;
  std::string check_precedence(const Game& g);

  // The call flags as the first check step of a block found them.
  std::array<std::array<int, 4>, kSeats> flags_{};
  std::array<int, kSeats> melds_at_check_{};
  int checked_discarder_ = -1;
  int false_win_at_check_ = 0;
  // Where the distance tables are refreshed afresh for comparison.
  std::unique_ptr<Game> distance_scratch_ = std::make_unique<Game>();
  HandFlowChecker hand_flow_;
};

}  // namespace kokuhyo
