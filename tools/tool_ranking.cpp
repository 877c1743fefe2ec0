/*
 * Draws the final result screen for four given characters and scores and saves it as a PNG,
 * without playing a game. The place list is parsed straight into the rank records of a headless
 * game's table, the scene is set directly, and one frame is run before the back buffer is saved.
 * Bad arguments return 2, a run or save that fails returns 1.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "shell/headless.h"
#include "tools/tool_commands.h"

namespace kokuhyo {

namespace {

constexpr const char* kRankingUsage =
    "ranking --out FILE.png [--places C:S,C:S,C:S,C:S]  (character 0..6 and score per place)";

// "C:S,C:S,C:S,C:S" into the four places, first place first.
bool parse_places(const std::string& text, std::array<RankRecord, kSeats>& ranks) {
  std::istringstream in(text);
  std::string item;
  int k = 0;
  while (std::getline(in, item, ',')) {
    // A fifth item is refused here, before it could index past the four records.
    if (k == kSeats) return false;
    char* end = nullptr;
    const long c = std::strtol(item.c_str(), &end, 10);
    if (*end != ':' || c < 0 || c >= kCharacters) return false;
    const char* score_text = end + 1;
    const long s = std::strtol(score_text, &end, 10);
    // Without the end == score_text test "3:" would read as score 0; the end-of-string test
    // refuses "3:12x".
    if (end == score_text || *end != '\0' || s < -99999 || s > 99999) return false;
    // For the third item "5:-5" this stores {2, 0, 5, -5, -5, 2}.
    ranks[k] = {k, 0, static_cast<int>(c), static_cast<int>(s), static_cast<int>(s), k};
    ++k;
  }
  return k == kSeats;
}

}  // namespace

int run_ranking(const std::vector<std::string>& args) {
  std::string error;
  auto flags = parse_flags(args, &error);
  if (!flags || !flags->count("out")) {
    std::fprintf(stderr, "ranking: %s\nusage: %s\n", flags ? "--out is required" : error.c_str(),
                 kRankingUsage);
    return 2;
  }
  const std::string places =
      flags->count("places") ? (*flags)["places"] : std::string("3:1234,0:25,5:-5,2:-1254");
  try {
    HeadlessGame h(1, (std::filesystem::temp_directory_path() / "kokuhyo-shot-data").string());
    if (!parse_places(places, h.game().table.rank_records)) {
      std::fprintf(stderr, "ranking: bad --places \"%s\"\nusage: %s\n", places.c_str(),
                   kRankingUsage);
      return 2;
    }
    h.game().shell.scene_id = kSceneFinalResult;
    h.frames(1);
    if (!h.save_png((*flags)["out"], &error)) {
      std::fprintf(stderr, "ranking: %s\n", error.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ranking: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace kokuhyo
