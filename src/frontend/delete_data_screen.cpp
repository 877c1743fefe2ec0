#include "frontend/records_screen.h"
#include "frontend/title_screen.h"
#include "table/background.h"

namespace kokuhyo {

namespace {

struct PlacedText {
  int x, y;
  const char* text;
};

constexpr PlacedText kNotice[] = {
    {210, 180, "対局データを削除できます。"},
    {210, 220, "削除した対局データの復元はできません。"},
    {210, 260, "対局データを削除しますか？"},
};
constexpr PlacedText kButton{kDeleteButton.x0, kDeleteButton.y0, "〇 削除する"};
constexpr PlacedText kButtonMarked{kDeleteButton.x0, kDeleteButton.y0, "● 削除する"};
constexpr PlacedText kDone{230, 360, "・ 対局データを削除しました"};
constexpr PlacedText kLeaving{220, 480, "右クリックでメニュー画面に戻ります"};

void draw(Game& g, const PlacedText& t) { draw_screen_text(g, t.x, t.y, t.text); }

}  // namespace

void draw_delete_data_screen(Game& g) {
  draw_background(g, 0);
  for (const PlacedText& t : kNotice) draw(g, t);
  if (g.shell.records_deleted == 0) {
    const bool marked = kDeleteButton.holds(g.shell.mouse_x, g.shell.mouse_y);
    draw(g, marked ? kButtonMarked : kButton);
  } else {
    draw(g, kDone);
  }
  draw(g, kLeaving);
}

}  // namespace kokuhyo
