#include "table/background.h"

#include "table/sheet_blit.h"

namespace kokuhyo {

void draw_background(Game& g, int variant) {
  if (variant != 0 && variant != 1) return;
  const SheetCell cloth = cloth_cell(variant);
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) put_cell(g, cloth, cloth.w * column, cloth.h * row);
  }
}

}  // namespace kokuhyo
