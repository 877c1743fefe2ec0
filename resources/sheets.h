// The 39 bitmap sheets (BitmapId 101..139), painted by our own code.
#pragma once

#include <array>
#include <string>

#include "core/types.h"
#include "platform/surface.h"

namespace kokuhyo {

using SheetSet = std::array<Surface, kBitmapSheets>;

// Paints every sheet from the cell list: each cell painted, pure magenta
// elsewhere. False with error when a font is missing.
bool paint_sheets(SheetSet& sheets, std::string* error);

// Where the sheet of an id lies in the asset directory: sheets/ID.png.
std::string sheet_path(const std::string& asset_dir, int bitmap_id);

// Writes the sheets as dir/ID.png. False with error on the first failure.
bool save_sheets(const std::string& dir, const SheetSet& sheets, std::string* error);

// Reads the sheets the build painted from the asset directory. False with
// error naming the file when one is missing, unreadable or of the wrong
// size; sheets is then partly filled.
bool load_sheets(const std::string& asset_dir, SheetSet& sheets, std::string* error);

}  // namespace kokuhyo
