// Where every image lies in the 39 bitmap sheets (BitmapId 101..139): the
// size of each sheet, the cell families the drawing code cuts from, and the
// list of all cells with what each holds, which the painter paints and the
// tests check. Every number of a cell is written here once.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace kokuhyo {

// A block of a bitmap sheet.
struct SheetCell {
  int bitmap_id = 0;
  int x = 0, y = 0, w = 0, h = 0;
  friend constexpr bool operator==(const SheetCell&, const SheetCell&) = default;
};

struct SheetSize {
  int w, h;
};
// Width and height of sheet id (101..139).
constexpr SheetSize sheet_size(int bitmap_id) {
  constexpr SheetSize kSizes[kBitmapSheets] = {
      {100, 20},  {270, 290}, {160, 480}, {450, 180}, {160, 300}, {160, 210}, {200, 160},
      {210, 210}, {500, 30},  {620, 440}, {160, 170}, {180, 70},  {360, 220}, {180, 160},
      {20, 20},   {20, 20},   {20, 20},   {170, 80},  {20, 20},   {20, 20},   {20, 20},
      {20, 20},   {20, 20},   {70, 480},  {130, 300}, {400, 420}, {320, 600}, {320, 60},
      {20, 20},   {20, 20},   {100, 100}, {350, 620}, {290, 210}, {680, 520}, {680, 520},
      {680, 520}, {290, 200}, {350, 620}, {470, 370},
  };
  return kSizes[bitmap_id - kFirstBitmapId];
}

// ---- Tiles --------------------------------------------------------------

// The tile grid of every face sheet: column (number - 1, or the honour or
// flower index) and suit row (0 characters, 1 dots, 2 bamboo, 3 honours,
// 4 flowers).
constexpr int tile_column(TileCode t) { return (t - 1) % 10; }
constexpr int tile_row(TileCode t) { return (t - 1) / 10; }
// Tiles per suit row: nine numbers, seven honours, eight flowers.
constexpr int row_length(int row) { return row < 3 ? 9 : row == 3 ? 7 : 8; }
constexpr TileCode tile_at(int column, int row) { return row * 10 + column + 1; }

inline constexpr int kFaceSheet = 134;
inline constexpr int kGreyFaceSheet = 135;
inline constexpr int kRedFaceSheet = 136;
inline constexpr int kLargeFaceSheet = 132;
inline constexpr int kGreyLargeFaceSheet = 138;

// TileOrientation: 0 upright (the player's view), 1 turned for the right
// seat, 2 upside down (the top seat), 3 turned for the left seat.
// A face of sheet 134, 135 or 136 by the cell arguments of draw_tile: for
// upright and upside-down faces p is the column and q the suit row, for
// turned faces p is the suit row and q the column.
constexpr SheetCell face_cell(int sheet, int orientation, int p, int q) {
  switch (orientation) {
    case 0: return {sheet, 32 * p, 52 * q, 32, 52};
    case 1: return {sheet, 290 + 39 * p, 45 * q, 39, 45};
    case 2: return {sheet, 32 * p, 260 + 52 * q, 32, 52};
    default: return {sheet, 485 + 39 * p, 45 * q, 39, 45};
  }
}
constexpr SheetCell face_cell_of(int sheet, int orientation, TileCode t) {
  return orientation % 2 == 0 ? face_cell(sheet, orientation, tile_column(t), tile_row(t))
                              : face_cell(sheet, orientation, tile_row(t), tile_column(t));
}
// The tile back in the honours row of the upright block (cell number 38 of
// the help screens).
constexpr SheetCell face_sheet_back(int sheet) { return {sheet, 224, 156, 32, 52}; }
inline constexpr TileCode kBackCellNumber = 38;

// large_face_set: 0 the standing set (the face below a strip of the tile's
// top), 10 the raised set (the face above the tile's near edge).
inline constexpr int kStandingSet = 0;
inline constexpr int kRaisedSet = 10;
constexpr SheetCell large_face_cell(int sheet, int set, int column, int row) {
  return {sheet, 38 * column, (set == kRaisedSet ? 310 : 0) + 62 * row, 38, 62};
}
constexpr SheetCell large_face_cell_of(int sheet, int set, TileCode t) {
  return large_face_cell(sheet, set, tile_column(t), tile_row(t));
}
// The back of a player's tile during the deal.
inline constexpr SheetCell kLargeBack{132, 266, 496, 38, 62};

