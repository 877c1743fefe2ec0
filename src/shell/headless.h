// The game without a window: the same entry points the window uses, for
// tests, tools and benchmarks. Time advances 10 ms per frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "shell/input.h"

namespace kokuhyo {

class HeadlessGame {
 public:
  // A game on the title screen; assets are loaded from the asset directory
  // once per process and shared. Throws std::runtime_error when they cannot be.
  HeadlessGame(std::uint32_t seed, std::string data_dir);
  explicit HeadlessGame(std::unique_ptr<Game> game) : game_(std::move(game)) {}

  Game& game() { return *game_; }

  // Runs n frames; sounds() then holds the sounds they started, in order.
  void frames(int n = 1);
  void move(int x, int y) { mouse_move(*game_, x, y); }
  void left(int x, int y) { mouse_left_down(*game_, x, y); }
  void right(int x, int y) { mouse_right_down(*game_, x, y); }
  // A click where the pointer already is (the usual case: move, then click).
  void left() { left(game_->shell.mouse_x, game_->shell.mouse_y); }
  void right() { right(game_->shell.mouse_x, game_->shell.mouse_y); }
  void key(Key k) { key_down(*game_, k); }

  const Surface& back_buffer() const { return game_->shell.back_buffer; }
  // With drawing off the back buffer is empty: the table frames skip their
  // painting and only advance their display counters, and every other blit
  // and text clips to nothing, so whole matches run at the speed of the game
  // logic alone. Nothing the game decides reads the picture, so a run plays
  // the same and leaves the game as a drawn run does, the picture aside.
  void set_drawing(bool on);
  bool save_png(const std::string& path, std::string* error = nullptr) const;
  // The sounds started by the latest frames() call and not cleared since:
  // only what a driver can read, so a long run keeps no record of its sounds.
  const std::vector<std::string>& sounds() const { return sounds_; }
  void clear_sounds() { sounds_.clear(); }

  // The shared assets of this process, loaded on first use.
  static std::shared_ptr<const Assets> shared_assets();

 private:
  std::unique_ptr<Game> game_;
  std::vector<std::string> sounds_;
};

// Parses a key name as the script and tool use it: Enter, Esc, Left, Right,
// Up, Down, Z, X, C, V; anything else is Key::Other.
Key key_from_name(const std::string& name);

// Runs a text script of events, one per line: "frames N", "move X Y",
// "left [X Y]", "right [X Y]", "key NAME"; "#" starts a comment. Returns
// false with error (naming the line) on a malformed line.
bool run_script(HeadlessGame& h, const std::string& script, std::string* error);

}  // namespace kokuhyo
