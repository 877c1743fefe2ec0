// The program: loads the assets, proves the sound files, opens the window
// and runs the game's frames in it.
#include <cstdio>
#include <ctime>
#include <memory>

#include "platform/files.h"
#include "platform/sdl/sdl_host.h"
#include "core/data_files.h"
#include "shell/frame_loop.h"
#include "shell/game_setup.h"
#include "shell/input.h"
#include "shell/sounds.h"

using namespace kokuhyo;

int main() {
  // Kept for three uses: loading the assets, checking the sounds and giving the host its sound
  // folder.
  const std::string assets_path = asset_dir();
  std::string error;
  std::shared_ptr<const Assets> assets = load_assets(assets_path, &error);
  if (!assets) {
    show_message_box("国標麻雀", error);
    return 1;
  }
  // The clock in seconds is the seed, so two starts within the same second get the same one.
  std::unique_ptr<Game> game =
      new_game(assets, static_cast<std::uint32_t>(std::time(nullptr)), data_dir());
  if (!game->shell.text) {
    // The font is tried once more only to obtain the reason of the failure for the message.
    TextRenderer::create_screen_font(&error);
    show_message_box("国標麻雀", error);
    return 1;
  }
  // Must come before the host config below copies the position.
  read_window_position(*game);
  // Every sound file must exist and read whole before the first frame.
  if (!check_sound_files(assets_path).empty()) {
    show_message_box(kWavErrorTitle, kWavErrorText);
    return -1;
  }

  Game& g = *game;
  HostConfig config;
  config.title = "国標麻雀　Ver1.00";
  config.x = g.shell.window_x;
  config.y = g.shell.window_y;
  config.sound_dir = assets_path;

  HostCallbacks cb;
  cb.frame = [&](long long now_ms) {
    g.shell.now_ms = now_ms;
    run_frame(g);
  };
  // The explicit return type hands out a reference; without it the lambda would return a copy of
  // the whole surface.
  cb.back_buffer = [&]() -> const Surface& { return g.shell.back_buffer; };
  cb.sounds = [&] { return g.shell.sounds_started; };
  cb.left_down = [&](int x, int y) { mouse_left_down(g, x, y); };
  cb.right_down = [&](int x, int y) { mouse_right_down(g, x, y); };
  cb.move = [&](int x, int y) { mouse_move(g, x, y); };
  cb.key = [&](Key k) { key_down(g, k); };
  cb.quit_requested = [&] { return g.shell.quit_requested; };
  // Stores the position in the game first, since write_window_position is given only the game.
  cb.closing = [&](int x, int y) {
    g.shell.window_x = x;
    g.shell.window_y = y;
    write_window_position(g);
  };
  return run_host(config, cb);
}
