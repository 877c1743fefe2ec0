/*
 * Copies, combines and fills clipped rectangles of pixels, tiles a surface with a repeated block,
 * and converts surfaces to and from PNG. fill_pattern leaves a record of the block in the
 * destination; blit and fill_rect then mark what they touch through note_written, so the next
 * fill_pattern with the same block repairs just those spans. While pattern.src is set,
 * written_spans must hold one word per row, so whatever replaces the pixels has to mark its spans
 * or drop the record, as load_png does.
 */
#include "platform/surface.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>

namespace kokuhyo {

namespace {

Pixel* row_of(Surface& s, int y) { return s.pixels.data() + static_cast<size_t>(y) * s.width; }

// Copies pixels [x0, x1) of a pattern row: row[x] = block_row[x % w].
void lay_pattern_span(Pixel* row, const Pixel* block_row, int w, int x0, int x1) {
  // Each step runs to the next multiple of w or to x1. With w = 5, x0 = 3 and x1 = 12 the copies
  // cover 3..4, 5..9 and 10..11, the first starting at block_row[3].
  for (int x = x0; x < x1;) {
    const int n = std::min(x1, (x / w + 1) * w) - x;
    std::memcpy(row + x, block_row + x % w, static_cast<size_t>(n) * sizeof(Pixel));
    x += n;
  }
}

// One raster operation over `rows` rows of n pixels. The source and the
// destination never share pixels (a blit within one surface takes the
// memmove path), which lets the compiler vectorise the And and Or loops.
template <class Op>
void combine_rows(Pixel* __restrict d, size_t d_stride, const Pixel* __restrict s, size_t s_stride,
                  int n, int rows, Op op) {
  for (int y = 0; y < rows; ++y, d += d_stride, s += s_stride) {
    for (int i = 0; i < n; ++i) d[i] = op(d[i], s[i]);
  }
}

}  // namespace

void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx,
          int sy, Rop rop) {
  if (w <= 0 || h <= 0) return;
  // Counted on the block as requested, before clipping, so a blit that ends up drawing nothing
  // still counts if its source block was out of range.
  if (sx < 0 || sy < 0 || sx + w > src.width || sy + h > src.height) {
    ++dst.source_clips;
  }
  // Clip against the source, then the destination, moving both origins alike.
  int x0 = std::max({0, -sx, -dx});
  int y0 = std::max({0, -sy, -dy});
  int x1 = std::min({w, src.width - sx, dst.width - dx});
  int y1 = std::min({h, src.height - sy, dst.height - dy});
  // A 16-wide block at dx = -5 gives x0 = 5 and x1 = 16: 11 pixels, read from source column sx + 5
  // and written from column 0.
  if (x0 >= x1 || y0 >= y1) return;
  const int n = x1 - x0;
  const int rows = y1 - y0;
  // The marks use the clipped bounds, because note_written indexes rows and shifts bits without
  // clipping.
  if (dst.pattern.src) note_written(dst, dx + x0, dx + x1, dy + y0, dy + y1);
  const size_t s_stride = static_cast<size_t>(src.width);
  const size_t d_stride = static_cast<size_t>(dst.width);
  const Pixel* s = src.pixels.data() + static_cast<size_t>(sy + y0) * s_stride + sx + x0;
  Pixel* d = dst.pixels.data() + static_cast<size_t>(dy + y0) * d_stride + dx + x0;
  if (&src == &dst) {
    // Rows are taken top to bottom, each row as a whole.
    for (int y = 0; y < rows; ++y, d += d_stride, s += s_stride) {
      switch (rop) {
        // Within one surface the two spans of a row can overlap, which memmove allows and memcpy
        // does not.
        case Rop::Copy: std::memmove(d, s, static_cast<size_t>(n) * sizeof(Pixel)); break;
        case Rop::And:
          for (int i = 0; i < n; ++i) d[i] &= s[i];
          break;
        case Rop::Or:
          for (int i = 0; i < n; ++i) d[i] |= s[i];
          break;
      }
    }
    return;
  }
  // Two different surfaces own separate pixel vectors, which is what memcpy and the __restrict
  // pointers of combine_rows depend on.
  switch (rop) {
    case Rop::Copy:
      for (int y = 0; y < rows; ++y, d += d_stride, s += s_stride) {
        std::memcpy(d, s, static_cast<size_t>(n) * sizeof(Pixel));
      }
      break;
    // With a mask, white (0xffffff) keeps the destination pixel and black clears it to 0, ready
    // for an Or to put the image there.
    case Rop::And: combine_rows(d, d_stride, s, s_stride, n, rows, [](Pixel a, Pixel b) { return a & b; }); break;
    case Rop::Or: combine_rows(d, d_stride, s, s_stride, n, rows, [](Pixel a, Pixel b) { return a | b; }); break;
  }
}

void fill_rect(Surface& dst, int x, int y, int w, int h, Pixel p) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(dst.width, x + w), y1 = std::min(dst.height, y + h);
  // A zero or negative w or h also ends here, since it leaves x1 <= x0 or y1 <= y0.
  if (x0 >= x1 || y0 >= y1) return;
  if (dst.pattern.src) note_written(dst, x0, x1, y0, y1);
  for (int yy = y0; yy < y1; ++yy) {
    Pixel* d = &dst.pixels[static_cast<size_t>(yy) * dst.width];
    std::fill(d + x0, d + x1, p);
  }
}

