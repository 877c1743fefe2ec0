// What the fuzz targets share: a data folder of the process holding only the
// player file under test, and the headless game driven from the title as a
// person would, so that the values read travel the game's own paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/headless.h"

namespace kokuhyo::fuzz {

// The data folder of this process (made on first use, removed at exit).
const std::string& player_folder();

// Leaves exactly one player file in the folder: name holding the bytes.
void put_player_file(const char* name, const std::uint8_t* data, std::size_t size);

// A game on the title screen with drawing on, its data in player_folder().
HeadlessGame title_game();

// The title's click, which reads the player's files, and the main menu.
void click_title(HeadlessGame& h);
// A main-menu item clicked, then frames drawn.
void open_menu_item(HeadlessGame& h, int item, int frames);
// Back to the title (Enter) and on to the menu again, reading the files anew.
void back_to_menu(HeadlessGame& h);
// A free match started from the menu and played by the automatic player for
// the given number of frames.
void play_match(HeadlessGame& h, int frames);

// Every line of the input, in order, without its end.
template <typename F>
void for_each_line(const std::uint8_t* data, std::size_t size, F f) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    f(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace kokuhyo::fuzz
