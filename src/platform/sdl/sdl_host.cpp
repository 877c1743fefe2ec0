#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/shown_frame.h"

namespace kokuhyo {

namespace {

// One voice for the whole program, as the game expects: a new sound cuts the
// one playing. Without an audio device every play is skipped.
class Audio {
 public:
  // A failure at either step leaves device_ at 0, which play tests, so the game runs on without
  // sound.
  explicit Audio(std::string dir) : dir_(std::move(dir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{}, have{};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    // The last argument allows no format changes: SDL then converts to the hardware itself, and
    // the format asked for is the one to queue.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return;
    device_format_ = have;
    // A newly opened SDL device is paused and would stay silent without this.
    SDL_PauseAudioDevice(device_, 0);
  }
  ~Audio() {
    if (device_) SDL_CloseAudioDevice(device_);
  }

  void play(const std::string& name) {
    if (device_ == 0) return;
    const std::vector<Uint8>* pcm = load(name);
    if (!pcm) return;
    // Dropping what is still queued cuts the old sound; queueing alone would play the new one
    // after it.
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, pcm->data(), static_cast<Uint32>(pcm->size()));
  }

 private:
  // Loads and converts a file to the device format once; a file that cannot
  // be read stays absent and is skipped silently.
  const std::vector<Uint8>* load(const std::string& name) {
    auto it = cache_.find(name);
    // An empty entry marks an earlier failure, so a bad file is not opened again at each play.
    if (it != cache_.end()) return it->second.empty() ? nullptr : &it->second;
    // The entry is made before loading, so that each early return below leaves it empty. The
    // reference and the returned pointer stay good because a map does not move its elements when
    // others are added.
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
    // SDL converts in place and may need len_mult times the input size on the way, so the buffer
    // is made that large from the start.
    std::vector<Uint8> work(static_cast<size_t>(len) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::copy(buf, buf + len, work.begin());
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    // Cut to the converted length; otherwise the spare room would be played as sound.
    work.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len);
    out = std::move(work);
    return out.empty() ? nullptr : &out;
  }

  std::string dir_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec device_format_{};
  std::map<std::string, std::vector<Uint8>> cache_;
};

// Both Enter keys give the same Key, and unlisted keys become Other rather than being dropped, so
// the game still hears of them.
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

// Puts frames in the window by the cheapest way the video driver offers:
// the window's own surface, which the CPU writes and SDL sends to the
// screen without a GL context (and the threads and memory of a software GL
// driver); only where the driver has no window surface a renderer and a
// streaming texture. Only the rows that changed since the last frame shown
// are copied and sent.
class WindowView {
 public:
  WindowView(SDL_Window* win, int w, int h) : win_(win) {
    // Left to itself SDL would back the window surface with a GL texture
    // wherever a GL driver answers, a software one included.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(win_)) return;
    renderer_ = SDL_CreateRenderer(win_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_) {
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
    }
  }
  ~WindowView() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
  }
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  // Shows the frame where it differs from the one shown last.
  void show_changes(const Surface& frame) { put(frame, shown_.take(frame)); }
  // Shows the whole frame again: the window lost its picture (an expose).
  void show_again(const Surface& frame) {
    shown_.forget();
    put(frame, shown_.take(frame));
  }

 private:
  void put(const Surface& frame, RowBand band) {
    if (band.empty()) return;
    const SDL_Rect rect{0, band.y0, frame.width, band.y1 - band.y0};
    const Pixel* rows = frame.pixels.data() + static_cast<size_t>(band.y0) * frame.width;
    const int pitch = frame.width * static_cast<int>(sizeof(Pixel));
    if (!renderer_) {
      // The surface is looked up each time: SDL makes a new one when the
      // window's size changes.
      SDL_Surface* ws = SDL_GetWindowSurface(win_);
      if (!ws || ws->w < frame.width || ws->h < band.y1) return;
      Uint8* dst = static_cast<Uint8*>(ws->pixels) + static_cast<size_t>(band.y0) * ws->pitch;
      SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_RGB888, rows, pitch, ws->format->format, dst, ws->pitch);
      SDL_UpdateWindowSurfaceRects(win_, &rect, 1);
      return;
    }
    if (!texture_) return;
    SDL_UpdateTexture(texture_, &rect, rows, pitch);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  SDL_Window* win_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  ShownFrame shown_;
};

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
  auto view = std::make_unique<WindowView>(win, config.width, config.height);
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
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) view->show_again(cb.back_buffer());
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
    view->show_changes(cb.back_buffer());
    for (const std::string& name : cb.sounds()) audio->play(name);
  }
  int x = 0, y = 0;
  SDL_GetWindowPosition(win, &x, &y);
  cb.closing(x, y);
  audio.reset();
  view.reset();
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}

}  // namespace kokuhyo
