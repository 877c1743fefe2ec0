/*
 * Plays a game from code instead of a window: run_script reads one event per text line and turns
 * it into a HeadlessGame call, which feeds the input handlers or runs frames. The clock moves only
 * in frames(), so events between two frames calls share one time. All games in the process draw on
 * one set of loaded assets.
 */
#include "shell/headless.h"

#include <mutex>
#include <sstream>
#include <stdexcept>

#include "platform/files.h"
#include "shell/frame_loop.h"
#include "shell/game_setup.h"

namespace kokuhyo {

std::shared_ptr<const Assets> HeadlessGame::shared_assets() {
  // One load per process, guarded so that games on several threads share it.
  static std::once_flag once;
  static std::shared_ptr<const Assets> assets;
  static std::string error;
  // A load that returns null still uses up the once flag, so later calls throw again with the
  // stored error and do not retry.
  std::call_once(once, [] { assets = load_assets(asset_dir(), &error); });
  if (!assets) throw std::runtime_error("cannot load assets: " + error);
  return assets;
}

HeadlessGame::HeadlessGame(std::uint32_t seed, std::string data_dir)
    : game_(new_game(shared_assets(), seed, std::move(data_dir))) {}

void HeadlessGame::frames(int n) {
  sounds_.clear();
  for (int i = 0; i < n; ++i) {
    run_frame(*game_);
    // The clock moves after the frame, so the first frame runs at the current time; frames(3) ends
    // 30 ms later.
    game_->shell.now_ms += 10;
    sounds_.insert(sounds_.end(), game_->shell.sounds_started.begin(),
                   game_->shell.sounds_started.end());
  }
}

void HeadlessGame::set_drawing(bool on) {
  // Turning drawing on makes a new white surface each time, so an earlier picture is lost even if
  // drawing was already on.
  game_->shell.back_buffer = on ? Surface(kScreenWidth, kScreenHeight, kWhite) : Surface();
}

bool HeadlessGame::save_png(const std::string& path, std::string* error) const {
  return kokuhyo::save_png(game_->shell.back_buffer, path, error);
}

Key key_from_name(const std::string& name) {
  static constexpr struct {
    const char* name;
    Key key;
  } kKeys[] = {{"Enter", Key::Enter}, {"Esc", Key::Escape}, {"Left", Key::Left},
               {"Right", Key::Right}, {"Up", Key::Up},      {"Down", Key::Down},
               {"Z", Key::Z},         {"X", Key::X},        {"C", Key::C},
               {"V", Key::V}};
  for (const auto& k : kKeys) {
    if (name == k.name) return k.key;
  }
  return Key::Other;
}

bool run_script(HeadlessGame& h, const std::string& script, std::string* error) {
  std::istringstream in(script);
  std::string line;
  int number = 0;
  // Events run as they are read: those before a malformed line have already changed the game when
  // false is returned.
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string verb;
    // Blank and comment-only lines are skipped but still counted, so the number in an error
    // matches the script.
    if (!(words >> verb)) continue;
    auto bad = [&] {
      if (error) *error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
      return false;
    };
    int a = 0, b = 0;
    if (verb == "frames") {
      if (!(words >> a) || a < 0) return bad();
      h.frames(a);
    } else if (verb == "move") {
      if (!(words >> a >> b)) return bad();
      h.move(a, b);
    } else if (verb == "left" || verb == "right") {
      const bool at = static_cast<bool>(words >> a >> b);
      const bool left = verb == "left";
      if (at) left ? h.left(a, b) : h.right(a, b);
      else left ? h.left() : h.right();
    } else if (verb == "key") {
      std::string name;
      if (!(words >> name)) return bad();
      h.key(key_from_name(name));
    } else {
      return bad();
    }
  }
  return true;
}

}  // namespace kokuhyo
