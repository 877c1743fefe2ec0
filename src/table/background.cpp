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
  const Surface& sheet = g.assets->sheet(cloth.bitmap_id);
  Surface& bb = g.shell.back_buffer;
  // When the cells tile the back buffer exactly it is one repeated pattern,
  // and a frame that starts from it lays again only what was drawn over it.
  if (inside_sheet(sheet, cloth) && bb.width == cloth.w * kClothColumns && bb.height == cloth.h * kClothRows) {
    fill_pattern(bb, sheet, cloth.x, cloth.y, cloth.w, cloth.h);
    return;
  }
  for (int row = 0; row < kClothRows; ++row) {
    for (int column = 0; column < kClothColumns; ++column) put_cell(g, cloth, cloth.w * column, cloth.h * row);
  }
}

}  // namespace kokuhyo
