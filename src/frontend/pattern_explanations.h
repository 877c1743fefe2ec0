// The explanations of the 81 patterns: each pattern's help number (its place
// on the twelve pages of the explanation screen, by points), its heading,
// explanation lines, example hands and captions. The example tiles are
// written in the tile notation below and checked when the table compiles.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "core/types.h"

namespace kokuhyo {

inline constexpr int kHelpPatterns = 81;  // help numbers 1..81
inline constexpr int kHelpPages = 12;
inline constexpr int kHelpSlots = 16;     // name slots per page

// The points of each page and how many patterns it lists.
inline constexpr std::array<int, kHelpPages> page_points = {1, 2, 4, 6, 8, 12, 16, 24, 32, 48, 64, 88};
inline constexpr std::array<int, kHelpPages> kPatternsOnPage = {13, 10, 4, 6, 10, 5, 6, 9, 3, 2, 6, 7};

// The help number of name slot 0..15 of page 0..11, 0 for an empty slot: each
// page holds consecutive help numbers from slot 0 on.
constexpr int page_help_number(int page, int slot) {
  if (page < 0 || page >= kHelpPages || slot < 0 || slot >= kPatternsOnPage[page]) return 0;
  int first = 1;
  for (int p = 0; p < page; ++p) first += kPatternsOnPage[p];
  return first + slot;
}

// ---- Example tiles ---------------------------------------------------------

// Cell numbers of the tile sheets: a TileCode, or the tile back.
inline constexpr int kTileBackCell = 38;
// The examples draw upright faces only: their hands from the help sheet,
// their exposed melds from the table's face sheet (the only one with the
// flowers and the tile back).
inline constexpr int kHandSheet = 133;
inline constexpr int kMeldSheet = 134;

// Tiles written "1m".."9m", "1p".."9p", "1s".."9s", "E" "S" "W" "N", "Wh" "G"
// "R", "F1".."F8" and "##" (face down), separated by blanks; in a hand, "| w"
// ends the list with the winning tile.
struct TileList {
  std::array<int, 14> cells{};
  int count = 0;
  int winning = 0;  // 0: none
};

namespace tile_notation {

consteval int cell(std::string_view t) {
  constexpr std::string_view kHonours[] = {"E", "S", "W", "N", "Wh", "G", "R"};
  for (int i = 0; i < 7; ++i) {
    if (t == kHonours[i]) return 31 + i;
  }
  if (t == "##") return kTileBackCell;
  if (t.size() == 2 && t[0] == 'F' && t[1] >= '1' && t[1] <= '8') return 41 + (t[1] - '1');
  if (t.size() == 2 && t[0] >= '1' && t[0] <= '9') {
    const int n = t[0] - '0';
    if (t[1] == 'm') return n;
    if (t[1] == 'p') return 10 + n;
    if (t[1] == 's') return 20 + n;
  }
  throw "not a tile";  // stops the compilation of a table with a bad tile
}

consteval TileList list(std::string_view s) {
  TileList l;
  bool after_bar = false;
  while (!s.empty()) {
    const size_t start = s.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    s.remove_prefix(start);
    const size_t end = std::min(s.find(' '), s.size());
    const std::string_view token = s.substr(0, end);
    s.remove_prefix(end);
    if (token == "|") {
      if (after_bar) throw "two bars";
      after_bar = true;
    } else if (after_bar) {
      if (l.winning != 0) throw "one winning tile only";
      l.winning = cell(token);
    } else {
      if (l.count == static_cast<int>(l.cells.size())) throw "too many tiles";
      l.cells[l.count++] = cell(token);
    }
  }
  if (after_bar && l.winning == 0) throw "no winning tile after the bar";
  return l;
}

}  // namespace tile_notation

struct ExampleMeld {
  int x = 0;  // 0: no meld
  TileList tiles;
};

// One example row: the hand from hand_x, 31 pixels a tile, the winning tile
// win_step pixels after the last hand tile, the melds at their own x; all
// with their top at y.
struct ExampleRow {
  int y = 0;  // 0: no row
  TileList hand;
  int hand_x = 110;
  int win_step = 44;
  int hand_sheet = kHandSheet;
  int meld_sheet = kMeldSheet;
  std::array<ExampleMeld, 4> melds{};

  constexpr ExampleRow from(int x) const {
    ExampleRow r = *this;
    r.hand_x = x;
    return r;
  }
  constexpr ExampleRow winning_step(int step) const {
    ExampleRow r = *this;
    r.win_step = step;
    return r;
  }
  constexpr ExampleRow sheets(int hand, int melds_sheet) const {
    ExampleRow r = *this;
    r.hand_sheet = hand;
    r.meld_sheet = melds_sheet;
    return r;
  }
};

consteval ExampleMeld meld(int x, std::string_view tiles) {
  return {x, tile_notation::list(tiles)};
}
consteval ExampleRow row(int y, std::string_view hand, std::initializer_list<ExampleMeld> melds = {}) {
  ExampleRow r;
  r.y = y;
  r.hand = tile_notation::list(hand);
  if (melds.size() > r.melds.size()) throw "too many melds";
  int i = 0;
  for (const ExampleMeld& m : melds) r.melds[i++] = m;
  return r;
}

// ---- Explanation blocks ----------------------------------------------------

struct Caption {
  int y = 0;  // 0: none; drawn at x 90
  const char* text = nullptr;
};

// Where the name cell of all_pungs is laid over the text naming that pattern.
struct Cover {
  int x = 0, y = 0;  // x 0: none
};

// The block of one help number: the heading at (90, 320), line k at
// (90, 320 + 30k), the examples and captions, the cover over its text.
struct PatternExplanation {
  int pattern = 0;  // PatternId
  const char* heading = nullptr;
  std::array<const char*, 6> lines{};  // the first null ends the list
  std::array<ExampleRow, 2> rows{};
  std::array<Caption, 2> captions{};
  Cover cover{};
};

// The blocks of help numbers 1..43 (1 to 8 points) and 44..81 (12 to 88).
extern const std::array<PatternExplanation, 43> kExplanationsTo8Points;
extern const std::array<PatternExplanation, 38> kExplanationsFrom12Points;

// The block of help number 1..81; null for any other number.
const PatternExplanation* pattern_explanation(int help_number);

// A run of tiles 31 pixels apart from (x, y), cut from sheet.
struct TileRun {
  int sheet = 0;
  int x = 0, y = 0;
  std::array<int, 14> cells{};
  int count = 0;
};
struct TileRuns {
  std::array<TileRun, 12> runs{};  // two rows of a hand, a winning tile and four melds
  int count = 0;
};

// The block's example rows as runs: per row the hand, the winning tile, each
// meld, in this order.
TileRuns explanation_runs(const PatternExplanation& e);

}  // namespace kokuhyo
