// rule_yaku.dat as the title's click reads it, then what the switches steer:
// the combination-rules page drawn, wins scored under them and a match
// started and played a while.
#include "analysis/analysis.h"
#include "frontend/main_menu.h"
#include "fuzz/fuzz_support.h"
#include "tools/hand_input.h"
#include "tools/tool_score_input.h"

using namespace kokuhyo;

namespace {

// Wins whose scoring reads the switches: seven pairs beside All Types and
// Reversible Tiles, a knitted hand's waits, and a kong's replacement as the
// last tile.
constexpr const char* kWins[] = {
    R"({"hand":[1,1,14,14,25,25,31,31,35,35,36,36,37],"tile":37,"win_type":0,"seat_wind":0,"round_wind":0,"flowers":0})",
    R"({"hand":[12,12,14,14,15,15,18,18,24,24,25,25,29],"tile":29,"win_type":1,"seat_wind":0,"round_wind":0,"flowers":0})",
    R"({"hand":[1,4,7,12,15,18,23,26,29,31,32,33,34],"tile":35,"win_type":1,"seat_wind":0,"round_wind":0,"flowers":0})",
    R"({"hand":[5,6,12,13,14,26,27,28,31,31,425,425,425],"melds":[425],"tile":7,"win_type":0,"seat_wind":1,"round_wind":0,"flowers":0,"wall_count":0,"kong_replacement":1})",
    R"({"hand":[1,1,1,9,9,9,31,31,31,32,32,14,14],"tile":32,"win_type":0,"seat_wind":1,"round_wind":0,"flowers":1})",
};

void score_fixed_wins(const CombinationRules& rules) {
  Game g;
  for (const char* line : kWins) {
    std::string error;
    auto in = read_hand_line(line, HandLine::kScore, &error);
    if (!in) __builtin_trap();  // the lines above are well formed
    in->rules = rules;
    set_up_win(g, *in);
    score_candidate_win(g, 0, in->tile, in->win_type);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::put_player_file("rule_yaku.dat", data, size);
  HeadlessGame h = fuzz::title_game();
  fuzz::click_title(h);
  fuzz::open_menu_item(h, kMenuCombinationRules, 2);
  score_fixed_wins(h.game().settings.combination_rules);
  fuzz::back_to_menu(h);
  fuzz::play_match(h, 200);
  return 0;
}
