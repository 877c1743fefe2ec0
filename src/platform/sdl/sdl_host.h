// The window: SDL2 stands in for the Windows window, timer, paint, input and
// sound. It knows nothing of the game; the program wires it to the game's
// entry points through HostCallbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/surface.h"

namespace kokuhyo {

struct HostCallbacks {
  std::function<void(long long now_ms)> frame;  // one frame into the back buffer
  std::function<const Surface&()> back_buffer;
  std::function<std::vector<std::string>()> sounds;  // started in the last frame
  std::function<void(int x, int y)> left_down, right_down, move;
  std::function<void(Key)> key;
  std::function<bool()> quit_requested;        // Esc
  std::function<void(int x, int y)> closing;   // the window's position at close
};

struct HostConfig {
  std::string title;
  int x = 0, y = 0;  // window position (0 where negative)
  int width = 720, height = 720;
  int frame_ms = 10;
  std::string sound_dir;  // sound names are relative to it
};

// Shows a message box (and writes the same on stderr).
void show_message_box(const std::string& title, const std::string& text);

// Opens the window and runs frames until it closes. Returns the exit code
// (0), or 1 when the window cannot be made, which includes having no display
// to show it on unless SDL_VIDEODRIVER asks for a driver without one.
int run_host(const HostConfig& config, const HostCallbacks& cb);

}  // namespace kokuhyo
