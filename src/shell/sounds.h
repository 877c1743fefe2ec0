// Sound requests and their playback, one voice and one effect per frame.
#pragma once

#include <string>

#include "core/game.h"
#include "core/sound_requests.h"

namespace kokuhyo {

// Relative asset paths of the six effects and the 32 voice slots.
std::string sound_effect_file(int effect);  // effect 0..5, e.g. "wave/ok.wav"
std::string voice_file(int slot);           // slot 0..31, e.g. "voice/char1_fuu.wav"

// The lowest pending voice: its flag is cleared, and when voices are on its
// file (the player's female set for slots 0..3 with that option) is started.
void play_pending_voice(Game& g);
// The same for the effects with the sound-effect option.
void play_pending_sound_effect(Game& g);

// Proves that every one of the 38 files exists and reads whole. Returns the
// path of the first that does not, or an empty string.
std::string check_sound_files(const std::string& asset_dir);

inline constexpr const char* kWavErrorText = "wavファイルが正しく読み込めませんでした";
inline constexpr const char* kWavErrorTitle = "エラーにより強制終了します";

}  // namespace kokuhyo