// Sheet 131: backs and the opponents' standing tiles.
inline constexpr SheetCell kStandingTopSeat{131, 0, 0, 32, 52};    // seen from behind
inline constexpr SheetCell kBackUpright{131, 32, 0, 32, 52};
inline constexpr SheetCell kStandingLeftSeat{131, 64, 0, 17, 58};  // seen from the side
inline constexpr SheetCell kStandingRightSeat{131, 81, 0, 17, 58};
inline constexpr SheetCell kBackTurned{131, 0, 52, 39, 45};

// Sheet 133: upright standing faces of the help examples (no flowers).
constexpr SheetCell help_face_cell(TileCode t) {
  return {133, 32 * tile_column(t), 52 * tile_row(t), 32, 52};
}
// Sheet 137: small faces of the wall panel and the hover tiles, 32 x 40
// cells of which 32 x 39 are drawn.
constexpr SheetCell small_face_cell(TileCode t) {
  return {137, 32 * tile_column(t), 40 * tile_row(t), 32, 39};
}

// ---- Sheet 101, 102: digits, signs, panels ---------------------------------

constexpr SheetCell frame_rate_digit(int d) { return {101, 10 * d, 0, 9, 15}; }

inline constexpr SheetCell kCentrePanel{102, 0, 0, 220, 180};
constexpr SheetCell wall_count_digit(int d) { return {102, 20 * d, 180, 20, 30}; }
inline constexpr SheetCell kWallCountLabel{102, 200, 180, 20, 30};  // 残

// Score digits and signs facing seat 0..3.
enum ScoreSign { kSignMinus = 10, kSignPlus = 11, kSignPoints = 12 };
// glyph: a digit 0..9 or a ScoreSign.
constexpr SheetCell score_glyph(int seat, int glyph) {
  const bool upright = seat % 2 == 0;
  const int step = glyph < 10 ? 15 * glyph : glyph == kSignMinus ? 150 : glyph == kSignPlus ? 165 : 180;
  if (upright) {
    const int y = seat == 0 ? 210 : 235;
    return {102, step, y, glyph == kSignPoints ? 20 : 15, 25};
  }
  const int x = seat == 3 ? 220 : 245;
  return {102, x, step, 25, glyph == kSignPoints ? 20 : 15};
}
inline constexpr SheetCell kAdviceMark{102, 200, 210, 16, 16};
inline constexpr SheetCell kAdviceMask{102, 200, 230, 16, 16};
// Result-box digits (black on white) and their signs.
constexpr SheetCell result_digit(int d) { return {102, 15 * d, 260, 15, 25}; }
inline constexpr SheetCell kResultMinus{102, 150, 260, 15, 25};
inline constexpr SheetCell kResultPlus{102, 165, 260, 15, 25};
inline constexpr SheetCell kResultPlace{102, 180, 260, 20, 25};  // 位
// The result boxes cut their signs 20 high.
inline constexpr SheetCell kResultBoxMinus{102, 150, 260, 15, 20};
inline constexpr SheetCell kResultBoxPlus{102, 165, 260, 15, 20};
inline constexpr SheetCell kRule{102, 0, 285, 140, 5};
inline constexpr SheetCell kRuleLeftEnd{102, 0, 285, 20, 5};
inline constexpr SheetCell kRuleMiddle{102, 20, 285, 20, 5};
inline constexpr SheetCell kRuleRightEnd{102, 120, 285, 20, 5};

// ---- Sheet 103, 104: balloons, call labels, prompts ----------------------

// BalloonType 1..5: win, chow, pung, kong, flower.
constexpr SheetCell balloon_cell(int type) { return {103, 0, 80 * (type - 1), 160, 80}; }
inline constexpr SheetCell kBalloonMask{103, 0, 400, 160, 80};

