/*
 * Turns text into ink masks, fits them into boxes, and keeps tile pictures for reuse. Text is
 * rendered large by glyph_ink and scaled down by paint_fitted, while fitted draws on get, so a
 * tile is engraved once however many sizes and turns are asked for.
 */
#include "resources/painter.h"

#include <algorithm>
#include <cmath>

namespace kokuhyo::paint {

std::unique_ptr<Fonts> Fonts::load(std::string* error) {
  auto f = std::make_unique<Fonts>();
  f->gothic = TextRenderer::create("IPAGothic", error);
  if (!f->gothic) return nullptr;
  f->mincho = TextRenderer::create("IPAMincho", error);
  if (!f->mincho) {
    if (error) *error += " (install the Debian package fonts-ipafont-mincho)";
    return nullptr;
  }
  return f;
}

Mask glyph_ink(TextRenderer& font, std::string_view utf8, float embolden, int render_size) {
  Mask m = text_mask(font, utf8, render_size);
  const float grow = embolden * render_size;
  // Padding comes first because dilate keeps the mask's size and would cut the grown rim: 0.06 of
  // 256 grows by 15.36, so 17 pixels are added.
  if (grow > 0) m = dilate(padded(m, static_cast<int>(std::ceil(grow)) + 1), grow);
  return crop(m, ink_box(m));
}

void paint_fitted(Layer& l, const Mask& ink, Box box, Colour c, bool keep_aspect) {
  if (ink.w == 0 || ink.h == 0) return;
  const float bw = box.x1 - box.x0, bh = box.y1 - box.y0;
  float sx = bw / ink.w, sy = bh / ink.h;
  if (keep_aspect) sx = sy = std::min(sx, sy);
  const int w = std::max(1, static_cast<int>(std::lround(ink.w * sx)));
  const int h = std::max(1, static_cast<int>(std::lround(ink.h * sy)));
  const Mask scaled = resample(ink, w, h);
  paint_mask(l, scaled, box.x0 + (bw - w) / 2, box.y0 + (bh - h) / 2, c);
}

const Layer& FacePictures::get(TileCode t) {
  std::optional<Layer>& slot = pictures_[t];
  if (!slot) slot = paint_face_picture(t, fonts_);
  return *slot;
}

const Layer& FacePictures::fitted(TileCode t, int turn, int w, int h) {
  const std::array<int, 4> key = {t, turn, w, h};
  auto it = fitted_.find(key);
  // The turn comes before the scaling, so w and h describe the picture as turned.
  if (it == fitted_.end()) it = fitted_.emplace(key, resample(rotate(get(t), turn), w, h)).first;
  return it->second;
}

}  // namespace kokuhyo::paint
