// The program's icon for the desktop's menus, painted by the build at each
// size the icon theme asks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kokuhyo {

// A square picture with straight (not premultiplied) alpha: 8-bit RGBA per
// pixel, row-major.
struct IconImage {
  int size = 0;
  std::vector<std::uint8_t> rgba;
};

// One standing tile of the red dragon on a rounded square of the table's
// cloth, size x size pixels. False with error when a font is missing.
bool paint_app_icon(int size, IconImage* out, std::string* error);

// Writes the icon as an RGBA PNG. False with error on failure.
bool save_icon_png(const IconImage& icon, const std::string& path, std::string* error);

}  // namespace kokuhyo