// Call labels by the source x of their kind and the look: 0 grey (not
// available), 1 blue (available), 2 orange (under the pointer).
inline constexpr int kLabelWin = 0, kLabelKong = 60, kLabelPung = 120, kLabelChow = 180,
                     kLabelFlower = 240;
constexpr SheetCell call_label(int label_x, int look) { return {104, label_x, 30 * look, 60, 30}; }
inline constexpr SheetCell kFoldingNotice{104, 300, 60, 110, 30};
inline constexpr SheetCell kChowPrompt{104, 0, 90, 240, 30};
constexpr SheetCell plate_digit(int d) { return {104, 241 + 10 * d, 90, 8, 30}; }
inline constexpr SheetCell kScorePlate{104, 340, 90, 90, 30};
inline constexpr SheetCell kKongPrompt{104, 0, 120, 240, 30};
inline constexpr SheetCell kWinAbandoned{104, 240, 120, 80, 30};
inline constexpr SheetCell kScorePlateFlowers{104, 320, 120, 110, 30};
inline constexpr SheetCell kFalseWinNotice{104, 0, 150, 450, 30};
// Screen x of the plates' digit places relative to the plate's left edge.
inline constexpr int kPlateDigitOffset = 38;
inline constexpr int kPlateFlowerDigitOffset = 78;

// ---- Sheet 105, 106, 107: names, markers, dice ----------------------------

// White-on-black name plate of CharacterId c facing seat 0..3.
constexpr SheetCell name_plate_facing(int seat, int c) {
  switch (seat) {
    case 0: return {105, 0, 20 * c, 80, 20};
    case 1: return {105, 20 * c, 140, 20, 80};
    case 2: return {105, 80, 20 * c, 80, 20};
    default: return {105, 20 * c, 220, 20, 80};
  }
}
// Round-wind marker: wind 0..3 facing seat (orientation) 0..3.
constexpr SheetCell wind_marker(int orientation, int wind) {
  return {106, 40 * orientation, 40 * wind, 40, 40};
}
// Die 0 or 1 showing face value + 1 (value 0..5).
constexpr SheetCell die_face(int die, int value) { return {106, 20 * value, 160 + 25 * die, 20, 25}; }
// Black-on-white name plates; the gendered plates are 120 wide, row 7 the
// player with the female voice.
constexpr SheetCell name_plate(int c) { return {107, 0, 20 * c, 80, 20}; }
constexpr SheetCell gendered_name_plate(int row) { return {107, 80, 20 * row, 120, 20}; }
inline constexpr int kFemalePlayerPlateRow = 7;

// ---- Sheet 108, 109: strips and page marks --------------------------------

inline constexpr SheetCell kPayerLabel{108, 0, 0, 60, 30};       // 放銃者
inline constexpr SheetCell kMatchEndLabel{108, 60, 0, 90, 30};   // 対局終了
inline constexpr SheetCell kKnittedLabel{108, 0, 30, 60, 30};    // 組合竜
constexpr SheetCell knitted_count_box(int n) { return {108, 60 + 20 * (n - 7), 30, 20, 30}; }
// message_id 3 with options.grey_tsumogiri g; message_id 4 with
// options.knitted_support k.
constexpr SheetCell tsumogiri_message(int g) { return {108, 0, 60 + 30 * g, 140 - 15 * g, 30}; }
constexpr SheetCell knitted_support_message(int k) {
  return {108, 0, 120 + 30 * k, k == 2 ? 210 : 180, 30};
}
// Page marks: c + 1 / 7 and p + 1 / 3.
constexpr SheetCell character_page_mark(int c) { return {109, 50 * c, 0, 50, 30}; }
constexpr SheetCell help_page_mark(int p) { return {109, 350 + 50 * p, 0, 50, 30}; }

// ---- Sheets 110..123, 129, 130: panels, cloth, swatches ------------------

