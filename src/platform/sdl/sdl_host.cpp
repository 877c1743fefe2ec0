#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kokuhyo {

namespace {

// One voice for the whole program, as the game expects: a new sound cuts the
// one playing. Without an audio device every play is skipped.
class Audio {
 public:
  explicit Audio(std::string dir) : dir_(std::move(dir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{}, have{};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return;
    device_format_ = have;
    SDL_PauseAudioDevice(device_, 0);
  }
  ~Audio() {
    if (device_) SDL_CloseAudioDevice(device_);
  }

  void play(const std::string& name) {
    if (device_ == 0) return;
    const std::vector<Uint8>* pcm = load(name);
    if (!pcm) return;
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, pcm->data(), static_cast<Uint32>(pcm->size()));
  }

 private:
  // Loads and converts a file to the device format once; a file that cannot
  // be read stays absent and is skipped silently.
  const std::vector<Uint8>* load(const std::string& name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second.empty() ? nullptr : &it->second;
    std::vector<Uint8>& out = cache_[name];
    SDL_AudioSpec wav_format{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    const std::string path = dir_ + "/" + name;
    if (!SDL_LoadWAV(path.c_str(), &wav_format, &buf, &len)) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav_format.format, wav_format.channels, wav_format.freq,
                          device_format_.format, device_format_.channels,
                          device_format_.freq) < 0) {
      SDL_FreeWAV(buf);
      return nullptr;
    }
    std::vector<Uint8> work(static_cast<size_t>(len) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::copy(buf, buf + len, work.begin());
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    work.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len);
    out = std::move(work);
    return out.empty() ? nullptr : &out;
  }

  std::string dir_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec device_format_{};
  std::map<std::string, std::vector<Uint8>> cache_;
};

Key host_key(SDL_Keycode k) {
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_z: return Key::Z;
    case SDLK_x: return Key::X;
    case SDLK_c: return Key::C;
    case SDLK_v: return Key::V;
    default: return Key::Other;
  }
}

void present(SDL_Renderer* r, SDL_Texture* tex, const Surface& s) {
  SDL_UpdateTexture(tex, nullptr, s.pixels.data(), s.width * 4);
  SDL_RenderClear(r);
  SDL_RenderCopy(r, tex, nullptr, nullptr);
  SDL_RenderPresent(r);
}

// With no display to reach, SDL falls back to a video driver that shows
// nothing, and the game would run on unseen. Such a driver is taken only
// when SDL_VIDEODRIVER names it (runs without a screen on purpose); the
// reason for refusing goes to why.
bool window_can_be_seen(std::string* why) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return true;
  *why = "no display found (SDL fell back to its " + name +
         " video driver); set DISPLAY or WAYLAND_DISPLAY";
  return false;
}

}  // namespace

void show_message_box(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

int run_host(const HostConfig& config, const HostCallbacks& cb) {
  // Clicks near the edge must not keep the pointer captured, and key
  // auto-repeat arrives as repeated key-downs.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  if (std::string why; !window_can_be_seen(&why)) {
    std::fprintf(stderr, "cannot open a window: %s\n", why.c_str());
    SDL_Quit();
    return 1;
  }
  SDL_Window* win = SDL_CreateWindow(config.title.c_str(), config.x < 0 ? 0 : config.x,
                                     config.y < 0 ? 0 : config.y, config.width,
                                     config.height, SDL_WINDOW_SHOWN);
  if (!win) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* ren = SDL_CreateRenderer(win, -1, 0);
  if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* tex = SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                       config.width, config.height);
  auto audio = std::make_unique<Audio>(config.sound_dir);

  const Uint64 start = SDL_GetTicks64();
  Uint64 next_frame = start;
  bool running = true;
  while (running) {
    SDL_Event e;
    const Uint64 now = SDL_GetTicks64();
    const Uint32 wait = next_frame > now ? static_cast<Uint32>(next_frame - now) : 0;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(wait))) {
      do {
        switch (e.type) {
          case SDL_QUIT:
            running = false;
            break;
          case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) cb.left_down(e.button.x, e.button.y);
            else if (e.button.button == SDL_BUTTON_RIGHT) cb.right_down(e.button.x, e.button.y);
            break;
          case SDL_MOUSEMOTION:
            cb.move(e.motion.x, e.motion.y);
            break;
          case SDL_KEYDOWN:
            cb.key(host_key(e.key.keysym.sym));
            break;
          case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) present(ren, tex, cb.back_buffer());
            break;
          default:
            break;
        }
        if (cb.quit_requested()) running = false;
      } while (running && SDL_PollEvent(&e));
    }
    if (!running) break;
    const Uint64 t = SDL_GetTicks64();
    if (t < next_frame) continue;
    // A slow frame delays the next one; missed frames are never caught up.
    next_frame = t + static_cast<Uint64>(config.frame_ms);
    cb.frame(static_cast<long long>(t - start));
    present(ren, tex, cb.back_buffer());
    for (const std::string& name : cb.sounds()) audio->play(name);
  }
  int x = 0, y = 0;
  SDL_GetWindowPosition(win, &x, &y);
  cb.closing(x, y);
  audio.reset();
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}

}  // namespace kokuhyo
