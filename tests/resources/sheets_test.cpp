// The bitmap sheets the build painted, checked against the cell list: every
// cell inside its sheet and painted, key magenta only outside cells, the
// tile and pattern formulas, the masked sprites and the derived tints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_dir.h"
#include "resources/painter.h"
#include "resources/raster.h"
#include "resources/sheet_cells.h"
#include "resources/sheets.h"

namespace kokuhyo {
namespace {

// Loads the sheets once for the whole suite, since the tests only read them. The outcome is kept
// in statics and asserted in SetUp, so after a failed load each test stops with the load error
// instead of reading missing sheets.
class SheetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    sheets_ = new SheetSet();
    loaded_ = load_sheets(asset_dir(), *sheets_, &error);
    // The message is copied to the heap because the local string ends with this function;
    // TearDownTestSuite frees it.
    error_ = new std::string(error);
  }
  static void TearDownTestSuite() {
    delete sheets_;
    delete error_;
  }
  void SetUp() override { ASSERT_TRUE(loaded_) << *error_; }

  // Bitmap ids start at kFirstBitmapId while the array starts at 0.
  static const Surface& sheet(int id) { return (*sheets_)[id - kFirstBitmapId]; }
  // x and y count from the cell's own corner, not the sheet's.
  static Pixel pixel(const SheetCell& c, int x, int y) { return sheet(c.bitmap_id).at(c.x + x, c.y + y); }

  static SheetSet* sheets_;
  static std::string* error_;
  static bool loaded_;
};
SheetSet* SheetsTest::sheets_ = nullptr;
std::string* SheetsTest::error_ = nullptr;
bool SheetsTest::loaded_ = false;

// Right and bottom edges are exclusive and may coincide, so a cell lies inside itself.
bool inside(const SheetCell& inner, const SheetCell& outer) {
  return inner.bitmap_id == outer.bitmap_id && inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

// Strict comparisons let neighbours touch: cells of width 32 at x = 0 and x = 32 do not overlap.
bool overlap(const SheetCell& a, const SheetCell& b) {
  return a.bitmap_id == b.bitmap_id && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

std::string describe(const SheetCell& c) {
  return std::to_string(c.bitmap_id) + " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") " +
         std::to_string(c.w) + " x " + std::to_string(c.h);
}

TEST(SheetCells, EveryCellLiesInsideItsSheet) {
  for (const CellEntry& e : sheet_cells()) {
    const SheetCell& c = e.cell;
    // These assert rather than expect, so sheet_size is not asked about an id outside 101 to 139.
    ASSERT_GE(c.bitmap_id, 101);
    ASSERT_LE(c.bitmap_id, 139);
    const SheetSize s = sheet_size(c.bitmap_id);
    EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.w > 0 && c.h > 0 && c.x + c.w <= s.w && c.y + c.h <= s.h)
        << describe(c);
  }
}

TEST(SheetCells, PaintedCellsDoNotOverlapAndPartsLieInsideOne) {
  std::vector<SheetCell> painted;
  for (const CellEntry& e : sheet_cells()) {
    if (e.art != Art::kPart) painted.push_back(e.cell);
  }
  for (size_t i = 0; i < painted.size(); ++i) {
    // Starting at i + 1 takes each pair once and never compares a cell with itself.
    for (size_t j = i + 1; j < painted.size(); ++j) {
      EXPECT_FALSE(overlap(painted[i], painted[j])) << describe(painted[i]) << " and " << describe(painted[j]);
    }
  }
  // A part is a view of what painted cells hold: each of its pixels lies in one.
  for (const CellEntry& e : sheet_cells()) {
    if (e.art != Art::kPart) continue;
    int uncovered = 0;
    for (int y = e.cell.y; y < e.cell.y + e.cell.h; ++y) {
      for (int x = e.cell.x; x < e.cell.x + e.cell.w; ++x) {
        bool found = false;
        // A part may stretch over several painted cells, so no single one need contain it whole.
        // Each pixel is therefore tested as a 1 x 1 cell against all of them.
        for (const SheetCell& p : painted) found = found || inside({e.cell.bitmap_id, x, y, 1, 1}, p);
        if (!found) ++uncovered;
      }
    }
    EXPECT_EQ(uncovered, 0) << describe(e.cell) << " lies partly outside the painted cells";
  }
}

