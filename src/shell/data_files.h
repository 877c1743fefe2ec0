// The player's files in the data directory: the window position, options,
// combination switches and match records, as raw little-endian int32 arrays.
#pragma once

#include <string>

#include "core/game.h"

namespace kokuhyo {

std::string player_file_path(const Game& g, const char* name);

// win_xy.dat: window_x, window_y; a missing file leaves 0, 0 and a negative
// value becomes 0.
void read_window_position(Game& g);
// Written at shut-down; a failure is skipped silently.
void write_window_position(const Game& g);

}  // namespace kokuhyo
