// The frame loop: one step of the current scene per 10 ms frame, the
// frame-rate digits, then at most one voice and one sound effect.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// One whole frame (the paint handler's work): counts down the message strip,
// runs the scene's step (and draw_table where the scene table says so), draws
// the frame-rate digits when that option is on, then starts at most one
// pending voice and one pending effect (their files are appended to
// shell.sounds_started, which this clears first). shell.now_ms must hold the
// elapsed time. The host shows back_buffer afterwards.
void run_frame(Game& g);

// Steps 1 to 3 of the frame: message strip, scene step, frame-rate digits.
void frame_step(Game& g);

// Frames per second over the last sample of more than a second.
int measure_frame_rate(Game& g);

// Draws the three digits r mod 1000 div 100, r mod 100 div 10, r mod 10.
void draw_frame_rate_digits(Game& g, int rate);

}  // namespace kokuhyo
