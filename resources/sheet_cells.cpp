/*
 * Builds the flat list that ties the sheet rectangles to what each holds: a text, a tile, a panel
 * or a view into other cells. On the first call sheet_cells() runs build(), which passes one
 * CellList through the add_ functions, then appends the name plates and keeps the result for later
 * calls. Rectangles come mostly from the cell functions and constants of the header, so a loop
 * index usually picks both the cell and its content. Entries hold only views of their texts, so
 * those texts must live as long as the list.
 */
#include "resources/sheet_cells.h"

#include "analysis/pattern_table.h"
#include "core/characters.h"

namespace kokuhyo {

namespace {

constexpr std::string_view kDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Statistic labels of sheet 124, one per row.
constexpr std::string_view kRecordLabels[24] = {
    "対局数", "1位",    "2位",    "3位",    "4位",    "平均順位", "平均得点", "最高得点",
    "最低得点", "和了率", "自摸率", "門前率", "平均巡", "平均得点", "最高得点", "副露率",
    "成功率", "平均巡", "平均得点", "放銃率", "平均巡", "平均得点", "流局率", "詐和率",
};

// The left column of sheet 125, rows of 20; rows 6, 7 and 9 are written as
// a two-character head and its 率 (see kRecordsWinsHead).
constexpr std::string_view kRecordHeads[15] = {
    "対局数", "平均順位", "1位",    "2位",    "3位",    "4位",      "和了率",   "自摸率",
    "門前率", "放銃率",   "和了平均点", "最高点", "終局平均点", "最高点", "最低点",
};

// The braces below fill CellEntry by position: cell, art, code, look, turn, tint, text. Four of
// these are plain ints, so a swapped pair still compiles and puts the wrong content in the cell.
class CellList {
 public:
  std::vector<CellEntry> cells;

