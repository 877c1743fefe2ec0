// SceneId: the current screen or hand step. Seat blocks follow one rule: for
// seat s, b = 200 + 90 s is the draw, b + 10 the turn, b + 11 the claims step,
// b + 20/30/40 the win checks of seats s+1..s+3, b + 50/60/70 their pung or
// kong checks and b + 80 the chow check of seat s + 1.
#pragma once

namespace kokuhyo {

enum SceneId : int {
  kSceneTitle = 10,
  kSceneDeal = 40,
  kSceneSortHands = 50,
  kSceneInitialFlowers = 60,
  kSceneFinalResult = 70,
  kSceneMainMenu = 90,
  kSceneOptionsPage = 110,
  kSceneSupportPage = 120,
  kSceneCombinationRulesPage = 130,
  kSceneMatchRecords = 140,
  kSceneDeleteRecords = 150,
  kSceneSeat0Draw = 200,
  kSceneSeat0Turn = 210,
  kScenePlayerCallWindow = 560,
  kScenePlayerRobKongWindow = 570,
  kSceneFlowerInPlay = 590,
  kSceneExhaustiveDraw = 600,
  kSceneBalloonPause = 620,
  kSceneHandResult = 700,
  kSceneWinDisplay = 710,
  kScenePlayerKongChoice = 810,
  kScenePlayerChowChoice = 820,
  kSceneSeat0KongReplacement = 900,
  kSceneHelpDifferences = 1000,
  kSceneHelpPatternRules = 1010,
  kSceneHelpGameRules = 1020,
  kSceneHelpPatternExplanations = 1030,
  kSceneHelpBeginnerAdvice = 1050,
};

// First scene of a seat's block.
constexpr int seat_block_base(int seat) { return 200 + 90 * seat; }
constexpr int seat_draw_scene(int seat) { return seat_block_base(seat); }
constexpr int seat_turn_scene(int seat) { return seat_block_base(seat) + 10; }
constexpr int seat_claims_scene(int seat) { return seat_block_base(seat) + 11; }
constexpr int kong_replacement_scene(int seat) { return kSceneSeat0KongReplacement + 10 * seat; }

}  // namespace kokuhyo
