// Shell state: the scene machine, the pointer, the message strip, the frame
// rate meter, sound requests, the back buffer and the front-end screen state.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/scene_id.h"
#include "core/types.h"
#include "platform/surface.h"
#include "platform/text.h"

namespace kokuhyo {

enum MessageId : int { kMessageNone = 0, kMessageTsumogiri = 3, kMessageKnittedSupport = 4 };

struct FrameRateMeter {
  int frames_counted = 0;
  long long last_sample_ms = 0;
  int frames_at_last_sample = 0;
  int rate = 0;
};

struct ShellState {
  int scene_id = kSceneTitle;
  int scene_tick = 0;
  int mouse_x = 0;  // position of the last mouse message, 0..65535 each
  int mouse_y = 0;
  int message_id = kMessageNone;
  int message_ticks = 0;
  FrameRateMeter frame_rate;
  long long now_ms = 0;  // elapsed milliseconds, set by the host before each frame
  int window_x = 0;
  int window_y = 0;

  std::array<int, kSoundEffects> se_request{};
  std::array<int, kVoiceSlots> voice_request{};
  // Sound files started in the last frame, in order (relative asset paths);
  // the host plays them, a later one cutting an earlier one.
  std::vector<std::string> sounds_started;

  // Front-end screen state.
  int hover_item = 0;
  int records_page_character = 0;
  int records_focus = 0;
  int screen_page = 0;
  int records_deleted = 0;
  int help_selected_pattern = 0;

  bool quit_requested = false;  // Esc: the host closes the window

  Surface back_buffer{kScreenWidth, kScreenHeight, kWhite};
  std::shared_ptr<TextRenderer> text;  // screen font; null when unavailable
};

}  // namespace kokuhyo
