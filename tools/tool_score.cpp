// score: for each JSON line on stdin describing a win (see usage), prints
// {"waits", "form", "win", "patterns": [[id, points], ...], "points",
// "total"}; waits: prints {"waits", "form"} of each line's hand and melds.
// A malformed line gets {"error": "..."} and the next line is read; the exit
// code is then 1.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "analysis/analysis.h"
#include "tools/tool_commands.h"
#include "tools/tool_lines.h"
#include "tools/tool_score_input.h"

namespace kokuhyo {

namespace {

using json = nlohmann::ordered_json;

json waits_json(const AnalysisState& a) {
  return json(std::vector<int>(a.waits.begin(), a.waits.begin() + a.wait_count));
}

// The waits are those of the 13 tiles, listed before the scoring (which may
// read the hand as seven pairs and keep only the winning tile); the form is
// the one scored.
json score_line(Game& g, const HandInput& in) {
  set_up_win(g, in);
  AnalysisState& a = g.analysis;
  a.skip_slot = kDrawnSlot;
  a.analysis_hand = g.table.seat_hands[0];
  find_waits(g);
  const json waits = waits_json(a);
  const bool win = score_candidate_win(g, 0, in.tile, in.win_type);
  json patterns = json::array();
  if (win) {
    for (int id = 0; id < kPatterns; ++id) {
      if (a.pattern_table[id].flag) patterns.push_back({id, a.pattern_table[id].points});
    }
  }
  return {{"waits", waits},
          {"form", a.hand_form},
          {"win", win},
          {"patterns", patterns},
          {"points", win ? pattern_points(g) : 0},
          {"total", win ? a.result_points : 0}};
}

json waits_line(Game& g, const HandInput& in) {
  set_up_win(g, in);
  g.analysis.skip_slot = kDrawnSlot;
  g.analysis.analysis_hand = g.table.seat_hands[0];
  find_waits(g);
  return {{"waits", waits_json(g.analysis)}, {"form", g.analysis.hand_form}};
}

int run_lines(const char* name, const std::vector<std::string>& args, bool whole_win) {
  if (!args.empty()) {
    std::fprintf(stderr, "%s: takes no arguments, reads JSON lines on stdin\n", name);
    return 2;
  }
  Game g;
  return answer_stdin_lines(
      [&](const std::string& line, bool* fault) { return answer_score_line(g, line, whole_win, fault); });
}

}  // namespace

std::string answer_score_line(Game& g, const std::string& line, bool whole_win, bool* fault) {
  std::string error;
  const auto in = read_hand_line(line, whole_win ? HandLine::kScore : HandLine::kWaits, &error);
  *fault = !in;
  if (!in) return json{{"error", error}}.dump();
  return (whole_win ? score_line(g, *in) : waits_line(g, *in)).dump();
}

int run_score(const std::vector<std::string>& args) { return run_lines("score", args, true); }

int run_waits(const std::vector<std::string>& args) { return run_lines("waits", args, false); }

}  // namespace kokuhyo
