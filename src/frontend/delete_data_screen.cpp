/*
 * Draws the screen for deleting game data. records_deleted selects between the delete button and
 * the line saying it is done; the notice and the way back show in both states. It only reads the
 * shell state.
 */
#include "frontend/records_screen.h"
#include "frontend/title_screen.h"
#include "table/background.h"

namespace kokuhyo {

namespace {

constexpr ScreenText kNotice[] = {
    {210, 180, "対局データを削除できます。"},
    {210, 220, "削除した対局データの復元はできません。"},
    {210, 260, "対局データを削除しますか？"},
};
constexpr ScreenText kButton{kDeleteButton.x0, kDeleteButton.y0, "〇 削除する"};
constexpr ScreenText kButtonMarked{kDeleteButton.x0, kDeleteButton.y0, "● 削除する"};
constexpr ScreenText kDone{230, 360, "・ 対局データを削除しました"};
constexpr ScreenText kLeaving{220, 480, "右クリックでメニュー画面に戻ります"};

}  // namespace

void draw_delete_data_screen(Game& g) {
  draw_background(g, 0);
  for (const ScreenText& t : kNotice) draw_screen_text(g, t);
  if (g.shell.records_deleted == 0) {
    // Tested anew at each draw, on the rectangle whose corner also places both labels.
    const bool marked = kDeleteButton.holds(g.shell.mouse_x, g.shell.mouse_y);
    draw_screen_text(g, marked ? kButtonMarked : kButton);
  } else {
    draw_screen_text(g, kDone);
  }
  draw_screen_text(g, kLeaving);
}

}  // namespace kokuhyo
