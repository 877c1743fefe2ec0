/*
 * Turns UTF-8 strings into pixels along two paths that share one decoder, one FreeType face and
 * one glyph cache. Screen text is copied from a second cache of finished black-on-white cells,
 * while painter text blends glyph coverage over what the surface already holds. A renderer comes
 * out of create, which resolves the family name to a font file and opens it. The face holds one
 * pixel size at a time, so the last size set is remembered and changed only when a glyph missing
 * from the cache needs another.
 */
#include "platform/text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace kokuhyo {

// Every failure emits U+FFFD and moves on by a single byte, so decoding picks up again at the next
// valid lead byte and always reaches the end.
std::vector<char32_t> decode_utf8(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length: 0xE3 >> 4 is 14, so three bytes. A stray
    // continuation byte such as 0x80 matches no pattern and gives 0.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xfffd);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte, 0x0f for three bytes. E3 81 82 thus runs
    // 0x3, 0xC1, 0x3042.
    char32_t cp = len == 1 ? c : c & (0x7f >> len);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xc0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3f);
    }
    out.push_back(ok ? cp : 0xfffd);
    i += ok ? len : 1;
  }
  return out;
}

bool is_half_width(char32_t c) {
  return (c >= 0x20 && c < 0x7f) || (c >= 0xff61 && c <= 0xff9f);
}

TextRenderer::~TextRenderer() {
  // The face belongs to the library, so it has to go first. Either handle is null when create gave
  // up early.
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

std::unique_ptr<TextRenderer> TextRenderer::create(const std::string& family,
                                                   std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<TextRenderer> {
    if (error) *error = why;
    return nullptr;
  };
  // fontconfig: exact family only, so a missing font is reported instead of
  // silently drawing with some other face.
  std::string path;
  if (FcInit()) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
      FcChar8* file = nullptr;
      FcChar8* got_family = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
          FcPatternGetString(match, FC_FAMILY, 0, &got_family) == FcResultMatch) {
        bool same = false;
        // A font may carry several family names, so each is compared with the requested one.
        for (int k = 0; FcPatternGetString(match, FC_FAMILY, k, &got_family) == FcResultMatch; ++k) {
          if (family == reinterpret_cast<const char*>(got_family)) same = true;
        }
        // The string must be copied here, because file points into match, which is destroyed next.
        if (same) path = reinterpret_cast<const char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  if (path.empty()) {
    return fail("font \"" + family +
                "\" not found (install the Debian package fonts-ipafont-gothic)");
  }
  // The renderer takes over each handle as soon as it exists, so the early returns below release
  // it through the destructor.
  std::unique_ptr<TextRenderer> r(new TextRenderer());
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib)) return fail("FreeType could not be initialised");
  r->library_ = lib;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face)) return fail("cannot open font file " + path);
  r->face_ = face;
  r->font_path_ = path;
  return r;
}

const TextRenderer::Glyph& TextRenderer::glyph(char32_t c, int pixel_size) {
  // The size fills the upper 32 bits and the code point the lower: size 15 with U+3042 gives
  // 0x0000000F00003042.
  const std::uint64_t key = (static_cast<std::uint64_t>(pixel_size) << 32) | c;
  auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;
  FT_Face face = static_cast<FT_Face>(face_);
  if (current_size_ != pixel_size) {
    FT_Set_Pixel_Sizes(face, 0, pixel_size);
    current_size_ = pixel_size;
  }
  // If loading fails, the glyph stays empty with advance 0 and is cached like that, so it draws
  // nothing and is not tried again.
  Glyph g;
  if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
    const FT_GlyphSlot slot = face->glyph;
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    // Place the em box: ascender plus descender fill pixel_size rows.
    const int descender = static_cast<int>(-face->size->metrics.descender >> 6);
    // Metrics are in 1/64 pixel, hence the shifts by 6. Rows beyond pixel_size are split between
    // top and bottom: ascender 14 and descender 3 at size 15 leave 2 over, so the baseline is 13.
    const int baseline = ascender - std::max(0, (ascender + descender - pixel_size) / 2);
    g.left = slot->bitmap_left;
    g.top = baseline - slot->bitmap_top;
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    g.advance = static_cast<int>(slot->advance.x >> 6);
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y) {
      // FreeType's rows are pitch bytes apart, which can differ from the width; coverage is packed
      // without gaps.
      const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
      std::copy(row, row + g.width, g.coverage.begin() + static_cast<ptrdiff_t>(y) * g.width);
    }
  }
  // References to unordered_map values survive later insertions, so callers may keep the result
  // while other glyphs are loaded.
  return cache_.emplace(key, std::move(g)).first->second;
}

