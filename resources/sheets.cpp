/*
 * Paints the sheets in memory, writes them as PNG files and reads them back, with slot i holding
 * sheet kFirstBitmapId + i throughout. The loader looks in the sheets folder under the asset
 * directory, but the writer adds no folder, so its dir must already name that one for the two to
 * meet.
 */
#include "resources/sheets.h"

#include <filesystem>

#include "resources/painter.h"
#include "resources/sheet_cells.h"

namespace kokuhyo {

bool paint_sheets(SheetSet& sheets, std::string* error) {
  std::unique_ptr<paint::Fonts> fonts = paint::Fonts::load(error);
  if (!fonts) return false;
  // Holds a reference to *fonts, so fonts must outlive it.
  paint::FacePictures faces(*fonts);
  for (int i = 0; i < kBitmapSheets; ++i) {
    const SheetSize size = sheet_size(kFirstBitmapId + i);
    sheets[i] = Surface(size.w, size.h, kMagenta);
  }
  for (const CellEntry& e : sheet_cells()) {
    paint::Layer l;
    switch (e.art) {
      // Here continue moves on to the next entry, so the empty layer never reaches put_layer.
      case Art::kPart: continue;
      case Art::kTileFace:
      case Art::kTileBack: l = paint::paint_tile_cell(e, faces); break;
      case Art::kText: l = paint::paint_text_cell(e, *fonts); break;
      case Art::kHelpStrip: l = paint::paint_help_strip(e, faces); break;
      default: l = paint::paint_ornament_cell(e, *fonts); break;
    }
    paint::put_layer(sheets[e.cell.bitmap_id - kFirstBitmapId], e.cell.x, e.cell.y, l);
  }
  return true;
}

std::string sheet_path(const std::string& asset_dir, int bitmap_id) {
  return asset_dir + "/sheets/" + std::to_string(bitmap_id) + ".png";
}

bool save_sheets(const std::string& dir, const SheetSet& sheets, std::string* error) {
  std::error_code ec;
  // With ec a failure does not throw; the outcome rests on save_png below.
  std::filesystem::create_directories(dir, ec);
  for (int i = 0; i < kBitmapSheets; ++i) {
    const std::string path = dir + "/" + std::to_string(kFirstBitmapId + i) + ".png";
    if (!save_png(sheets[i], path, error)) return false;
  }
  return true;
}

bool load_sheets(const std::string& asset_dir, SheetSet& sheets, std::string* error) {
  for (int i = 0; i < kBitmapSheets; ++i) {
    const int id = kFirstBitmapId + i;
    const std::string path = sheet_path(asset_dir, id);
    const SheetSize size = sheet_size(id);
    // A local string, since the caller's error may be null.
    std::string why;
    if (!load_png(path, size.w, size.h, &sheets[i], &why)) {
      if (error) *error = "bitmap sheet: " + why;
      return false;
    }
  }
  return true;
}

}  // namespace kokuhyo
