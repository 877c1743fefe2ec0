// Makes the game's 38 sound files: the six effects synthesised here, the 32
// call voices spoken by espeak-ng in Japanese, one distinct voice per set.
//   kokuhyo-wavgen OUT_DIR   writes OUT_DIR/wave/*.wav and OUT_DIR/voice/*.wav
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program; speak passes it on so that espeak-ng gets this
// process's environment.
extern char** environ;

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// Deterministic noise for the click of a tile.
struct Noise {
  std::uint32_t s = 12345;
  double next() {
    s = s * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^23 lie in 0 to just under 2, so the result lies in -1 to just
    // under 1.
    return static_cast<double>(s >> 8) / 8388608.0 - 1.0;
  }
};

// Mixes a decaying sine, with its octave scaled by harmonic, into out, adding to what is there and
// lengthening it with silence if needed. In effect_ok the second tone starts at sample 1543 and
// runs 6174 samples, so the 4410 samples of the first grow to 7717.
void add_tone(Samples& out, double start_s, double dur_s, double freq, double amp,
              double decay, double harmonic = 0.0) {
  const size_t begin = static_cast<size_t>(start_s * kRate);
  const size_t n = static_cast<size_t>(dur_s * kRate);
  if (out.size() < begin + n) out.resize(begin + n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double attack = std::min(1.0, t / 0.004);
    const double env = attack * std::exp(-decay * t);
    const double v = std::sin(2 * kPi * freq * t) + harmonic * std::sin(4 * kPi * freq * t);
    out[begin + i] += amp * env * v;
  }
}

Samples effect_ok() {
  Samples s;
  add_tone(s, 0.00, 0.20, 1046.5, 0.35, 18, 0.3);
  add_tone(s, 0.07, 0.28, 1568.0, 0.35, 14, 0.3);
  return s;
}

Samples effect_select() {
  Samples s;
  add_tone(s, 0.0, 0.07, 1318.5, 0.35, 45, 0.2);
  return s;
}

Samples effect_cut() {
  // A tile set down on the cloth: a short knock with a woody body.
  Samples s(static_cast<size_t>(0.12 * kRate), 0.0);
  Noise noise;
  double lp = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // A simple low-pass filter: each step moves lp 35 percent of the way to the new noise value,
    // dulling the hiss to a knock.
    lp += 0.35 * (noise.next() - lp);
    s[i] = 0.55 * lp * std::exp(-70 * t);
  }
  // The tones come after the noise because the loop assigns its samples and would wipe out
  // anything added before.
  add_tone(s, 0.0, 0.10, 420.0, 0.45, 55, 0.5);
  add_tone(s, 0.0, 0.06, 1900.0, 0.12, 90);
  return s;
}

Samples effect_open() {
  Samples s;
  const double notes[] = {523.3, 659.3, 784.0, 1046.5};
  for (int i = 0; i < 4; ++i) add_tone(s, 0.05 * i, 0.35, notes[i], 0.22, 9, 0.25);
  return s;
}

Samples effect_naki() {
  Samples s;
  add_tone(s, 0.00, 0.14, 880.0, 0.32, 16, 0.4);
  add_tone(s, 0.11, 0.22, 1174.7, 0.32, 12, 0.4);
  return s;
}

Samples effect_hana() {
  Samples s;
  const double notes[] = {1568.0, 1975.5, 2349.3, 3136.0, 2637.0};
  for (int i = 0; i < 5; ++i) add_tone(s, 0.045 * i, 0.30, notes[i], 0.16, 12);
  return s;
}

bool write_wav(const std::string& path, const Samples& s) {
  std::vector<std::int16_t> pcm(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // Overlapping tones can add up past 1, so the sum is clamped; the full scale of 32000 stays
    // inside the 16-bit limit of 32767.
    const double v = std::max(-1.0, std::min(1.0, s[i]));
    pcm[i] = static_cast<std::int16_t>(std::lround(v * 32000));
  }
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  // These write the host's byte order, while WAV numbers are little-endian, so the code relies on
  // a little-endian host.
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(pcm.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
  // the data header make 36.
  u32(36 + data_bytes);
  f.write("WAVEfmt ", 8);
  // 16 bytes of format follow: PCM, one channel, sample rate, bytes per second, bytes per frame,
  // bits per sample. The rate * 2 and the 2 after it both follow from mono 16-bit samples.
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(data_bytes);
  f.write(reinterpret_cast<const char*>(pcm.data()), data_bytes);
  return static_cast<bool>(f);
}

// file_number names the files, not the position in kVoiceSets: the last set, index 7, writes
// char2_*.wav.
struct VoiceSet {
  int file_number;    // voice/charN_*.wav
  const char* voice;  // espeak-ng voice and variant
  int pitch;          // 0..99
  int speed;          // words per minute
};

// Set 0 the player (male), 1..6 the COM characters (1..3 men, 4..6 women),
// 7 the player (female).
constexpr VoiceSet kVoiceSets[] = {
    {1, "ja+m3", 40, 165}, {3, "ja+m1", 30, 150}, {4, "ja+m7", 55, 185},
    {5, "ja+m6", 15, 135}, {6, "ja+f2", 70, 175}, {7, "ja+f4", 55, 195},
    {8, "ja+f1", 85, 160}, {2, "ja+f3", 65, 170},
};
constexpr const char* kCalls[4][2] = {{"fuu", "フー"}, {"chi", "チー"}, {"pon", "ポン"}, {"kan", "カン"}};

bool speak(const VoiceSet& v, const char* text, const std::string& path) {
  const std::string pitch = std::to_string(v.pitch), speed = std::to_string(v.speed);
  std::vector<std::string> args = {"espeak-ng", "-v", v.voice, "-p", pitch, "-s", speed,
                                   "-a", "160", "-w", path, text};
  std::vector<char*> argv;
  // argv points into the strings of args, so args must not change before the spawn. No shell is
  // involved, so the text needs no quoting.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  // Waiting here runs one espeak-ng at a time and lets its exit status decide the result; an end
  // by signal counts as failure too.
  if (waitpid(pid, &status, 0) < 0) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kokuhyo-wavgen OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out / "wave");
  std::filesystem::create_directories(out / "voice");
  const struct {
    const char* name;
    Samples (*make)();
  } effects[] = {{"ok", effect_ok},     {"select", effect_select}, {"cut", effect_cut},
                 {"open", effect_open}, {"naki", effect_naki},     {"hana", effect_hana}};
  for (const auto& e : effects) {
    const std::string path = (out / "wave" / (std::string(e.name) + ".wav")).string();
    if (!write_wav(path, e.make())) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  for (const VoiceSet& v : kVoiceSets) {
    for (const auto& call : kCalls) {
      const std::string path =
          (out / "voice" / ("char" + std::to_string(v.file_number) + "_" + call[0] + ".wav")).string();
      if (!speak(v, call[1], path)) {
        std::fprintf(stderr, "espeak-ng failed for %s (is espeak-ng installed?)\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
