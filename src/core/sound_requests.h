// Sound requests: flags that the frame loop consumes, one voice and one
// effect per frame; a flag set twice is one request.
#pragma once

#include "core/game.h"

namespace kokuhyo {

inline void request_sound_effect(Game& g, int effect) { g.shell.se_request[effect] = 1; }

// A call's voice (VoiceCall) for the seat: slot 4 x seat_character + call.
inline void request_voice(Game& g, int seat, int call) {
  g.shell.voice_request[4 * g.table.seat_character[seat] + call] = 1;
}

}  // namespace kokuhyo