// The cells the drawing code cuts, as the layout gives them, each found in
// the list.
TEST(SheetCells, FamiliesGiveTheListedCells) {
  struct Case {
    SheetCell got, want;
  };
  // Wanted cells are written out as numbers, so a wrong formula cannot confirm itself. Upright
  // faces step 32 across and 52 down: code 48 is column 7 of row 4, at (224, 208). Pattern names
  // run four to a row of 100 x 20 cells: 39 = 9 * 4 + 3 lies at (300, 180), and 40 opens the next
  // row at (0, 200).
  const Case cases[] = {
      {face_cell_of(134, 0, 35), {134, 128, 156, 32, 52}},  // white dragon: column 4, honours
      {face_cell_of(134, 0, 48), {134, 224, 208, 32, 52}},  // last flower: column 7
      {face_cell_of(135, 1, 19), {135, 329, 360, 39, 45}},  // 9 dots for the right seat
      {face_cell_of(136, 2, 21), {136, 0, 364, 32, 52}},    // 1 bamboo upside down
      {face_cell_of(134, 3, 37), {134, 602, 270, 39, 45}},  // red dragon for the left seat
      {face_sheet_back(134), {134, 224, 156, 32, 52}},
      {face_cell_of(134, 0, kBackCellNumber), face_sheet_back(134)},  // the help screens' cell 38
      {large_face_cell_of(132, kRaisedSet, 38), kLargeBack},
      {large_face_cell_of(138, kStandingSet, 9), {138, 304, 0, 38, 62}},
      {small_face_cell(45), {137, 128, 160, 32, 39}},
      {help_face_cell(34), {133, 96, 156, 32, 52}},
      {pattern_name_cell(80), {126, 0, 400, 100, 20}},
      {pattern_name_cell(39), {126, 300, 180, 100, 20}},
      {pattern_name_cell(40), {126, 0, 200, 100, 20}},
      {boxed_pattern_name(79), {127, 240, 570, 80, 30}},
      {score_glyph(1, 7), {102, 245, 105, 25, 15}},
      {score_glyph(3, kSignPoints), {102, 220, 180, 25, 20}},
      {score_glyph(2, kSignPlus), {102, 165, 235, 15, 25}},
      {tsumogiri_message(1), {108, 0, 90, 125, 30}},
      {knitted_support_message(2), {108, 0, 180, 210, 30}},
      {name_plate_facing(3, 6), {105, 120, 220, 20, 80}},
      {wind_marker(2, 3), {106, 80, 120, 40, 40}},
      {die_face(1, 5), {106, 100, 185, 20, 25}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got, c.want) << describe(c.got) << " expected " << describe(c.want);
    // The right position is not enough: the cell must also lie within a listed one, or nothing
    // guarantees that it was checked for its place on the sheet.
    bool listed = false;
    for (const CellEntry& e : sheet_cells()) listed = listed || inside(c.got, e.cell);
    EXPECT_TRUE(listed) << describe(c.got);
  }
  // The flowers' absence is checked from both sides: the lookup must deny pattern 80, and sheet
  // 127 must list no cell with that text.
  EXPECT_FALSE(has_boxed_pattern_name(80));
  for (const CellEntry& e : sheet_cells()) {
    EXPECT_FALSE(e.cell.bitmap_id == 127 && e.text == "花牌") << "the flowers have a boxed name";
  }
}

