#include "core/data_files.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/files.h"

namespace kokuhyo {

std::string player_file_path(const Game& g, const char* name) {
  return g.data_dir + "/" + name;
}

namespace {

// Fills as many whole and partial int32 of dst as the bytes hold, leaving the
// rest as it was (a short file fills only what it holds).
void fill_from_bytes(const std::vector<std::uint8_t>& bytes, size_t offset, void* dst,
                     size_t dst_size) {
  if (offset >= bytes.size()) return;
  const size_t n = std::min(dst_size, bytes.size() - offset);
  std::memcpy(dst, bytes.data() + offset, n);
}

}  // namespace

void read_window_position(Game& g) {
  ShellState& sh = g.shell;
  sh.window_x = 0;
  sh.window_y = 0;
  if (const auto bytes = read_whole_file(player_file_path(g, "win_xy.dat"))) {
    std::int32_t xy[2] = {0, 0};
    fill_from_bytes(*bytes, 0, xy, sizeof xy);
    sh.window_x = std::max(0, xy[0]);
    sh.window_y = std::max(0, xy[1]);
  }
}

void write_window_position(const Game& g) {
  const std::int32_t xy[2] = {g.shell.window_x, g.shell.window_y};
  write_file_atomic(player_file_path(g, "win_xy.dat"), xy, sizeof xy);
}

}  // namespace kokuhyo
