// kokuhyo-tool play: whole matches headless, seat 0 played through the input
// handlers, the invariants checked after every frame, and a digest of the run
// that depends only on the seed and the game's behaviour; optionally a second
// digest of every frame's back buffer, which changes with anything drawn.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ctime>
#include <optional>
#include <string>
#include <unistd.h>

#include "core/data_files.h"
#include "platform/files.h"
#include "shell/headless.h"
#include "tools/run_digest.h"
#include "tools/tool_commands.h"
#include "tools/tool_play_check.h"
#include "tools/tool_play_player.h"

namespace kokuhyo {

namespace {

// Upper bound on the frames of one match. Going past it is reported as a violation, so a stuck
// match can't hang the run.
constexpr long long kFrameLimitPerMatch = 3'000'000;

// Mixes in one whole pixel per step, in storage order, so the same pixels at other places give
// another hash.
std::uint64_t pixel_hash(const Surface& s) {
  std::uint64_t h = 1469598103934665603ull;
  for (Pixel p : s.pixels) h = (h ^ p) * 1099511628211ull;
  return h;
}

// The scenes of a hand, from the first draw to the hand result.
bool in_hand_scene(int scene) { return scene >= 200 && scene <= 930; }

// CPU time used by the calling thread, in microseconds: 2 s and 500 ns come out as 2000000.5.
double thread_cpu_us() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Both clocks of one measurement: the wall clock also counts whatever else
// runs on the machine, the thread's CPU time only the work itself. Each end
// reads the wall clock first.
struct Stopwatch {
  // Both start values are taken as the object is built, so declaring a Stopwatch is what starts
  // it.
  std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
  double cpu = thread_cpu_us();
  double wall_us() const {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wall).count();
  }
  double cpu_us() const { return thread_cpu_us() - cpu; }
};

// Keeps the largest time offered and its scene. The comparison is strict, so the earlier scene
// stays on a tie.
struct Slowest {
  double us = 0;
  int scene = 0;
  void offer(double v, int s) {
    if (v > us) {
      us = v;
      scene = s;
    }
  }
};

// A thread's CPU time over a span cannot pass the wall time between the two
// wall readings by more than the little it runs between the closing wall and
// CPU readings (a Stopwatch reads the wall clock first at both ends).
constexpr double kCpuBeyondWallUs = 5;

// The slowest span by each clock of the spans offered. The thread's CPU
// clock costs a system call, about as much as a whole frame of the game
// logic, so a span is read by it only when its wall time leaves it a chance
// to be the slowest by CPU time too.
struct SlowestByBoth {
  Slowest wall, cpu;
  void offer(const Stopwatch& w, int scene) {
    const double wall_us = w.wall_us();
    wall.offer(wall_us, scene);
    if (wall_us + kCpuBeyondWallUs > cpu.us) cpu.offer(w.cpu_us(), scene);
  }
};

// The slowest frame step and the slowest input handler of the hands of the
// run by each clock (times are reported, never digested).
struct Worst {
  SlowestByBoth frame, input;
};

// Counts for one match, raised when a scene is entered, except false_wins, which is worked out
// from the records at the end. self_draws is a part of wins.
struct MatchTally {
  int hands = 0;
  int wins = 0;
  int self_draws = 0;
  int draws = 0;
  int false_wins = 0;
};

// Options vary from match to match so that every branch gets played: flowers
// and their handling, balloons, the false win, the hint character.
void set_match_options(Game& g, int m) {
  // All values follow from the match index alone, so a run can be repeated. Match index 4 gives
  // flowers 1, deal_flowers 1, balloons 0, false_win 1, hint character 6 and discard speed 1. The
  // factor 5 takes the hint character through all seven values in seven matches.
  Options& o = g.settings.options;
  o.flowers = m % 3;
  o.deal_flowers = (m / 3) % 3;
  o.voice_balloons = (m / 2) % 2;
  o.false_win = (m / 9) % 2 == 0 ? 1 : 0;
  o.hint_character = (m * 5) % 7;
  o.com_discard_speed = m % 5 == 4 ? 1 : 0;
}

std::string dump_state(const Game& g) {
  const TableState& t = g.table;
  std::string s = "scene " + std::to_string(g.shell.scene_id) + " tick " +
                  std::to_string(g.shell.scene_tick) + " wall " + std::to_string(t.wall_count) +
                  " dealer " + std::to_string(t.dealer_seat) + " discarder " +
                  std::to_string(t.discarder_seat) + "\n";
  for (int seat = 0; seat < kSeats; ++seat) {
    s += "  seat " + std::to_string(seat) + " hand";
    // Appended piece by piece: GCC 12 warns falsely on " " + to_string.
    for (int v : t.seat_hands[seat]) s.append(" ").append(std::to_string(v));
    s += " | melds";
    for (int m : t.seat_melds[seat]) s.append(" ").append(std::to_string(m));
    s += " | river " + std::to_string(t.river_counts[seat]) + " | flags";
    for (int f : t.call_flags[seat]) s.append(" ").append(std::to_string(f));
    s += " | score " + std::to_string(t.seat_scores[seat]) + "\n";
  }
  return s;
}

// After the final-ranking click: the working records are the saved ones and
// save.dat holds exactly them.
std::string check_records(const Game& g, const RecordBlocks& before) {
  const SettingsState& st = g.settings;
  if (std::memcmp(&st.saved_records, &st.working_records, sizeof(RecordBlocks)) != 0) {
    return "saved records differ from the working copy";
  }
  const auto bytes = read_whole_file(player_file_path(g, "save.dat"));
  // The file must be the plain bytes of RecordBlocks with nothing before or after, so size and
  // content are both compared.
  if (!bytes || bytes->size() != sizeof(RecordBlocks) ||
      std::memcmp(bytes->data(), &st.saved_records, sizeof(RecordBlocks)) != 0) {
    return "save.dat does not hold the saved records";
  }
  for (const RankRecord& r : g.table.rank_records) {
    const int c = r.character;
    // The range is tested before the character is used as an index. Its games count must then be
    // exactly one above the snapshot from before the match.
    if (c < 0 || c >= kCharacters) return "a ranking place without a character";
    if (st.saved_records.character_records[c].games != before.character_records[c].games + 1) {
      return "a character's match not counted once";
    }
  }
  return {};
}

}  // namespace

