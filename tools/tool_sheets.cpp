/*
 * Paints the game's bitmap sheets, saves them to the given folder, and adds one page that shows
 * them all together. contact_sheet works in two passes: the first finds the place of each sheet
 * and so the height of the page, the second draws sheets and labels.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/text.h"
#include "resources/sheets.h"
#include "tools/tool_commands.h"

namespace kokuhyo {

namespace {

constexpr const char* kSheetsUsage = "sheets DIR  (writes 101.png .. 139.png and contact.png)";

// All sheets on one grey page, in id order on shelves, each under its id.
Surface contact_sheet(const SheetSet& sheets, TextRenderer* font) {
  constexpr int kPageWidth = 1480, kGap = 12, kLabel = 18;
  struct Place {
    int x, y;
  };
  std::array<Place, kBitmapSheets> places{};
  int x = kGap, y = kGap, shelf = 0;
  for (int i = 0; i < kBitmapSheets; ++i) {
    const Surface& s = sheets[i];
    // A sheet ending exactly at the right margin stays: x = 12 and width 1456 give 1480, while
    // width 1457 wraps to a new shelf.
    if (x + s.width + kGap > kPageWidth) {
      x = kGap;
      y += shelf + kLabel + kGap;
      shelf = 0;
    }
    places[i] = {x, y + kLabel};
    // At least 32 wide, so that a narrow sheet leaves room for its label before the next one.
    x += std::max(s.width, 32) + kGap;
    shelf = std::max(shelf, s.height);
  }
  Surface page(kPageWidth, y + shelf + kLabel + kGap, rgb(128, 128, 128));
  for (int i = 0; i < kBitmapSheets; ++i) {
    const Surface& s = sheets[i];
    blit(page, places[i].x, places[i].y, s.width, s.height, s, 0, 0);
    if (font) font->draw_text(page, places[i].x, places[i].y - kLabel, std::to_string(kFirstBitmapId + i));
  }
  return page;
}

}  // namespace

int run_sheets(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: %s\n", kSheetsUsage);
    return 2;
  }
  const std::string& dir = args[0];
  SheetSet sheets;
  std::string error;
  if (!paint_sheets(sheets, &error) || !save_sheets(dir, sheets, &error)) {
    std::fprintf(stderr, "sheets: %s\n", error.c_str());
    return 1;
  }
  // A null font does not stop the run; the page is then drawn without labels.
  std::unique_ptr<TextRenderer> font = TextRenderer::create_screen_font(&error);
  if (!save_png(contact_sheet(sheets, font.get()), dir + "/contact.png", &error)) {
    std::fprintf(stderr, "sheets: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace kokuhyo
