// The JSON lines of kokuhyo-tool score, waits and distance (chosen when the
// target is built, by FUZZ_COMMAND), each line answered as the command
// answers it: read, then scored, searched for waits or measured.
#include <memory>

#include "analysis/suit_table.h"
#include "fuzz/fuzz_support.h"
#include "platform/files.h"
#include "tools/tool_lines.h"

using namespace kokuhyo;

namespace {

#define FUZZ_SCORE 1
#define FUZZ_WAITS 2
#define FUZZ_DISTANCE 3

Game& command_game() {
  static Game* g = [] {
    auto* game = new Game;
    auto assets = std::make_shared<Assets>();
    if (FUZZ_COMMAND == FUZZ_DISTANCE) {
      load_suit_table(asset_dir() + "/data/hai.dat", *assets);
      if (!assets->suit_table_loaded) __builtin_trap();  // no table, nothing to measure
    }
    game->assets = assets;
    return game;
  }();
  return *g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Game& g = command_game();
  fuzz::for_each_line(data, size, [&](const std::string& line) {
    bool fault = false;
    if (FUZZ_COMMAND == FUZZ_DISTANCE) {
      answer_distance_line(g, line, &fault);
    } else {
      answer_score_line(g, line, FUZZ_COMMAND == FUZZ_SCORE, &fault);
    }
  });
  return 0;
}