inline constexpr SheetCell kWallPanel{110, 0, 0, 620, 440};
inline constexpr SheetCell kResultBoxPanel{111, 0, 0, 160, 170};
inline constexpr SheetCell kDrawBanner{112, 0, 0, 180, 70};
inline constexpr SheetCell kPatternListPanel{113, 0, 0, 360, 220};
inline constexpr SheetCell kPanelLeftHalf{113, 0, 0, 300, 220};
inline constexpr SheetCell kPanelRightHalf{113, 60, 0, 300, 220};
inline constexpr SheetCell kCallWindow{114, 0, 0, 90, 156};
inline constexpr SheetCell kActionWindow{114, 90, 0, 90, 124};
constexpr SheetCell cloth_cell(int variant) { return {118, 80 * variant, 0, 72, 72}; }
inline constexpr SheetCell kShadowColumn{118, 160, 0, 10, 80};
// A shadow strip w x h: always cut from the top of the shadow column.
constexpr SheetCell shadow_strip(int w, int h) { return {118, 160, 0, w, h}; }
inline constexpr std::array<int, 10> kSwatchSheets = {115, 116, 117, 119, 120,
                                                      121, 122, 123, 129, 130};

// ---- Sheets 124..128: records, pattern names, hover frame -----------------

constexpr SheetCell record_label(int row) { return {124, 0, 20 * row, 70, 20}; }
inline constexpr SheetCell kRecordsMatches{125, 0, 0, 80, 20};         // 対局数
// The first 60 pixels of 和了率, 自摸率 and 放銃率 show the column heads
// 和了, 自摸 and 放銃.
inline constexpr SheetCell kRecordsWinsHead{125, 0, 120, 60, 20};
inline constexpr SheetCell kRecordsSelfDrawHead{125, 0, 140, 60, 20};
inline constexpr SheetCell kRecordsDealInHead{125, 0, 180, 60, 20};
inline constexpr SheetCell kRecordsWinCount{125, 80, 0, 50, 20};       // 和了数
inline constexpr SheetCell kRecordsPlace{125, 80, 20, 40, 20};         // 順位
inline constexpr SheetCell kRecordsScore{125, 80, 40, 40, 20};         // 得点
inline constexpr SheetCell kRecordsAverage{125, 80, 60, 40, 20};       // 平均
inline constexpr SheetCell kRecordsHands{125, 80, 140, 40, 20};        // 局数
inline constexpr SheetCell kArrowRight{125, 80, 80, 20, 20};
inline constexpr SheetCell kArrowLeft{125, 100, 80, 20, 20};
inline constexpr SheetCell kArrowUp{125, 80, 100, 20, 20};
inline constexpr SheetCell kArrowDown{125, 100, 100, 20, 20};
inline constexpr SheetCell kAllPungsName{125, 80, 120, 50, 20};  // the cover cell

// Pattern id 0..80: ids 0..39 in the upper half, 40..79 in the lower, 80 at
// (0, 400).
constexpr SheetCell pattern_name_cell(int id) {
  return {126, ((id % 40) / 10) * 100, (id % 10) * 20 + (id / 40) * 200, 100, 20};
}
constexpr SheetCell pattern_digit(int d) { return {126, 100 + 10 * d, 400, 10, 20}; }
inline constexpr SheetCell kPatternPoints{126, 200, 400, 20, 20};     // 点
inline constexpr SheetCell kDash{126, 220, 400, 10, 20};              // left half of 一
inline constexpr SheetCell kLongDash{126, 220, 400, 20, 20};          // 一
inline constexpr SheetCell kPointsPattern{126, 240, 400, 40, 20};     // 点役
inline constexpr SheetCell kShareFrame{126, 280, 400, 100, 20};       // (   .  %)
inline constexpr SheetCell kDecimalPoint{126, 325, 400, 5, 20};
inline constexpr SheetCell kOpenBracket{126, 380, 400, 10, 20};
inline constexpr SheetCell kCloseBracket{126, 390, 400, 10, 20};
// Boxed names of the target strip: ids 0..79 have a cell (the strip draws
// 1..79), the flowers none.
constexpr bool has_boxed_pattern_name(int id) { return id >= 0 && id < kFlowerPattern; }
constexpr SheetCell boxed_pattern_name(int id) { return {127, (id / 20) * 80, (id % 20) * 30, 80, 30}; }
inline constexpr SheetCell kHoverFrame{128, 0, 0, 320, 60};
// Top-left of hover tile c (0..8) inside the frame.
constexpr int hover_tile_x(int c) { return 13 + 31 * c + 7 * (c / 3); }
inline constexpr int kHoverTileY = 11;

