// Options, combination switches and match records: the in-memory images of
// option.dat, rule_yaku.dat and save.dat. Each struct is laid out exactly as
// its file block (little-endian int32 fields, no padding).
#pragma once

#include <array>
#include <cstddef>

#include "core/types.h"

namespace kokuhyo {

// The 19 options, in file order (OptionIndex = field position).
struct Options {
  int com_discard_speed = 1;            // 0 fast, 1 normal, 2 slow
  int open_hands = 0;                   // COM hands shown
  int show_wall = 0;                    // wall panel shown
  int grey_tsumogiri = 0;               // discards straight from the draw grey
  int show_player_concealed_kongs = 0;  // player's concealed kongs face up
  int deal_flowers = 2;                 // 0 none, 1 dealt hand, 2 also drawn
  int flowers = 1;                      // 0 none, 1 by choice, 2 automatic
  int false_win = 1;                    // player may declare below 8 points
  int voice_balloons = 1;
  int tile_move_animation = 1;
  int sound_effects = 1;
  int voices = 1;
  int show_frame_rate = 0;
  int player_voice_female = 0;
  int knitted_support = 0;              // 0 off, 1 text, 2 text and grey
  int knitted_support_threshold = 1;    // 0, 1, 2 = from 7, 8, 9 tiles
  int hint_character = 0;               // 0 none, 1..6
  int score_confirmation = 0;           // 0 none, 1 points, 2 with flowers
  int show_com_targets = 0;
};
inline constexpr int kOptionCount = 19;
static_assert(sizeof(Options) == kOptionCount * 4);

// The six combination switches: 1 = the two patterns combine.
struct CombinationRules {
  int seven_pairs_with_all_types = 1;
  int seven_pairs_with_reversible = 1;
  int seven_pairs_with_size_patterns = 1;
  int knitted_with_wait_patterns = 0;
  int wind_pungs_with_terminal_pung = 0;
  int kong_last_tile_both = 1;
};
inline constexpr int kCombinationRuleCount = 6;
static_assert(sizeof(CombinationRules) == kCombinationRuleCount * 4);

struct CharacterRecord {
  int unused_marker = 1;  // never read
  int unused_1 = 0;
  int unused_2 = 0;
  int games = 0;          // finished matches
  int total_score = 0;    // sum of final scores
  std::array<int, 4> place_counts{};  // first .. fourth places
};
static_assert(sizeof(CharacterRecord) == 9 * 4);

// One of a character's last ten matches, oldest first.
struct RecentGame {
  int game_number = 0;  // the character's games after that match
  int place = 0;        // 1..4
  int final_score = 0;
  int wins = 0;
  int self_draw_wins = 0;
  int deal_ins = 0;
};
static_assert(sizeof(RecentGame) == 6 * 4);

struct CharacterStats {
  int hands = 0;
  int won_hands = 0;
  int wins = 0;
  int self_draw_wins = 0;
  int concealed_wins = 0;
  int unused_5 = 0;
  int deal_ins = 0;
  int win_points = 0;
  int max_win_points = 0;
  int min_win_points = 0;
  int best_game_score = 0;
  int worst_game_score = 0;
  int win_turns = 0;
  int called_hands = 0;
  int called_wins = 0;
  int called_win_turns = 0;
  int deal_in_turns = 0;
  int called_win_points = 0;
  int deal_in_points = 0;
  int false_wins = 0;
  std::array<int, 10> unused_20{};
};
static_assert(sizeof(CharacterStats) == 30 * 4);

inline constexpr int kRecentGames = 10;
inline constexpr int kPatternCountCap = 9999;

// The four record blocks of save.dat, in file order. The game keeps two of
// these: the saved copy (the file image) and the working copy of a match.
struct RecordBlocks {
  std::array<CharacterRecord, kCharacters> character_records{};
  std::array<std::array<RecentGame, kRecentGames>, kCharacters> recent_games{};
  std::array<CharacterStats, kCharacters> character_stats{};
  std::array<std::array<int, kPatterns>, kCharacters> pattern_counts{};
};
static_assert(sizeof(RecordBlocks) == 5040);

struct SettingsState {
  Options options;
  CombinationRules combination_rules;
  RecordBlocks saved_records;    // what save.dat holds; shown by the records screen
  RecordBlocks working_records;  // updated by a match in progress
  // Set by each title click for a file that is there but could not be read:
  // memory does not hold what the file holds, so it is not written over
  // until a later click reads it.
  bool records_unreadable = false;
  bool options_unreadable = false;
  bool rules_unreadable = false;
};

}  // namespace kokuhyo