// Every tile code of every face sheet reaches a cell that holds that tile.
TEST(SheetCells, TileCodesReachCellsHoldingThem) {
  // Matches on sheet and top-left corner only and returns the first such entry, or null when no
  // listed cell starts there.
  auto holder = [](const SheetCell& c) -> const CellEntry* {
    for (const CellEntry& e : sheet_cells()) {
      if (e.cell.bitmap_id == c.bitmap_id && e.cell.x == c.x && e.cell.y == c.y) return &e;
    }
    return nullptr;
  };
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < row_length(row); ++column) {
      const TileCode t = tile_at(column, row);
      std::vector<SheetCell> cells;
      for (int sheet : {134, 135, 136}) {
        // Four orientations on three sheets give 12 cells. The two large sets on two sheets add 4
        // and the small face 1, so a tile has 17 cells to check, or 18 with the help face.
        for (int o = 0; o < 4; ++o) cells.push_back(face_cell_of(sheet, o, t));
      }
      for (int sheet : {132, 138}) {
        cells.push_back(large_face_cell_of(sheet, kStandingSet, t));
        cells.push_back(large_face_cell_of(sheet, kRaisedSet, t));
      }
      cells.push_back(small_face_cell(t));
      // The help sheet is asked only for rows 0 to 3, so the flowers of row 4 are left out.
      if (row < 4) cells.push_back(help_face_cell(t));
      for (const SheetCell& c : cells) {
        const CellEntry* e = holder(c);
        ASSERT_NE(e, nullptr) << "tile " << t << " at " << describe(c);
        EXPECT_EQ(e->art, Art::kTileFace) << describe(c);
        EXPECT_EQ(e->code, t) << describe(c);
      }
    }
  }
}

TEST_F(SheetsTest, CellsArePaintedAndKeyMagentaLiesOnlyOutsideThem) {
  // One flag per pixel of each sheet, in row-major order. The first pass sets the flags under
  // every listed cell, and the second demands key magenta wherever a flag is still unset.
  std::array<std::vector<bool>, kBitmapSheets> covered;
  for (int i = 0; i < kBitmapSheets; ++i) {
    covered[i].assign(static_cast<size_t>(sheet_size(101 + i).w) * sheet_size(101 + i).h, false);
  }
  for (const CellEntry& e : sheet_cells()) {
    const SheetCell& c = e.cell;
    std::set<Pixel> colours;
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        const Pixel p = pixel(c, x, y);
        ASSERT_NE(p, kMagenta) << describe(c) << " at " << x << ", " << y;
        colours.insert(p);
        covered[c.bitmap_id - 101][static_cast<size_t>(c.y + y) * sheet_size(c.bitmap_id).w + c.x + x] = true;
      }
    }
    // Swatches, shadows and cloth of look 0 may be a single colour, and a part may show just a
    // plain piece of a painted cell, so these skip the ink test. They must still be free of
    // magenta.
    const bool plain = e.art == Art::kSwatch || e.art == Art::kShadow ||
                       (e.art == Art::kCloth && e.look == 0) || e.art == Art::kPart;
    if (!plain) {
      // Two colours are the least that can show a figure on a ground; a cell whose drawing failed
      // would hold one.
      EXPECT_GE(colours.size(), 2u) << describe(c) << " holds no ink";
    }
  }
  for (int i = 0; i < kBitmapSheets; ++i) {
    const Surface& s = (*sheets_)[i];
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) {
        if (!covered[i][static_cast<size_t>(y) * s.width + x]) {
          ASSERT_EQ(s.at(x, y), kMagenta) << "sheet " << 101 + i << " at " << x << ", " << y;
        }
      }
    }
  }
}

// Digits and signs of one family are all different images: a wrong offset or
// text shows as two equal cells.
TEST_F(SheetsTest, DigitCellsOfAFamilyDiffer) {
  std::vector<std::vector<SheetCell>> families;
  // Takes any function from a digit to its cell and collects the ten cells as one family.
  auto family = [&](auto cell_of) {
    std::vector<SheetCell> f;
    for (int d = 0; d < 10; ++d) f.push_back(cell_of(d));
    families.push_back(f);
  };
  family(frame_rate_digit);
  family(wall_count_digit);
  family(result_digit);
  family(plate_digit);
  family(pattern_digit);
  for (int seat = 0; seat < kSeats; ++seat) {
    std::vector<SheetCell> f;
    // Runs up to and including kSignPoints, so the signs are compared with the digits too. Each
    // seat forms its own family, and cells of different seats are not compared.
    for (int g = 0; g <= kSignPoints; ++g) f.push_back(score_glyph(seat, g));
    families.push_back(f);
  }
  for (const auto& f : families) {
    for (size_t i = 0; i < f.size(); ++i) {
      for (size_t j = i + 1; j < f.size(); ++j) {
        // Cells of different size count as different without a look at their pixels. Otherwise the
        // loops stop at the first unequal pixel, because same is part of both conditions.
        bool same = f[i].w == f[j].w && f[i].h == f[j].h;
        for (int y = 0; same && y < f[i].h; ++y) {
          for (int x = 0; same && x < f[i].w; ++x) same = pixel(f[i], x, y) == pixel(f[j], x, y);
        }
        EXPECT_FALSE(same) << describe(f[i]) << " equals " << describe(f[j]);
      }
    }
  }
}

