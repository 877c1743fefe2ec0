// option.dat as the title's click reads it, then what the options steer: the
// two option pages drawn and a match started and played a while, drawn.
#include "frontend/main_menu.h"
#include "fuzz/fuzz_support.h"

using namespace kokuhyo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::put_player_file("option.dat", data, size);
  HeadlessGame h = fuzz::title_game();
  fuzz::click_title(h);
  fuzz::open_menu_item(h, kMenuOptions, 2);
  fuzz::back_to_menu(h);
  fuzz::open_menu_item(h, kMenuSupport, 2);
  fuzz::back_to_menu(h);
  fuzz::play_match(h, 300);
  return 0;
}
