/*
 * Builds sheets whose pixels pack a sheet number, row and column, then unpacks back-buffer pixels
 * to learn which sheet point was copied there. The digit reader and the background check both rest
 * on that unpacking.
 */
#include "frontend/coded_sheets.h"

namespace kokuhyo::test {

namespace {
constexpr int kCodedWidth = 700, kCodedHeight = 640;
}  // namespace

Pixel source_code(int bitmap_id, int x, int y) {
  // Bits 0..9 hold x and 10..19 hold y, so both must stay below 1024. The sheet counts from 1, so
  // a zero pixel names none: (5, 2) on the first sheet gives 1048576 + 2048 + 5 = 1050629.
  return static_cast<Pixel>((bitmap_id - kFirstBitmapId + 1) << 20 | y << 10 | x);
}

std::shared_ptr<const Assets> coded_assets() {
  // Made once: the sheets are read only.
  static const std::shared_ptr<const Assets> assets = [] {
    auto a = std::make_shared<Assets>();
    for (int i = 0; i < kBitmapSheets; ++i) {
      Surface s(kCodedWidth, kCodedHeight);
      for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) s.set(x, y, source_code(kFirstBitmapId + i, x, y));
      }
      a->sheets[i] = std::move(s);
    }
    return a;
  }();
  return assets;
}

SourcePoint source_of(const Surface& s, int x, int y) {
  const Pixel p = s.at(x, y);
  const int sheet = static_cast<int>(p >> 20);
  const int sx = static_cast<int>(p & 1023), sy = static_cast<int>(p >> 10 & 1023);
  // Text and white pixels decode to places outside the coded sheets.
  if (sheet < 1 || sheet > kBitmapSheets || sx >= kCodedWidth || sy >= kCodedHeight) return {};
  return {sheet - 1 + kFirstBitmapId, sx, sy};
}

std::string read_digit_cells(const Surface& s, int y, int x0, int x1) {
  std::string text;
  for (int x = x0; x <= x1; ++x) {
    const SourcePoint p = source_of(s, x, y);
    if (p.bitmap_id != 126 || p.y != 400) continue;
    // Only a cell's left edge adds a character: source x 130 gives '3', 131 gives nothing.
    if (p.x >= 100 && p.x < 200 && p.x % 10 == 0) text += static_cast<char>('0' + (p.x - 100) / 10);
    if (p.x == 220) text += '-';
    if (p.x == 325) text += '.';
  }
  return text;
}

bool covers_background(const Surface& s, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // A pixel that decodes to no sheet has bitmap_id 0, so it counts as cover too.
      if (source_of(s, x, y).bitmap_id != 118) return true;
    }
  }
  return false;
}

}  // namespace kokuhyo::test