  void add(const CellEntry& e) { cells.push_back(e); }
  // Stores t as a view. A temporary std::string passed here would leave the entry dangling.
  void text(const SheetCell& c, std::string_view t, TextStyle style, int turn = 0) {
    add({c, Art::kText, 0, static_cast<int>(style), turn, 0, t});
  }
  void part(const SheetCell& c) { add({c, Art::kPart}); }
  void art(const SheetCell& c, Art a, int code = 0, int look = 0, int turn = 0) {
    add({c, a, code, look, turn});
  }
  // The tint uses the numbers of Tint: 0 normal, 1 grey, 2 red.
  void face(const SheetCell& c, TileCode t, TileLook look, int turn, int tint) {
    add({c, Art::kTileFace, t, static_cast<int>(look), turn, tint});
  }
  void back(const SheetCell& c, TileLook look, int tint = 0) {
    add({c, Art::kTileBack, 0, static_cast<int>(look), 0, tint});
  }
};

void add_frame_rate(CellList& l) {
  for (int d = 0; d < 10; ++d) l.text(frame_rate_digit(d), kDigits[d], TextStyle::kFrameRate);
}

void add_centre_panel(CellList& l) {
  l.art(kCentrePanel, Art::kPanel, 0, static_cast<int>(PanelStyle::kCentre));
  for (int d = 0; d < 10; ++d) l.text(wall_count_digit(d), kDigits[d], TextStyle::kWallCount);
  l.text(kWallCountLabel, "残", TextStyle::kWallCount);
  // The seat selects the glyph's place and also its turn. Digit 4 for seat 1 lies at (245, 60), 25
  // wide and 15 high, and is painted with turn 1.
  for (int seat = 0; seat < kSeats; ++seat) {
    for (int d = 0; d < 10; ++d) l.text(score_glyph(seat, d), kDigits[d], TextStyle::kPanelScore, seat);
    l.text(score_glyph(seat, kSignMinus), "-", TextStyle::kPanelScore, seat);
    l.text(score_glyph(seat, kSignPlus), "+", TextStyle::kPanelScore, seat);
    l.text(score_glyph(seat, kSignPoints), "点", TextStyle::kPanelScore, seat);
  }
  l.art(kAdviceMark, Art::kAdviceMark);
  l.art(kAdviceMask, Art::kAdviceMask);
  for (int d = 0; d < 10; ++d) l.text(result_digit(d), kDigits[d], TextStyle::kResult);
  l.text(kResultMinus, "-", TextStyle::kResult);
  l.text(kResultPlus, "+", TextStyle::kResult);
  l.text(kResultPlace, "位", TextStyle::kResult);
  // The box signs are the top 20 rows of the 25-row signs added above, so they are parts; as texts
  // they would be painted over the same pixels twice.
  l.part(kResultBoxMinus);
  l.part(kResultBoxPlus);
  l.art(kRule, Art::kRule);
  // These three are slices of the 140-pixel rule, at x 0, 20 and 120.
  l.part(kRuleLeftEnd);
  l.part(kRuleMiddle);
  l.part(kRuleRightEnd);
}

void add_balloons_and_labels(CellList& l) {
  // Ordered by balloon type, which starts at 1: type 3 takes text 2, ポン, at y 160.
  constexpr std::string_view kBalloonTexts[5] = {"フー", "チー", "ポン", "カン", "ファ"};
  for (int type = 1; type <= 5; ++type) {
    l.add({balloon_cell(type), Art::kBalloon, type, 0, 0, 0, kBalloonTexts[type - 1]});
  }
  l.art(kBalloonMask, Art::kBalloonMask);

  // Labels lie on the sheet in another order than the balloon types, so each text is paired with
  // its source x instead of an index.
  struct Label {
    int x;
    std::string_view text;
  };
  constexpr Label kLabels[5] = {{kLabelWin, "フー"},
                                {kLabelKong, "カン"},
                                {kLabelPung, "ポン"},
                                {kLabelChow, "チー"},
                                {kLabelFlower, "ファ"}};
  // The index is the look of call_label, which selects the row: look 2 of カン lies at (60, 60).
  constexpr TextStyle kLooks[3] = {TextStyle::kCallGrey, TextStyle::kCallBlue, TextStyle::kCallOrange};
  for (int look = 0; look < 3; ++look) {
    for (const Label& lb : kLabels) l.text(call_label(lb.x, look), lb.text, kLooks[look]);
  }
  l.text(kFoldingNotice, "オリています", TextStyle::kNotice);
  l.text(kChowPrompt, "チーする牌を選んでください", TextStyle::kNotice);
  for (int d = 0; d < 10; ++d) l.text(plate_digit(d), kDigits[d], TextStyle::kPlateDigit);
  l.art(kScorePlate, Art::kScorePlate, 0, 0);
  l.text(kKongPrompt, "カンする牌を選んでください", TextStyle::kNotice);
  l.text(kWinAbandoned, "和了放棄", TextStyle::kNoticeRed);
  l.art(kScorePlateFlowers, Art::kScorePlate, 0, 1);
  l.text(kFalseWinNotice, "[詐和] フーしましたが 8点未満です。和了放棄となります",
         TextStyle::kNoticeRed);
}

void add_names_markers_dice(CellList& l) {
  for (int seat = 0; seat < kSeats; ++seat) {
    for (int c = 0; c < kCharacters; ++c) {
      l.text(name_plate_facing(seat, c), character_profiles[c].name, TextStyle::kNameDark, seat);
    }
  }
  for (int orientation = 0; orientation < 4; ++orientation) {
    for (int wind = 0; wind < 4; ++wind) {
      // The cell function takes the orientation first, while the entry takes the wind as code and
      // the orientation as turn. Wind 1 at orientation 3 lies at (120, 40).
      l.art(wind_marker(orientation, wind), Art::kWindMarker, wind, 0, orientation);
    }
  }
  for (int die = 0; die < 2; ++die) {
    for (int v = 0; v < 6; ++v) l.art(die_face(die, v), Art::kDie, v, die);
  }
}

// The gendered plates need their texts kept somewhere: "name(男)".
struct GenderedNames {
  // One string per character plus one extra row. The entries view these strings, and short strings
  // keep their characters inside the object, so a GenderedNames must not be copied or moved in
  // place of the one the entries point to.
  std::array<std::string, kCharacters + 1> text;
  GenderedNames() {
    for (int c = 0; c < kCharacters; ++c) {
      text[c] = std::string(character_profiles[c].name) + (character_profiles[c].female ? "(女)" : "(男)");
    }
    // Character 0 gets a second plate here, marked 女 whatever its profile says; its row 0 follows
    // the profile.
    text[kFemalePlayerPlateRow] = std::string(character_profiles[0].name) + "(女)";
  }
};

// Kept out of build() because it needs texts owned by the caller; g must outlive the entries.
void add_plates(CellList& l, const GenderedNames& g) {
  for (int c = 0; c < kCharacters; ++c) l.text(name_plate(c), character_profiles[c].name, TextStyle::kNameLight);
  for (int row = 0; row <= kFemalePlayerPlateRow; ++row) {
    l.text(gendered_name_plate(row), g.text[row], TextStyle::kNameLight);
  }
}

void add_strips(CellList& l) {
  l.text(kPayerLabel, "放銃者", TextStyle::kStrip);
  l.text(kMatchEndLabel, "対局終了", TextStyle::kStrip);
  l.text(kKnittedLabel, "組合竜", TextStyle::kStrip);
  // The digit is n itself but the box counts from 7, so 8 lies at x 80.
  for (int n = 7; n <= 9; ++n) l.text(knitted_count_box(n), kDigits[n], TextStyle::kCountBox);
  l.text(tsumogiri_message(0), "ツモ切り：非表示", TextStyle::kStrip);
  l.text(tsumogiri_message(1), "ツモ切り：表示", TextStyle::kStrip);
  l.text(knitted_support_message(0), "組合竜サポート：なし", TextStyle::kStrip);
  l.text(knitted_support_message(1), "組合竜サポート：文字", TextStyle::kStrip);
  l.text(knitted_support_message(2), "組合竜サポート：文字と色", TextStyle::kStrip);
  constexpr std::string_view kSevenths[7] = {"1/7", "2/7", "3/7", "4/7", "5/7", "6/7", "7/7"};
  constexpr std::string_view kThirds[3] = {"1/3", "2/3", "3/3"};
  for (int c = 0; c < 7; ++c) l.text(character_page_mark(c), kSevenths[c], TextStyle::kPageMark);
  for (int p = 0; p < 3; ++p) l.text(help_page_mark(p), kThirds[p], TextStyle::kPageMark);
}

void add_panels(CellList& l) {
  const int white = static_cast<int>(PanelStyle::kWhite);
  const int window = static_cast<int>(PanelStyle::kWindow);
  l.art(kWallPanel, Art::kPanel, 0, white);
  l.art(kResultBoxPanel, Art::kPanel, 0, white);
  l.add({kDrawBanner, Art::kBanner, 0, 0, 0, 0, "流局"});
  l.art(kPatternListPanel, Art::kPanel, 0, white);
  // The halves are 300 wide and start at 0 and 60 of a 360-wide panel. They overlap each other, so
  // they can only be parts.
  l.part(kPanelLeftHalf);
  l.part(kPanelRightHalf);
  l.art(kCallWindow, Art::kPanel, 0, window);
  l.art(kActionWindow, Art::kPanel, 0, window);
  for (size_t i = 0; i < kSwatchSheets.size(); ++i) {
    const int id = kSwatchSheets[i];
    // The cell is the whole sheet. Its colour follows the position in kSwatchSheets, not the sheet
    // id: sheet 120 at index 4 gets colour 0 again, and reordering that array would change
    // colours.
    l.art({id, 0, 0, sheet_size(id).w, sheet_size(id).h}, Art::kSwatch, 0, static_cast<int>(i % 4));
  }
  l.art(cloth_cell(0), Art::kCloth, 0, 0);
  l.art(cloth_cell(1), Art::kCloth, 0, 1);
  l.art(kShadowColumn, Art::kShadow);
}

void add_records(CellList& l) {
  for (int r = 0; r < 24; ++r) l.text(record_label(r), kRecordLabels[r], TextStyle::kRecordLabel);
  for (int r = 0; r < 15; ++r) {
    const SheetCell full{125, 0, 20 * r, 80, 20};
    if (r == 6 || r == 7 || r == 9) {
      // Two characters in the first 60 pixels, 率 after them.
      l.text({125, 0, 20 * r, 60, 20}, kRecordHeads[r].substr(0, 6), TextStyle::kColumnHead);
      l.text({125, 60, 20 * r, 20, 20}, "率", TextStyle::kRecordHead);
      // The 80-pixel cell spans the two painted pieces, so it is listed as a part and not painted
      // again.
      l.part(full);
    } else {
      // 対局数 heads a column of the recent games.
      l.text(full, kRecordHeads[r], r == 0 ? TextStyle::kColumnHead : TextStyle::kRecordHead);
    }
  }
  l.text(kRecordsWinCount, "和了数", TextStyle::kRecordHead);
  l.text(kRecordsPlace, "順位", TextStyle::kColumnHead);
  l.text(kRecordsScore, "得点", TextStyle::kColumnHead);
  l.text(kRecordsAverage, "平均", TextStyle::kRecordHead);
  l.text(kRecordsHands, "局数", TextStyle::kRecordHead);
  l.text(kAllPungsName, pattern_names[pattern::all_pungs], TextStyle::kRecordHead);
  // The turn counts quarter turns counter-clockwise from the right arrow. The cells do not lie in
  // that order, so take each place from its constant.
  l.art(kArrowRight, Art::kArrow, 0, 0, 0);
  l.art(kArrowUp, Art::kArrow, 0, 0, 1);
  l.art(kArrowLeft, Art::kArrow, 0, 0, 2);
  l.art(kArrowDown, Art::kArrow, 0, 0, 3);
}

void add_pattern_names(CellList& l) {
  for (int id = 0; id < kPatterns; ++id) {
    // Ids fill columns of ten, four columns to a half: id 47 lies at (0, 340), and id 80 starts a
    // third block at (0, 400).
    l.text(pattern_name_cell(id), pattern_names[id], TextStyle::kPatternName);
  }
  for (int d = 0; d < 10; ++d) l.text(pattern_digit(d), kDigits[d], TextStyle::kRecordSign);
  l.text(kPatternPoints, "点", TextStyle::kRecordSign);
  l.art(kLongDash, Art::kLongDash);
  l.part(kDash);
  l.text(kPointsPattern, "点役", TextStyle::kRecordSign);
  l.art(kShareFrame, Art::kShareFrame);
  // The point is a 5-pixel slice of the share frame, so its look depends on where the frame's
  // painting puts its point.
  l.part(kDecimalPoint);
  l.text(kOpenBracket, "[", TextStyle::kRecordSign);
  l.text(kCloseBracket, "]", TextStyle::kRecordSign);
  // Stops before the flower pattern: id 80 would fall at x 320, past the right edge of the
  // 320-wide sheet.
  for (int id = 0; id < kFlowerPattern; ++id) {
    l.text(boxed_pattern_name(id), pattern_names[id], TextStyle::kBoxedPatternName);
  }
  l.art(kHoverFrame, Art::kHoverFrame);
}

// Every tile of a suit row, called for each row.
template <class F>
void for_each_tile(int rows, F f) {
  // Five rows include the flowers, four end with the honours. Codes have gaps between rows: row 0
  // gives 1 to 9, row 1 starts at 11, and the honours end at 37, leaving 38 for the back.
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < row_length(row); ++column) f(tile_at(column, row));
  }
}

