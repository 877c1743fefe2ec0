/*
 * Draws the title screen from two constant tables of positioned lines, and provides the text call
 * that the settings pages share.
 */
#include "frontend/title_screen.h"

#include "table/background.h"

namespace kokuhyo {

namespace {

constexpr ScreenText kTitleLines[] = {
    {275, 200, "国標麻雀"},
    {273, 340, "制作：牌楼工房"},
};

// Line 0 at (240, 460), lines k = 1..4 at (268, 470 + 30k).
constexpr ScreenText kKeyHelp[] = {
    {240, 460, "Enter：タイトルに戻る"},
    {268, 500, "Z：手牌を開閉する"},
    {268, 530, "X：牌山の開示を切り替え"},
    {268, 560, "C：ツモ切り牌の切り替え"},
    {268, 590, "V：組合竜サポート表示の切り替え"},
};

}  // namespace

void draw_screen_text(Game& g, int x, int y, const char* utf8) {
  // The back buffer is the only target, so text shows once that buffer is presented.
  if (g.shell.text) g.shell.text->draw_text(g.shell.back_buffer, x, y, utf8);
}

// Background first, so that the lines stay on top.
void draw_title_screen(Game& g) {
  draw_background(g, 0);
  for (const ScreenText& t : kTitleLines) draw_screen_text(g, t);
  for (const ScreenText& t : kKeyHelp) draw_screen_text(g, t);
}

}  // namespace kokuhyo