int run_play(const std::vector<std::string>& args) {
  std::string error;
  auto flags = parse_flags(args, &error);
  if (!flags) {
    std::fprintf(stderr, "play: %s\nusage: play --seed S --matches N [--check] [--timing] [--no-draw] [--frame-digest]\n",
                 error.c_str());
    return 2;
  }
  const unsigned seed = flags->count("seed") ? std::strtoul((*flags)["seed"].c_str(), nullptr, 10) : 1;
  const int matches = flags->count("matches") ? std::atoi((*flags)["matches"].c_str()) : 1;
  const bool check = flags->count("check") != 0;
  const bool timing = flags->count("timing") != 0;
  const bool drawing = flags->count("no-draw") == 0;
  const bool frame_digest = flags->count("frame-digest") != 0;
  Worst worst;
  const auto data = std::filesystem::temp_directory_path() /
                    ("kokuhyo-play-" + std::to_string(getpid()) + "-" + std::to_string(seed));
  std::filesystem::remove_all(data);
  const auto started = std::chrono::steady_clock::now();
  Digest digest;
  Digest frames_drawn;
  long long frames = 0;
  int status = 0;
  std::string failure;  // what stopped the run when it was not a violation
  try {
    HeadlessGame h(seed, data.string());
    h.set_drawing(drawing);
    AutoPlayer player(seed);
    PlayChecker checker;
    Game& g = h.game();
    for (int m = 0; m < matches && status == 0; ++m) {
      // The title (first match) and the main menu: options first, then the
      // menu click that starts the match.
      if (g.shell.scene_id == kSceneTitle) {
        h.frames(1);
        player.act(h);
      }
      set_match_options(g, m);
      const RecordBlocks before = g.settings.saved_records;
      MatchTally tally;
      long long match_frames = 0;
      int last_scene = g.shell.scene_id;
      bool ranked = false;
      for (;;) {
        if (check) checker.before_frame(g);
        const int frame_scene = g.shell.scene_id;
        // The clocks are read only when timing, and only for the spans of the
        // hands that the worst figures take in (see SlowestByBoth).
        std::optional<Stopwatch> frame_watch;
        if (timing && in_hand_scene(frame_scene)) frame_watch.emplace();
        h.frames(1);
        if (frame_watch) worst.frame.offer(*frame_watch, frame_scene);
        ++frames;
        ++match_frames;
        const int scene = g.shell.scene_id;
        digest.add(scene * 100000LL + g.shell.scene_tick);
        digest.add(g.table.wall_count);
        if (frame_digest) frames_drawn.add(static_cast<long long>(pixel_hash(g.shell.back_buffer)));
        if (scene != last_scene) {
          if (scene == kSceneHandResult) {
            ++tally.hands;
            if (g.table.hand_outcome == kHandExhausted) ++tally.draws;
            for (int s : g.table.seat_scores) digest.add(s);
          }
          if (scene == kSceneWinDisplay) {
            ++tally.wins;
            if (g.table.payer_seat == kNoSeat) ++tally.self_draws;
          }
          if (scene == kSceneFinalResult) ranked = true;
        }
        std::string v = check ? checker.after_frame(g) : std::string();
        if (v.empty() && match_frames > kFrameLimitPerMatch) v = "the match does not end";
        if (!v.empty()) {
          std::printf("violation: seed %u match %d frame %lld: %s\n%s", seed, m + 1, match_frames,
                      v.c_str(), dump_state(g).c_str());
          status = 1;
          break;
        }
        last_scene = scene;
        std::optional<Stopwatch> input_watch;
        if (timing && in_hand_scene(scene)) input_watch.emplace();
        player.act(h);
        if (input_watch) worst.input.offer(*input_watch, scene);
        if (ranked && g.shell.scene_id == kSceneMainMenu) break;
      }
      if (status != 0) break;
      tally.false_wins = g.settings.working_records.character_stats[0].false_wins -
                         before.character_stats[0].false_wins;
      if (check) {
        std::string v = tally.hands == 16 ? check_records(g, before) : "a match of " + std::to_string(tally.hands) + " hands";
        if (!v.empty()) {
          std::printf("violation: seed %u match %d: %s\n", seed, m + 1, v.c_str());
          status = 1;
          break;
        }
      }
      std::printf("match %d: places", m + 1);
      for (const RankRecord& r : g.table.rank_records) {
        std::printf(" c%d %+d", r.character, r.final_score);
        digest.add(r.character);
        digest.add(r.final_score);
      }
      std::printf(" | hands %d wins %d (self-drawn %d) draws %d false wins %d\n", tally.hands,
                  tally.wins, tally.self_draws, tally.draws, tally.false_wins);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "play: %s\n", e.what());
    failure = e.what();
    status = 1;
  }
  std::filesystem::remove_all(data);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const std::string outcome = status == 0         ? "0 violations"
                              : failure.empty() ? "stopped at a violation"
                                                : "stopped: " + failure;
  std::printf("digest %016llx: %d matches, %lld frames, %s, %.1f s\n",
              static_cast<unsigned long long>(digest.h), matches, frames, outcome.c_str(), seconds);
  if (frame_digest) std::printf("frames %016llx\n", static_cast<unsigned long long>(frames_drawn.h));
  if (timing) {
    std::printf("worst hand frame %.0f us (scene %d), worst hand input %.0f us (scene %d)\n",
                worst.frame.wall.us, worst.frame.wall.scene, worst.input.wall.us, worst.input.wall.scene);
    std::printf("thread cpu: worst hand frame %.0f us (scene %d), worst hand input %.0f us (scene %d)\n",
                worst.frame.cpu.us, worst.frame.cpu.scene, worst.input.cpu.us, worst.input.cpu.scene);
  }
  return status;
}

}  // namespace kokuhyo
