// The frame last shown in the window, kept so that the window is sent only
// the rows that changed: a frame step redraws the whole back buffer, mostly
// with the same pixels, and copying 720 x 720 pixels to the screen a hundred
// times a second costs far more than finding the rows that differ.
#pragma once

#include <vector>

#include "platform/surface.h"

namespace kokuhyo {

// Rows [y0, y1) of a frame; empty when y0 == y1.
struct RowBand {
  int y0 = 0, y1 = 0;
  bool empty() const { return y0 >= y1; }
  friend bool operator==(const RowBand&, const RowBand&) = default;
};

class ShownFrame {
 public:
  // Records `frame` as shown and returns the band of rows that differ from
  // the frame shown before: the whole frame the first time, after a change
  // of size or after forget(); empty when nothing changed.
  RowBand take(const Surface& frame);
  // The next take returns the whole frame (the window lost its picture).
  void forget() { pixels_.clear(); }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace kokuhyo
