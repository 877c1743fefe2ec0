#include "resources/app_icon.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/types.h"
#include "resources/painter.h"

namespace kokuhyo {

namespace {

using namespace paint;

// Painted on a master of kMaster pixels and scaled down, so that every size
// keeps the same shapes.
constexpr int kMaster = 512;

Layer paint_master(FacePictures& faces) {
  Layer l(kMaster, kMaster);
  // The cloth: a rounded square with a gilt rim, darker towards its foot.
  fill_shape(l, RoundRect{8, 8, 504, 504, 88}, rgb8(196, 160, 80));
  const Mask inner = shape_mask(kMaster, kMaster, RoundRect{20, 20, 492, 492, 78});
  for (int y = 0; y < kMaster; ++y) {
    const Colour c = mix(scale(kClothGreen, 1.18f), scale(kClothGreen, 0.82f), y / float(kMaster));
    for (int x = 0; x < kMaster; ++x) {
      if (inner.at(x, y) > 0) blend(l, x, y, c, inner.at(x, y));
    }
  }
  // The tile's shadow on the cloth, then the tile: the ivory face above the
  // coloured back layer of its near edge, in a dark outline.
  fill_shape(l, RoundRect{150, 86, 404, 470, 26}, rgb8(0, 0, 0), 0.35f);
  fill_shape(l, RoundRect{118, 54, 384, 452, 28}, kTileOutline);
  fill_shape(l, RoundRect{128, 64, 374, 442, 22}, kBackSide);
  fill_shape(l, RoundRect{128, 64, 374, 384, 22}, kIvory);
  fill_shape(l, RoundRect{128, 374, 374, 392, 4}, kIvorySide);
  fill_shape(l, RoundRect{136, 70, 366, 100, 12}, rgb8(255, 255, 255), 0.5f);
  composite(l, faces.fitted(kRedDragon, 0, 208, 260), 147, 96);
  return l;
}

std::uint8_t to_channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

bool paint_app_icon(int size, IconImage* out, std::string* error) {
  std::unique_ptr<Fonts> fonts = Fonts::load(error);
  if (!fonts) return false;
  FacePictures faces(*fonts);
  const Layer icon = resample(paint_master(faces), size, size);
  out->size = size;
  out->rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float* p = icon.at(x, y);
      std::uint8_t* q = &out->rgba[(static_cast<size_t>(y) * size + x) * 4];
      // Premultiplied to straight alpha.
      const float a = p[3];
      for (int k = 0; k < 3; ++k) q[k] = a > 0 ? to_channel(p[k] / a) : 0;
      q[3] = to_channel(a);
    }
  }
  return true;
}

bool save_icon_png(const IconImage& icon, const std::string& path, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(icon.size);
  image.height = static_cast<png_uint_32>(icon.size);
  image.format = PNG_FORMAT_RGBA;
  if (icon.size <= 0 || icon.rgba.size() != static_cast<size_t>(icon.size) * icon.size * 4 ||
      !png_image_write_to_file(&image, path.c_str(), 0, icon.rgba.data(), 0, nullptr)) {
    if (error) *error = "cannot write " + path + (image.message[0] ? std::string(": ") + image.message : "");
    return false;
  }
  return true;
}

}  // namespace kokuhyo