// A cell laid over a plate or panel where the table draws it; `covers` when
// it stands in for the base's own placeholder there.
struct Overlay {
  SheetCell cell;
  SheetCell base;
  int x, y;  // the cell's top-left inside the base
  bool covers;
};

// The cells drawn over the centre panel and the score plates, at every place
// the table can draw them.
std::vector<Overlay> plate_and_panel_overlays() {
  std::vector<Overlay> v;
  // Panel places relative to its top-left on the table (250, 270).
  for (int i = 0; i < 3; ++i) {
    for (int d = 0; d < 10; ++d) v.push_back({wall_count_digit(d), kCentrePanel, 78 + 21 * i, 76, false});
  }
  v.push_back({kWallCountLabel, kCentrePanel, 76, 76, false});
  // Per seat: the first digit and the step to the next, the minus and the
  // plus with k = 0 and the step per further digit, the "点" label.
  struct At {
    int x, y;
  };
  struct ScoreRow {
    int seat;
    At digit, digit_step, minus, plus, sign_step, points;
    bool has_plus;
  };
  const ScoreRow rows[4] = {
      {0, {71, 147}, {16, 0}, {102, 147}, {0, 0}, {-16, 0}, {138, 147}, false},
      {1, {189, 115}, {0, -16}, {189, 83}, {189, 84}, {0, 16}, {189, 44}, true},
      {2, {130, 9}, {-16, 0}, {98, 9}, {99, 9}, {16, 0}, {60, 9}, true},
      {3, {7, 49}, {0, 16}, {7, 81}, {6, 81}, {0, -16}, {7, 116}, true},
  };
  for (const ScoreRow& r : rows) {
    for (int i = 0; i < 4; ++i) {
      for (int d = 0; d < 10; ++d) {
        v.push_back({score_glyph(r.seat, d), kCentrePanel, r.digit.x + r.digit_step.x * i,
                     r.digit.y + r.digit_step.y * i, false});
      }
      v.push_back({score_glyph(r.seat, kSignMinus), kCentrePanel, r.minus.x + r.sign_step.x * i,
                   r.minus.y + r.sign_step.y * i, false});
      if (r.has_plus) {
        v.push_back({score_glyph(r.seat, kSignPlus), kCentrePanel, r.plus.x + r.sign_step.x * i,
                     r.plus.y + r.sign_step.y * i, false});
      }
    }
    v.push_back({score_glyph(r.seat, kSignPoints), kCentrePanel, r.points.x, r.points.y, false});
  }
  // The plates' points, three places with the units over the placeholder,
  // and the flower count over its placeholder.
  for (const SheetCell& plate : {kScorePlate, kScorePlateFlowers}) {
    for (int i = 0; i < 3; ++i) {
      for (int d = 0; d < 10; ++d) v.push_back({plate_digit(d), plate, kPlateDigitOffset + 10 * i, 0, i == 2});
    }
  }
  for (int d = 0; d < 10; ++d) v.push_back({plate_digit(d), kScorePlateFlowers, kPlateFlowerDigitOffset, 0, true});
  return v;
}

