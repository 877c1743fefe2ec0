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

// At every title click, in this order: save.dat, option.dat, rule_yaku.dat.
void read_settings_and_records(Game& g);
void write_options(const Game& g);
void write_combination_rules(const Game& g);
// save.dat from the saved record blocks.
void write_records(const Game& g);
// Clears games, scores and places of every saved character record (the first
// three fields stay) and every other saved block.
void clear_saved_records(Game& g);
void copy_saved_to_working(Game& g);
void copy_working_to_saved(Game& g);

}  // namespace kokuhyo
