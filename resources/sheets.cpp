#include "resources/sheets.h"

namespace kokuhyo {

void paint_sheets(SheetSet& sheets) {
  // Plain stand-ins until the real artwork is painted: every sheet at a
  // working size in the key colour.
  for (Surface& s : sheets) s = Surface(640, 480, kMagenta);
}

bool load_sheets(const std::string&, SheetSet& sheets, std::string*) {
  paint_sheets(sheets);
  return true;
}

}  // namespace kokuhyo
