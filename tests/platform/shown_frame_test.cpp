#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/shown_frame.h"

namespace kokuhyo {
namespace {

// After a first frame of 8 x 10 white pixels, the next frame changes the
// listed pixels; take() must name exactly the rows between the first and
// the last changed one.
TEST(ShownFrame, TheBandRunsFromTheFirstToTheLastChangedRow) {
  struct Case {
    std::vector<std::pair<int, int>> changed;  // (x, y)
    RowBand band;
  };
  const Case cases[] = {
      {{}, {0, 0}},
      {{{3, 4}}, {4, 5}},
      {{{0, 0}}, {0, 1}},
      {{{7, 9}}, {9, 10}},
      {{{7, 2}, {0, 6}}, {2, 7}},
      {{{5, 0}, {5, 9}}, {0, 10}},
  };
  for (const Case& c : cases) {
    ShownFrame shown;
    Surface frame(8, 10, kWhite);
    EXPECT_EQ(shown.take(frame), (RowBand{0, 10}));
    for (auto [x, y] : c.changed) frame.set(x, y, kBlack);
    const RowBand band = shown.take(frame);
    EXPECT_EQ(band, c.band) << c.changed.size() << " changed, first band " << band.y0 << ".." << band.y1;
    // What was taken is now what the window shows.
    EXPECT_TRUE(shown.take(frame).empty());
  }
}

TEST(ShownFrame, AForgottenOrResizedFrameIsShownWhole) {
  ShownFrame shown;
  Surface frame(4, 6, kWhite);
  shown.take(frame);
  shown.forget();
  EXPECT_EQ(shown.take(frame), (RowBand{0, 6}));
  EXPECT_EQ(shown.take(Surface(4, 3, kWhite)), (RowBand{0, 3}));
  // A change back in the top rows after a partial band: the record was
  // updated only in the band, and still matches the frame everywhere.
  Surface a(4, 6, kWhite);
  shown.take(a);
  a.set(1, 4, kBlack);
  EXPECT_EQ(shown.take(a), (RowBand{4, 5}));
  a.set(1, 4, kWhite);
  a.set(2, 1, kBlack);
  EXPECT_EQ(shown.take(a), (RowBand{1, 5}));
}

}  // namespace
}  // namespace kokuhyo
