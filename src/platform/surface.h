// Off-screen pixel surfaces and block transfers: our stand-in for memory
// device contexts and BitBlt. Pixels are 0x00RRGGBB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kokuhyo {

using Pixel = std::uint32_t;

constexpr Pixel rgb(int r, int g, int b) {
  return (static_cast<Pixel>(r & 255) << 16) | (static_cast<Pixel>(g & 255) << 8) |
         static_cast<Pixel>(b & 255);
}
inline constexpr Pixel kBlack = 0x000000;
inline constexpr Pixel kWhite = 0xffffff;
inline constexpr Pixel kMagenta = 0xff00ff;

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // row-major, width * height
  // Blits into this surface whose source block reached outside its source
  // surface (a wrong cell); drawing tests assert it stays 0.
  long long source_clips = 0;

  // The repeated block that fill_pattern last laid; src null when none.
  struct Pattern {
    const Surface* src = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const Pattern&, const Pattern&) = default;
  };
  // While `pattern` is set the surface holds it everywhere except in the
  // spans written since: bit k of written_spans[y] covers pixels
  // 16k..16k+15 of row y. blit, fill_rect and set keep the record; code that
  // writes `pixels` itself calls note_written.
  Pattern pattern;
  std::vector<std::uint64_t> written_spans;
  // The pattern's first rows as wide as the surface, what every row copies.
  std::vector<Pixel> pattern_rows;

  Surface() = default;
  Surface(int w, int h, Pixel fill = kBlack)
      : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height;
  }
  // Reads outside the surface give black, writes outside are dropped.
  Pixel at(int x, int y) const {
    return contains(x, y) ? pixels[static_cast<size_t>(y) * width + x] : kBlack;
  }
  void set(int x, int y, Pixel p) {
    if (!contains(x, y)) return;
    pixels[static_cast<size_t>(y) * width + x] = p;
    if (pattern.src) written_spans[y] |= std::uint64_t{1} << (x / kSpanPixels);
  }

  static constexpr int kSpanPixels = 16;
  // The widest surface whose written spans fit one word per row.
  static constexpr int kMaxPatternWidth = 64 * kSpanPixels;
};

// Records that the pixels [x0, x1) x [y0, y1), already clipped to s, were
// written other than by blit, fill_rect or set.
void note_written(Surface& s, int x0, int x1, int y0, int y1);

// Fills the whole of dst with the w x h block at (sx, sy) of src, which must
// lie within src, repeated from dst's top-left corner. When dst already
// holds that pattern it lays only the spans written since.
void fill_pattern(Surface& dst, const Surface& src, int sx, int sy, int w, int h);

// Raster operations of blit: dst = src, dst &= src, dst |= src.
enum class Rop { Copy, And, Or };

// Copies the w x h block at (sx, sy) of src to (dx, dy) of dst, clipped to
// both surfaces. A masked sprite is a blit of its mask with And followed by a
// blit of its image with Or.
void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx,
          int sy, Rop rop = Rop::Copy);

void fill_rect(Surface& dst, int x, int y, int w, int h, Pixel p);

// PNG files (8-bit RGB). Return false and fill error, naming the file, on
// failure. load_png reads only an image of exactly width x height pixels: the
// size its header declares is checked before the pixels are allocated.
bool save_png(const Surface& s, const std::string& path, std::string* error = nullptr);
bool load_png(const std::string& path, int width, int height, Surface* out,
              std::string* error = nullptr);

}  // namespace kokuhyo
