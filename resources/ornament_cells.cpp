// Cells that are not plain text: balloons and their mask, the advice mark,
// panels and windows, the exhaustive-draw banner, the score plates, rules and
// frames, arrows, the round-wind markers, dice, the cloth and its shadow.
#include <algorithm>
#include <cmath>

#include "resources/painter.h"

namespace kokuhyo::paint {

namespace {

constexpr Colour kBlack = rgb8(0, 0, 0);
constexpr Colour kWhite = rgb8(255, 255, 255);
constexpr Colour kGoldRim = rgb8(196, 160, 80);
constexpr Colour kFrameDark = rgb8(70, 62, 50);

// ---- Masked sprites ------------------------------------------------------
// A mask is exactly black inside the sprite and white outside; the image is
// exactly black outside, so AND then OR shows the image over the table.

bool in_balloon(int x, int y) { return Ellipse{80, 40, 79.5f, 39.5f}.inside(x + 0.5f, y + 0.5f); }

Layer balloon_mask() {
  Layer l(160, 80);
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 160; ++x) blend(l, x, y, in_balloon(x, y) ? kBlack : kWhite, 1);
  }
  return l;
}

Layer balloon(int type, std::string_view text, Fonts& fonts) {
  constexpr Colour kTextColours[5] = {rgb8(214, 28, 28), rgb8(20, 140, 60), rgb8(28, 80, 200),
                                      rgb8(132, 40, 172), rgb8(222, 104, 16)};
  const Colour c = kTextColours[type - 1];
  Layer l(160, 80);
  fill(l, kWhite);
  // A coloured rim inside the outline, then the call in bold with a dark edge.
  const Mask rim = subtract(shape_mask(160, 80, Ellipse{80, 40, 80, 40}),
                            shape_mask(160, 80, Ellipse{80, 40, 74, 34}));
  paint_mask(l, rim, 0, 0, c);
  const Mask thin = subtract(shape_mask(160, 80, Ellipse{80, 40, 71, 31}),
                             shape_mask(160, 80, Ellipse{80, 40, 69, 29}));
  paint_mask(l, thin, 0, 0, c, 0.5f);
  // Bold strokes with a dark edge; both masks share one size so they align.
  const Mask ink = padded(glyph_ink(*fonts.gothic, text, 7.0f / 176, 176), 24);
  paint_fitted(l, dilate(ink, 10), {14, 8, 146, 72}, rgb8(40, 30, 30));
  paint_fitted(l, ink, {14, 8, 146, 72}, c);
  // Outside the ellipse the image is exactly black.
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 160; ++x) {
      if (in_balloon(x, y)) continue;
      float* p = l.at(x, y);
      p[0] = p[1] = p[2] = 0;
      p[3] = 1;
    }
  }
  return l;
}

bool in_triangle(int x, int y) {
  return Polygon{{1, 2, 15, 2, 8, 15}}.inside(x + 0.5f, y + 0.5f);
}

Layer advice(bool mask) {
  Layer l(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool in = in_triangle(x, y);
      if (mask) {
        blend(l, x, y, in ? kBlack : kWhite, 1);
      } else {
        // Red with a darker rim along the sprite's edge.
        const bool rim = in && !(in_triangle(x - 1, y) && in_triangle(x + 1, y) &&
                                 in_triangle(x, y - 1) && in_triangle(x, y + 1));
        blend(l, x, y, !in ? kBlack : rim ? rgb8(150, 0, 0) : rgb8(240, 30, 30), 1);
      }
    }
  }
  return l;
}

// ---- Panels ------------------------------------------------------------------

