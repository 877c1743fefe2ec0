// One input line of the score, waits and distance commands, answered as the
// command answers it: the line read (a malformed one gives its error) and
// what the command computes from it, as one line of JSON. The fuzz targets
// drive the commands through these.
#pragma once

#include <string>

#include "core/game.h"

namespace kokuhyo {

// score (whole_win) or waits; fault is set when the line could not be read.
std::string answer_score_line(Game& g, const std::string& line, bool whole_win, bool* fault);
// distance, likewise; g.assets must hold the single-suit table.
std::string answer_distance_line(Game& g, const std::string& line, bool* fault);

}  // namespace kokuhyo
