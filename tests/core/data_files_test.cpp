/*
 * Checks how the settings and record files travel between the data folder and a Game: reading at
 * the title click, writing afterwards, and what survives when either fails. The helpers at the top
 * turn option, rule and record structs into raw bytes or int32 lists and back, so that tests can
 * build short, long or damaged files and compare results value by value. Most tests fill a
 * temporary folder, point Game::data_dir at it, call the read or write functions and compare
 * memory or file bytes with an expected copy. Memory starts from marked values that differ from
 * the defaults and from the files, so a kept value can be told from a loaded one.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the ints in the host's byte order, so 1 becomes 01 00 00 00 on a little-endian machine.
// The list may have any length, which is how a rule file of three ints (12 bytes) is made.
Bytes ints(const std::vector<std::int32_t>& v) {
  Bytes b(v.size() * 4);
  std::memcpy(b.data(), v.data(), b.size());
  return b;
}

// Cuts a file image to n bytes. An n above the current size would add zero bytes instead, so
// callers pass a smaller one.
Bytes first(Bytes b, size_t n) {
  b.resize(n);
  return b;
}

// Drops the spaces first, so pairs are taken across group borders: "01 00" gives the two bytes 1
// and 0. A last digit without a partner is ignored, and anything that is not a hex digit makes
// stoi throw or stop early.
Bytes from_hex(const std::string& hex) {
  Bytes b;
  std::string digits;
  for (char ch : hex) {
    if (ch != ' ') digits += ch;
  }
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    b.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return b;
}

// Takes the object's memory as it stands, which equals the file image only for a trivially
// copyable struct without padding. The record blocks give 1,260 * 4 = 5,040 bytes this way.
template <typename T>
Bytes bytes_of(const T& value) {
  Bytes b(sizeof value);
  std::memcpy(b.data(), &value, sizeof value);
  return b;
}

// The record blocks as their 1,260 int32 in file order.
std::vector<std::int32_t> record_ints(const RecordBlocks& r) {
  std::vector<std::int32_t> v(sizeof r / 4);
  std::memcpy(v.data(), &r, sizeof r);
  return v;
}

// Reads sizeof(RecordBlocks) bytes whatever the length of v, so v must hold at least 1,260 ints.
// Values are not checked, which lets tests build records that break the valid ranges.
RecordBlocks records_from(const std::vector<std::int32_t>& v) {
  RecordBlocks r;
  std::memcpy(static_cast<void*>(&r), v.data(), sizeof r);
  return r;
}

// Needs one int for each option, 19 in all, in the order of the struct's fields. A shorter list
// would be read past its end.
Options options_from(const std::vector<std::int32_t>& v) {
  Options o;
  std::memcpy(static_cast<void*>(&o), v.data(), sizeof o);
  return o;
}

// n must not be below the current size: the subtraction is unsigned and would wrap to a huge
// count.
Bytes padded(Bytes b, size_t n, std::uint8_t fill) {
  b.insert(b.end(), n - b.size(), fill);
  return b;
}

// The one value also lands in the recent games' places, where only 0 to 4 survive a read
// unchanged. Fills of 2 and 3 stay in that range; 7 serves only for a write that is not read back.
RecordBlocks filled_records(int value) {
  return records_from(std::vector<std::int32_t>(sizeof(RecordBlocks) / 4, value));
}

// Every option at a valid value other than its default, the switches the
// other way round: what "kept in memory" looks like.
constexpr Options kMarkedOptions{2, 1, 1, 1, 1, 0, 2, 0, 0, 0, 0, 0, 1, 1, 2, 2, 6, 2, 1};
// The exact opposite of the default rules 1 1 1 0 0 1, so a rule reset to its default shows in any
// position.
constexpr CombinationRules kMarkedRules{0, 0, 0, 1, 1, 0};
// Every option at the top of its range.
constexpr Options kTopOptions{2, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 6, 2, 1};

// Saved records are 3 and working records 5, while the valid save.dat holds 2 and cleared fields
// hold 0. The number found after a read therefore tells where it came from, and a mix-up of the
// two copies shows as well.
SettingsState marked_settings() {
  SettingsState s;
  s.options = kMarkedOptions;
  s.combination_rules = kMarkedRules;
  s.saved_records = filled_records(3);
  s.working_records = filled_records(5);
  return s;
}

// Records are compared as ints so that a failure prints values instead of single bytes. The
// working copy is always compared too, which makes every caller also check that it was left alone.
void expect_same(const SettingsState& got, const SettingsState& want) {
  EXPECT_EQ(bytes_of(got.options), bytes_of(want.options));
  EXPECT_EQ(bytes_of(got.combination_rules), bytes_of(want.combination_rules));
  EXPECT_EQ(record_ints(got.saved_records), record_ints(want.saved_records));
  EXPECT_EQ(record_ints(got.working_records), record_ints(want.working_records));
}

// What a missing save.dat leaves: the first three fields of each character
// record as they were, everything else of the saved copy zero.
void clear_saved(SettingsState& s) {
  // Models the clearing independently of clear_saved_records, so that the expectation does not
  // depend on the function under test. The old record is copied before the reset because the reset
  // overwrites the three fields that must survive.
  for (CharacterRecord& rec : s.saved_records.character_records) {
    const CharacterRecord kept = rec;
    rec = CharacterRecord{};
    rec.unused_marker = kept.unused_marker;
    rec.unused_1 = kept.unused_1;
    rec.unused_2 = kept.unused_2;
  }
  s.saved_records.recent_games = {};
  s.saved_records.character_stats = {};
  s.saved_records.pattern_counts = {};
}

// When directory is set, bytes is not used. A file that a scenario does not list is not created,
// which stands for a missing file.
struct PlayerFile {
  const char* name;
  Bytes bytes;
  bool directory = false;  // a folder in the file's place: present but unreadable
};

// A valid save.dat whose every value is 2 (a place of 2 included).
Bytes valid_save() { return bytes_of(filled_records(2)); }

// A save.dat with damaged values at known places; the rest is 2.
Bytes damaged_save() {
  // Covers both ends of the ranges: negative counts, values far above the caps, and a place on
  // either side of 0 to 4. The unused fields get extreme values as well, to show that clamping
  // passes over them.
  RecordBlocks r = filled_records(2);
  r.character_records[0].unused_marker = INT_MIN;
  r.character_records[0].games = -5;
  r.character_records[1].total_score = INT_MIN;
  r.character_records[2].place_counts[3] = INT_MAX;
  r.recent_games[3][0].place = 9;
  r.recent_games[3][1].place = -1;
  r.recent_games[3][2].final_score = INT_MAX;
  r.character_stats[4].hands = -1;
  r.character_stats[4].unused_5 = -77;
  r.character_stats[4].win_points = INT_MAX;
  r.character_stats[5].unused_20[9] = INT_MIN;
  r.pattern_counts[6][0] = 10000;
  r.pattern_counts[6][80] = -3;
  return bytes_of(r);
}

// Has to mirror damaged_save() field by field. Limits go to the nearest end, not to a default: a
// place of 9 becomes 4 and -1 becomes 0, a score of INT_MIN becomes -99,999,999, and a negative
// count becomes 0.
void expect_damaged_save_clamped(SettingsState& s) {
  s.saved_records = filled_records(2);
  RecordBlocks& r = s.saved_records;
  r.character_records[0].unused_marker = INT_MIN;  // never read: as stored
  r.character_records[0].games = 0;
  r.character_records[1].total_score = -99'999'999;
  r.character_records[2].place_counts[3] = 999'999;
  r.recent_games[3][0].place = 4;
  r.recent_games[3][1].place = 0;
  r.recent_games[3][2].final_score = 99'999'999;
  r.character_stats[4].hands = 0;
  r.character_stats[4].unused_5 = -77;
  r.character_stats[4].win_points = 99'999'999;
  r.character_stats[5].unused_20[9] = INT_MIN;
  r.pattern_counts[6][0] = kPatternCountCap;
  r.pattern_counts[6][80] = 0;
}

// Relies on kOptionCount ints being exactly the size of Options; a field added without raising the
// count would make the copy run past the vector.
std::vector<std::int32_t> option_ints(const Options& o) {
  std::vector<std::int32_t> v(kOptionCount);
  std::memcpy(v.data(), &o, sizeof o);
  return v;
}

// expect receives a copy of the marked settings and applies only the differences, so an empty
// function states that nothing may change.
struct FileScenario {
  const char* name;
  std::vector<PlayerFile> files;
  // The settings in memory afterwards, from those before the title click
  // (marked_settings()).
  std::function<void(SettingsState&)> expect;
};
// googletest finds this by argument-dependent lookup and prints the name; otherwise it would dump
// the object's raw bytes.
void PrintTo(const FileScenario& c, std::ostream* os) { *os << c.name; }

class FileScenarios : public ::testing::TestWithParam<FileScenario> {};

TEST_P(FileScenarios, LeaveTheseValuesInMemory) {
  const FileScenario& c = GetParam();
  test::TempDir dir;
  for (const PlayerFile& f : c.files) {
    if (f.directory) {
      // The inner folder makes the path a non-empty directory, which can neither be read as a file
      // nor replaced by renaming a file over it.
      std::filesystem::create_directories(dir.file(f.name) + "/inside");
      continue;
    }
    // The stream is closed at the end of each loop pass, so its bytes are on disk before the read
    // below.
    std::ofstream out(dir.file(f.name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(f.bytes.data()),
              static_cast<std::streamsize>(f.bytes.size()));
  }
  Game g;
  g.data_dir = dir.path();
  g.settings = marked_settings();
  // Taken before the read, since the expectation is a change to the earlier values and not to
  // whatever the read leaves.
  SettingsState want = g.settings;
  c.expect(want);
  read_settings_and_records(g);
  expect_same(g.settings, want);
}

const Bytes kDefaultOptionBytes = bytes_of(Options{});

// Missing files do not behave alike: without option.dat or rule_yaku.dat memory keeps its values,
// but without save.dat the saved records are cleared. That is why the option and rule scenarios
// also supply a valid save.dat and expect its 2s. An empty save.dat, in contrast, counts as
// present and keeps the records.
INSTANTIATE_TEST_SUITE_P(
    Files, FileScenarios,
    ::testing::Values(
        FileScenario{"NoFiles", {}, clear_saved},
        FileScenario{"Options0Bytes",
                     {{"save.dat", valid_save()}, {"option.dat", {}}},
                     [](SettingsState& s) { s.saved_records = filled_records(2); }},
        FileScenario{"Options40BytesFillTheFirstTen",
                     {{"save.dat", valid_save()}, {"option.dat", first(kDefaultOptionBytes, 40)}},
                     [](SettingsState& s) {
                       s.saved_records = filled_records(2);
                       // 40 bytes are ten whole ints. Those take the defaults 1 0 0 0 0 2 1 1 1 1,
                       // and the other nine keep the marked 0 0 1 1 2 2 6 2 1.
                       s.options = options_from(
                           {1, 0, 0, 0, 0, 2, 1, 1, 1, 1, 0, 0, 1, 1, 2, 2, 6, 2, 1});
                     }},
        // The 41st byte is the low byte of sound_effects: 1 over a 0.
        FileScenario{"Options41BytesFillPartOfTheEleventh",
                     {{"save.dat", valid_save()}, {"option.dat", first(kDefaultOptionBytes, 41)}},
                     [](SettingsState& s) {
                       s.saved_records = filled_records(2);
                       s.options = options_from(
                           {1, 0, 0, 0, 0, 2, 1, 1, 1, 1, 1, 0, 1, 1, 2, 2, 6, 2, 1});
                     }},
        FileScenario{"Options76Bytes",
                     {{"save.dat", valid_save()}, {"option.dat", kDefaultOptionBytes}},
                     [](SettingsState& s) {
                       s.saved_records = filled_records(2);
                       s.options = Options{};
                     }},
        FileScenario{"Options100BytesReadTheFirst76",
                     {{"save.dat", valid_save()},
                      {"option.dat", padded(bytes_of(kTopOptions), 100, 0xff)}},
                     [](SettingsState& s) {
                       s.saved_records = filled_records(2);
                       // The 24 bytes of 0xff after the first 76 must have no effect. Each option
                       // sits at its upper limit, so this also shows that the limit itself is
                       // accepted.
                       s.options = kTopOptions;
                     }},
        FileScenario{"OptionsOutOfRangeTakeDefaults",
                     {{"save.dat", valid_save()},
                      {"option.dat", ints({-1, 2, INT_MAX, INT_MIN, 2, 3, -3, 2, 2, 2, 2, 2,
                                           2, 2, 3, 3, 7, 3, 2})}},
                     [](SettingsState& s) {
                       s.saved_records = filled_records(2);
                       // Most inputs are just one above the top value, such as 7 where 6 is
                       // allowed, which pins the range check at its edge. Out-of-range options
                       // fall back to the default rather than to the marked value or the nearest
                       // limit.
                       s.options = Options{};
                     }},
        FileScenario{"RulesShortFillWhatTheyHold",
                     {{"save.dat", valid_save()}, {"rule_yaku.dat", ints({1, 1, 1})}},
                     [](SettingsState& s) {
                       s.saved_records = filled_records(2);
                       // Three ints come from the file; the last three, 1 1 0, stay as marked.
                       s.combination_rules = {1, 1, 1, 1, 1, 0};
                     }},
        FileScenario{"RulesOutOfRangeTakeDefaults",
                     {{"save.dat", valid_save()},
                      {"rule_yaku.dat", ints({2, -1, INT_MAX, INT_MIN, 1, 0})}},
                     [](SettingsState& s) {
                       s.saved_records = filled_records(2);
                       // Each rule is judged on its own: the first four are invalid and become the
                       // defaults 1 1 1 0, while the valid 1 and 0 at the end are kept although
                       // their defaults are 0 and 1.
                       s.combination_rules = {1, 1, 1, 0, 1, 0};
                     }},
        FileScenario{"SaveShortFillsTheFirstBlocks",
                     {{"save.dat", first(valid_save(), 300)}},
                     [](SettingsState& s) {
                       std::vector<std::int32_t> v = record_ints(s.saved_records);
                       // 300 bytes are 75 ints: the 63 of the seven character records, then 12
                       // more, which are the first two recent games of the first character at six
                       // ints each. Everything after them keeps the marked 3.
                       std::fill(v.begin(), v.begin() + 75, 2);
                       s.saved_records = records_from(v);
                     }},
        FileScenario{"SaveEmptyKeepsTheRecords", {{"save.dat", {}}}, [](SettingsState&) {}},
        FileScenario{"SaveOutOfRangeIsClamped", {{"save.dat", damaged_save()}},
                     expect_damaged_save_clamped},
        FileScenario{"SaveLongerReadsItsBlocks",
                     {{"save.dat", padded(valid_save(), 6000, 0x7f)}},
                     [](SettingsState& s) { s.saved_records = filled_records(2); }},
        FileScenario{"UnreadableFilesKeepMemory",
                     {{"save.dat", {}, true}, {"option.dat", {}, true}, {"rule_yaku.dat", {}, true}},
                     [](SettingsState&) {}},
        FileScenario{"AllFilesValid",
                     {{"save.dat", valid_save()},
                      {"option.dat", bytes_of(kTopOptions)},
                      {"rule_yaku.dat", ints({0, 1, 0, 1, 0, 1})}},
                     [](SettingsState& s) {
                       s.saved_records = filled_records(2);
                       s.options = kTopOptions;
                       s.combination_rules = {0, 1, 0, 1, 0, 1};
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs on an untouched Game, unlike the NoFiles scenario. A missing save.dat clears the records
// but keeps the first three fields, so the initial 1 in each record's first field must survive.
TEST(FirstStart, NoFilesLeaveTheInitialData) {
  test::TempDir dir;
  Game g;
  g.data_dir = dir.path();
  read_settings_and_records(g);
  EXPECT_EQ(option_ints(g.settings.options),
            (std::vector<std::int32_t>{1, 0, 0, 0, 0, 2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(bytes_of(g.settings.combination_rules), ints({1, 1, 1, 0, 0, 1}));
  const std::vector<std::int32_t> r = record_ints(g.settings.saved_records);
  for (size_t i = 0; i < r.size(); ++i) {
    // The seven character records take nine ints each, so the first fields are ints 0, 9, 18 and
    // so on up to 54.
    const bool marker = i < 63 && i % 9 == 0;
    EXPECT_EQ(r[i], marker ? 1 : 0) << "int " << i;
  }
}

// The initial data, written byte for byte.
TEST(DefaultsWritten, OptionsAndRules) {
  test::TempDir dir;
  Game g;
  // This folder does not exist yet, so the first write has to create it.
  g.data_dir = dir.path() + "/created";
  write_options(g);
  write_combination_rules(g);
  EXPECT_EQ(read_whole_file(g.data_dir + "/option.dat"),
            from_hex("01000000 00000000 00000000 00000000 00000000 02000000 01000000"
                     "01000000 01000000 01000000 01000000 01000000 00000000 00000000"
                     "00000000 01000000 00000000 00000000 00000000"));
  EXPECT_EQ(read_whole_file(g.data_dir + "/rule_yaku.dat"),
            from_hex("01000000 01000000 01000000 00000000 00000000 01000000"));
}

TEST(DefaultsWritten, Records) {
  test::TempDir dir;
  Game g;
  g.data_dir = dir.path();
  write_records(g);
  Bytes want;
  for (int c = 0; c < kCharacters; ++c) {
    const Bytes rec = from_hex("01000000 00000000 00000000 00000000 00000000"
                               "00000000 00000000 00000000 00000000");
    want.insert(want.end(), rec.begin(), rec.end());
  }
  // The seven records fill 7 * 36 = 252 bytes; the other 4,788 bytes, up to the full size of
  // 5,040, are zero.
  want.resize(5040, 0);
  EXPECT_EQ(read_whole_file(dir.file("save.dat")), want);
}

// Where the first and last int of each block lands in save.dat.
TEST(RecordsLayout, BlocksAtTheirOffsets) {
  test::TempDir dir;
  Game g;
  g.data_dir = dir.path();
  RecordBlocks& r = g.settings.saved_records;
  r.character_records[0].unused_marker = 0x11;
  r.character_records[6].place_counts[3] = 0x12;
  r.recent_games[0][0].game_number = 0x21;
  r.recent_games[6][9].deal_ins = 0x22;
  r.character_stats[0].hands = 0x31;
  r.character_stats[6].unused_20[9] = 0x32;
  r.pattern_counts[0][0] = 0x41;
  r.pattern_counts[6][80] = 0x42;
  write_records(g);
  const auto b = read_whole_file(dir.file("save.dat"));
  // Both checks are fatal because the loop below dereferences b and indexes up to byte 5,036.
  ASSERT_TRUE(b);
  ASSERT_EQ(b->size(), 5040u);
  // Each block ends one int before the next begins: 248 + 4 = 252, 1,928 + 4 = 1,932 and 2,768 + 4
  // = 2,772. Only the byte at each offset is compared, which is the low byte of a little-endian
  // int, so the probe values stay below 256.
  const std::pair<size_t, int> probes[] = {{0, 0x11},    {248, 0x12},  {252, 0x21},
                                           {1928, 0x22}, {1932, 0x31}, {2768, 0x32},
                                           {2772, 0x41}, {5036, 0x42}};
  for (const auto& [offset, value] : probes) EXPECT_EQ((*b)[offset], value) << offset;
}

TEST(RoundTrip, EveryBlockComesBackAsWritten) {
  test::TempDir dir;
  Game out;
  out.data_dir = dir.path();
  out.settings.options = kMarkedOptions;
  out.settings.combination_rules = {0, 1, 0, 1, 0, 1};
  // A distinct valid value in every field: places 1..4, some scores negative.
  std::vector<std::int32_t> v(sizeof(RecordBlocks) / 4);
  // With 1,260 ints the modulo changes nothing, and every int holds its own index. A field that
  // moved or swapped on the way would therefore show up.
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<std::int32_t>(i % 9000);
  RecordBlocks r = records_from(v);
  for (int c = 0; c < kCharacters; ++c) {
    r.character_records[c].total_score = -1000 * c - 1;
    // An index is not a valid place and would come back clamped to 4, so places are set again,
    // cycling through 1 to 4.
    for (int k = 0; k < kRecentGames; ++k) r.recent_games[c][k].place = 1 + (c + k) % 4;
    r.character_stats[c].worst_game_score = -c;
  }
  out.settings.saved_records = r;
  write_options(out);
  write_combination_rules(out);
  write_records(out);

  // A fresh Game starts from the initial data, so equal marked options and records can only have
  // come from the files. The working copies match because neither Game changed them.
  Game in;
  in.data_dir = dir.path();
  read_settings_and_records(in);
  expect_same(in.settings, out.settings);
}

// Writes that cannot be made change nothing: not memory, not the old file,
// and leave no temporary file behind.
struct FailedWrite {
  const char* name;
  void (*write)(const Game&);
  const char* file;
};
void PrintTo(const FailedWrite& c, std::ostream* os) { *os << c.name; }

class FailedWrites : public ::testing::TestWithParam<FailedWrite> {};

TEST_P(FailedWrites, AreSkipped) {
  const FailedWrite& c = GetParam();
  {
    Game g;
    // The kernel refuses new folders under /proc even to root, so the failure does not depend on
    // who runs the test.
    g.data_dir = "/proc/kokuhyo-no-such-dir";  // a folder nobody can create
    g.settings = marked_settings();
    c.write(g);
    expect_same(g.settings, marked_settings());
  }
  // A folder in the file's place cannot be replaced.
  test::TempDir dir;
  std::filesystem::create_directories(dir.file(c.file) + "/inside");
  Game g;
  g.data_dir = dir.path();
  c.write(g);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file(c.file) + "/inside"));
  // The folder standing in for the file must be the only entry; a leftover temporary file would
  // make the count 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FailedWrites,
    ::testing::Values(FailedWrite{"Options", write_options, "option.dat"},
                      FailedWrite{"Rules", write_combination_rules, "rule_yaku.dat"},
                      FailedWrite{"Records", write_records, "save.dat"},
                      FailedWrite{"WindowPosition", write_window_position, "win_xy.dat"}),
    [](const auto& info) { return std::string(info.param.name); });

// While one lives, no file can be opened: the error an I/O fault gives, and
// one that hits root as well (root reads a file of mode 0). The sanitizer's
// checks of virtual calls need a pipe, so only the read runs under it.
class NoFileCanBeOpened {
 public:
  // A soft limit of 0 makes every new open fail, while descriptors that are already open keep
  // working. The hard limit is left as it was, so the destructor can raise the soft limit again
  // without privileges.
  NoFileCanBeOpened() {
    getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit none = saved_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_NOFILE, &none);
  }
  ~NoFileCanBeOpened() { setrlimit(RLIMIT_NOFILE, &saved_); }
  // A copy would restore the limit a second time, possibly while another object still needs it at
  // 0.
  NoFileCanBeOpened(const NoFileCanBeOpened&) = delete;
  NoFileCanBeOpened& operator=(const NoFileCanBeOpened&) = delete;

 private:
  rlimit saved_{};
};

// How the three files of the title click are there but fail to read.
enum class Unreadable { kOpenFails, kNoPermission, kFolder };
struct UnreadableCase {
  const char* name;
  Unreadable how;
};
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableFiles : public ::testing::TestWithParam<UnreadableCase> {};

// The title click cannot read the files, so memory keeps the initial data;
// a finished match, the option pages and the rule page then write. Not one
// file may lose its bytes, and each is named on stderr.
TEST_P(UnreadableFiles, KeepTheirBytesThroughLaterWrites) {
  const UnreadableCase& c = GetParam();
  // Root bypasses permission bits and would read the file, so the case could not fail as intended.
  if (c.how == Unreadable::kNoPermission && geteuid() == 0) GTEST_SKIP() << "root reads any file";
  test::TempDir dir;
  const std::vector<PlayerFile> files = {{"save.dat", valid_save()},
                                         {"option.dat", bytes_of(kTopOptions)},
                                         {"rule_yaku.dat", ints({0, 1, 0, 1, 0, 1})}};
  namespace fs = std::filesystem;
  for (const PlayerFile& f : files) {
    if (c.how == Unreadable::kFolder) {
      fs::create_directories(dir.file(f.name) + "/inside");
      continue;
    }
    // The temporary stream is closed at the end of this statement, so the permissions are taken
    // away only after the bytes are written.
    std::ofstream(dir.file(f.name), std::ios::binary)
        .write(reinterpret_cast<const char*>(f.bytes.data()),
               static_cast<std::streamsize>(f.bytes.size()));
    if (c.how == Unreadable::kNoPermission) fs::permissions(dir.file(f.name), fs::perms::none);
  }
  Game g;
  g.data_dir = dir.path();
  ::testing::internal::CaptureStderr();
  // The capture of stderr has to begin before the limit drops, since it opens a temporary file of
  // its own. The inner scope ends right after the read, so the later writes run with the normal
  // limit and are held back for another reason than a failing open.
  if (c.how == Unreadable::kOpenFails) {
    NoFileCanBeOpened no_files;
    read_settings_and_records(g);
  } else {
    read_settings_and_records(g);
  }
  const SettingsState marked = marked_settings();
  // These values differ from the ones in all three files, so a write that did go through would
  // change the bytes checked below.
  g.settings.options = marked.options;
  g.settings.combination_rules = marked.combination_rules;
  g.settings.saved_records = marked.saved_records;
  write_records(g);
  write_options(g);
  write_combination_rules(g);
  const std::string said = ::testing::internal::GetCapturedStderr();

  for (const PlayerFile& f : files) {
    if (c.how == Unreadable::kFolder) {
      EXPECT_TRUE(fs::is_directory(dir.file(f.name) + "/inside")) << f.name;
    } else {
      // Read permission has to come back first, or the test itself could not compare a file left
      // with mode 0.
      fs::permissions(dir.file(f.name), fs::perms::owner_read);
      EXPECT_EQ(read_whole_file(dir.file(f.name)), f.bytes) << f.name;
    }
    // The capture spans the read and the three writes, so this asks only that the full path was
    // named at some point, not by which call.
    EXPECT_NE(said.find("cannot read " + dir.file(f.name)), std::string::npos) << said;
  }
  // Exactly the three original entries may remain, so a temporary file left by a skipped write
  // fails here.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFiles,
    ::testing::Values(UnreadableCase{"OpenFails", Unreadable::kOpenFails},
                      UnreadableCase{"NoPermission", Unreadable::kNoPermission},
                      UnreadableCase{"Folder", Unreadable::kFolder}),
    [](const auto& info) { return std::string(info.param.name); });

// Once a title click reads the file again, it is read and written as ever.
TEST(UnreadableFiles, AreReadAndWrittenAgainOnceTheyRead) {
  test::TempDir dir;
  std::ofstream(dir.file("save.dat"), std::ios::binary)
      .write(reinterpret_cast<const char*>(valid_save().data()), 5040);
  Game g;
  g.data_dir = dir.path();
  ::testing::internal::CaptureStderr();
  {
    NoFileCanBeOpened no_files;
    read_settings_and_records(g);
  }
  ::testing::internal::GetCapturedStderr();
  // The same Game reads again, now with the limit restored. Without this successful read, the
  // write below would be skipped as in the test above.
  read_settings_and_records(g);
  EXPECT_EQ(record_ints(g.settings.saved_records), record_ints(filled_records(2)));
  // 7 differs from the 2 that was just read, so the final comparison proves that the new write
  // reached the file.
  g.settings.saved_records = filled_records(7);
  write_records(g);
  EXPECT_EQ(read_whole_file(dir.file("save.dat")), bytes_of(filled_records(7)));
}

// Deleting save.dat between two title clicks clears the saved records but the
// first three fields of each character record, and never the working copy.
TEST(ClearSavedRecords, KeepsTheFirstThreeFieldsAndTheWorkingCopy) {
  Game g;
  g.settings = marked_settings();
  clear_saved_records(g);
  SettingsState want = marked_settings();
  // The saved 3s must become 0 outside the three kept fields, while the working 5s stay, which
  // shows a clearing of the wrong copy.
  clear_saved(want);
  expect_same(g.settings, want);
}

}  // namespace
}  // namespace kokuhyo