Layer panel(PanelStyle style, int w, int h) {
  Layer l(w, h);
  switch (style) {
    case PanelStyle::kCentre:
      // A dark console with a gilt rim and an inner rule; inside the rule
      // it stays flat so that the digit and name cells laid on it match it
      // exactly. The side scores come within 6 pixels of the edge, so the
      // rule runs 5 pixels in.
      fill(l, kPanelFill);
      fill_shape(l, RoundRect{0, 0, static_cast<float>(w), static_cast<float>(h), 6}, kGoldRim);
      fill_shape(l, RoundRect{2, 2, w - 2.0f, h - 2.0f, 5}, rgb8(60, 64, 70));
      fill_shape(l, RoundRect{4, 4, w - 4.0f, h - 4.0f, 4}, kPanelFill);
      fill_shape(l, RoundRect{5, 5, w - 5.0f, h - 5.0f, 3}, rgb8(70, 76, 84));
      fill_shape(l, RoundRect{6, 6, w - 6.0f, h - 6.0f, 2}, kPanelFill);
      // Corners outside the rounded rim take the cloth's colour.
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          if (!RoundRect{0, 0, static_cast<float>(w), static_cast<float>(h), 6}.inside(x + 0.5f, y + 0.5f)) {
            blend(l, x, y, kClothGreen, 1);
          }
        }
      }
      break;
    case PanelStyle::kWhite:
      // Uniform along each row inside the border, so halves can be joined.
      fill(l, kWhite);
      stroke_rect(l, 0, 0, w, h, rgb8(40, 40, 40));
      stroke_rect(l, 1, 1, w - 2, h - 2, rgb8(110, 110, 110));
      stroke_rect(l, 3, 3, w - 6, h - 6, rgb8(200, 200, 200));
      break;
    case PanelStyle::kWindow:
      fill(l, kWindowFill);
      stroke_rect(l, 0, 0, w, h, kFrameDark);
      stroke_rect(l, 1, 1, w - 2, h - 2, rgb8(150, 136, 110));
      stroke_rect(l, 2, 2, w - 4, h - 4, rgb8(255, 255, 250));
      break;
  }
  return l;
}

Layer banner(std::string_view text, Fonts& fonts) {
  Layer l(180, 70);
  fill(l, rgb8(120, 18, 24));
  stroke_rect(l, 0, 0, 180, 70, rgb8(60, 8, 10));
  stroke_rect(l, 3, 3, 174, 64, kGoldRim);
  stroke_rect(l, 5, 5, 170, 60, rgb8(150, 120, 60));
  for (int y = 6; y < 64; ++y) {
    const float t = std::abs(y - 35) / 29.0f;
    fill_rect(l, 6, y, 168, 1, mix(rgb8(176, 34, 40), rgb8(120, 18, 24), t));
  }
  const Mask ink = padded(glyph_ink(*fonts.mincho, text, 6.0f / 200, 200), 20);
  paint_fitted(l, dilate(ink, 8), {30, 10, 150, 60}, rgb8(50, 10, 10));
  paint_fitted(l, ink, {30, 10, 150, 60}, rgb8(255, 232, 150));
  return l;
}

// The score plate: 和了, a placeholder digit at the units place and 点;
// with flowers also + and the flower count's place.
Layer score_plate(bool with_flowers, Fonts& fonts) {
  const int w = with_flowers ? 110 : 90;
  Layer l(w, 30);
  fill(l, kNoteFill);
  stroke_rect(l, 0, 0, w, 30, kNoteFrame);
  auto put = [&](std::string_view text, TextStyle style, int x, int cw) {
    CellEntry e{{0, 0, 0, cw, 30}, Art::kText, 0, static_cast<int>(style), 0, 0, text};
    Layer t = paint_text_cell(e, fonts);
    // Only the ink: the plate keeps its frame.
    for (int y = 1; y < 29; ++y) {
      for (int xx = 0; xx < cw; ++xx) std::copy(t.at(xx, y), t.at(xx, y) + 4, l.at(x + xx, y));
    }
  };
  put("和了", TextStyle::kPlateDigit, 3, 34);
  put("0", TextStyle::kPlateDigit, kPlateDigitOffset + 20, 8);
  if (with_flowers) {
    put("+", TextStyle::kPlateDigit, 68, 8);
    put("0", TextStyle::kPlateDigit, kPlateFlowerDigitOffset, 8);
  }
  put("点", TextStyle::kPlateDigit, with_flowers ? 89 : 70, 18);
  return l;
}

// ---- Rules, frames, arrows ---------------------------------------------------

