#include "platform/shown_frame.h"

#include <algorithm>
#include <cstring>

namespace kokuhyo {

RowBand ShownFrame::take(const Surface& frame) {
  const size_t row_bytes = static_cast<size_t>(frame.width) * sizeof(Pixel);
  if (frame.width != width_ || frame.height != height_ || pixels_.size() != frame.pixels.size()) {
    width_ = frame.width;
    height_ = frame.height;
    pixels_ = frame.pixels;
    return {0, frame.height};
  }
  auto same_row = [&](int y) {
    const size_t at = static_cast<size_t>(y) * frame.width;
    return std::memcmp(pixels_.data() + at, frame.pixels.data() + at, row_bytes) == 0;
  };
  // From the top down to the first changed row, then from the bottom up to
  // the last: each row is compared at most once.
  int y0 = 0;
  while (y0 < frame.height && same_row(y0)) ++y0;
  if (y0 == frame.height) return {};
  int y1 = frame.height;
  while (y1 - 1 > y0 && same_row(y1 - 1)) --y1;
  const size_t first = static_cast<size_t>(y0) * frame.width, end = static_cast<size_t>(y1) * frame.width;
  std::copy(frame.pixels.begin() + first, frame.pixels.begin() + end, pixels_.begin() + first);
  return {y0, y1};
}

}  // namespace kokuhyo
