/*
 * Checks text measuring, UTF-8 decoding, font lookup errors and the drawn pixels. Widths need no
 * font object, while the drawing tests get a fresh screen font from their fixture before each
 * test. Text lands on an opaque box, which is why drawing again at one place replaces what was
 * there.
 */
#include <gtest/gtest.h>

#include "platform/text.h"

namespace kokuhyo {
namespace {

TEST(Text, AdvancesAreHalfAndFullWidth) {
  EXPECT_EQ(TextRenderer::text_width("Enter"), 40);
  // Half-width characters advance 8 and full-width ones 16, so this string is 104 wide.
  EXPECT_EQ(TextRenderer::text_width("〇 フリー対局"), 16 + 8 + 5 * 16);
  EXPECT_EQ(TextRenderer::text_width("Z：手牌"), 8 + 3 * 16);
}

TEST(Text, DecodesUtf8AndMarksBadBytes) {
  EXPECT_EQ(decode_utf8("a麻"), (std::vector<char32_t>{U'a', U'麻'}));
  // The literal is split because "\xffb" would be read as one hex escape. A bad byte becomes
  // U+FFFD and decoding resumes at the next byte.
  EXPECT_EQ(decode_utf8("\xff" "b"), (std::vector<char32_t>{0xfffd, U'b'}));
  // The first two bytes of a three-byte character: each gives its own mark.
  EXPECT_EQ(decode_utf8("\xe9\xba"), (std::vector<char32_t>{0xfffd, 0xfffd}));
}

TEST(Text, MissingFontIsAClearError) {
  std::string error;
  EXPECT_EQ(TextRenderer::create("No Such Font Family 123", &error), nullptr);
  EXPECT_NE(error.find("No Such Font Family 123"), std::string::npos);
}

class ScreenText : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    font_ = TextRenderer::create_screen_font(&error);
    ASSERT_NE(font_, nullptr) << error;
  }
  std::unique_ptr<TextRenderer> font_;
};

TEST_F(ScreenText, DrawsBlackOnAnOpaqueWhiteBoxOfTheAdvanceWidth) {
  Surface s(100, 40, rgb(0, 128, 0));
  font_->draw_text(s, 10, 10, "国A");
  int ink = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) {
      // One full-width and one half-width character make a box of 16 + 8 by 16 pixels.
      const bool in_box = x >= 10 && x < 10 + 24 && y >= 10 && y < 26;
      const Pixel p = s.at(x, y);
      if (!in_box) {
        ASSERT_EQ(p, rgb(0, 128, 0)) << x << "," << y;
      } else {
        // Grey levels only: black glyphs anti-aliased on white.
        ASSERT_EQ((p >> 16) & 255, p & 255);
        if (p != kWhite) ++ink;
      }
    }
  }
  EXPECT_GT(ink, 30);
}

TEST_F(ScreenText, FilledCircleHidesTheOpenOne) {
  Surface a(40, 20, kWhite), b(40, 20, kWhite);
  font_->draw_text(a, 2, 2, "〇");
  font_->draw_text(a, 2, 2, "●");
  font_->draw_text(b, 2, 2, "●");
  EXPECT_EQ(a.pixels, b.pixels);
}

}  // namespace
}  // namespace kokuhyo
