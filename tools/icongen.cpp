// Paints the program's icon at build time into an icon theme's folders.
//   kokuhyo-icongen OUT_DIR   writes OUT_DIR/hicolor/SxS/apps/kokuhyo.png
#include <cstdio>
#include <filesystem>
#include <string>

#include "resources/app_icon.h"

// Exits with 2 on a wrong argument count, 1 at the first size that fails (smaller sizes already
// written stay on disk), 0 once every size is saved.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kokuhyo-icongen OUT_DIR\n");
    return 2;
  }
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::string side = std::to_string(size);
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "hicolor" / (side + "x" + side) / "apps";
    std::error_code ec;
    // Failure lands in ec instead of being thrown; a folder that already exists is no error.
    std::filesystem::create_directories(dir, ec);
    kokuhyo::IconImage icon;
    std::string error;
    if (ec) error = "cannot create " + dir.string();
    // The tests short-circuit: a folder error skips painting, and a failed paint skips saving.
    if (!error.empty() || !kokuhyo::paint_app_icon(size, &icon, &error) ||
        !kokuhyo::save_icon_png(icon, (dir / "kokuhyo.png").string(), &error)) {
      std::fprintf(stderr, "kokuhyo-icongen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