void add_tiles(CellList& l) {
  l.back(kStandingTopSeat, TileLook::kStandingBehind);
  l.back(kBackUpright, TileLook::kLying);
  l.back(kStandingLeftSeat, TileLook::kStandingLeft);
  l.back(kStandingRightSeat, TileLook::kStandingRight);
  l.back(kBackTurned, TileLook::kLying);

  const int large_sheets[2] = {kLargeFaceSheet, kGreyLargeFaceSheet};
  // The index i is also the tint, so the grey sheet must stay second.
  for (int i = 0; i < 2; ++i) {
    for_each_tile(5, [&](TileCode t) {
      l.face(large_face_cell_of(large_sheets[i], kStandingSet, t), t, TileLook::kLargeStanding, 0, i);
      l.face(large_face_cell_of(large_sheets[i], kRaisedSet, t), t, TileLook::kLargeRaised, 0, i);
    });
    // kLargeBack names the normal sheet. The back sits at the same place on the grey one, in
    // column 7 of the raised honours row, which the seven honours leave free.
    SheetCell back = kLargeBack;
    back.bitmap_id = large_sheets[i];
    l.back(back, TileLook::kLargeRaised, i);
  }

  for_each_tile(4, [&](TileCode t) { l.face(help_face_cell(t), t, TileLook::kHelpStanding, 0, 0); });

  const int face_sheets[3] = {kFaceSheet, kGreyFaceSheet, kRedFaceSheet};
  for (int tint = 0; tint < 3; ++tint) {
    for (int orientation = 0; orientation < 4; ++orientation) {
      for_each_tile(5, [&](TileCode t) {
        // Turned faces swap column and row on the sheet. Code 25 has column 4 and row 2: upright
        // it lies at (128, 104), at orientation 1 at (368, 180).
        l.face(face_cell_of(face_sheets[tint], orientation, t), t, TileLook::kLying, orientation, tint);
      });
    }
    l.back(face_sheet_back(face_sheets[tint]), TileLook::kLying, tint);
  }

  for_each_tile(5, [&](TileCode t) {
    SheetCell c = small_face_cell(t);
    c.h = 40;  // the whole cell is painted, though 39 rows are drawn
    l.face(c, t, TileLook::kSmall, 0, 0);
  });
}

