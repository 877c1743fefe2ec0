/*
 * Draws on float images in memory: Layers of four channels and Masks of one coverage value per
 * pixel. Layer colours are premultiplied by alpha, and blend, composite and resample all depend on
 * that. Text enters through text_mask, is trimmed, grown or scaled as a Mask, and reaches a Layer
 * through paint_mask, which gives it a colour. Finished layers may be tinted, and put_layer then
 * turns them into byte pixels on a Surface. Channel values may leave the range 0 to 1 on the way,
 * since they are clamped only at that last conversion.
 */
#include "resources/raster.h"

#include <algorithm>
#include <cmath>

namespace kokuhyo::paint {

// t is not clamped, so a value outside 0 to 1 goes past a or b.
Colour mix(Colour a, Colour b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour scale(Colour c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// Lays colour c with opacity a over the pixel, storing it premultiplied. Points outside the layer
// are dropped, so shapes and masks may hang over its edges.
void blend(Layer& l, int x, int y, Colour c, float a) {
  if (a <= 0.0f || !l.contains(x, y)) return;
  a = std::min(a, 1.0f);
  float* p = l.at(x, y);
  p[0] = c.r * a + p[0] * (1 - a);
  p[1] = c.g * a + p[1] * (1 - a);
  p[2] = c.b * a + p[2] * (1 - a);
  p[3] = a + p[3] * (1 - a);
}

void fill(Layer& l, Colour c) { fill_rect(l, 0, 0, l.w, l.h, c); }

// The loops are cut to the layer before they start; a zero or negative w or h draws nothing.
void fill_rect(Layer& l, int x, int y, int w, int h, Colour c, float a) {
  for (int yy = std::max(0, y); yy < std::min(l.h, y + h); ++yy) {
    for (int xx = std::max(0, x); xx < std::min(l.w, x + w); ++xx) blend(l, xx, yy, c, a);
  }
}

void stroke_rect(Layer& l, int x, int y, int w, int h, Colour c) {
  fill_rect(l, x, y, w, 1, c);
  fill_rect(l, x, y + h - 1, w, 1, c);
  fill_rect(l, x, y, 1, h, c);
  fill_rect(l, x + w - 1, y, 1, h, c);
}

void paint_mask(Layer& l, const Mask& m, float ox, float oy, Colour c, float opacity) {
  // The offset is rounded once for the whole mask, so its soft edges are copied as they are and
  // not smeared: an ox of 10.5 starts at column 11.
  const int ix = static_cast<int>(std::lround(ox)), iy = static_cast<int>(std::lround(oy));
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      const float a = m.v[static_cast<size_t>(y) * m.w + x];
      if (a > 0.0f) blend(l, ix + x, iy + y, c, a * opacity);
    }
  }
}

void composite(Layer& dst, const Layer& src, int ox, int oy) {
  for (int y = 0; y < src.h; ++y) {
    for (int x = 0; x < src.w; ++x) {
      if (!dst.contains(ox + x, oy + y)) continue;
      const float* s = src.at(x, y);
      if (s[3] <= 0.0f) continue;
      float* d = dst.at(ox + x, oy + y);
      // The source is already multiplied by its alpha, so it is added whole and only the
      // destination is weakened. The same sum serves the alpha channel.
      const float k = 1 - std::min(s[3], 1.0f);
      for (int i = 0; i < 4; ++i) d[i] = s[i] + d[i] * k;
    }
  }
}

// Half-open pixel ranges that cover the box, with one spare pixel at the far side, cut to a w x h
// image. A box from 2.5 to 6.2 gives columns 2 up to but not including 8. A box wholly off the
// image gives a start at or past the end, so a loop over it does not run.
PixelSpan pixel_span(const Box& b, int w, int h) {
  return {std::max(0, static_cast<int>(std::floor(b.x0))), std::max(0, static_cast<int>(std::floor(b.y0))),
          std::min(w, static_cast<int>(std::ceil(b.x1)) + 1), std::min(h, static_cast<int>(std::ceil(b.y1)) + 1)};
}

bool Circle::inside(float x, float y) const {
  const float dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= r * r;
}

bool Ellipse::inside(float x, float y) const {
  const float dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0f;
}

bool RoundRect::inside(float x, float y) const {
  if (x < x0 || x > x1 || y < y0 || y > y1) return false;
  // Clamping finds the nearest point of the rectangle shrunk by r: along the sides that point is
  // straight across, and only at the corners does the round distance cut anything off. r may be at
  // most half the shorter side, or the clamp limits cross.
  const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
  const float dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= r * r;
}

bool Capsule::inside(float x, float y) const {
  const float vx = bx - ax, vy = by - ay;
  const float len2 = vx * vx + vy * vy;
  // t is the place along the segment nearest the point, 0 at a and 1 at b; clamping it makes the
  // round ends. A segment of no length would divide by zero, so it becomes a circle around a.
  float t = len2 > 0 ? ((x - ax) * vx + (y - ay) * vy) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const float dx = x - (ax + t * vx), dy = y - (ay + t * vy);
  return dx * dx + dy * dy <= r * r;
}

Box Capsule::bounds() const {
  return {std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r};
}

// Even-odd test: each edge crossed by a ray running to the right flips the answer. The comparison
// of yi and yj passes over horizontal edges, which keeps the divisor from being zero, and counts a
// corner shared by two edges consistently. The last point joins the first by itself.
bool Polygon::inside(float x, float y) const {
  bool in = false;
  const size_t n = xy.size() / 2;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

Box Polygon::bounds() const {
  // With no points the box stays inside out, which pixel_span turns into an empty range.
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    b.x0 = std::min(b.x0, xy[i]);
    b.x1 = std::max(b.x1, xy[i]);
    b.y0 = std::min(b.y0, xy[i + 1]);
    b.y1 = std::max(b.y1, xy[i + 1]);
  }
  return b;
}

namespace {

// Squared distances along one line to the nearest zero of f (f is 0 on ink
// and a large number elsewhere): the lower envelope of parabolas.
void distance_1d(const float* f, int n, float* d, std::vector<int>& v, std::vector<float>& z) {
  constexpr float kInf = 1e20f;
  int k = 0;
  v[0] = 0;
  z[0] = -kInf;
  z[1] = kInf;
  for (int q = 1; q < n; ++q) {
    float s = 0;
    while (true) {
      const int p = v[k];
      // Where the parabolas of p and q cross. If that is left of where p begins to be lowest, p is
      // hidden by q and is taken off the list; the test for k == 0 keeps the first one from being
      // popped.
      s = ((f[q] + q * q) - (f[p] + p * p)) / (2.0f * q - 2.0f * p);
      if (s > z[k] || k == 0) break;
      --k;
    }
    if (s <= z[k]) {
      v[0] = q;
      z[0] = -kInf;
      z[1] = kInf;
      k = 0;
      continue;
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kInf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const float dq = static_cast<float>(q - v[k]);
    // Adding f at the nearest position, not just the distance, is what lets a second pass build on
    // the results of a first.
    d[q] = dq * dq + f[v[k]];
  }
}

}  // namespace

Mask dilate(const Mask& m, float radius) {
  // Exact Euclidean distance to the ink (coverage of one half or more), then
  // a one-pixel soft rim at the grown edge.
  constexpr float kFar = 1e12f;
  const int w = m.w, h = m.h, n = std::max(w, h);
  std::vector<float> dist(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < dist.size(); ++i) dist[i] = m.v[i] >= 0.5f ? 0.0f : kFar;
  std::vector<float> f(n), d(n), z(n + 1);
  std::vector<int> v(n);
  // Columns first, then rows over the column results: the squared distances of the two axes add up
  // to the exact squared distance in the plane.
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) f[y] = dist[static_cast<size_t>(y) * w + x];
    distance_1d(f.data(), h, d.data(), v, z);
    for (int y = 0; y < h; ++y) dist[static_cast<size_t>(y) * w + x] = d[y];
  }
  for (int y = 0; y < h; ++y) {
    float* row = &dist[static_cast<size_t>(y) * w];
    // distance_1d still reads f while it writes d, so the line is copied out and not worked on in
    // place.
    std::copy(row, row + w, f.begin());
    distance_1d(f.data(), w, d.data(), v, z);
    std::copy(d.begin(), d.begin() + w, row);
  }
  Mask out(w, h);
  for (size_t i = 0; i < dist.size(); ++i) {
    // With radius 10 a pixel 9.5 away is full, one 10 away is half covered and one 10.5 away gets
    // nothing.
    const float grown = std::clamp(radius + 0.5f - std::sqrt(dist[i]), 0.0f, 1.0f);
    // Faint pixels below one half did not count as ink above; the maximum keeps their coverage.
    out.v[i] = std::max(m.v[i], grown);
  }
  return out;
}

