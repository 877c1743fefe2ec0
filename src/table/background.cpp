#include "table/background.h"

#include "table/sheet_blit.h"

namespace kokuhyo {

namespace {

constexpr int kClothColumns = 10;
constexpr int kClothRows = 10;

bool inside_sheet(const Surface& sheet, const SheetCell& c) {
  return c.x >= 0 && c.y >= 0 && c.x + c.w <= sheet.width && c.y + c.h <= sheet.height;
}

}  // namespace

void draw_background(Game& g, int variant) {
  if (variant != 0 && variant != 1) return;
  const SheetCell cloth = cloth_cell(variant);
  Surface& bb = g.shell.back_buffer;
  // The cells tile the screen exactly, so every row of cells is a copy of the
  // first. Copying whole screen rows from the first row of cells, still in
  // cache, costs far less than a hundred narrow cell copies.
  const bool rows_repeat = inside_sheet(g.assets->sheet(cloth.bitmap_id), cloth) &&
                           bb.width == cloth.w * kClothColumns && bb.height == cloth.h * kClothRows;
  for (int row = 0; row < kClothRows; ++row) {
    if (rows_repeat && row > 0) {
      blit(bb, 0, cloth.h * row, bb.width, cloth.h, bb, 0, 0);
      continue;
    }
    for (int column = 0; column < kClothColumns; ++column) put_cell(g, cloth, cloth.w * column, cloth.h * row);
  }
}

}  // namespace kokuhyo
