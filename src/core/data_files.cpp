#include "core/data_files.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace kokuhyo {

// The files hold little-endian int32 and the structs are copied to and from
// them byte for byte.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(int) == 4);

std::string player_file_path(const Game& g, const char* name) {
  return g.data_dir + "/" + name;
}

namespace {

constexpr const char* kWindowFile = "win_xy.dat";
constexpr const char* kOptionsFile = "option.dat";
constexpr const char* kRulesFile = "rule_yaku.dat";
constexpr const char* kRecordsFile = "save.dat";

enum class ReadResult { kRead, kMissing, kUnreadable };

// Copies the file's bytes over the start of dst, leaving the rest as it was
// (a short file fills only what it holds; extra bytes are ignored). A file
// that is there but cannot be read (no permission, an I/O error, a folder in
// its place) is kUnreadable, with its errno in why.
ReadResult read_into(const std::string& path, void* dst, size_t dst_size, int* why = nullptr) {
  int error_number = 0;
  const auto bytes = read_whole_file(path, &error_number);
  if (!bytes) {
    if (why) *why = error_number;
    return error_number == ENOENT || error_number == ENOTDIR ? ReadResult::kMissing
                                                             : ReadResult::kUnreadable;
  }
  if (const size_t n = std::min(dst_size, bytes->size()); n > 0) {
    std::memcpy(dst, bytes->data(), n);
  }
  return ReadResult::kRead;
}

// read_into for the files of the title click: one that is there but cannot
// be read is named on stderr and marked unreadable, which keeps the writes
// off it; any other outcome clears the mark.
ReadResult read_player_file(const std::string& path, void* dst, size_t dst_size,
                            bool& unreadable) {
  int why = 0;
  const ReadResult result = read_into(path, dst, dst_size, &why);
  unreadable = result == ReadResult::kUnreadable;
  if (unreadable) {
    std::fprintf(stderr, "kokuhyo: cannot read %s (%s); it is kept and not written over\n",
                 path.c_str(), std::strerror(why));
  }
  return result;
}

// Writes a player file unless the last title click found it unreadable: what
// memory holds then did not come from the file, and writing it would lose the
// file's contents.
void write_unless_unreadable(const std::string& path, bool unreadable, const void* data,
                             size_t size) {
  if (unreadable) {
    std::fprintf(stderr, "kokuhyo: %s not written: it could not be read, so it is kept\n",
                 path.c_str());
    return;
  }
  write_file_atomic(path, data, size);
}

// A value read outside 0..n-1 takes the option's default.
void check_options(Options& o) {
  const Options defaults;
  for (const OptionRange& r : kOptionRanges) {
    if (o.*r.field < 0 || o.*r.field >= r.values) o.*r.field = defaults.*r.field;
  }
}

void check_combination_rules(CombinationRules& rules) {
  const CombinationRules defaults;
  constexpr int CombinationRules::*kSwitches[] = {
      &CombinationRules::seven_pairs_with_all_types,
      &CombinationRules::seven_pairs_with_reversible,
      &CombinationRules::seven_pairs_with_size_patterns,
      &CombinationRules::knitted_with_wait_patterns,
      &CombinationRules::wind_pungs_with_terminal_pung,
      &CombinationRules::kong_last_tile_both,
  };
  static_assert(std::size(kSwitches) == kCombinationRuleCount);
  for (int CombinationRules::*s : kSwitches) {
    if (rules.*s < 0 || rules.*s >= kSwitchValues) rules.*s = defaults.*s;
  }
}

// What a record field may hold. The bounds lie far beyond anything a player
// reaches; they keep a damaged file from making a negative count (later used
// as an index) or a value whose sums and averages overflow.
enum class FieldKind {
  kKept,     // unused or never read: stays as stored
  kCount,    // a number of matches, hands, wins or points of one win
  kSum,      // a sum of points or turns over many hands
  kScore,    // a signed score or sum of scores
  kPlace,    // 1..4, 0 in an empty recent-game slot
  kPattern,  // a pattern count, which stops at kPatternCountCap
};
constexpr int kCountCap = 999'999;
constexpr int kSumCap = 99'999'999;

int clamp_field(int v, FieldKind kind) {
  switch (kind) {
    case FieldKind::kKept: return v;
    case FieldKind::kCount: return std::clamp(v, 0, kCountCap);
    case FieldKind::kSum: return std::clamp(v, 0, kSumCap);
    case FieldKind::kScore: return std::clamp(v, -kSumCap, kSumCap);
    case FieldKind::kPlace: return std::clamp(v, 0, 4);
    case FieldKind::kPattern: return std::clamp(v, 0, kPatternCountCap);
  }
  return v;
}

using K = FieldKind;
constexpr FieldKind kCharacterRecordFields[] = {
    K::kKept, K::kKept, K::kKept,                     // unused_marker, unused_1, unused_2
    K::kCount, K::kScore,                             // games, total_score
    K::kCount, K::kCount, K::kCount, K::kCount,       // place_counts
};
constexpr FieldKind kRecentGameFields[] = {
    K::kCount, K::kPlace, K::kScore,   // game_number, place, final_score
    K::kCount, K::kCount, K::kCount,   // wins, self_draw_wins, deal_ins
};
constexpr FieldKind kCharacterStatsFields[] = {
    K::kCount, K::kCount, K::kCount, K::kCount, K::kCount,  // hands .. concealed_wins
    K::kKept,                                               // unused_5
    K::kCount, K::kSum,                                     // deal_ins, win_points
    K::kCount, K::kCount,                                   // max/min_win_points
    K::kScore, K::kScore,                                   // best/worst_game_score
    K::kSum,                                                // win_turns
    K::kCount, K::kCount,                                   // called_hands, called_wins
    K::kSum, K::kSum, K::kSum, K::kSum,                     // called_win_turns .. deal_in_points
    K::kCount,                                              // false_wins
    K::kKept, K::kKept, K::kKept, K::kKept, K::kKept,       // unused_20
    K::kKept, K::kKept, K::kKept, K::kKept, K::kKept,
};

// Clamps each int32 field of rec by the kind at its position.
template <typename Record, size_t N>
void clamp_record(Record& rec, const FieldKind (&kinds)[N]) {
  static_assert(sizeof(Record) == N * sizeof(int));
  int fields[N];
  std::memcpy(fields, &rec, sizeof fields);
  for (size_t i = 0; i < N; ++i) fields[i] = clamp_field(fields[i], kinds[i]);
  std::memcpy(&rec, fields, sizeof fields);
}

void check_records(RecordBlocks& r) {
  for (int c = 0; c < kCharacters; ++c) {
    clamp_record(r.character_records[c], kCharacterRecordFields);
    for (RecentGame& game : r.recent_games[c]) clamp_record(game, kRecentGameFields);
    clamp_record(r.character_stats[c], kCharacterStatsFields);
    for (int& n : r.pattern_counts[c]) n = clamp_field(n, FieldKind::kPattern);
  }
}

}  // namespace