// A cell drawn over a plate or the centre panel continues it: wherever it
// shows no ink it matches the base beneath. Its background (its commonest
// colour) and every row or column of one colour (a rule or a border) count
// as no ink; over a placeholder, which the cell covers, only the rules do. A
// frame or rule of the base crossing the cell shows up as a notch.
TEST_F(SheetsTest, CellsOverPlatesAndThePanelContinueThem) {
  for (const Overlay& o : plate_and_panel_overlays()) {
    ASSERT_LE(o.x + o.cell.w, o.base.w) << describe(o.cell);
    ASSERT_LE(o.y + o.cell.h, o.base.h) << describe(o.cell);
    const SheetCell& c = o.cell;
    std::map<Pixel, int> counts;
    std::vector<bool> plain_row(c.h, true), plain_column(c.w, true);
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        ++counts[pixel(c, x, y)];
        if (pixel(c, x, y) != pixel(c, 0, y)) plain_row[y] = false;
        if (pixel(c, x, y) != pixel(c, x, 0)) plain_column[x] = false;
      }
    }
    const Pixel background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int misfits = 0;
    std::string first;
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        const Pixel p = pixel(c, x, y);
        const bool rule = plain_row[y] || plain_column[x];
        if (!rule && (o.covers || p != background)) continue;
        if (p == pixel(o.base, o.x + x, o.y + y)) continue;
        if (misfits++ == 0) first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
    EXPECT_EQ(misfits, 0) << describe(c) << " at (" << o.x << ", " << o.y << ") of " << describe(o.base)
                          << first;
  }
}

// Masked sprites: the mask exactly black inside and white outside, the image
// exactly black where the mask is white, so AND then OR leaves the table
// untouched around the sprite.
TEST_F(SheetsTest, MaskedSpritesFollowTheMaskRule) {
  struct Sprite {
    SheetCell image, mask;
  };
  std::vector<Sprite> sprites;
  // All five balloons share one mask, so each image must be black wherever that mask is white.
  for (int type = 1; type <= 5; ++type) sprites.push_back({balloon_cell(type), kBalloonMask});
  sprites.push_back({kAdviceMark, kAdviceMask});
  for (const Sprite& s : sprites) {
    int inside = 0;
    for (int y = 0; y < s.mask.h; ++y) {
      for (int x = 0; x < s.mask.w; ++x) {
        const Pixel m = pixel(s.mask, x, y);
        // A grey from smoothed edges would fail here: And and Or work bit by bit, and a grey mask
        // pixel would mix bits of the table into the sprite.
        ASSERT_TRUE(m == kBlack || m == kWhite) << describe(s.mask) << " at " << x << ", " << y;
        if (m == kWhite) {
          ASSERT_EQ(pixel(s.image, x, y), kBlack) << describe(s.image) << " at " << x << ", " << y;
        } else {
          ++inside;
        }
      }
    }
    // The sprite shows something: its inside is neither empty nor all black.
    EXPECT_GT(inside, s.mask.w * s.mask.h / 4) << describe(s.mask);
    Surface table(s.image.w, s.image.h, rgb(24, 104, 66));
    // Draws the sprite onto a table colour that is neither black nor white, so either kind of
    // damage would show. The corner must keep that colour. The probe at half the width and a third
    // of the height must equal the image, which holds only if the mask is black there: under
    // white, the table colour would remain.
    blit(table, 0, 0, s.mask.w, s.mask.h, sheet(s.mask.bitmap_id), s.mask.x, s.mask.y, Rop::And);
    blit(table, 0, 0, s.image.w, s.image.h, sheet(s.image.bitmap_id), s.image.x, s.image.y, Rop::Or);
    EXPECT_EQ(table.at(0, 0), rgb(24, 104, 66)) << "the corner of " << describe(s.image);
    const Pixel centre = table.at(s.image.w / 2, s.image.h / 3);
    EXPECT_EQ(centre, pixel(s.image, s.image.w / 2, s.image.h / 3)) << describe(s.image);
  }
}

