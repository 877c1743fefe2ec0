// distance: for each JSON line {"hand": [14 slot values], "melds": [codes]} on
// stdin, prints {"by_slot": [[standard, seven pairs, thirteen orphans,
// honours and knitted] for each slot left out]}; a malformed line gets
// {"error": "..."} and the next line is read.
#include <array>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "analysis/analysis.h"
#include "analysis/suit_table.h"
#include "platform/files.h"
#include "tools/tool_commands.h"
#include "tools/tool_lines.h"

namespace kokuhyo {

namespace {

struct SeatInput {
  HandSlots hand{};
  std::array<MeldCode, kMaxMelds> melds{};
};

bool valid_slot(int v) {
  if (v == 0 || is_playing_tile(v) || is_flower(v)) return true;
  return slot_meld_type(v) >= kMeldChow && slot_meld_type(v) <= kMeldMeldedKong &&
         is_playing_tile(slot_tile(v));
}

bool valid_meld(int code) {
  return code == 0 || (code > 0 && meld_type(code) >= kMeldChow &&
                       meld_type(code) <= kMeldMeldedKong && is_playing_tile(meld_tile(code)));
}

// The seat described by line, or nothing with error set.
std::optional<SeatInput> parse_seat(const std::string& line, std::string* error) {
  const auto j = nlohmann::json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *error = "not a JSON object";
    return std::nullopt;
  }
  SeatInput in;
  const auto hand = j.find("hand");
  if (hand == j.end() || !hand->is_array() || hand->size() != kHandSlots) {
    *error = "\"hand\" must be an array of 14 slot values";
    return std::nullopt;
  }
  TileCounts copies{};
  for (int i = 0; i < kHandSlots; ++i) {
    const auto& v = (*hand)[i];
    if (!v.is_number_integer() || !valid_slot(v.get<int>())) {
      *error = "slot " + std::to_string(i) + " holds no tile value";
      return std::nullopt;
    }
    in.hand[i] = v.get<int>();
    if (is_playing_tile(in.hand[i]) && ++copies[in.hand[i]] > 4) {
      *error = "more than four concealed copies of tile " + std::to_string(in.hand[i]);
      return std::nullopt;
    }
  }
  const auto melds = j.find("melds");
  if (melds != j.end()) {
    if (!melds->is_array() || melds->size() > kMaxMelds) {
      *error = "\"melds\" must be an array of at most 4 meld codes";
      return std::nullopt;
    }
    for (size_t m = 0; m < melds->size(); ++m) {
      const auto& v = (*melds)[m];
      if (!v.is_number_integer() || !valid_meld(v.get<int>())) {
        *error = "meld " + std::to_string(m) + " is no meld code";
        return std::nullopt;
      }
      in.melds[m] = v.get<int>();
    }
  }
  return in;
}

nlohmann::json distances_by_slot(Game& g, const SeatInput& in) {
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
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << answer_distance_line(g, line) << '\n';
  }
  return 0;
}

std::string answer_distance_line(Game& g, const std::string& line) {
  std::string error;
  const auto in = parse_seat(line, &error);
  const nlohmann::json out = in ? nlohmann::json{{"by_slot", distances_by_slot(g, *in)}}
                                : nlohmann::json{{"error", error}};
  return out.dump();
}

}  // namespace kokuhyo
