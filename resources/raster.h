// The painter's raster toolkit: float RGBA layers, coverage masks, shapes
// filled with supersampled coverage, glyph masks from the fonts, exact
// quarter turns, area-averaging resampling and the tints.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/surface.h"
#include "platform/text.h"

namespace kokuhyo::paint {

struct Colour {
  float r = 0, g = 0, b = 0;
};
constexpr Colour rgb8(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
Colour mix(Colour a, Colour b, float t);
Colour scale(Colour c, float k);

// Coverage 0..1 per pixel.
struct Mask {
  int w = 0, h = 0;
  std::vector<float> v;
  Mask() = default;
  Mask(int w_, int h_) : w(w_), h(h_), v(static_cast<size_t>(w_) * h_, 0.0f) {}
  float at(int x, int y) const {
    return x >= 0 && y >= 0 && x < w && y < h ? v[static_cast<size_t>(y) * w + x] : 0.0f;
  }
  float& ref(int x, int y) { return v[static_cast<size_t>(y) * w + x]; }
};

// Premultiplied RGBA, 0..1.
struct Layer {
  int w = 0, h = 0;
  std::vector<float> px;  // r g b a per pixel
  Layer() = default;
  Layer(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4, 0.0f) {}
  float* at(int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
  const float* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

// Source-over of colour c with coverage a (0..1) at one pixel.
void blend(Layer& l, int x, int y, Colour c, float a);
void fill(Layer& l, Colour c);
void fill_rect(Layer& l, int x, int y, int w, int h, Colour c, float a = 1.0f);
// A one-pixel frame just inside the rectangle.
void stroke_rect(Layer& l, int x, int y, int w, int h, Colour c);
// Paints colour through mask placed with its top-left at (ox, oy).
void paint_mask(Layer& l, const Mask& m, float ox, float oy, Colour c, float opacity = 1.0f);
// Composites src over dst with src's top-left at (ox, oy).
void composite(Layer& dst, const Layer& src, int ox, int oy);

// Shapes: inside tests in pixel coordinates (pixel x covers x .. x + 1).
struct Box {
  float x0, y0, x1, y1;
};
struct Circle {
  float cx, cy, r;
  bool inside(float x, float y) const;
  Box bounds() const { return {cx - r, cy - r, cx + r, cy + r}; }
};
struct Ellipse {
  float cx, cy, rx, ry;
  bool inside(float x, float y) const;
  Box bounds() const { return {cx - rx, cy - ry, cx + rx, cy + ry}; }
};
struct RoundRect {
  float x0, y0, x1, y1, r;
  bool inside(float x, float y) const;
  Box bounds() const { return {x0, y0, x1, y1}; }
};
// The points within r of the segment a-b.
struct Capsule {
  float ax, ay, bx, by, r;
  bool inside(float x, float y) const;
  Box bounds() const;
};
struct Polygon {
  std::vector<float> xy;  // x0 y0 x1 y1 ...; even-odd rule
  bool inside(float x, float y) const;
  Box bounds() const;
};

// Coverage of a shape, ss x ss samples per pixel, into a mask of the layer's
// size.
// The pixel rectangle [x0, x1) x [y0, y1) a shape's bounds touch, clipped to
// w x h.
struct PixelSpan {
  int x0, y0, x1, y1;
};
PixelSpan pixel_span(const Box& b, int w, int h);

// Coverage of a shape at one pixel, ss x ss samples.
template <class Shape>
float coverage(const Shape& s, int x, int y, int ss) {
  const float step = 1.0f / ss;
  int hits = 0;
  for (int j = 0; j < ss; ++j) {
    for (int i = 0; i < ss; ++i) {
      if (s.inside(x + (i + 0.5f) * step, y + (j + 0.5f) * step)) ++hits;
    }
  }
  return static_cast<float>(hits) / (ss * ss);
}

// Coverage of a shape into a w x h mask.
template <class Shape>
Mask shape_mask(int w, int h, const Shape& s, int ss = 4) {
  Mask m(w, h);
  const PixelSpan p = pixel_span(s.bounds(), w, h);
  for (int y = p.y0; y < p.y1; ++y) {
    for (int x = p.x0; x < p.x1; ++x) m.ref(x, y) = coverage(s, x, y, ss);
  }
  return m;
}

template <class Shape>
void fill_shape(Layer& l, const Shape& s, Colour c, float opacity = 1.0f, int ss = 4) {
  const PixelSpan p = pixel_span(s.bounds(), l.w, l.h);
  for (int y = p.y0; y < p.y1; ++y) {
    for (int x = p.x0; x < p.x1; ++x) {
      const float a = coverage(s, x, y, ss);
      if (a > 0) blend(l, x, y, c, a * opacity);
    }
  }
}

// Mask operations.
Mask dilate(const Mask& m, float radius);  // grows the ink by radius pixels
Mask subtract(const Mask& a, const Mask& b);
Mask padded(const Mask& m, int pad);  // the same ink with pad empty pixels around

// The ink of a text at a pixel size, in a mask exactly as wide as its
// advances and pixel_size high (the em box of draw_glyphs).
Mask text_mask(TextRenderer& font, std::string_view utf8, int pixel_size);
// The tight ink bounds of a mask (x0, y0 inclusive, x1, y1 exclusive); all 0
// when empty.
struct InkBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
};
InkBox ink_box(const Mask& m, float threshold = 0.02f);
Mask crop(const Mask& m, const InkBox& b);

// Quarter turns counter-clockwise (turn 1 = the right seat's view, 2 upside
// down, 3 clockwise = the left seat's view).
Layer rotate(const Layer& l, int turn);
Mask rotate(const Mask& m, int turn);
// Area-averaging resampling to w x h (any ratio).
Layer resample(const Layer& l, int w, int h);
Mask resample(const Mask& m, int w, int h);

// Tints of a whole cell: grey marks, red marks.
enum class Tint { kNormal = 0, kGrey = 1, kRed = 2 };
void apply_tint(Layer& l, Tint t);
// The same tint of one 8-bit pixel.
Pixel tint_pixel(Pixel p, Tint t);

// Writes an opaque layer into a surface at (x, y). Pure key magenta never
// leaves the painter: such a pixel is nudged one step.
void put_layer(Surface& dst, int x, int y, const Layer& l);

}  // namespace kokuhyo::paint