// ---- Sheet 139: the combination-help strips -------------------------------

inline constexpr SheetCell kHelpExampleHand{139, 0, 0, 446, 52};
inline constexpr SheetCell kHelpCharacterChows{139, 0, 52, 200, 52};
inline constexpr SheetCell kHelpTerminalChows{139, 200, 52, 200, 52};
inline constexpr SheetCell kHelpDotChows{139, 0, 104, 200, 52};
inline constexpr SheetCell kHelpNineChows{139, 200, 104, 200, 52};
inline constexpr SheetCell kHelpMixedStraight{139, 0, 156, 470, 52};
inline constexpr SheetCell kHelpPureStraight{139, 0, 208, 470, 52};
inline constexpr SheetCell kHelpTripleChow{139, 0, 260, 470, 52};
inline constexpr SheetCell kHelpTerminalPungs{139, 0, 312, 470, 52};

// ---- The list of every cell ------------------------------------------------

// What a cell holds; `code`, `look`, `turn`, `tint` and `text` of CellEntry
// are read as noted.
enum class Art {
  kTileFace,    // code: TileCode; look: TileLook; turn: TileOrientation; tint
  kTileBack,    // look: TileLook; tint
  kText,        // text; look: TextStyle; turn
  kBalloon,     // code: BalloonType; text
  kBalloonMask,
  kAdviceMark,
  kAdviceMask,
  kPanel,       // look: PanelStyle
  kBanner,      // text
  kScorePlate,  // look: 0 plain, 1 with flowers
  kRule,
  kLongDash,
  kShareFrame,
  kArrow,       // turn: 0 right, 1 up, 2 left, 3 down
  kWindMarker,  // code: wind; turn: facing seat
  kDie,         // code: face value 0..5; look: die 0 or 1
  kCloth,       // look: variant
  kShadow,
  kSwatch,      // look: colour 0..3
  kHoverFrame,
  kHelpStrip,   // code: strip number 0..8
  kPart,        // a view into another cell, painted by that one
};

// How a tile is seen.
enum class TileLook {
  kLying,          // face up on the table: 32 x 52 or, turned, 39 x 45
  kLargeStanding,  // the player's tile standing
  kLargeRaised,    // the player's tile raised or laid down
  kSmall,          // the wall panel and the hover tiles
  kHelpStanding,   // standing tiles of the help examples
  kStandingBehind, // the top seat's tile seen from behind
  kStandingLeft,   // the left seat's tile seen from the side
  kStandingRight,  // the right seat's tile seen from the side
};

enum class TextStyle {
  kFrameRate,      // dark digits on white
  kWallCount,      // lit digits on the centre panel
  kPanelScore,     // light digits and signs on the centre panel
  kResult,         // black on white, large
  kCallGrey,
  kCallBlue,
  kCallOrange,
  kNotice,         // a prompt or notice on the player's strip
  kNoticeRed,
  kPlateDigit,     // digits of the score plates
  kNameDark,       // white on black
  kNameLight,      // black on white
  kStrip,          // labels of sheet 108
  kCountBox,       // the boxed 7, 8, 9
  kPageMark,
  kRecordLabel,    // right-aligned, black on white
  kRecordHead,     // left-aligned, black on white
  kColumnHead,     // centred, black on white
  kRecordSign,     // digits, signs and brackets, centred
  kPatternName,
  kBoxedPatternName,
};

enum class PanelStyle { kCentre, kWhite, kWindow };

struct CellEntry {
  SheetCell cell;
  Art art = Art::kPart;
  int code = 0;
  int look = 0;
  int turn = 0;
  int tint = 0;
  std::string_view text = {};
};

// Every cell of every sheet. Cells of kind kPart lie inside another cell of
// the list; no two other cells overlap.
const std::vector<CellEntry>& sheet_cells();

}  // namespace kokuhyo
