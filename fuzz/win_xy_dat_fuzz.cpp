// win_xy.dat as the program reads it before opening its window, then what it
// does with the position: the window is placed there (never at a negative
// place) and the position is written back at shut-down, to be read again as
// it was.
#include "core/data_files.h"
#include "fuzz/fuzz_support.h"

using namespace kokuhyo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::put_player_file("win_xy.dat", data, size);
  Game g;
  g.data_dir = fuzz::player_folder();
  read_window_position(g);
  if (g.shell.window_x < 0 || g.shell.window_y < 0) __builtin_trap();
  const int x = g.shell.window_x;
  const int y = g.shell.window_y;
  write_window_position(g);
  g.shell.window_x = g.shell.window_y = -1;
  read_window_position(g);
  if (g.shell.window_x != x || g.shell.window_y != y) __builtin_trap();
  return 0;
}