void add_help_strips(CellList& l) {
  const SheetCell strips[9] = {kHelpExampleHand,   kHelpCharacterChows, kHelpTerminalChows,
                               kHelpDotChows,      kHelpNineChows,      kHelpMixedStraight,
                               kHelpPureStraight,  kHelpTripleChow,     kHelpTerminalPungs};
  // The position in the array becomes the strip number in code, so the order of strips decides
  // which content lands in which cell.
  for (int i = 0; i < 9; ++i) l.art(strips[i], Art::kHelpStrip, i);
}

std::vector<CellEntry> build() {
  CellList l;
  add_frame_rate(l);
  add_centre_panel(l);
  add_balloons_and_labels(l);
  add_names_markers_dice(l);
  add_strips(l);
  add_panels(l);
  add_records(l);
  add_pattern_names(l);
  add_tiles(l);
  add_help_strips(l);
  // A member of a local is not moved on return by itself; without std::move the whole vector would
  // be copied.
  return std::move(l.cells);
}

}  // namespace

const std::vector<CellEntry>& sheet_cells() {
  // Built once; the gendered plate texts live as long as the list.
  static const GenderedNames gendered;
  // Must come after gendered: the entries made here view its strings, and statics are destroyed in
  // reverse order, so the list goes first. The plates end up after all entries of build().
  static const std::vector<CellEntry> cells = [] {
    std::vector<CellEntry> v = build();
    CellList plates;
    add_plates(plates, gendered);
    v.insert(v.end(), plates.cells.begin(), plates.cells.end());
    return v;
  }();
  return cells;
}

}  // namespace kokuhyo
