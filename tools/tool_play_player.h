// The automatic seat-0 player of `kokuhyo-tool play`: it acts only as a person
// would, by moving the pointer onto hit boxes and clicking, and it reads only
// what the table shows (its hand, the windows' rows, the support marks).
#pragma once

#include <cstdint>

#include "core/rng.h"
#include "shell/headless.h"

namespace kokuhyo {

class AutoPlayer {
 public:
  explicit AutoPlayer(std::uint32_t seed) { rng_.seed(seed ^ 0x5eedu); }

  // One decision for the scene the last frame left; at most a few pointer
  // messages.
  void act(HeadlessGame& h);

 private:
  bool chance(int n) { return rng_.next() % n == 0; }
  void player_turn(HeadlessGame& h);
  void call_window(HeadlessGame& h);
  void chow_choice(HeadlessGame& h);
  void discard(HeadlessGame& h);

  Rng rng_;
  int last_scene_ = 0;
  bool probed_ = false;          // the action window was looked at this turn
  int wanted_row_ = 0;           // the window row the player means to take
  bool chow_cancelled_ = false;  // at most one cancel per offered discard
};

}  // namespace kokuhyo
