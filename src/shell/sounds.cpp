/*
 * Turns the request flags for voices and effects into file names appended to sounds_started. Each
 * play call serves the lowest flag that is set and returns, so further requests wait for later
 * calls. The file check builds its paths with the same name functions as playback.
 */
#include "shell/sounds.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace kokuhyo {

namespace {

constexpr std::array<const char*, kSoundEffects> kEffectNames = {
    "ok", "select", "cut", "open", "naki", "hana"};
constexpr std::array<const char*, 4> kCallNames = {"fuu", "chi", "pon", "kan"};
// File prefix of each voice set: set 0 the player (male), 1..6 the COM
// characters, 7 the player (female).
constexpr std::array<int, 8> kVoiceSetFileNumber = {1, 3, 4, 5, 6, 7, 8, 2};
constexpr int kFemaleVoiceOffset = 28;

}  // namespace

std::string sound_effect_file(int effect) {
  return std::string("wave/") + kEffectNames[effect] + ".wav";
}

// Each voice set has four slots: slot 5 is set 1, call 1, which gives file number 3 and
// "voice/char3_chi.wav".
std::string voice_file(int slot) {
  return "voice/char" + std::to_string(kVoiceSetFileNumber[slot / 4]) + "_" +
         kCallNames[slot % 4] + ".wav";
}

void play_pending_voice(Game& g) {
  auto& req = g.shell.voice_request;
  for (int i = 0; i < kVoiceSlots; ++i) {
    if (req[i] != 1) continue;
    int slot = i;
    // Moves the player's slots to set 7: slot 2 becomes 30, which names "voice/char2_pon.wav".
    if (i < 4 && g.settings.options.player_voice_female == 1) slot = i + kFemaleVoiceOffset;
    if (g.settings.options.voices == 1) g.shell.sounds_started.push_back(voice_file(slot));
    // Cleared even with voices off, so an old request is not heard once the option is turned on.
    req[i] = 0;
    return;
  }
}

void play_pending_sound_effect(Game& g) {
  auto& req = g.shell.se_request;
  for (int i = 0; i < kSoundEffects; ++i) {
    if (req[i] != 1) continue;
    if (g.settings.options.sound_effects == 1)
      g.shell.sounds_started.push_back(sound_effect_file(i));
    req[i] = 0;
    return;
  }
}

std::string check_sound_files(const std::string& asset_dir) {
  auto readable = [&](const std::string& rel) {
    const std::string path = asset_dir + "/" + rel;
    std::error_code ec;
    // The error code form reports a missing file without throwing; comparing this size with the
    // bytes read catches a short read.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return false;
    const auto bytes = read_whole_file(path);
    return bytes && bytes->size() == size;
  };
  for (int e = 0; e < kSoundEffects; ++e) {
    if (!readable(sound_effect_file(e))) return asset_dir + "/" + sound_effect_file(e);
  }
  for (int v = 0; v < kVoiceSlots; ++v) {
    if (!readable(voice_file(v))) return asset_dir + "/" + voice_file(v);
  }
  return {};
}

}  // namespace kokuhyo
