// What the sheet painters share: their fonts, glyph ink fitted into boxes,
// the cache of tile face pictures, and the painters of each kind of cell.
#pragma once

#include <array>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "resources/raster.h"
#include "resources/sheet_cells.h"

namespace kokuhyo::paint {

struct Fonts {
  std::unique_ptr<TextRenderer> gothic;  // labels, plates, digits
  std::unique_ptr<TextRenderer> mincho;  // the engraved characters of the tiles
  // Null with error when a font is missing.
  static std::unique_ptr<Fonts> load(std::string* error);
};

// The ink of a text rendered large (for scaling down), cropped tight and
// grown by embolden, a fraction of the rendered size, for sturdier strokes.
Mask glyph_ink(TextRenderer& font, std::string_view utf8, float embolden = 0.0f, int render_size = 256);

// Paints ink scaled to fit inside box (keeping its shape when keep_aspect),
// centred in it.
void paint_fitted(Layer& l, const Mask& ink, Box box, Colour c, bool keep_aspect = true);

// Tile face pictures: the engraving of each tile on a transparent layer of
// kFaceWidth x kFaceHeight, painted once and shared by every size, turn
// and tint.
inline constexpr int kFaceWidth = 192;
inline constexpr int kFaceHeight = 240;
class FacePictures {
 public:
  explicit FacePictures(Fonts& fonts) : fonts_(fonts) {}
  const Layer& get(TileCode t);
  // The picture turned by `turn` quarter turns and scaled to w x h; the
  // tinted sheets reuse each one.
  const Layer& fitted(TileCode t, int turn, int w, int h);

 private:
  Fonts& fonts_;
  std::array<std::optional<Layer>, kTileTableSize> pictures_;
  std::map<std::array<int, 4>, Layer> fitted_;
};
Layer paint_face_picture(TileCode t, Fonts& fonts);

// The painters of the cell kinds; each returns an opaque layer of the cell's
// size.
Layer paint_tile_cell(const CellEntry& e, FacePictures& faces);
Layer paint_text_cell(const CellEntry& e, Fonts& fonts);
Layer paint_ornament_cell(const CellEntry& e, Fonts& fonts);
Layer paint_help_strip(const CellEntry& e, FacePictures& faces);

// Tile colours shared by the tile cells and the markers.
inline constexpr Colour kIvory = rgb8(250, 246, 232);
inline constexpr Colour kIvorySide = rgb8(230, 222, 200);
inline constexpr Colour kBackTop = rgb8(236, 166, 54);
inline constexpr Colour kBackSide = rgb8(210, 138, 34);
inline constexpr Colour kTileOutline = rgb8(88, 76, 60);

// Colours of the table furniture, shared by the panels and the text set on
// them.
inline constexpr Colour kPanelFill = rgb8(30, 34, 38);    // the centre panel
inline constexpr Colour kPanelLit = rgb8(255, 150, 40);   // its wall count
inline constexpr Colour kPanelText = rgb8(246, 240, 222); // its scores
inline constexpr Colour kWindowFill = rgb8(246, 242, 230);
inline constexpr Colour kNoteFill = rgb8(255, 252, 238);
inline constexpr Colour kNoteFrame = rgb8(120, 100, 70);
inline constexpr Colour kClothGreen = rgb8(24, 104, 66);

}  // namespace kokuhyo::paint
