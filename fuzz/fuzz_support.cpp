/*
 * Feeds input bytes to a headless game through a folder on disk. put_player_file has to run before
 * the title click, which reads the files, and the menu helpers need the main menu showing. Input
 * is given first, then frames run.
 */
#include "fuzz/fuzz_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "frontend/main_menu.h"
#include "tools/tool_play_player.h"

namespace kokuhyo::fuzz {

namespace {

// A file name missing here would survive into later inputs.
constexpr const char* kPlayerFiles[] = {"win_xy.dat", "option.dat", "rule_yaku.dat", "save.dat"};

struct DataFolder {
  std::string path;
  DataFolder() {
    // The process id keeps fuzzers running in parallel apart.
    path = (std::filesystem::temp_directory_path() / ("kokuhyo-fuzz-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(path);
  }
  ~DataFolder() {
    // With an error code, a failed removal cannot throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

const std::string& player_folder() {
  static const DataFolder folder;
  return folder.path;
}

void put_player_file(const char* name, const std::uint8_t* data, std::size_t size) {
  for (const char* f : kPlayerFiles) std::filesystem::remove(player_folder() + "/" + f);
  std::ofstream out(player_folder() + "/" + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

HeadlessGame title_game() {
  HeadlessGame h(1, player_folder());
  h.set_drawing(true);
  h.frames(1);
  return h;
}

void click_title(HeadlessGame& h) {
  h.left(360, 360);
  h.frames(1);
}

// An item not in the menu gets no click, yet the frames still run.
void open_menu_item(HeadlessGame& h, int item, int frames) {
  for (const MenuEntry& e : menu_entries()) {
    if (e.item != item) continue;
    h.move((e.x + e.right) / 2, e.y + 8);
    h.left();
  }
  h.frames(frames);
}

void back_to_menu(HeadlessGame& h) {
  h.key(Key::Enter);
  h.frames(1);
  click_title(h);
}

// Opening the match takes a frame of its own, so 300 asked for runs 301.
void play_match(HeadlessGame& h, int frames) {
  AutoPlayer player(1);
  open_menu_item(h, kMenuFreeMatch, 1);
  for (int i = 0; i < frames; ++i) {
    player.act(h);
    h.frames(1);
  }
}

}  // namespace kokuhyo::fuzz
