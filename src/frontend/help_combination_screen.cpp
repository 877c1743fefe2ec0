// The rules for counting and combining patterns: three pages of prose with
// example strips of tiles, turned by a left click anywhere.
#include <array>

#include "frontend/digit_cells.h"
#include "frontend/help_lines.h"
#include "frontend/title_screen.h"
#include "table/background.h"

namespace kokuhyo {

namespace {

using help_lines::column;
using help_lines::kEmpty;
using help_lines::screen;

constexpr ScreenText kTitle{60, 60, "あがり役のルール"};

// Line i stands at 120 + 25 * i, so the blank entries are what separates the groups; adding or
// removing one moves all lines below it. The last of the 20 lines is at 595.
constexpr auto kPage0 = screen(
    kTitle,
    column(60, 120, 25,
           {"・七対に五門斉は複合します",
            "　七対に他の役が複合するかどうかはルールによって異なりますが、",
            "　七対と五門斉は、ほとんどの場合で複合します",
            kEmpty,
            "・その役に必ず含まれる役は、複合しません",
            "　例：平和、断幺には、無字が付きません",
            "　例：箭刻、圏風刻、門風刻が付く刻子には、幺九刻が付きません",
            "　　　(全帯幺でも同じです)",
            kEmpty,
            "・あがりの形が違う役は、複合しません",
            "　例：門前の一色双竜会は面子と雀頭の形なので、七対は付きません",
            "　例：辺張、坎張、単調将は、どれか1つしか付きません",
            kEmpty,
            "・必ず門前になる役には、門前清が付きません",
            "　例：七対、十三幺、四暗刻",
            kEmpty,
            "・三槓、四槓には、暗槓の数 (1～4つ) に応じて",
            "　暗槓、双暗槓などの暗槓の役が加わります",
            kEmpty,
            "・三槓、四槓には、明槓、双明槓は付きません"}));

// The three blanks in a row, at 220, 245 and 270, leave room for the example hand drawn at 236. In
// the second column the captions fall on 350, 425 and 500, each 19 below the top of its chow
// picture at 331, 406 and 481, so texts and pictures have to be moved together.
constexpr auto kPage1 = screen(
    kTitle,
    column(60, 120, 25,
           {"・緑一色、清幺九が七対の形の時は、四帰一は付きません",
            kEmpty,
            "・一般高、喜相逢、連六、老少副は、重ねて数えることができます",
            "　ただし、一度組み合わせた2つの順子は、再び組み合わせられません",
            kEmpty,
            kEmpty,
            kEmpty,
            "・上の手は、次のように数えます"}),
    // These lines start under the right end of the chow pictures, which are
    // drawn after them: their first two blanks lie under the pictures.
    column(290, 325, 25,
           {kEmpty, "　　→ 萬子の老少副 (1点)", kEmpty, kEmpty, "　　→ 筒子の老少副 (1点)", kEmpty,
            kEmpty, "　　→ 123の喜相逢 (1点)", kEmpty}),
    column(290, 563, 22,
           {"　　→ どちらの順子も組み合わせ済みなので、", "　　　 789の喜相逢は付きません"}));

// Captions point up at their pictures: 240, 330 and 420 are each 59 below picture tops at 181, 271
// and 361, and the last one at 595 is 59 below 536. Its step of 0 has no effect on a single line.
constexpr auto kPage2 = screen(
    kTitle,
    column(60, 120, 25,
           {"・花竜、清竜、三色三同順、一色三同順が付く時、その順子で",
            "　1点の順子の役を複合したり、重ねて数えたりはできません"}),
    column(95, 240, 90,
           {"　↑ 789萬で喜相逢と老少副が考えられますが、付くのは1つだけです",
            "　↑ 789の喜相逢が1つだけ付きます",
            "　↑ 喜相逢が複数考えられますが、一色三同順があるので1つだけです"}),
    column(60, 475, 25,
           {"・刻子の役や同じ役 (幺九刻、双同刻、四帰一) は、",
            "　当てはまる数だけ重ねて数えます"}),
    column(95, 595, 0, {"　↑ 双同刻が2つ、幺九刻が4つ付きます"}));

struct Picture {
  SheetCell cell;
  int x, y;
};

constexpr Picture kPage1Pictures[] = {
    {kHelpExampleHand, 100, 236},   {kHelpCharacterChows, 120, 331},
    {kHelpDotChows, 120, 406},      {kHelpTerminalChows, 120, 481},
    {kHelpNineChows, 120, 556},
};
constexpr Picture kPage2Pictures[] = {
    {kHelpMixedStraight, 90, 181}, {kHelpPureStraight, 90, 271},
    {kHelpTripleChow, 90, 361},    {kHelpTerminalPungs, 90, 536},
};

// Page 0 takes the default and gets an empty span, so the drawing loop simply does nothing there.
std::span<const Picture> pictures(int page) {
  switch (page) {
    case 1: return kPage1Pictures;
    case 2: return kPage2Pictures;
    default: return {};
  }
}

}  // namespace

// The spans view constant arrays that live as long as the program, so callers may keep them. A
// page outside 0..2 gives no lines.
std::span<const ScreenText> help_combination_lines(int page) {
  switch (page) {
    case 0: return kPage0;
    case 1: return kPage1;
    case 2: return kPage2;
    default: return {};
  }
}

void draw_help_combination(Game& g) {
  draw_background(g, 0);
  const int page = g.shell.screen_page;
  // The shell keeps the page in 0..2 on this screen.
  if (page < 0 || page >= kCombinationHelpPages) return;
  for (const ScreenText& l : help_combination_lines(page)) draw_screen_text(g, l);
  // Pictures come after the lines because some lines begin beneath them.
  for (const Picture& p : pictures(page)) put_cell(g, p.cell, p.x, p.y);
  put_cell(g, help_page_mark(page), 640, 660);
  draw_screen_text(g, 260, 670, "[ 左クリックで説明の切り替え ]");
}

}  // namespace kokuhyo