// Pixels are matched by index, so both masks must have the same width to line up.
Mask subtract(const Mask& a, const Mask& b) {
  Mask out = a;
  for (size_t i = 0; i < out.v.size() && i < b.v.size(); ++i) {
    out.v[i] = std::max(0.0f, out.v[i] - b.v[i]);
  }
  return out;
}

Mask padded(const Mask& m, int pad) {
  Mask out(m.w + 2 * pad, m.h + 2 * pad);
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) out.ref(x + pad, y + pad) = m.at(x, y);
  }
  return out;
}

Mask text_mask(TextRenderer& font, std::string_view utf8, int pixel_size) {
  // Measure first, then draw white on black and read one channel back.
  Surface probe(1, 1, kBlack);
  // Drawn far to the left of a one-pixel surface, the text leaves no mark and only its returned
  // width is used.
  const int width = font.draw_glyphs(probe, -10000, 0, utf8, pixel_size, kWhite);
  Surface s(std::max(1, width), pixel_size, kBlack);
  font.draw_glyphs(s, 0, 0, utf8, pixel_size, kWhite);
  Mask m(s.width, s.height);
  for (size_t i = 0; i < m.v.size(); ++i) m.v[i] = ((s.pixels[i] >> 16) & 255) / 255.0f;
  return m;
}