Layer rule() {
  Layer l(140, 5);
  fill(l, kWhite);
  for (int x = 0; x < 140; ++x) {
    // Tapered ends in the first and last 20 pixels.
    const int from_end = std::min(x, 139 - x);
    const float a = std::clamp((from_end - 2) / 10.0f, 0.0f, 1.0f);
    fill_rect(l, x, 1, 1, 3, rgb8(70, 70, 70), 0.25f + 0.75f * a);
    fill_rect(l, x, 2, 1, 1, rgb8(30, 30, 30), a);
  }
  return l;
}

Layer long_dash() {
  Layer l(20, 20);
  fill(l, kWhite);
  fill_rect(l, 0, 9, 20, 2, rgb8(20, 20, 20));
  return l;
}

Layer share_frame(Fonts& fonts) {
  Layer l(100, 20);
  fill(l, kWhite);
  auto put = [&](std::string_view text, int x, int w) {
    const Mask m = text_mask(*fonts.gothic, text, 16);
    const InkBox b = ink_box(m);
    paint_mask(l, m, x + std::floor((w - b.width()) / 2.0f) - b.x0, 2, rgb8(0, 0, 0));
  };
  put("(", 0, 7);
  put(".", kDecimalPoint.x - kShareFrame.x, kDecimalPoint.w);
  put("%", 76, 12);
  put(")", 92, 7);
  return l;
}

Layer arrow(int turn) {
  Layer l(20, 20);
  fill(l, kWhite);
  fill_shape(l, Circle{10, 10, 9.5f}, rgb8(40, 70, 150));
  fill_shape(l, Polygon{{7, 4.5f, 15.5f, 10, 7, 15.5f}}, kWhite);
  return rotate(l, turn);
}

Layer hover_frame() {
  Layer l(320, 60);
  fill(l, kPanelFill);
  stroke_rect(l, 0, 0, 320, 60, kGoldRim);
  stroke_rect(l, 1, 1, 318, 58, rgb8(60, 64, 70));
  for (int g = 0; g < 3; ++g) {
    const int x0 = hover_tile_x(3 * g) - 2, x1 = hover_tile_x(3 * g + 2) + 32 + 2;
    fill_shape(l, RoundRect{static_cast<float>(x0), 6, static_cast<float>(x1), 54, 4}, rgb8(70, 76, 84));
    for (int c = 3 * g; c < 3 * g + 3; ++c) {
      stroke_rect(l, hover_tile_x(c), kHoverTileY, 32, 39, rgb8(20, 22, 26));
    }
  }
  return l;
}

// ---- Markers and dice -------------------------------------------------------

Layer wind_marker(int wind, int turn, Fonts& fonts) {
  constexpr std::string_view kWinds[4] = {"東", "南", "西", "北"};
  Layer top(38, 30);
  fill(top, rgb8(196, 28, 34));
  fill_rect(top, 0, 0, 38, 1, rgb8(236, 96, 90));
  fill_rect(top, 0, 0, 1, 30, rgb8(226, 70, 70));
  fill_rect(top, 37, 0, 1, 30, rgb8(150, 18, 24));
  Layer glyph(30, 30);
  const Mask ink = glyph_ink(*fonts.mincho, kWinds[wind], 0.06f);
  paint_fitted(glyph, ink, {3, 3, 27, 27}, rgb8(255, 240, 200));
  composite(top, resample(rotate(glyph, turn), 30, 30), 4, 0);
  Layer l(40, 40);
  fill(l, kTileOutline);
  composite(l, top, 1, 1);
  fill_rect(l, 1, 31, 38, 1, rgb8(110, 16, 20));
  for (int y = 32; y < 39; ++y) fill_rect(l, 1, y, 38, 1, mix(rgb8(170, 22, 28), rgb8(120, 14, 18), (y - 32) / 7.0f));
  return l;
}

