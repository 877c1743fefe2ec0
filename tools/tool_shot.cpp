// kokuhyo-tool shot: a PNG of the back buffer after a script of input
// events, optionally after the automatic seat-0 player of `play` has played
// on until the table reaches a described state, and a second script.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "shell/headless.h"
#include "table/table_renderer.h"
#include "tools/tool_commands.h"
#include "tools/tool_play_player.h"

namespace kokuhyo {

namespace {

constexpr const char* kUsage =
    "usage: shot --seed N [--data DIR] [--script FILE] [--play --until COND [--max-frames N]]\n"
    "            [--after FILE] --out FILE.png\n"
    "COND: comma-separated terms that must all hold after a frame: scene=N, tick=N (at least),\n"
    "melds=N and river=N (every seat has at least N melds / discards in its river),\n"
    "meldseats=N (at least N seats have declared a meld), hover=1 (the player's target shows\n"
    "its tiles on hover), popup=N (the action or call window is open, 1, or shut, 0),\n"
    "patterns=N (at least N patterns scored), flowers=N (some seat shows at least N flowers)";

bool read_text(const std::string& path, std::string* out) {
  std::ifstream in(path);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  *out = ss.str();
  return true;
}

using Condition = std::function<bool(const Game&)>;

// Counts the filled places of the river array and does not look at river_counts.
int river_tiles(const TableState& t, int seat) {
  int n = 0;
  for (int v : t.rivers[seat]) n += v != 0 ? 1 : 0;
  return n;
}

int melds_of(const TableState& t, int seat) {
  int n = 0;
  for (int m : t.seat_melds[seat]) n += m != 0 ? 1 : 0;
  return n;
}

// One term "name=value" of a condition.
std::optional<Condition> parse_term(const std::string& term) {
  const auto eq = term.find('=');
  if (eq == std::string::npos) return std::nullopt;
  const std::string name = term.substr(0, eq);
  char* end = nullptr;
  const long v = std::strtol(term.c_str() + eq + 1, &end, 10);
  // Both tests are needed: the first refuses "tick=", where strtol finds no digits and returns 0,
  // the second refuses "tick=5x".
  if (end == term.c_str() + eq + 1 || *end != '\0') return std::nullopt;
  const int n = static_cast<int>(v);
  // Builds a test that holds only when even the poorest seat reaches n. The inner lambda copies n
  // and the function pointer, because the condition outlives this call of parse_term.
  auto every_seat = [n](int (*count)(const TableState&, int)) -> Condition {
    return [n, count](const Game& g) {
      for (int s = 0; s < kSeats; ++s) {
        if (count(g.table, s) < n) return false;
      }
      return true;
    };
  };
  if (name == "scene") return Condition([n](const Game& g) { return g.shell.scene_id == n; });
  if (name == "tick") return Condition([n](const Game& g) { return g.shell.scene_tick >= n; });
  if (name == "melds") return every_seat(&melds_of);
  if (name == "river") return every_seat(&river_tiles);
  if (name == "meldseats") {
    return Condition([n](const Game& g) {
      int seats = 0;
      for (int s = 0; s < kSeats; ++s) seats += melds_of(g.table, s) > 0 ? 1 : 0;
      return seats >= n;
    });
  }
  if (name == "hover") {
    // The player's target is one whose strip entry shows its tiles.
    return Condition([n](const Game& g) {
      // A first tile of 0 means the target has nothing to show. Any n but 0 asks for a target with
      // tiles, and hover=0 for one without.
      const bool shows = target_hover_tiles(g.com.target_pattern[0], g.com.target_param[0])[0] != 0;
      return shows == (n != 0);
    });
  }
  if (name == "popup") {
    return Condition([n](const Game& g) { return g.table.action_popup_open == n; });
  }
  if (name == "patterns") {
    return Condition([n](const Game& g) {
      int k = 0;
      for (const PatternEntry& e : g.analysis.pattern_table) k += e.flag == 1 ? 1 : 0;
      return k >= n;
    });
  }
  if (name == "flowers") {
    return Condition([n](const Game& g) {
      for (const FlowerRack& r : g.table.flower_racks) {
        if (r.count >= n) return true;
      }
      return false;
    });
  }
  return std::nullopt;
}

std::optional<std::vector<Condition>> parse_condition(const std::string& text) {
  std::vector<Condition> terms;
  std::istringstream in(text);
  std::string term;
  // An empty piece, as in "scene=3,,tick=5", has no '=' and makes the whole condition unreadable.
  while (std::getline(in, term, ',')) {
    auto c = parse_term(term);
    if (!c) return std::nullopt;
    terms.push_back(std::move(*c));
  }
  // An empty list would hold at once in holds(), so it is refused; this is also how a missing
  // --until is caught, since run_shot passes "" for it.
  if (terms.empty()) return std::nullopt;
  return terms;
}

bool holds(const std::vector<Condition>& terms, const Game& g) {
  for (const Condition& c : terms) {
    if (!c(g)) return false;
  }
  return true;
}

}  // namespace

// Runs in a fixed order: one frame, the first script, the automatic play until the condition
// holds, the --after script, the picture. Both script files are read and the condition is parsed
// before the game starts, so a mistake there costs no play. Returns 2 for bad usage and 1 for a
// file, script, play or save that fails.
int run_shot(const std::vector<std::string>& args) {
  std::string error;
  auto flags = parse_flags(args, &error);
  if (!flags || !flags->count("out")) {
    std::fprintf(stderr, "shot: %s\n%s\n", flags ? "--out is required" : error.c_str(), kUsage);
    return 2;
  }
  const unsigned seed = flags->count("seed") ? std::strtoul((*flags)["seed"].c_str(), nullptr, 10) : 1;
  std::string script, after;
  // Each flag is paired with the string it fills; a flag not given leaves its string empty, and
  // the empty script is still passed to run_script below.
  for (auto [flag, text] : {std::pair{"script", &script}, std::pair{"after", &after}}) {
    if (flags->count(flag) && !read_text((*flags)[flag], text)) {
      std::fprintf(stderr, "shot: cannot read %s\n", (*flags)[flag].c_str());
      return 1;
    }
  }
  const bool play = flags->count("play") != 0;
  std::vector<Condition> until;
  if (play) {
    auto parsed = parse_condition(flags->count("until") ? (*flags)["until"] : "");
    if (!parsed) {
      std::fprintf(stderr, "shot: --play needs a readable --until\n%s\n", kUsage);
      return 2;
    }
    until = std::move(*parsed);
  }
  const long long max_frames =
      flags->count("max-frames") ? std::atoll((*flags)["max-frames"].c_str()) : 3'000'000;
  // The player's files go to a scratch folder unless one is named.
  std::string data = flags->count("data") ? (*flags)["data"] : std::string();
  if (data.empty()) {
    data = (std::filesystem::temp_directory_path() / "kokuhyo-shot-data").string();
  }
  try {
    HeadlessGame h(seed, data);
    // The first frame comes before the script, so the script's events meet a game that has already
    // run once.
    h.frames(1);
    if (!run_script(h, script, &error)) {
      std::fprintf(stderr, "shot: %s\n", error.c_str());
      return 1;
    }
    if (play) {
      // The player takes the same seed as the game, so one --seed sets both.
      AutoPlayer player(seed);
      // The condition is tested before the player acts, so if the script already reached it no
      // frame is played, and the loop stops on the very frame where it first holds. With
      // --max-frames 100 it is tested up to 101 times, the last after 100 frames.
      for (long long n = 0; !holds(until, h.game()); ++n) {
        if (n == max_frames) {
          std::fprintf(stderr, "shot: the condition did not hold within %lld frames\n", max_frames);
          return 1;
        }
        // act decides from the scene the last frame left, and the frame after it lets the game
        // take in the pointer messages.
        player.act(h);
        h.frames(1);
      }
    }
    if (!run_script(h, after, &error)) {
      std::fprintf(stderr, "shot: --after %s\n", error.c_str());
      return 1;
    }
    if (!h.save_png((*flags)["out"], &error)) {
      std::fprintf(stderr, "shot: %s\n", error.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shot: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace kokuhyo
