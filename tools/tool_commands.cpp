/*
 * Holds the table that ties each subcommand name to its usage text and function, and splits
 * argument lists into flags. A caller finds its row through tool_commands and passes the remaining
 * words to the row's function, which can hand them to parse_flags.
 */
#include "tools/tool_commands.h"

namespace kokuhyo {

namespace {

constexpr ToolCommand kCommands[] = {
    {"shot", "shot --seed N [--data DIR] [--script FILE] [--play --until COND] [--after FILE] --out FILE.png", &run_shot},
    {"play", "play --seed S --matches N [--check] [--timing] [--no-draw] [--frame-digest]", &run_play},
    {"ranking", "ranking --out FILE.png [--places C:S,C:S,C:S,C:S]", &run_ranking},
    {"distance", "distance [--assets DIR] < JSON lines of hand and melds", &run_distance},
    {"sheets", "sheets DIR", &run_sheets},
    {"score",
     "score < JSON lines {hand: [13 slot values], melds: [codes], tile, win_type, seat_wind, "
     "round_wind, flowers, [rules, wall_count, kong_replacement, robbing_kong, visible: {tile: n}]}",
     &run_score},
    {"waits", "waits < JSON lines {hand: [13 slot values], melds: [codes]}", &run_waits},
};

}  // namespace

std::span<const ToolCommand> tool_commands() { return kCommands; }

std::optional<std::map<std::string, std::string>> parse_flags(
    const std::vector<std::string>& args, std::string* error) {
  std::map<std::string, std::string> flags;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      if (error) *error = "unexpected argument \"" + a + "\"";
      return std::nullopt;
    }
    // The next word is the value unless it starts with two dashes: "--seed 5 --check" gives seed
    // "5" and check "", and -3 still passes as a value.
    const bool has_value = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
    // The ++i steps over the value, so the loop doesn't meet it as a stray word. A repeated flag
    // keeps its last value.
    flags[a.substr(2)] = has_value ? args[++i] : "";
  }
  return flags;
}

}  // namespace kokuhyo
