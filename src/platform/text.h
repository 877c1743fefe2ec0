// Text with FreeType: the game's screen font (IPA Gothic, fixed pitch, found
// through fontconfig) in 16-pixel cells, plus free-size glyph runs for the
// sheet painter. Not thread-safe: each game owns its renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/surface.h"

namespace kokuhyo {

// Splits UTF-8 into code points; an invalid byte yields U+FFFD.
std::vector<char32_t> decode_utf8(std::string_view s);

// Half-width characters (ASCII, half-width katakana) advance 8 px in the
// screen font, every other character 16 px.
bool is_half_width(char32_t c);

class TextRenderer {
 public:
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Loads the font that fontconfig matches for family (default the screen
  // font). Returns null and fills error when no such face can be opened.
  static std::unique_ptr<TextRenderer> create(const std::string& family,
                                              std::string* error);
  static std::unique_ptr<TextRenderer> create_screen_font(std::string* error) {
    return create("IPAGothic", error);
  }
  const std::string& font_path() const { return font_path_; }

  static constexpr int kCellHeight = 16;

  // Screen text: black glyphs on an opaque white box of kCellHeight rows and
  // exactly the width of the advances, top-left at (x, y).
  void draw_text(Surface& dst, int x, int y, std::string_view utf8);
  static int text_width(std::string_view utf8);

  // Painter text: glyphs of the given pixel size blended in colour over what
  // is there, no box; (x, y) is the top-left of an em box of that size.
  // Returns the advance in pixels.
  int draw_glyphs(Surface& dst, int x, int y, std::string_view utf8, int pixel_size,
                  Pixel colour);
  // The ink bounds of one character at a size: left, top (relative to the em
  // box), width, height. Lets the painter centre a glyph exactly.
  struct Ink {
    int left = 0, top = 0, width = 0, height = 0, advance = 0;
  };
  Ink glyph_ink(char32_t c, int pixel_size);
  // Blends one character so that its ink is centred on (cx, cy).
  void draw_glyph_centred(Surface& dst, int cx, int cy, char32_t c, int pixel_size,
                          Pixel colour);

 private:
  struct Glyph {
    int left = 0, top = 0, width = 0, height = 0, advance = 0;  // top from em top
    std::vector<std::uint8_t> coverage;
  };
  TextRenderer() = default;
  const Glyph& glyph(char32_t c, int pixel_size);
  // A screen-font character composited black on white in its 8 or 16 x 16
  // cell, ready to be copied row by row.
  const std::vector<Pixel>& screen_cell(char32_t c);
  void blend_glyph(Surface& dst, int x, int y, const Glyph& g, Pixel colour);

  void* library_ = nullptr;  // FT_Library
  void* face_ = nullptr;     // FT_Face
  std::string font_path_;
  int current_size_ = 0;
  std::unordered_map<std::uint64_t, Glyph> cache_;
  std::unordered_map<char32_t, std::vector<Pixel>> screen_cells_;
};

}  // namespace kokuhyo
