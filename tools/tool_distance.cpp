// distance: for each JSON line {"hand": [14 slot values], "melds": [codes]} on
// stdin, prints {"by_slot": [[standard, seven pairs, thirteen orphans,
// honours and knitted] for each slot left out]}; a malformed line gets
// {"error": "..."} and the next line is read; the exit code is then 1.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "analysis/analysis.h"
#include "analysis/suit_table.h"
#include "platform/files.h"
#include "tools/hand_input.h"
#include "tools/tool_commands.h"
#include "tools/tool_lines.h"

namespace kokuhyo {

namespace {

nlohmann::json distances_by_slot(Game& g, const HandInput& in) {
  g.table.seat_hands[0] = in.hand;
  g.table.seat_melds[0] = in.melds;
  nlohmann::json by_slot = nlohmann::json::array();
  for (int slot = 0; slot < kHandSlots; ++slot) {
    compute_hand_distance(g, 0, slot);
    by_slot.push_back(g.analysis.hand_distance);
  }
  return by_slot;
}

}  // namespace

int run_distance(const std::vector<std::string>& args) {
  std::string error;
  auto flags = parse_flags(args, &error);
  if (!flags) {
    std::fprintf(stderr, "distance: %s\nusage: distance [--assets DIR] < LINES\n", error.c_str());
    return 2;
  }
  const std::string dir = flags->count("assets") ? (*flags)["assets"] : asset_dir();
  auto assets = std::make_shared<Assets>();
  load_suit_table(dir + "/data/hai.dat", *assets);
  if (!assets->suit_table_loaded) {
    std::fprintf(stderr, "distance: no usable data/hai.dat in %s\n", dir.c_str());
    return 1;
  }
  Game g;
  g.assets = assets;
  return answer_stdin_lines(
      [&](const std::string& line, bool* fault) { return answer_distance_line(g, line, fault); });
}

std::string answer_distance_line(Game& g, const std::string& line, bool* fault) {
  std::string error;
  const auto in = read_hand_line(line, HandLine::kDistance, &error);
  *fault = !in;
  const nlohmann::json out = in ? nlohmann::json{{"by_slot", distances_by_slot(g, *in)}}
                                : nlohmann::json{{"error", error}};
  return out.dump();
}

}  // namespace kokuhyo