void TextRenderer::blend_glyph(Surface& dst, int x, int y, const Glyph& g, Pixel colour) {
  const int cr = (colour >> 16) & 255, cg = (colour >> 8) & 255, cb = colour & 255;
  for (int yy = 0; yy < g.height; ++yy) {
    for (int xx = 0; xx < g.width; ++xx) {
      const int a = g.coverage[static_cast<size_t>(yy) * g.width + xx];
      if (a == 0) continue;
      const int px = x + g.left + xx, py = y + g.top + yy;
      if (!dst.contains(px, py)) continue;
      const Pixel old = dst.at(px, py);
      // The sums stay scaled by 255, and adding 127 before the division rounds to nearest: 100
      // under black at coverage 128 gives 12700, hence 50 instead of 49.
      const int r = ((old >> 16) & 255) * (255 - a) + cr * a;
      const int gg = ((old >> 8) & 255) * (255 - a) + cg * a;
      const int b = (old & 255) * (255 - a) + cb * a;
      dst.set(px, py, rgb((r + 127) / 255, (gg + 127) / 255, (b + 127) / 255));
    }
  }
}

// Uses the same cell widths as draw_text, so the two must change together. An invalid byte counts
// 16, since U+FFFD is not half-width.
int TextRenderer::text_width(std::string_view utf8) {
  int w = 0;
  for (char32_t c : decode_utf8(utf8)) w += is_half_width(c) ? 8 : 16;
  return w;
}

// The rows are 8 or 16 pixels long with no stored width, so a reader must ask is_half_width again
// for the stride.
const std::vector<Pixel>& TextRenderer::screen_cell(char32_t c) {
  auto it = screen_cells_.find(c);
  if (it != screen_cells_.end()) return it->second;
  // 15-pixel glyphs sit inside the 16-pixel cells, one row of air above,
  // each centred in its cell (the face is fixed pitch).
  constexpr int kScreenGlyphSize = 15;
  const int cell = is_half_width(c) ? 8 : 16;
  Surface s(cell, kCellHeight, kWhite);
  const Glyph& g = glyph(c, kScreenGlyphSize);
  blend_glyph(s, (cell - g.advance) / 2, 1, g, kBlack);
  return screen_cells_.emplace(c, std::move(s.pixels)).first->second;
}

void TextRenderer::draw_text(Surface& dst, int x, int y, std::string_view utf8) {
  int pen = x;
  for (char32_t c : decode_utf8(utf8)) {
    const int cell = is_half_width(c) ? 8 : 16;
    const std::vector<Pixel>& px = screen_cell(c);
    // Clip the cell against the destination and copy it row by row.
    const int x0 = std::max(0, -pen), x1 = std::min(cell, dst.width - pen);
    // With pen at -5, columns 5 to 15 of a 16-pixel cell are copied. For a cell wholly off either
    // side x0 is not below x1, so no row is copied.
    for (int row = std::max(0, -y); row < kCellHeight && y + row < dst.height && x0 < x1; ++row) {
      const Pixel* src = px.data() + row * cell;
      std::copy(src + x0, src + x1, dst.pixels.begin() + static_cast<ptrdiff_t>(y + row) * dst.width + pen + x0);
      // The copy bypasses Surface::set, so the written rectangle is reported here, with its right
      // and bottom ends exclusive.
      note_written(dst, pen + x0, pen + x1, y + row, y + row + 1);
    }
    pen += cell;
  }
}

int TextRenderer::draw_glyphs(Surface& dst, int x, int y, std::string_view utf8,
                              int pixel_size, Pixel colour) {
  int pen = x;
  for (char32_t c : decode_utf8(utf8)) {
    const Glyph& g = glyph(c, pixel_size);
    blend_glyph(dst, pen, y, g, colour);
    pen += g.advance;
  }
  return pen - x;
}

// Measuring renders and caches the glyph, so drawing it later at the same size is only a lookup.
TextRenderer::Ink TextRenderer::glyph_ink(char32_t c, int pixel_size) {
  const Glyph& g = glyph(c, pixel_size);
  return Ink{g.left, g.top, g.width, g.height, g.advance};
}

void TextRenderer::draw_glyph_centred(Surface& dst, int cx, int cy, char32_t c,
                                      int pixel_size, Pixel colour) {
  const Glyph& g = glyph(c, pixel_size);
  // blend_glyph adds left and top back, so they are subtracted here. Left 2 and width 11 around cx
  // 50 give x 43, and ink from 45 to 55.
  blend_glyph(dst, cx - g.left - g.width / 2, cy - g.top - g.height / 2, g, colour);
}

}  // namespace kokuhyo
