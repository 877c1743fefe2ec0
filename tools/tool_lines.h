// One input line of the score, waits and distance commands, answered as the
// command answers it: the line read (a malformed one gives its error) and
// what the command computes from it, as one line of JSON. The fuzz targets
// drive the commands through these.
#pragma once

#include <iostream>
#include <string>

#include "core/game.h"

namespace kokuhyo {

// score (whole_win) or waits; fault is set when the line could not be read.
std::string answer_score_line(Game& g, const std::string& line, bool whole_win, bool* fault);
// distance, likewise; g.assets must hold the single-suit table.
std::string answer_distance_line(Game& g, const std::string& line, bool* fault);

// Every line of stdin that is not blank answered on stdout by
// answer(line, &fault); the exit code, 1 when a line had a fault, else 0.
template <typename Answer>
int answer_stdin_lines(Answer answer) {
  int faults = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    bool fault = false;
    std::cout << answer(line, &fault) << '\n';
    faults += fault ? 1 : 0;
  }
  return faults > 0 ? 1 : 0;
}

}  // namespace kokuhyo
