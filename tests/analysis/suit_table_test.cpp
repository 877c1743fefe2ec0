#include "analysis/suit_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "analysis/distance_fixture.h"
#include "analysis/split_search.h"
#include "analysis/suit_table_build.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

// Without the environment variable the path is relative, so the tests must then be started from a
// directory that holds assets.
std::string table_path() {
  const char* dir = std::getenv("KOKUHYO_ASSET_DIR");
  return std::string(dir ? dir : "assets") + "/data/hai.dat";
}

// "1122" -> the counts of one suit.
SuitShape shape_of(std::string_view numbers) {
  SuitShape s{};
  // at() throws on any character outside 1 to 9 instead of writing beyond the array.
  for (char c : numbers) ++s.at(c - '1');
  return s;
}

const std::vector<SuitRecord>& table() { return test::table_assets()->suit_pattern_table; }

TEST(SuitTableFile, HoldsEveryShapeOnceInAscendingKeyOrder) {
  const auto bytes = read_whole_file(table_path());
  ASSERT_TRUE(bytes);
  // 405350 records of 8 bytes.
  ASSERT_EQ(bytes->size(), 3242800u);
  // Little-endian key, value pairs: the second record is the lone 9 (key 1,
  // nothing to split), the last 1111 2222 3333 44 (three pungs, a chow and a
  // pair).
  const std::vector<std::uint8_t> second(bytes->begin() + 8, bytes->begin() + 16);
  EXPECT_EQ(second, (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
  const std::vector<std::uint8_t> last(bytes->end() - 8, bytes->end());
  EXPECT_EQ(last, (std::vector<std::uint8_t>{64, 244, 121, 26, 124, 121, 0, 0}));
  const auto& t = table();
  ASSERT_EQ(t.size(), 405350u);
  EXPECT_EQ(t.front().key, 0);
  EXPECT_EQ(t.front().value, 0);
  EXPECT_EQ(t.back().key, 444200000);
  // Strictly ascending also rules out a repeated key, and the binary search depends on this order.
  for (size_t i = 1; i < t.size(); ++i) ASSERT_LT(t[i - 1].key, t[i].key) << "record " << i;

  // Every count vector 0..4 with at most 14 tiles, enumerated on its own,
  // number 1 first.
  std::vector<std::int32_t> expected;
  // A lambda cannot name itself, so it gets itself as the first argument. Taking number 1 first
  // and counting c upwards yields the keys in ascending order, which allows the comparison record
  // by record below.
  auto enumerate = [&](auto&& self, int number, std::int32_t key, int tiles) -> void {
    if (number == kSuitNumbers) {
      expected.push_back(key);
      return;
    }
    for (int c = 0; c <= 4 && tiles + c <= 14; ++c) self(self, number + 1, key * 10 + c, tiles + c);
  };
  enumerate(enumerate, 0, 0, 0);
  ASSERT_EQ(expected.size(), t.size());
  for (size_t i = 0; i < t.size(); ++i) ASSERT_EQ(t[i].key, expected[i]) << "record " << i;
}

TEST(SuitTableFile, IsWhatTheGeneratorMakesOnEveryRun) {
  const auto bytes = read_whole_file(table_path());
  ASSERT_TRUE(bytes);
  const auto first = generate_suit_table();
  EXPECT_EQ(suit_table_bytes(first), *bytes);
  EXPECT_EQ(suit_table_bytes(generate_suit_table()), suit_table_bytes(first));
}

struct RecordCase {
  const char* numbers;
  SuitSplit split;
};

class SuitTableRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(SuitTableRecord, HoldsTheHandCheckedSplit) {
  const RecordCase& c = GetParam();
  const std::int32_t key = suit_key(shape_of(c.numbers));
  const auto& t = table();
  // Searched directly rather than with suit_table_value, which returns some record's value even
  // for a key the table lacks; the two asserts then show that the record exists.
  const auto it = std::lower_bound(t.begin(), t.end(), key,
                                   [](const SuitRecord& r, std::int32_t k) { return r.key < k; });
  ASSERT_NE(it, t.end());
  ASSERT_EQ(it->key, key);
  EXPECT_EQ(unpack_split(it->value), c.split) << "value " << it->value;
}

// {pungs, chows, pairs, adjacent, gapped}
INSTANTIATE_TEST_SUITE_P(
    Shapes, SuitTableRecord,
    ::testing::Values(RecordCase{"", {0, 0, 0, 0, 0}}, RecordCase{"111", {1, 0, 0, 0, 0}},
                      RecordCase{"123", {0, 1, 0, 0, 0}},
                      // Two pairs and two adjacent partials weigh the same: pairs win.
                      RecordCase{"1122", {0, 0, 2, 0, 0}}, RecordCase{"13579", {0, 0, 0, 0, 2}},
                      // 111 234 567 999 beats 11 123 456 789 99 on sets.
                      RecordCase{"1112345678999", {2, 2, 0, 0, 0}},
                      RecordCase{"111122223333", {3, 1, 0, 0, 0}},
                      RecordCase{"19", {0, 0, 0, 0, 0}}, RecordCase{"12", {0, 0, 0, 1, 0}},
                      RecordCase{"13", {0, 0, 0, 0, 1}},
                      // 123 with a leftover beats 12 33 on sets; 11 123 beats 111 23 on pairs.
                      RecordCase{"1233", {0, 1, 0, 0, 0}}, RecordCase{"11123", {0, 1, 1, 0, 0}},
                      RecordCase{"1111", {1, 0, 0, 0, 0}}, RecordCase{"123456789", {0, 3, 0, 0, 0}},
                      RecordCase{"11223344556677", {0, 4, 1, 0, 0}},
                      RecordCase{"11112222333344", {3, 1, 1, 0, 0}},
                      RecordCase{"24688", {0, 0, 1, 0, 1}}, RecordCase{"99", {0, 0, 1, 0, 0}}));

// The table's split must be one the shape allows and as good as the best of
// all splits on its ranking: 2 x sets + pairs + partials, then sets, then
// pairs.
void expect_best_split(const SuitShape& shape, const std::vector<SuitRecord>& t) {
  TileCounts cnt{};
  for (int n = 0; n < kSuitNumbers; ++n) cnt[n + 1] = shape[n];
  // Many splits have the same part counts, so a set keeps the lookup below small.
  std::set<test::PartCounts> possible;
  test::for_each_split(cnt, [&](const test::PartCounts& p) { possible.insert(p); });
  // Tuples compare from left to right, so the later fields only break ties: 11123 scores 3 with
  // one set both as 111 23 and as 11 123, and the pair decides for the second.
  auto rank = [](int sets, int pairs, int partials) {
    return std::make_tuple(2 * sets + pairs + partials, sets, pairs);
  };
  auto best = rank(0, 0, 0);
  for (const auto& p : possible) best = std::max(best, rank(p.sets(), p.pairs, p.partials()));

  const std::int32_t key = suit_key(shape);
  const SuitSplit s = unpack_split(suit_table_value(t, key));
  const test::PartCounts stored{s.pungs, s.chows, s.pairs, s.adjacent, s.gapped};
  // Both checks are needed. A good rank could belong to a split the tiles do not allow, and the
  // exact counts cannot be demanded because splits may tie: 111222333 is three pungs or three
  // chows at the same rank.
  EXPECT_TRUE(possible.count(stored)) << "key " << key << ": not a split of the shape";
  EXPECT_EQ(rank(s.sets(), s.pairs, s.partials()), best) << "key " << key;
}

TEST(SuitTableValues, MatchAnExhaustiveSplitSearchOnRandomShapes) {
  const auto& t = table();
  ASSERT_EQ(t.size(), 405350u);
  // A fixed seed with plain remainders gives the same shapes on every platform, which the standard
  // distributions do not promise.
  std::mt19937 rng(20240601);
  for (int round = 0; round < 4000; ++round) {
    SuitShape shape{};
    const int tiles = 1 + static_cast<int>(rng() % kMaxSuitTiles);
    for (int placed = 0; placed < tiles;) {
      const int n = static_cast<int>(rng() % kSuitNumbers);
      // A number that already has its full copies is drawn again without counting, so the shape
      // always ends with exactly the chosen number of tiles.
      if (shape[n] < kMaxSuitCopies) {
        ++shape[n];
        ++placed;
      }
    }
    expect_best_split(shape, t);
    // One bad shape is enough to go by; a broken table would otherwise report thousands.
    if (HasFailure()) break;
  }
}

TEST(SuitTableSearch, FindsEveryKeyOfTheTableAtItsOwnRecord) {
  std::vector<SuitRecord> t = table();
  ASSERT_EQ(t.size(), 405350u);
  // Replacing each value by its index makes the lookup reveal which record it stopped at.
  for (size_t i = 0; i < t.size(); ++i) t[i].value = static_cast<std::int32_t>(i);
  for (size_t i = 1; i < t.size(); ++i) {
    ASSERT_EQ(suit_table_value(t, t[i].key), static_cast<std::int32_t>(i)) << "key " << t[i].key;
  }
}

TEST(SuitTableSearch, StaysInsideTheTableForKeysItLacks) {
  std::vector<SuitRecord> t = table();
  for (size_t i = 0; i < t.size(); ++i) t[i].value = static_cast<std::int32_t>(i);
  // A count of 5 or 15 tiles never occurs in a hand: such keys are absent,
  // and the largest runs the search past the end of the table unless held.
  for (std::int32_t key : {444444444, 999999999, 500000000, 5, 444300000, 1}) {
    const std::int32_t i = suit_table_value(t, key);
    EXPECT_GE(i, 0) << key;
    EXPECT_LT(i, 405350) << key;
  }
  // Greater than every key, so the search must come to rest on the last record.
  EXPECT_EQ(suit_table_value(t, 999999999), 405349);
}

// Every shape's value read in one probe at its place against the halving
// search, on the table itself and on tables whose keys are not all where a
// complete table holds them (the search answers there, whatever it finds).
TEST(SuitTableSearch, ReadingAShapeAtItsPlaceGivesTheSearchsValue) {
  std::vector<SuitShape> shapes;
  SuitShape shape{};
  auto enumerate = [&](auto&& self, int number, int tiles) -> void {
    if (number == kSuitNumbers) {
      shapes.push_back(shape);
      return;
    }
    for (int c = 0; c <= 4 && tiles + c <= 14; ++c) {
      shape[number] = c;
      self(self, number + 1, tiles + c);
    }
    shape[number] = 0;
  };
  enumerate(enumerate, 0, 0);
  // Counts no hand of four copies holds: past either half's digits, past 14.
  for (const SuitShape& odd : {SuitShape{5}, SuitShape{0, 0, 0, 0, 0, 0, 0, 0, 10},
                               SuitShape{4, 4, 4, 4}, SuitShape{0, 0, 0, 0, 4, 4, 4, 4},
                               SuitShape{0, 0, 0, 9, 9}, SuitShape{1, 0, 0, 0, 12}}) {
    shapes.push_back(odd);
  }

  // Each shape's place is its record's index in the table.
  const auto& t = table();
  for (size_t i = 0; i < t.size(); ++i) {
    const SuitCode code = suit_code(shapes[i]);
    ASSERT_EQ(code.key(), t[i].key);
    ASSERT_EQ(kSuitHighPlace[code.high()] + kSuitLowPlace[14 - code.high_tiles()][code.low()],
              static_cast<std::int32_t>(i))
        << "key " << t[i].key;
  }

  std::vector<SuitRecord> numbered = table();
  for (size_t i = 0; i < numbered.size(); ++i) numbered[i].value = static_cast<std::int32_t>(i);
  std::vector<SuitRecord> doubled = numbered;  // every key but 0 misses
  for (auto& r : doubled) r.key *= 2;
  std::vector<SuitRecord> shifted = numbered;  // the records from 1 on hold the next key
  for (size_t i = 1; i + 1 < shifted.size(); ++i) shifted[i].key = numbered[i + 1].key;
  shifted.back().key = 999999999;
  std::vector<SuitRecord> shorter(numbered.begin(), numbered.end() - 1);

  const std::pair<const char*, const std::vector<SuitRecord>*> tables[] = {
      {"the table", &numbered}, {"keys doubled", &doubled},
      {"keys shifted", &shifted}, {"one record short", &shorter}};
  for (const auto& [name, t] : tables) {
    for (const SuitShape& s : shapes) {
      ASSERT_EQ(suit_code_value(*t, suit_code(s)), suit_table_value(*t, suit_key(s)))
          << name << ", key " << suit_key(s);
    }
  }
}

TEST(SuitCodes, AddAndSubtractLikeTheirCounts) {
  const SuitShape a = shape_of("1123456789");
  const SuitShape b = shape_of("1155");
  SuitShape sum{};
  for (int n = 0; n < kSuitNumbers; ++n) sum[n] = a[n] + b[n];
  EXPECT_EQ(suit_code(a) + suit_code(b), suit_code(sum));
  EXPECT_EQ(suit_code(sum) - suit_code(b), suit_code(a));
  EXPECT_EQ(suit_code(sum).key(), suit_key(sum));
  EXPECT_EQ(suit_code(sum) - suit_code_of_number(5, 2), suit_code(shape_of("111123456789")));
  // Number 1 twice is 2 x 5^3 in the high half, number 5 twice 2 x 5^4 in
  // the low one.
  const SuitCode b_code = suit_code(b);
  EXPECT_EQ(b_code.key(), 200020000);
  EXPECT_EQ(b_code.high(), 250);
  EXPECT_EQ(b_code.low(), 1250);
  EXPECT_EQ(b_code.high_tiles(), 2);
  // Fourteen tiles of one number fit every field.
  const SuitCode many = suit_code_of_number(9, 14);
  EXPECT_EQ(many.key(), 14);
  EXPECT_EQ(many.low(), 14);
  EXPECT_EQ((many - suit_code_of_number(9, 13)), suit_code(shape_of("9")));
}

// Damages to the file image that must make the table count as missing.
struct DamageCase {
  const char* name;
  // A plain function pointer is enough, because the damages capture nothing.
  void (*damage)(std::vector<std::uint8_t>& bytes);
};

// Writes v in the file's little-endian order. The cast to unsigned turns -1 into four bytes of
// 255.
void put32(std::vector<std::uint8_t>& b, size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

// The first three change the size of the file; the others keep it, so only a check of the contents
// can find them. Record 100 starts at byte 800, and the value of record 1000 lies 4 bytes into it.
// 100000 is the first number that no longer fits the five digits of a split.
const DamageCase kDamages[] = {
    {"empty", [](std::vector<std::uint8_t>& b) { b.clear(); }},
    {"one record short", [](std::vector<std::uint8_t>& b) { b.resize(b.size() - 8); }},
    {"one byte long", [](std::vector<std::uint8_t>& b) { b.push_back(0); }},
    {"two records swapped",
     [](std::vector<std::uint8_t>& b) {
       std::swap_ranges(b.begin() + 800, b.begin() + 808, b.begin() + 808);
     }},
    {"a key repeated",
     [](std::vector<std::uint8_t>& b) {
       std::copy(b.begin() + 800, b.begin() + 804, b.begin() + 808);
     }},
    {"a negative value", [](std::vector<std::uint8_t>& b) { put32(b, 8 * 1000 + 4, -1); }},
    {"a value of six digits", [](std::vector<std::uint8_t>& b) { put32(b, 8 * 1000 + 4, 100000); }},
};

TEST(SuitTableLoad, ReadsTheGeneratedFileAndTreatsDamagedOnesAsMissing) {
  const auto good = read_whole_file(table_path());
  ASSERT_TRUE(good);
  test::TempDir dir;
  Assets assets;
  load_suit_table(table_path(), assets);
  EXPECT_TRUE(assets.suit_table_loaded);
  EXPECT_EQ(assets.suit_pattern_table.size(), 405350u);

  load_suit_table(dir.file("absent.dat"), assets);
  EXPECT_FALSE(assets.suit_table_loaded) << "absent file";
  EXPECT_TRUE(assets.suit_pattern_table.empty());

  for (const DamageCase& c : kDamages) {
    std::vector<std::uint8_t> bytes = *good;
    c.damage(bytes);
    ASSERT_TRUE(write_file_atomic(dir.file("hai.dat"), bytes.data(), bytes.size()));
    // Loads the good file first, so that the damaged one meets a filled table and has to empty it.
    // Otherwise the checks could pass on what the previous case left.
    load_suit_table(table_path(), assets);
    load_suit_table(dir.file("hai.dat"), assets);
    EXPECT_FALSE(assets.suit_table_loaded) << c.name;
    EXPECT_TRUE(assets.suit_pattern_table.empty()) << c.name;
  }
}

}  // namespace
}  // namespace kokuhyo
