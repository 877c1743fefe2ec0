/*
 * Advances the game by one frame: the current scene's table row supplies the step, the frame-rate
 * digits go over the picture, and pending sounds start last.
 */
#include "shell/frame_loop.h"

#include "resources/sheet_cells.h"
#include "shell/scene_steps.h"
#include "shell/scene_table.h"
#include "shell/sounds.h"

namespace kokuhyo {

void frame_step(Game& g) {
  ShellState& sh = g.shell;
  if (sh.message_ticks > 0) --sh.message_ticks;
  // A scene without a row is skipped, but the countdown and the digits still run.
  if (const SceneRow* row = find_scene(sh.scene_id)) {
    row->step(g);
    if (row->draws_table) draw_table(g);
  }
  if (g.settings.options.show_frame_rate == 1) {
    draw_frame_rate_digits(g, measure_frame_rate(g));
  }
}

void run_frame(Game& g) {
  g.shell.sounds_started.clear();
  frame_step(g);
  play_pending_voice(g);
  play_pending_sound_effect(g);
}

int measure_frame_rate(Game& g) {
  FrameRateMeter& m = g.shell.frame_rate;
  m.frames_counted += 1;
  const long long now = g.shell.now_ms;
  // Between samples the previous rate is returned. 101 frames in 1010 ms give 100, and the
  // condition keeps the divisor above zero.
  if (now - m.last_sample_ms > 1000) {
    m.rate = static_cast<int>((m.frames_counted - m.frames_at_last_sample) * 1000LL /
                              (now - m.last_sample_ms));
    m.last_sample_ms = now;
    m.frames_at_last_sample = m.frames_counted;
  }
  return m.rate;
}

void draw_frame_rate_digits(Game& g, int rate) {
  // Only the last three digits show: 1234 becomes 2, 3, 4.
  const int digits[3] = {rate % 1000 / 100, rate % 100 / 10, rate % 10};
  for (int i = 0; i < 3; ++i) {
    const SheetCell c = frame_rate_digit(digits[i]);
    blit(g.shell.back_buffer, 684 + 9 * i, 10, c.w, c.h, g.assets->sheet(c.bitmap_id), c.x, c.y);
  }
}

}  // namespace kokuhyo