InkBox ink_box(const Mask& m, float threshold) {
  // Starts inside out, so the first inked pixel sets all four sides. x1 and y1 lie one past the
  // last ink, and if no pixel exceeds the threshold the box is still inside out and an empty one
  // is returned.
  InkBox b{m.w, m.h, 0, 0};
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      if (m.at(x, y) <= threshold) continue;
      b.x0 = std::min(b.x0, x);
      b.y0 = std::min(b.y0, y);
      b.x1 = std::max(b.x1, x + 1);
      b.y1 = std::max(b.y1, y + 1);
    }
  }
  if (b.x1 <= b.x0) return {};
  return b;
}

Mask crop(const Mask& m, const InkBox& b) {
  Mask out(std::max(0, b.width()), std::max(0, b.height()));
  for (int y = 0; y < out.h; ++y) {
    for (int x = 0; x < out.w; ++x) out.ref(x, y) = m.at(b.x0 + x, b.y0 + y);
  }
  return out;
}

namespace {

// Where pixel (x, y) of a w x h image lands after `turn` counter-clockwise
// quarter turns.
void turned_position(int turn, int w, int h, int x, int y, int* nx, int* ny) {
  switch (turn & 3) {
    case 0: *nx = x; *ny = y; break;
    case 1: *nx = y; *ny = w - 1 - x; break;
    case 2: *nx = w - 1 - x; *ny = h - 1 - y; break;
    default: *nx = h - 1 - y; *ny = x; break;
  }
}

// One axis of area-averaging: the source span [i * n / m, (i + 1) * n / m)
// as weights over source pixels.
struct Span {
  int first;
  std::vector<float> weights;
};
// Going from 3 pixels to 2, each output covers 1.5: the first takes pixels 0 and 1 with weights
// 2/3 and 1/3, the second pixels 1 and 2 with 1/3 and 2/3. Weights add up to one, so flat areas
// keep their value. When enlarging, a span may lie within a single pixel, which is then simply
// repeated. The size asked for must be above zero.
std::vector<Span> spans(int from, int to) {
  std::vector<Span> out(to);
  const double k = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double a = i * k, b = (i + 1) * k;
    Span s{static_cast<int>(std::floor(a)), {}};
    // The check against from stops a rounding error in b from reaching past the last source pixel.
    for (int j = s.first; j < b && j < from; ++j) {
      const double lo = std::max(a, static_cast<double>(j));
      const double hi = std::min(b, static_cast<double>(j + 1));
      s.weights.push_back(static_cast<float>((hi - lo) / k));
    }
    out[i] = std::move(s);
  }
  return out;
}

