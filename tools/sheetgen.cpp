// Paints the 39 bitmap sheets at build time.
//   kokuhyo-sheetgen OUT_DIR   writes OUT_DIR/101.png .. OUT_DIR/139.png
#include <cstdio>
#include <string>

#include "resources/sheets.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kokuhyo-sheetgen OUT_DIR\n");
    return 2;
  }
  kokuhyo::SheetSet sheets;
  std::string error;
  if (!kokuhyo::paint_sheets(sheets, &error) || !kokuhyo::save_sheets(argv[1], sheets, &error)) {
    std::fprintf(stderr, "kokuhyo-sheetgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
