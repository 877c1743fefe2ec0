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
    if (contains(x, y)) pixels[static_cast<size_t>(y) * width + x] = p;
  }
};

// Raster operations of blit: dst = src, dst &= src, dst |= src.
enum class Rop { Copy, And, Or };

// Copies the w x h block at (sx, sy) of src to (dx, dy) of dst, clipped to
// both surfaces. A masked sprite is a blit of its mask with And followed by a
// blit of its image with Or.
void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx,
          int sy, Rop rop = Rop::Copy);

void fill_rect(Surface& dst, int x, int y, int w, int h, Pixel p);

// PNG files (8-bit RGB). Returns false and fills error on failure.
bool save_png(const Surface& s, const std::string& path, std::string* error = nullptr);
bool load_png(const std::string& path, Surface* out, std::string* error = nullptr);

}  // namespace kokuhyo