template <int N>
std::vector<float> resample_channels(const std::vector<float>& src, int w, int h, int nw, int nh) {
  // Scales across into an nw x h buffer, then down, which costs far less than averaging a whole
  // rectangle for each output pixel.
  const std::vector<Span> sx = spans(w, nw), sy = spans(h, nh);
  std::vector<float> tmp(static_cast<size_t>(nw) * h * N, 0.0f);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < nw; ++x) {
      float* d = &tmp[(static_cast<size_t>(y) * nw + x) * N];
      for (size_t k = 0; k < sx[x].weights.size(); ++k) {
        const float* s = &src[(static_cast<size_t>(y) * w + sx[x].first + k) * N];
        for (int c = 0; c < N; ++c) d[c] += s[c] * sx[x].weights[k];
      }
    }
  }
  std::vector<float> out(static_cast<size_t>(nw) * nh * N, 0.0f);
  for (int y = 0; y < nh; ++y) {
    for (size_t k = 0; k < sy[y].weights.size(); ++k) {
      const float wgt = sy[y].weights[k];
      const float* s = &tmp[static_cast<size_t>(sy[y].first + k) * nw * N];
      float* d = &out[static_cast<size_t>(y) * nw * N];
      for (int i = 0; i < nw * N; ++i) d[i] += s[i] * wgt;
    }
  }
  return out;
}

}  // namespace

// The shared walk for both image types; copy_pixel knows how many values a pixel has. Each source
// pixel has its own target, so the output is filled without gaps. Odd turns swap width and height.
template <class Image, class Copy>
Image turned_image(const Image& src, int turn, Copy copy_pixel) {
  const bool swap = (turn & 1) != 0;
  Image out(swap ? src.h : src.w, swap ? src.w : src.h);
  for (int y = 0; y < src.h; ++y) {
    for (int x = 0; x < src.w; ++x) {
      int nx = 0, ny = 0;
      turned_position(turn, src.w, src.h, x, y, &nx, &ny);
      copy_pixel(out, nx, ny, x, y);
    }
  }
  return out;
}

Layer rotate(const Layer& l, int turn) {
  return turned_image(l, turn, [&](Layer& out, int nx, int ny, int x, int y) {
    std::copy(l.at(x, y), l.at(x, y) + 4, out.at(nx, ny));
  });
}

Mask rotate(const Mask& m, int turn) {
  return turned_image(m, turn, [&](Mask& out, int nx, int ny, int x, int y) { out.ref(nx, ny) = m.at(x, y); });
}

Layer resample(const Layer& l, int w, int h) {
  Layer out;
  out.w = w;
  out.h = h;
  out.px = resample_channels<4>(l.px, l.w, l.h, w, h);
  return out;
}

Mask resample(const Mask& m, int w, int h) {
  Mask out;
  out.w = w;
  out.h = h;
  out.v = resample_channels<1>(m.v, m.w, m.h, w, h);
  return out;
}

namespace {

// Tints one opaque colour in place.
void tint_rgb(float* p, Tint t) {
  // Taken before any channel changes, as the branches below overwrite p.
  const float lum = 0.30f * p[0] + 0.59f * p[1] + 0.11f * p[2];
  if (t == Tint::kGrey) {
    // Nearly colourless and a shade darker: still readable, plainly marked.
    for (int c = 0; c < 3; ++c) p[c] = (lum * 0.8f + p[c] * 0.2f) * 0.74f;
  } else if (t == Tint::kRed) {
    // A warm red wash over the whole tile.
    p[0] = std::min(1.0f, p[0] * 0.55f + lum * 0.45f + 0.10f);
    p[1] *= 0.64f;
    p[2] *= 0.60f;
  }
}

int to_byte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

void apply_tint(Layer& l, Tint t) {
  if (t == Tint::kNormal) return;
  for (int y = 0; y < l.h; ++y) {
    for (int x = 0; x < l.w; ++x) tint_rgb(l.at(x, y), t);
  }
}

// Applies the same tint to a packed pixel: white under kGrey becomes 189 in each channel, from
// 0.74 * 255.
Pixel tint_pixel(Pixel p, Tint t) {
  float c[3] = {((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, (p & 255) / 255.0f};
  tint_rgb(c, t);
  return rgb(to_byte(c[0]), to_byte(c[1]), to_byte(c[2]));
}

// Alpha is ignored and colours are written as they stand, so the layer should be opaque by now.
void put_layer(Surface& dst, int x, int y, const Layer& l) {
  for (int yy = 0; yy < l.h; ++yy) {
    for (int xx = 0; xx < l.w; ++xx) {
      const float* p = l.at(xx, yy);
      Pixel px = rgb(to_byte(p[0]), to_byte(p[1]), to_byte(p[2]));
      // Moves an exact kMagenta one step aside, so that no pixel written from a layer equals that
      // value.
      if (px == kMagenta) px = rgb(254, 0, 255);
      dst.set(x + xx, y + yy, px);
    }
  }
}

}  // namespace kokuhyo::paint
