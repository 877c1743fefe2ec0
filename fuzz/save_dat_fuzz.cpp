// save.dat as the title's click reads it, then what the records feed: every
// view and page of the records screen drawn for every character, the
// delete-data screen, and a match started from them.
#include "frontend/main_menu.h"
#include "frontend/records_screen.h"
#include "fuzz/fuzz_support.h"

using namespace kokuhyo;

namespace {

void draw_every_records_page(HeadlessGame& h) {
  ShellState& sh = h.game().shell;
  for (int c = 0; c < kCharacters; ++c) {
    sh.records_page_character = c;
    for (int view : {kViewResults, kViewRecentGames}) {
      sh.records_focus = view;
      sh.screen_page = 0;
      h.frames(1);
    }
    sh.records_focus = kViewPatternCounts;
    for (int page = 0; page < kPatternCountPages; ++page) {
      sh.screen_page = page;
      h.frames(1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::put_player_file("save.dat", data, size);
  HeadlessGame h = fuzz::title_game();
  fuzz::click_title(h);
  fuzz::open_menu_item(h, kMenuMatchRecords, 1);
  draw_every_records_page(h);
  fuzz::back_to_menu(h);
  fuzz::open_menu_item(h, kMenuDeleteRecords, 2);
  fuzz::back_to_menu(h);
  fuzz::play_match(h, 200);
  return 0;
}
