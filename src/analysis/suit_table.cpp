/*
 * Converts the single-suit table between file bytes and records, searches it, and computes at
 * compile time the place tables that let suit_code_value skip the search. Loading passes the bytes
 * through parse_suit_table, which admits only strictly ascending keys, the order that both the
 * halving search and the place tables rely on. suit_table_bytes writes the layout that
 * parse_suit_table reads.
 */
#include "analysis/suit_table.h"

#include <algorithm>
#include <array>

#include "platform/files.h"

namespace kokuhyo {

namespace {

constexpr int kSearchStart = kSuitTableRecords / 2;
constexpr int kSearchProbes = 30;
constexpr std::int32_t kLargestValue = 99999;

std::int32_t read_le32(const std::uint8_t* p) {
  // Each byte is widened to unsigned before its shift, so a top byte of 128 or more cannot
  // overflow a signed int.
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
      static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

void write_le32(std::uint8_t* p, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

constexpr int kBase = kSuitCodeBase;

constexpr int digit_sum(int code) {
  int sum = 0;
  for (; code > 0; code /= kBase) sum += code % kBase;
  return sum;
}

using LowPlaces = std::array<std::array<std::uint16_t, kSuitLowCodes>, kMaxSuitTiles + 1>;

constexpr LowPlaces low_places() {
  LowPlaces places{};
  for (int left = 0; left <= kMaxSuitTiles; ++left) {
    int before = 0;
    for (int low = 0; low < kSuitLowCodes; ++low) {
      // Stored before low itself is counted, so a place counts smaller codes only: with left = 1
      // the codes 0, 1 and 5 fit, and low 5 gets place 2. A low with too many tiles gets a number
      // too, which is why suit_code_value compares the key.
      places[left][low] = static_cast<std::uint16_t>(before);
      if (digit_sum(low) <= left) ++before;
    }
  }
  return places;
}

// The shapes of numbers 5..9 with at most left tiles.
constexpr int low_shapes(int left) {
  int n = 0;
  for (int low = 0; low < kSuitLowCodes; ++low) n += digit_sum(low) <= left ? 1 : 0;
  return n;
}

constexpr std::array<std::int32_t, kSuitHighCodes> high_places() {
  std::array<int, kMaxSuitTiles + 1> shapes{};
  for (int left = 0; left <= kMaxSuitTiles; ++left) shapes[left] = low_shapes(left);
  std::array<std::int32_t, kSuitHighCodes> places{};
  std::int32_t before = 0;
  for (int high = 0; high < kSuitHighCodes; ++high) {
    places[high] = before;
    const int tiles = digit_sum(high);
    // Four counts can reach 16 tiles; such a high half has no records, and the test keeps the
    // index from going negative.
    if (tiles <= kMaxSuitTiles) before += shapes[kMaxSuitTiles - tiles];
  }
  return places;
}

}  // namespace

constexpr std::array<std::int32_t, kSuitHighCodes> kSuitHighPlace = high_places();
constexpr LowPlaces kSuitLowPlace = low_places();

std::int32_t suit_table_value(std::span<const SuitRecord> table, std::int32_t key) {
  const int last = static_cast<int>(table.size()) - 1;
  int i = std::min(kSearchStart, last);
  int step = kSearchStart;
  for (int probe = 0; probe < kSearchProbes; ++probe) {
    // The step never drops below 1, so late probes can still move to a neighbour that the rounded
    // halving stepped past.
    step = std::max(step / 2, 1);
    const std::int32_t here = table[i].key;
    if (key == here) break;
    i = std::clamp(key < here ? i - step : i + step, 0, last);
  }
  return table[i].value;
}

std::optional<std::vector<SuitRecord>> parse_suit_table(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kSuitTableBytes) return std::nullopt;
  std::vector<SuitRecord> records(kSuitTableRecords);
  for (int i = 0; i < kSuitTableRecords; ++i) {
    const std::uint8_t* p = bytes.data() + i * sizeof(SuitRecord);
    records[i] = {read_le32(p), read_le32(p + 4)};
    // Equal keys are refused as well as descending ones.
    if (i > 0 && records[i].key <= records[i - 1].key) return std::nullopt;
    if (records[i].value < 0 || records[i].value > kLargestValue) return std::nullopt;
  }
  return records;
}

std::vector<std::uint8_t> suit_table_bytes(std::span<const SuitRecord> records) {
  std::vector<std::uint8_t> bytes(records.size() * sizeof(SuitRecord));
  for (size_t i = 0; i < records.size(); ++i) {
    write_le32(bytes.data() + i * sizeof(SuitRecord), records[i].key);
    write_le32(bytes.data() + i * sizeof(SuitRecord) + 4, records[i].value);
  }
  return bytes;
}

void load_suit_table(const std::string& path, Assets& assets) {
  // Cleared before reading, so a failed load cannot leave an earlier table in use.
  assets.suit_pattern_table.clear();
  assets.suit_table_loaded = false;
  const auto bytes = read_whole_file(path);
  if (!bytes) return;
  auto records = parse_suit_table(*bytes);
  if (!records) return;
  assets.suit_pattern_table = std::move(*records);
  assets.suit_table_loaded = true;
}

}  // namespace kokuhyo
