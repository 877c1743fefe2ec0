// Text cells: digits, signs, labels, name plates, prompts and pattern names,
// each style a background, a frame and a way of setting its text.
#include <algorithm>
#include <cmath>

#include "resources/painter.h"

namespace kokuhyo::paint {

namespace {

enum class Align { kLeft, kCentre, kRight };

struct Style {
  Colour fill;
  Colour ink;
  int size;          // pixel size of the font
  Align align;
  bool bold;
  int frame;         // 0 none, 1 a thin border, 2 a rounded button, 3 rules above and below
  Colour frame_colour;
  int margin;        // left or right margin for aligned text
};

Style style_of(TextStyle s) {
  const Colour black = rgb8(0, 0, 0), white = rgb8(255, 255, 255);
  switch (s) {
    case TextStyle::kFrameRate: return {white, rgb8(30, 30, 30), 14, Align::kCentre, true, 0, {}, 0};
    case TextStyle::kWallCount: return {kPanelFill, kPanelLit, 30, Align::kCentre, true, 0, {}, 0};
    case TextStyle::kPanelScore: return {kPanelFill, kPanelText, 22, Align::kCentre, false, 0, {}, 0};
    case TextStyle::kResult: return {white, black, 23, Align::kCentre, false, 0, {}, 0};
    case TextStyle::kCallGrey:
      return {rgb8(172, 170, 164), rgb8(226, 224, 218), 18, Align::kCentre, true, 2, kWindowFill, 0};
    case TextStyle::kCallBlue:
      return {rgb8(38, 96, 196), white, 18, Align::kCentre, true, 2, kWindowFill, 0};
    case TextStyle::kCallOrange:
      return {rgb8(240, 136, 24), white, 18, Align::kCentre, true, 2, kWindowFill, 0};
    case TextStyle::kNotice: return {kNoteFill, black, 16, Align::kCentre, false, 1, kNoteFrame, 0};
    case TextStyle::kNoticeRed:
      return {kNoteFill, rgb8(196, 24, 24), 16, Align::kCentre, false, 1, kNoteFrame, 0};
    // The plate's border runs on through the digits laid over it.
    case TextStyle::kPlateDigit: return {kNoteFill, black, 16, Align::kCentre, false, 3, kNoteFrame, 0};
    case TextStyle::kNameDark: return {black, white, 16, Align::kCentre, true, 0, {}, 0};
    case TextStyle::kNameLight: return {white, black, 16, Align::kCentre, true, 0, {}, 0};
    case TextStyle::kStrip: return {kNoteFill, black, 16, Align::kCentre, false, 1, kNoteFrame, 0};
    case TextStyle::kCountBox:
      return {kNoteFill, rgb8(196, 24, 24), 20, Align::kCentre, true, 1, kNoteFrame, 0};
    case TextStyle::kPageMark: return {white, black, 16, Align::kCentre, false, 1, rgb8(150, 150, 150), 0};
    case TextStyle::kRecordLabel: return {white, black, 16, Align::kRight, false, 0, {}, 0};
    case TextStyle::kRecordHead: return {white, black, 16, Align::kLeft, false, 0, {}, 0};
    case TextStyle::kColumnHead: return {white, black, 16, Align::kCentre, false, 0, {}, 0};
    case TextStyle::kRecordSign: return {white, black, 16, Align::kCentre, false, 0, {}, 0};
    case TextStyle::kPatternName: return {white, black, 16, Align::kLeft, false, 0, {}, 0};
    case TextStyle::kBoxedPatternName:
      return {rgb8(255, 250, 228), rgb8(20, 30, 80), 16, Align::kCentre, false, 1, rgb8(40, 60, 130), 0};
  }
  return {white, black, 16, Align::kCentre, false, 0, {}, 0};
}

// Text ink at its final size: hinted glyphs, or for bold text glyphs drawn
// four times larger, thickened and scaled down. The mask keeps the em box
// height so that lines of a style share one baseline.
Mask line_mask(TextRenderer& font, std::string_view text, int size, bool bold) {
  if (!bold) return text_mask(font, text, size);
  constexpr int kScale = 4;
  Mask big = text_mask(font, text, size * kScale);
  big = dilate(padded(big, kScale), kScale * 0.3f);
  return resample(big, std::max(1, big.w / kScale), std::max(1, big.h / kScale));
}

void paint_frame(Layer& l, const Style& st) {
  if (st.frame == 2) {
    // A rounded button on the window's colour.
    fill(l, st.frame_colour);
    fill_shape(l, RoundRect{0.5f, 0.5f, l.w - 0.5f, l.h - 0.5f, 6}, scale(st.fill, 0.72f));
    fill_shape(l, RoundRect{1.5f, 1.5f, l.w - 1.5f, l.h - 1.5f, 5}, st.fill);
    fill_shape(l, RoundRect{3, 2.5f, l.w - 3.0f, l.h * 0.48f, 4}, rgb8(255, 255, 255), 0.18f);
    return;
  }
  fill(l, st.fill);
  if (st.frame == 1) stroke_rect(l, 0, 0, l.w, l.h, st.frame_colour);
  if (st.frame == 3) {
    fill_rect(l, 0, 0, l.w, 1, st.frame_colour);
    fill_rect(l, 0, l.h - 1, l.w, 1, st.frame_colour);
  }
}

}  // namespace

Layer paint_text_cell(const CellEntry& e, Fonts& fonts) {
  const bool turned = e.turn % 2 == 1;
  const int w = turned ? e.cell.h : e.cell.w, h = turned ? e.cell.w : e.cell.h;
  Style st = style_of(static_cast<TextStyle>(e.look));
  Layer l(w, h);
  paint_frame(l, st);
  const std::vector<char32_t> cps = decode_utf8(e.text);
  // Rules above and below leave the sides free.
  const bool framed_sides = st.frame == 1 || st.frame == 2;
  const int inner = w - 2 * (framed_sides ? 3 : 1);
  // Shrink a text that would not fit its cell.
  int size = st.size;
  while (size > 8 && TextRenderer::text_width(e.text) * size / 16 > inner) --size;
  if (cps.size() == 1) {
    // One glyph: centred on its ink.
    Mask ink = line_mask(*fonts.gothic, e.text, size, st.bold);
    ink = crop(ink, ink_box(ink));
    paint_mask(l, ink, std::floor((w - ink.w) / 2.0f), std::floor((h - ink.h) / 2.0f), st.ink);
  } else {
    const Mask line = line_mask(*fonts.gothic, e.text, size, st.bold);
    const InkBox box = ink_box(line);
    const int pad = framed_sides ? 4 : 1;
    float x = (w - line.w) / 2.0f;
    if (st.align == Align::kLeft) x = pad - box.x0;
    if (st.align == Align::kRight) x = w - pad - box.x1;
    // Centre the ink of the line vertically.
    const float y = std::floor((h - box.height()) / 2.0f) - box.y0;
    paint_mask(l, line, std::floor(x), y, st.ink);
  }
  return turned || e.turn == 2 ? rotate(l, e.turn) : l;
}

}  // namespace kokuhyo::paint
