/*
 * Turns mouse and key events into changes of the shell state and the options. A button press is
 * handled with the position left by the last mouse message; only then is its own position stored
 * and the hover handler run. The click handlers choose between front-end and game code by
 * scene_id, and hovering does something in game scenes alone. scene_id is read afresh at each
 * step, so a click that changes the scene also decides whether the hover code runs after it.
 */
#include "shell/input.h"

#include "shell/frontend_input.h"
#include "shell/game_input.h"
#include "shell/sounds.h"

namespace kokuhyo {

namespace {

// Keeps the low 16 bits of each coordinate, so -1 is stored as 65535.
void store_position(Game& g, int x, int y) {
  // The window reports positions as two unsigned 16-bit words.
  g.shell.mouse_x = x & 0xffff;
  g.shell.mouse_y = y & 0xffff;
}

// Up and Down on the records screen; returns whether anything changed.
bool records_up(ShellState& sh) {
  // Focus 1 pages back to page 0 before it gives up the focus. Up then goes from 1 to 0 to 2 and
  // stops there, and the false result keeps the select sound silent.
  if (sh.records_focus == 1) {
    if (sh.screen_page > 0) --sh.screen_page;
    else sh.records_focus = 0;
    return true;
  }
  if (sh.records_focus == 0) {
    sh.records_focus = 2;
    return true;
  }
  return false;
}

// Goes the other way, from 2 to 0 to 1, then pages forward as far as page 3, where it returns
// false.
bool records_down(ShellState& sh) {
  if (sh.records_focus == 0) {
    sh.records_focus = 1;
    return true;
  }
  if (sh.records_focus == 1) {
    if (sh.screen_page < 3) {
      ++sh.screen_page;
      return true;
    }
    return false;
  }
  if (sh.records_focus == 2) {
    sh.records_focus = 0;
    return true;
  }
  return false;
}

}  // namespace

void mouse_left_down(Game& g, int x, int y) {
  on_left_click(g);
  store_position(g, x, y);
  on_mouse_move(g);
}

void mouse_right_down(Game& g, int x, int y) {
  on_right_click(g);
  store_position(g, x, y);
  on_mouse_move(g);
}

void mouse_move(Game& g, int x, int y) {
  store_position(g, x, y);
  on_mouse_move(g);
}

bool records_key_up(Game& g) { return records_up(g.shell); }
bool records_key_down(Game& g) { return records_down(g.shell); }

void key_down(Game& g, Key key) {
  ShellState& sh = g.shell;
  Options& o = g.settings.options;
  const int scene = sh.scene_id;
  switch (key) {
    case Key::Enter:
      sh.scene_id = kSceneTitle;
      sh.scene_tick = 0;
      break;
    case Key::Escape:
      sh.quit_requested = true;
      break;
    case Key::Left:
    case Key::Right: {
      const bool right = key == Key::Right;
      if (scene == kSceneMatchRecords) {
        // Adding 6 modulo 7 steps back by one without a negative remainder: Left from 0 gives 6,
        // Right from 6 gives 0.
        sh.records_page_character = (sh.records_page_character + (right ? 1 : 6)) % 7;
      } else if (scene == kSceneHelpPatternExplanations) {
        // The same wrap over 12 pages, so Left from 0 gives 11. The selected pattern is reset
        // because the page under it has changed.
        sh.screen_page = (sh.screen_page + (right ? 1 : 11)) % 12;
        sh.help_selected_pattern = 0;
      }
      // Stands outside the scene tests, so Left and Right request the sound in whatever scene is
      // current.
      request_sound_effect(g, kSeSelect);
      break;
    }
    case Key::Up:
    case Key::Down:
      // The scene test comes first, so the focus and page are moved only on the records screen.
      if (scene == kSceneMatchRecords &&
          (key == Key::Up ? records_up(sh) : records_down(sh))) {
        request_sound_effect(g, kSeSelect);
      }
      break;
    case Key::Z:
      o.open_hands = (o.open_hands + 1) % 2;
      request_sound_effect(g, kSeSelect);
      break;
    case Key::X:
      o.show_wall = (o.show_wall + 1) % 2;
      request_sound_effect(g, kSeSelect);
      break;
    case Key::C:
      o.grey_tsumogiri = (o.grey_tsumogiri + 1) % 2;
      sh.message_id = kMessageTsumogiri;
      sh.message_ticks = 120;
      request_sound_effect(g, kSeSelect);
      break;
    case Key::V:
      // Cycles through 0, 1 and 2, where the other option keys switch between two values.
      o.knitted_support = (o.knitted_support + 1) % 3;
      sh.message_id = kMessageKnittedSupport;
      sh.message_ticks = 120;
      request_sound_effect(g, kSeSelect);
      break;
    case Key::Other:
      break;
  }
}

void on_left_click(Game& g) {
  if (is_frontend_scene(g.shell.scene_id)) frontend_left_click(g);
  else game_left_click(g);
}

void on_right_click(Game& g) {
  if (is_frontend_scene(g.shell.scene_id)) frontend_right_click(g);
  else game_right_click(g);
}

void on_mouse_move(Game& g) {
  if (!is_frontend_scene(g.shell.scene_id)) game_mouse_move(g);
}

}  // namespace kokuhyo