// The grey and red sheets are the normal faces with the tint applied.
TEST_F(SheetsTest, TintedSheetsDeriveFromTheNormalFaces) {
  struct Case {
    int normal, tinted;
    paint::Tint tint;
  };
  const Case cases[] = {{134, 135, paint::Tint::kGrey}, {134, 136, paint::Tint::kRed}, {132, 138, paint::Tint::kGrey}};
  for (const Case& c : cases) {
    const Surface& a = sheet(c.normal);
    const Surface& b = sheet(c.tinted);
    ASSERT_EQ(a.width, b.width);
    int checked = 0;
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        if (a.at(x, y) == kMagenta) continue;
        // The cloth showing through a tile's cut-away edge is never tinted.
        const paint::Colour g = paint::kClothGreen;
        const Pixel cloth = rgb(std::lround(g.r * 255), std::lround(g.g * 255), std::lround(g.b * 255));
        const Pixel want = a.at(x, y) == cloth ? cloth : paint::tint_pixel(a.at(x, y), c.tint), got = b.at(x, y);
        for (int shift : {0, 8, 16}) {
          const int d = static_cast<int>((want >> shift) & 255) - static_cast<int>((got >> shift) & 255);
          ASSERT_LE(std::abs(d), 2) << "sheet " << c.tinted << " at " << x << ", " << y;
        }
        ++checked;
      }
    }
    EXPECT_GT(checked, 10000);
  }
}

TEST(SheetFiles, AMissingOrWrongSizedSheetIsReported) {
  test::TempDir dir;
  SheetSet sheets;
  std::string error;
  // The directory is still empty, so the load must fail and name the first sheet.
  EXPECT_FALSE(load_sheets(dir.path(), sheets, &error));
  EXPECT_NE(error.find("101.png"), std::string::npos) << error;

  SheetSet wrong;
  for (int i = 0; i < kBitmapSheets; ++i) {
    const SheetSize s = sheet_size(101 + i);
    wrong[i] = Surface(s.w, s.h, kMagenta);
  }
  // Every sheet has its right size except 126, which is one row short, so the error can only
  // concern that one.
  wrong[126 - 101] = Surface(400, 419, kMagenta);
  // Saving takes the sheets directory itself, while loading takes its parent and looks in "sheets"
  // below it.
  ASSERT_TRUE(save_sheets(dir.file("sheets"), wrong, &error)) << error;
  EXPECT_FALSE(load_sheets(dir.path(), sheets, &error));
  EXPECT_NE(error.find("126.png is 400 x 419, not 400 x 420"), std::string::npos) << error;
}

// The standard CRC-32 of PNG chunks.
std::uint32_t png_crc(const std::uint8_t* p, size_t n) {
  std::uint32_t c = 0xffffffffu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return c ^ 0xffffffffu;
}

void put_be32(std::vector<std::uint8_t>& b, size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
}

// A sheet whose header claims 60000 x 60000 pixels (a valid small PNG with
// its IHDR size and checksum rewritten) is refused from the header, before
// 14 GB of pixels are asked for.
TEST(SheetFiles, AHugeDeclaredSizeIsRefusedFromTheHeader) {
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(save_png(Surface(2, 2, kMagenta), dir.file("small.png"), &error)) << error;
  auto png = read_whole_file(dir.file("small.png"));
  ASSERT_TRUE(png);
  // Signature (8), IHDR length (4) and type (4), then width and height.
  ASSERT_EQ(std::string(png->begin() + 12, png->begin() + 16), "IHDR");
  put_be32(*png, 16, 60000);
  put_be32(*png, 20, 60000);
  put_be32(*png, 29, png_crc(png->data() + 12, 17));
  const std::string path = sheet_path(dir.path(), 101);
  ASSERT_TRUE(write_file_atomic(path, png->data(), png->size()));

  SheetSet sheets;
  EXPECT_FALSE(load_sheets(dir.path(), sheets, &error));
  const SheetSize want = sheet_size(101);
  EXPECT_NE(error.find(path + " is 60000 x 60000, not " + std::to_string(want.w) + " x " +
                       std::to_string(want.h)),
            std::string::npos)
      << error;
  EXPECT_TRUE(sheets[0].pixels.empty());
}

}  // namespace
}  // namespace kokuhyo