void note_written(Surface& s, int x0, int x1, int y0, int y1) {
  if (!s.pattern.src || x0 >= x1 || y0 >= y1) return;
  const int first = x0 / Surface::kSpanPixels, last = (x1 - 1) / Surface::kSpanPixels;
  // Sets bits first..last. Pixels 20..49 give first = 1 and last = 3: all ones shifted right by 61
  // is 0b111, then left by 1 is 0b1110. Building the mask by a right shift keeps the shift count
  // within 0..63 even when all 64 spans are marked.
  const std::uint64_t spans = (~std::uint64_t{0} >> (63 - (last - first))) << first;
  for (int y = y0; y < y1; ++y) s.written_spans[y] |= spans;
}

void fill_pattern(Surface& dst, const Surface& src, int sx, int sy, int w, int h) {
  if (dst.empty() || w <= 0 || h <= 0 || sx < 0 || sy < 0 || sx + w > src.width || sy + h > src.height) {
    return;
  }
  // The record identifies the block by the source's address, position and size, not by its pixels,
  // so the source must stay in place and unchanged while the record is in use.
  const Surface::Pattern pattern{&src, sx, sy, w, h};
  const size_t width = static_cast<size_t>(dst.width);
  // Rows past the bottom of dst are not needed: y % h is below both h and dst.height, so it stays
  // inside these rows.
  const int pattern_rows = std::min(h, dst.height);
  const bool laid = dst.pattern == pattern && dst.written_spans.size() == static_cast<size_t>(dst.height) &&
                    dst.pattern_rows.size() == width * pattern_rows;
  if (!laid) {
    dst.pattern_rows.resize(width * pattern_rows);
    for (int y = 0; y < pattern_rows; ++y) {
      const Pixel* block_row = src.pixels.data() + static_cast<size_t>(sy + y) * src.width + sx;
      lay_pattern_span(dst.pattern_rows.data() + y * width, block_row, w, 0, dst.width);
    }
  }
  for (int y = 0; y < dst.height; ++y) {
    Pixel* row = row_of(dst, y);
    const Pixel* pattern_row = dst.pattern_rows.data() + static_cast<size_t>(y % h) * width;
    // Without a matching record the whole row is copied, and written_spans is not read, as it may
    // be empty or sized for another height.
    if (!laid) {
      std::memcpy(row, pattern_row, width * sizeof(Pixel));
      continue;
    }
    // Each run of written spans is laid again by one copy.
    std::uint64_t spans = dst.written_spans[y];
    while (spans != 0) {
      // Spans 0b1110 give first = 1 and end = 4, so pixels 16..63 are copied at once, or fewer if
      // the surface ends sooner.
      const int first = std::countr_zero(spans);
      const int end = first + std::countr_one(spans >> first);
      const int x0 = first * Surface::kSpanPixels;
      const int x1 = std::min(dst.width, end * Surface::kSpanPixels);
      std::memcpy(row + x0, pattern_row + x0, static_cast<size_t>(x1 - x0) * sizeof(Pixel));
      // Shifting a 64-bit word by 64 is undefined, so a run that reaches the last bit ends the
      // loop explicitly.
      spans = end >= 64 ? 0 : spans & (~std::uint64_t{0} << end);
    }
  }
  // A wider surface would need bits beyond 63. It keeps no record, so each call lays it in full,
  // and the null src stops blit and fill_rect from indexing the emptied written_spans.
  if (dst.width <= Surface::kMaxPatternWidth) {
    dst.pattern = pattern;
    dst.written_spans.assign(static_cast<size_t>(dst.height), 0);
  } else {
    dst.pattern = {};
    dst.written_spans.clear();
    dst.pattern_rows.clear();
  }
}

bool save_png(const Surface& s, const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // Tested before fopen, so that an empty surface does not create or truncate a file.
  if (s.empty()) return fail("empty surface");
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!f) return fail("cannot create " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return fail("libpng init failed");
  png_infop info = png_create_info_struct(png);
  // An error in the libpng calls below jumps back to this setjmp, so one branch cleans up both a
  // failed setup and a failed write. The file is closed by its unique_ptr.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return fail("libpng write failed for " + path);
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, s.width, s.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<unsigned char> row(static_cast<size_t>(s.width) * 3);
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      const Pixel p = s.pixels[static_cast<size_t>(y) * s.width + x];
      // The casts keep the low byte of each shift: 0x00123456 is stored as 0x12, 0x34, 0x56.
      row[3 * x] = static_cast<unsigned char>(p >> 16);
      row[3 * x + 1] = static_cast<unsigned char>(p >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool load_png(const std::string& path, int width, int height, Surface* out,
              std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    if (error) *error = "cannot read " + path + ": " + image.message;
    return false;
  }
  // The header alone gives the size: a wrong one is refused before any
  // pixel is allocated, however large it claims to be.
  if (image.width != static_cast<png_uint_32>(width) ||
      image.height != static_cast<png_uint_32>(height)) {
    if (error) {
      *error = path + " is " + std::to_string(image.width) + " x " +
               std::to_string(image.height) + ", not " + std::to_string(width) + " x " +
               std::to_string(height);
    }
    // The read was begun but will not be finished, so libpng's reader state has to be released
    // here.
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
  // Decoding goes to a local buffer, so a failure leaves *out as it was.
  std::vector<Pixel> buf(static_cast<size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, buf.data(), 0, nullptr)) {
    if (error) *error = "cannot decode " + path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  // Alpha is dropped rather than blended, which restores the zero top byte of a Pixel.
  for (Pixel& p : buf) p &= 0x00ffffffu;
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->pixels = std::move(buf);
  // The new pixels are no longer the recorded pattern, and the old spans may not match the new
  // height.
  out->pattern = {};
  out->written_spans.clear();
  out->pattern_rows.clear();
  return true;
}

}  // namespace kokuhyo
