// The 39 bitmap sheets (BitmapId 101..139), painted by our own code.
#pragma once

#include <array>
#include <string>

#include "core/types.h"
#include "platform/surface.h"

namespace kokuhyo {

using SheetSet = std::array<Surface, kBitmapSheets>;

// Paints every sheet.
void paint_sheets(SheetSet& sheets);

// Fills sheets for the game from the asset directory. False with error when
// they cannot be made.
bool load_sheets(const std::string& asset_dir, SheetSet& sheets, std::string* error);

}  // namespace kokuhyo