void read_window_position(Game& g) {
  ShellState& sh = g.shell;
  std::int32_t xy[2] = {0, 0};
  read_into(player_file_path(g, kWindowFile), xy, sizeof xy);
  sh.window_x = std::max(0, xy[0]);
  sh.window_y = std::max(0, xy[1]);
}

void write_window_position(const Game& g) {
  const std::int32_t xy[2] = {g.shell.window_x, g.shell.window_y};
  write_file_atomic(player_file_path(g, kWindowFile), xy, sizeof xy);
}

void read_settings_and_records(Game& g) {
  SettingsState& s = g.settings;
  // Only a save.dat that is not there clears the records. One that exists but
  // cannot be read keeps the copy in memory and is left alone by the writes
  // until a later click reads it, so its records are never replaced.
  switch (read_player_file(player_file_path(g, kRecordsFile), &s.saved_records,
                           sizeof s.saved_records, s.records_unreadable)) {
    case ReadResult::kRead: check_records(s.saved_records); break;
    case ReadResult::kMissing: clear_saved_records(g); break;
    case ReadResult::kUnreadable: break;
  }
  if (read_player_file(player_file_path(g, kOptionsFile), &s.options, sizeof s.options,
                       s.options_unreadable) == ReadResult::kRead) {
    check_options(s.options);
  }
  if (read_player_file(player_file_path(g, kRulesFile), &s.combination_rules,
                       sizeof s.combination_rules, s.rules_unreadable) == ReadResult::kRead) {
    check_combination_rules(s.combination_rules);
  }
}

void write_options(const Game& g) {
  write_unless_unreadable(player_file_path(g, kOptionsFile), g.settings.options_unreadable,
                          &g.settings.options, sizeof g.settings.options);
}

void write_combination_rules(const Game& g) {
  write_unless_unreadable(player_file_path(g, kRulesFile), g.settings.rules_unreadable,
                          &g.settings.combination_rules, sizeof g.settings.combination_rules);
}

void write_records(const Game& g) {
  write_unless_unreadable(player_file_path(g, kRecordsFile), g.settings.records_unreadable,
                          &g.settings.saved_records, sizeof g.settings.saved_records);
}

void clear_saved_records(Game& g) {
  RecordBlocks& r = g.settings.saved_records;
  for (CharacterRecord& rec : r.character_records) {
    rec.games = 0;
    rec.total_score = 0;
    rec.place_counts = {};
  }
  r.recent_games = {};
  r.character_stats = {};
  r.pattern_counts = {};
}

void copy_saved_to_working(Game& g) { g.settings.working_records = g.settings.saved_records; }

void copy_working_to_saved(Game& g) { g.settings.saved_records = g.settings.working_records; }

}  // namespace kokuhyo
