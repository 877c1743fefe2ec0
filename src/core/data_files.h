// The player's files in the data directory: the window position, options,
// combination switches and match records, as raw little-endian int32 arrays
// without header. Reads copy a file over the start of its record (a short
// file fills only what it holds, the rest keeps its values); writes replace
// a file through a temporary one and are skipped silently when they fail,
// leaving memory as it was.
#pragma once

#include <string>

#include "core/game.h"

namespace kokuhyo {

std::string player_file_path(const Game& g, const char* name);

// win_xy.dat: window_x, window_y; a missing file leaves 0, 0 and a negative
// value becomes 0.
void read_window_position(Game& g);
// Written at shut-down.
void write_window_position(const Game& g);

// At every title click, in this order: save.dat into the saved records (a
// missing file clears them as clear_saved_records does; one that exists but
// cannot be read keeps them), option.dat into options and rule_yaku.dat into
// combination_rules (each kept when its file cannot be read). A file that
// exists but cannot be read is named on stderr and marked in the settings;
// the three writes below then leave it as it is until a later click reads
// it. Values read are checked: an option or switch outside its range takes
// its default, a record field is clamped to its range (a pattern count to
// 0..9999, counts to non-negative values), so nothing read can index outside
// a table.
void read_settings_and_records(Game& g);
void write_options(const Game& g);
void write_combination_rules(const Game& g);
// save.dat from the saved record blocks.
void write_records(const Game& g);
// Clears games, scores and places of every saved character record (the first
// three fields stay) and every other saved block; the working copy stays.
void clear_saved_records(Game& g);
// The four record blocks whole, every field included.
void copy_saved_to_working(Game& g);
void copy_working_to_saved(Game& g);

}  // namespace kokuhyo
