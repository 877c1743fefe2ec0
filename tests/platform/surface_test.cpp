/*
 * Checks copying, masking, pattern filling and PNG files on small surfaces. Most sources carry
 * their own coordinates or index as colour, so one pixel of the result shows where it was copied
 * from. Blits are checked for clipping, for raster operations and for overlap within one surface.
 * The fill tests lay a pattern, disturb the surface in some way and lay it again, which must
 * restore it whatever the way of writing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/surface.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

// Red is x and green is y, so pixel (2, 4) is rgb(2, 4, 7). The constant blue keeps these colours
// apart from the white that destinations are filled with.
Surface numbered(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.set(x, y, rgb(x, y, 7));
  return s;
}

TEST(Blit, CopiesTheBlockAtItsPlace) {
  Surface src = numbered(10, 10), dst(20, 20, kWhite);
  blit(dst, 5, 6, 3, 2, src, 2, 4);
  EXPECT_EQ(dst.at(5, 6), rgb(2, 4, 7));
  // The last pixel of the 3 x 2 block: (5 + 2, 6 + 1) holds source (2 + 2, 4 + 1). The two white
  // checks after it are just past the right and the bottom edge.
  EXPECT_EQ(dst.at(7, 7), rgb(4, 5, 7));
  EXPECT_EQ(dst.at(8, 6), kWhite);
  EXPECT_EQ(dst.at(5, 8), kWhite);
  EXPECT_EQ(dst.source_clips, 0);
}

struct ClipCase {
  int dx, dy, w, h, sx, sy;
  int first_x, first_y;  // first destination pixel written
  Pixel first;           // what it holds
  bool source_clipped;
};

class BlitClip : public ::testing::TestWithParam<ClipCase> {};

// Clipping one side must shift the other by the same amount, or the block lands displaced.
TEST_P(BlitClip, ClipsToBothSurfaces) {
  const ClipCase c = GetParam();
  Surface src = numbered(10, 10), dst(8, 8, kWhite);
  blit(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy);
  EXPECT_EQ(dst.at(c.first_x, c.first_y), c.first);
  // One blit counts once, however many pixels were cut. Clipping at the destination does not
  // count.
  EXPECT_EQ(dst.source_clips, c.source_clipped ? 1 : 0);
}

// With dx -2 and dy -3, destination (0, 0) receives source (2, 3). In the third case the source
// starts at (-2, -1), so its pixel (0, 0) lands at (2, 1). In the last only source (8, 8) to (9,
// 9) exists, so (1, 1) is the far corner of what is copied.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlitClip,
    ::testing::Values(
        ClipCase{-2, -3, 5, 5, 0, 0, 0, 0, rgb(2, 3, 7), false},  // off the top-left of dst
        ClipCase{6, 6, 5, 5, 1, 1, 7, 7, rgb(2, 2, 7), false},    // off the bottom-right of dst
        ClipCase{0, 0, 5, 5, -2, -1, 2, 1, rgb(0, 0, 7), true},   // before the source
        ClipCase{0, 0, 5, 5, 8, 8, 1, 1, rgb(9, 9, 7), true}));   // past the source

TEST(Blit, MaskedSpriteGivesTheImageWhereTheMaskIsBlack) {
  // Mask black inside, white outside; image black where the mask is white.
  Surface mask(4, 1), image(4, 1), dst(4, 1);
  const Pixel background[4] = {rgb(10, 20, 30), rgb(40, 50, 60), rgb(70, 80, 90), kWhite};
  for (int x = 0; x < 4; ++x) {
    dst.set(x, 0, background[x]);
    const bool inside = x % 2 == 0;
    mask.set(x, 0, inside ? kBlack : kWhite);
    image.set(x, 0, inside ? rgb(200, 100, 50 + x) : kBlack);
  }
  // And must come first: black in the mask clears the inside, white keeps the background, and Or
  // then adds the image, whose black changes nothing outside. In the other order the mask would
  // wipe the image out again.
  blit(dst, 0, 0, 4, 1, mask, 0, 0, Rop::And);
  blit(dst, 0, 0, 4, 1, image, 0, 0, Rop::Or);
  EXPECT_EQ(dst.at(0, 0), rgb(200, 100, 50));
  EXPECT_EQ(dst.at(1, 0), background[1]);
  EXPECT_EQ(dst.at(2, 0), rgb(200, 100, 52));
  EXPECT_EQ(dst.at(3, 0), kWhite);
}

// A blit within one surface takes its rows top to bottom, each row whole: a
// block moved down repeats its first row, a row moved right keeps its pixels.
struct SelfCase {
  int w, h;
  int dx, dy, bw, bh;
  std::vector<Pixel> after;  // pixel values of the numbered surface, row-major
};

class BlitWithinOneSurface : public ::testing::TestWithParam<SelfCase> {};

TEST_P(BlitWithinOneSurface, TakesRowsTopToBottomEachRowWhole) {
  const SelfCase c = GetParam();
  Surface s(c.w, c.h);
  // Row-major numbers from 1, so that the expected vectors read as source positions.
  for (int i = 0; i < c.w * c.h; ++i) s.pixels[i] = static_cast<Pixel>(i + 1);
  blit(s, c.dx, c.dy, c.bw, c.bh, s, 0, 0);
  EXPECT_EQ(s.pixels, c.after);
  EXPECT_EQ(s.source_clips, 0);
}

// Down: row 1 takes the 1 of row 0, row 2 then takes that new 1, and so on to 1, 1, 1, 1. Right:
// the row 1, 2, 3 is taken whole before it is written, giving 1, 1, 2, 3; copying pixel by pixel
// from the left would give 1, 1, 1, 1.
INSTANTIATE_TEST_SUITE_P(Cases, BlitWithinOneSurface,
                         ::testing::Values(SelfCase{1, 4, 0, 1, 1, 3, {1, 1, 1, 1}},     // down, overlapping
                                           SelfCase{4, 1, 1, 0, 3, 1, {1, 1, 2, 3}},     // right, overlapping
                                           SelfCase{2, 4, 0, 2, 2, 2, {1, 2, 3, 4, 1, 2, 3, 4}}));  // apart

// The pattern: a 5 x 3 block (not a divisor of the surface) at (2, 1) of a
// numbered source, so each laid pixel tells where it came from.
constexpr int kBlockX = 2, kBlockY = 1, kBlockW = 5, kBlockH = 3;

::testing::AssertionResult holds_pattern(const Surface& s, const Surface& src) {
  // The pattern is anchored at the surface's top-left corner. Pixel (36, 10) must hold source (2 +
  // 36 % 5, 1 + 10 % 3) = (3, 2).
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      if (s.at(x, y) != src.at(kBlockX + x % kBlockW, kBlockY + y % kBlockH)) {
        return ::testing::AssertionFailure() << "not the pattern at (" << x << ", " << y << ")";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

struct PatternCase {
  const char* name;
  int width, height;
  void (*write)(Surface& s, const Surface& other);  // between two fills
};

// A case disturbs a laid surface through one way of writing. 37 x 11 leaves a cut block at the
// right and bottom edges.
class FillPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FillPattern, HoldsThePatternEverywhereAfterAnyWrite) {
  const PatternCase c = GetParam();
  const Surface src = numbered(10, 10), other = numbered(40, 40);
  Surface s(c.width, c.height, kMagenta);
  fill_pattern(s, src, kBlockX, kBlockY, kBlockW, kBlockH);
  EXPECT_TRUE(holds_pattern(s, src));
  c.write(s, other);
  // Should a fill skip pixels it takes to be still laid, a write that went unnoticed would survive
  // here and fail the next check.
  fill_pattern(s, src, kBlockX, kBlockY, kBlockW, kBlockH);
  EXPECT_TRUE(holds_pattern(s, src));
  EXPECT_EQ(s.source_clips, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillPattern,
    ::testing::Values(
        PatternCase{"Nothing", 37, 11, [](Surface&, const Surface&) {}},
        PatternCase{"Blit", 37, 11, [](Surface& s, const Surface& o) { blit(s, 13, 2, 20, 7, o, 0, 0); }},
        PatternCase{"BlitAcrossTheLastSpan", 37, 11, [](Surface& s, const Surface& o) { blit(s, 30, 0, 20, 20, o, 0, 0); }},
        PatternCase{"MaskedBlit", 37, 11,
                    [](Surface& s, const Surface& o) {
                      blit(s, 1, 1, 9, 9, o, 3, 3, Rop::And);
                      blit(s, 17, 1, 9, 9, o, 3, 3, Rop::Or);
                    }},
        PatternCase{"FillRect", 37, 11, [](Surface& s, const Surface&) { fill_rect(s, -5, 4, 100, 2, kWhite); }},
        PatternCase{"Set", 37, 11, [](Surface& s, const Surface&) { s.set(36, 10, kWhite); }},
        PatternCase{"NoteWritten", 37, 11,
                    [](Surface& s, const Surface&) {
                      // Writing to pixels directly goes past the surface's own functions, so
                      // note_written has to report it. The index is (20, 5), given as the
                      // half-open ranges 20..21 in x and 5..6 in y.
                      s.pixels[5 * 37 + 20] = kWhite;
                      note_written(s, 20, 21, 5, 6);
                    }},
        PatternCase{"WholeSurface", 1024, 3, [](Surface& s, const Surface&) { fill_rect(s, 0, 0, 1024, 3, kWhite); }},
        PatternCase{"TooWideToTrack", 1100, 3,
                    [](Surface& s, const Surface&) { fill_rect(s, 1050, 1, 30, 1, kWhite); }}),
    [](const ::testing::TestParamInfo<PatternCase>& i) { return std::string(i.param.name); });

TEST(FillPattern, AnotherBlockIsLaidEverywhere) {
  const Surface src = numbered(10, 10);
  Surface s(23, 9);
  fill_pattern(s, src, 0, 0, 4, 4);
  // Nothing is written in between: the change of block alone must make the second fill lay the
  // whole surface.
  fill_pattern(s, src, kBlockX, kBlockY, kBlockW, kBlockH);
  EXPECT_TRUE(holds_pattern(s, src));
}

TEST(FillPattern, ABlockOutsideItsSourceLaysNothing) {
  const Surface src = numbered(10, 10);
  Surface s(8, 8, kMagenta);
  // Columns 8..12 leave a source 10 wide. Unlike blit, the fill does not clip such a block but
  // leaves all 64 pixels as they were.
  fill_pattern(s, src, 8, 0, 5, 5);
  EXPECT_EQ(s.pixels, std::vector<Pixel>(64, kMagenta));
}

TEST(FillPattern, LaysEverythingOverAnImageLoadedInto) {
  test::TempDir dir;
  ASSERT_TRUE(save_png(Surface(12, 6, kWhite), dir.file("white.png")));
  const Surface src = numbered(10, 10);
  Surface s(12, 6);
  fill_pattern(s, src, kBlockX, kBlockY, kBlockW, kBlockH);
  // Loading replaces the pixels at an unchanged size, so the size cannot tell the next fill that
  // its pattern is gone.
  ASSERT_TRUE(load_png(dir.file("white.png"), 12, 6, &s));
  fill_pattern(s, src, kBlockX, kBlockY, kBlockW, kBlockH);
  EXPECT_TRUE(holds_pattern(s, src));
}

TEST(Png, RoundTrip) {
  test::TempDir dir;
  Surface s = numbered(13, 7);
  std::string error;
  ASSERT_TRUE(save_png(s, dir.file("a.png"), &error)) << error;
  Surface back;
  ASSERT_TRUE(load_png(dir.file("a.png"), 13, 7, &back, &error)) << error;
  EXPECT_EQ(back.width, 13);
  EXPECT_EQ(back.height, 7);
  EXPECT_EQ(back.pixels, s.pixels);
}

// A failed load must both return false and give a message.
TEST(Png, MissingFileIsAnError) {
  Surface back;
  std::string error;
  EXPECT_FALSE(load_png("/nonexistent/x.png", 1, 1, &back, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kokuhyo
