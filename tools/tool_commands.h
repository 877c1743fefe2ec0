// The subcommands of kokuhyo-tool; each lives in a file of its own.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kokuhyo {

struct ToolCommand {
  const char* name;
  const char* usage;
  int (*run)(const std::vector<std::string>& args);
};

std::span<const ToolCommand> tool_commands();

// "--name value" pairs; a bare "--flag" maps to "". Fills error on a stray
// word.
std::optional<std::map<std::string, std::string>> parse_flags(
    const std::vector<std::string>& args, std::string* error);

int run_shot(const std::vector<std::string>& args);
int run_play(const std::vector<std::string>& args);
// The final ranking drawn from the places given, saved as a PNG.
int run_ranking(const std::vector<std::string>& args);
// The four hand distances for each slot left out, of JSON lines on stdin.
int run_distance(const std::vector<std::string>& args);
// Paints every bitmap sheet into a folder, with a contact sheet of them all.
int run_sheets(const std::vector<std::string>& args);
// The scoring of the win on each JSON line of stdin.
int run_score(const std::vector<std::string>& args);
// The waits and form of the hand on each JSON line of stdin.
int run_waits(const std::vector<std::string>& args);

}  // namespace kokuhyo