Layer die(int value, int which) {
  const Colour body = which == 0 ? rgb8(250, 250, 246) : rgb8(252, 240, 200);
  Layer l(20, 25);
  fill(l, rgb8(90, 86, 80));
  fill_shape(l, RoundRect{1, 1, 19, 19, 3}, body);
  fill_rect(l, 2, 1, 16, 1, kWhite, 0.8f);
  for (int y = 19; y < 24; ++y) fill_rect(l, 1, y, 18, 1, mix(scale(body, 0.82f), scale(body, 0.62f), (y - 19) / 5.0f));
  struct Pip {
    float x, y;
  };
  const float a = 5.5f, b = 10, c = 14.5f;
  std::vector<Pip> pips;
  switch (value + 1) {
    case 1: pips = {{b, b}}; break;
    case 2: pips = {{a, a}, {c, c}}; break;
    case 3: pips = {{a, a}, {b, b}, {c, c}}; break;
    case 4: pips = {{a, a}, {c, a}, {a, c}, {c, c}}; break;
    case 5: pips = {{a, a}, {c, a}, {b, b}, {a, c}, {c, c}}; break;
    default: pips = {{a, a}, {c, a}, {a, b}, {c, b}, {a, c}, {c, c}}; break;
  }
  // One and four are red, as on Chinese dice.
  const bool red = value == 0 || value == 3;
  const float r = value == 0 ? 3.6f : 2.1f;
  for (const Pip& p : pips) fill_shape(l, Circle{p.x, p.y, r}, red ? rgb8(210, 20, 30) : rgb8(20, 24, 40));
  return l;
}

// ---- Cloth ---------------------------------------------------------------------

float hash_noise(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffff) / 65535.0f - 0.5f;
}

Layer cloth(int variant) {
  Layer l(72, 72);
  if (variant == 0) {
    fill(l, kWhite);
    return l;
  }
  // Felt: fine grain and a faint weave whose periods divide the tile, so the
  // tiles join without seams.
  constexpr float kTwoPi = 6.2831853f;
  for (int y = 0; y < 72; ++y) {
    for (int x = 0; x < 72; ++x) {
      const float weave = 0.5f * std::sin(kTwoPi * (x + y) / 12.0f) + 0.5f * std::sin(kTwoPi * (x - y) / 18.0f);
      const float k = 1.0f + 0.035f * hash_noise(x, y) * 2 + 0.012f * weave;
      blend(l, x, y, scale(kClothGreen, k), 1);
    }
  }
  return l;
}

// The shadow that tiles and markers cast on the cloth.
Layer shadow(int w, int h) {
  Layer l(w, h);
  fill(l, scale(kClothGreen, 0.55f));
  return l;
}

Layer swatch(int w, int h, int colour) {
  constexpr Colour kSwatches[4] = {rgb8(248, 248, 244), rgb8(250, 242, 214), rgb8(212, 212, 212),
                                   rgb8(255, 255, 255)};
  Layer l(w, h);
  fill(l, kSwatches[colour]);
  return l;
}

}  // namespace

Layer paint_ornament_cell(const CellEntry& e, Fonts& fonts) {
  const int w = e.cell.w, h = e.cell.h;
  switch (e.art) {
    case Art::kBalloon: return balloon(e.code, e.text, fonts);
    case Art::kBalloonMask: return balloon_mask();
    case Art::kAdviceMark: return advice(false);
    case Art::kAdviceMask: return advice(true);
    case Art::kPanel: return panel(static_cast<PanelStyle>(e.look), w, h);
    case Art::kBanner: return banner(e.text, fonts);
    case Art::kScorePlate: return score_plate(e.look == 1, fonts);
    case Art::kRule: return rule();
    case Art::kLongDash: return long_dash();
    case Art::kShareFrame: return share_frame(fonts);
    case Art::kArrow: return arrow(e.turn);
    case Art::kWindMarker: return wind_marker(e.code, e.turn, fonts);
    case Art::kDie: return die(e.code, e.look);
    case Art::kCloth: return cloth(e.look);
    case Art::kShadow: return shadow(w, h);
    case Art::kSwatch: return swatch(w, h, e.look);
    case Art::kHoverFrame: return hover_frame();
    default: return Layer(w, h);
  }
}

}  // namespace kokuhyo::paint
