// Files: where the game's assets and the player's files live, whole-file
// reads and crash-safe writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kokuhyo {

// The read-only asset directory: $KOKUHYO_ASSET_DIR when set; else "assets"
// beside the program (the build tree); else ../share/kokuhyo from the
// program's directory (an installed tree).
std::string asset_dir();

// The per-user data directory: $KOKUHYO_DATA_DIR when set, else
// $XDG_DATA_HOME/kokuhyo, else ~/.local/share/kokuhyo. Not created here.
std::string data_dir();

// The whole file, or nothing when it cannot be opened or read; then
// error_number, when given, is the errno that says why (ENOENT for a missing
// file).
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& path,
                                                         int* error_number = nullptr);

// Writes bytes to path through the temporary file path + ".tmp" renamed over
// the old one, creating the folder when needed. False on any failure,
// leaving the old file as it was. Two writers of one path at once are not
// supported (the game writes each file from its one thread).
bool write_file_atomic(const std::string& path, const void* data, size_t size);

}  // namespace kokuhyo
