#include "table/background.h"

namespace kokuhyo {

void draw_background(Game& g, int variant) {
  Surface& bb = g.shell.back_buffer;
  if (variant == 0) {
    fill_rect(bb, 0, 0, kScreenWidth, kScreenHeight, kWhite);
    return;
  }
  fill_rect(bb, 0, 0, kScreenWidth, kScreenHeight, rgb(20, 96, 60));
}

}  // namespace kokuhyo
