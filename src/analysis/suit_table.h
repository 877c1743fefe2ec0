// The single-suit table: one record for every shape of one suit (the counts
// 0..4 of the numbers 1..9, at most 14 tiles), keyed by the counts read as a
// nine-digit decimal number (number 1 the highest digit), each value a best
// split of that suit alone packed in five decimal digits. The generator, the
// loader of data/hai.dat and the hand distance all go through this encoding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/assets.h"

namespace kokuhyo {

inline constexpr int kSuitNumbers = 9;
inline constexpr int kMaxSuitCopies = 4;
inline constexpr int kMaxSuitTiles = 14;
inline constexpr std::size_t kSuitTableBytes = sizeof(SuitRecord) * kSuitTableRecords;

// Counts of the numbers 1..9 of one suit, number n at index n - 1.
using SuitShape = std::array<int, kSuitNumbers>;

// A split of a suit's tiles into disjoint parts; leftover tiles are not
// recorded. Every field stays below 10.
struct SuitSplit {
  int pungs = 0;     // n n n
  int chows = 0;     // n n+1 n+2
  int pairs = 0;     // n n
  int adjacent = 0;  // n n+1
  int gapped = 0;    // n n+2

  int sets() const { return pungs + chows; }
  int partials() const { return adjacent + gapped; }
  friend bool operator==(const SuitSplit&, const SuitSplit&) = default;
};

constexpr std::int32_t suit_key(const SuitShape& shape) {
  std::int32_t key = 0;
  for (int c : shape) key = key * 10 + c;
  return key;
}

// The weight of one copy of number n (1..9) in a key.
constexpr std::int32_t suit_key_weight(int n) {
  std::int32_t w = 1;
  for (int k = n; k < kSuitNumbers; ++k) w *= 10;
  return w;
}

// value = pungs x 10000 + chows x 1000 + pairs x 100 + adjacent x 10 + gapped.
// Values of several suits add digit by digit (no digit reaches 10 in a hand of
// 14 tiles), so unpack_split also reads such a sum.
constexpr std::int32_t pack_split(const SuitSplit& s) {
  return s.pungs * 10000 + s.chows * 1000 + s.pairs * 100 + s.adjacent * 10 + s.gapped;
}

constexpr SuitSplit unpack_split(std::int32_t value) {
  return {value / 10000, value % 10000 / 1000, value % 1000 / 100, value % 100 / 10, value % 10};
}

// The value stored for key: the halving search from the middle of the table,
// at most 30 probes. A key missing from the table gives the value of the
// record where the search ended; the index is held inside the table, which
// must not be empty.
std::int32_t suit_table_value(std::span<const SuitRecord> table, std::int32_t key);

inline constexpr int kSuitCodeBase = kMaxSuitCopies + 1;
inline constexpr int kHighNumbers = 4;  // numbers 1..4 make the high half

// A suit's shape in the two forms the table is read through: its key, and
// the base-5 digits from which its place in a complete table follows (numbers
// 1..4 and 5..9 apart, so that one table of each half gives the place). All
// of it is packed in one word, each part in a field wide enough for a suit of
// up to 14 tiles, so that codes add and subtract like the counts they stand
// for, in one operation.
struct SuitCode {
  // Bits 32..63 the key; below, from bit 0: the tiles among numbers 1..4,
  // the counts of numbers 1..4 as base-5 digits (number 1 the highest), the
  // counts of numbers 5..9 likewise.
  std::uint64_t word = 0;

  static constexpr int kHighTilesShift = 0;
  static constexpr int kHighShift = 5;
  static constexpr int kLowShift = 16;
  static constexpr int kKeyShift = 32;

  constexpr std::int32_t key() const { return static_cast<std::int32_t>(word >> kKeyShift); }
  constexpr int high_tiles() const { return field(kHighTilesShift, kHighShift); }
  constexpr int high() const { return field(kHighShift, kLowShift); }
  constexpr int low() const { return field(kLowShift, kKeyShift); }

  friend constexpr SuitCode operator+(SuitCode a, SuitCode b) { return {a.word + b.word}; }
  friend constexpr SuitCode operator-(SuitCode a, SuitCode b) { return {a.word - b.word}; }
  friend bool operator==(const SuitCode&, const SuitCode&) = default;

 private:
  constexpr int field(int from, int to) const {
    return static_cast<int>((word >> from) & ((std::uint64_t{1} << (to - from)) - 1));
  }
};

// The code of a suit holding copies of number n (1..9) and nothing else.
constexpr SuitCode suit_code_of_number(int n, int copies) {
  std::uint64_t weight = 1;
  for (int k = n; k < (n <= kHighNumbers ? kHighNumbers : kSuitNumbers); ++k) weight *= kSuitCodeBase;
  const auto c = static_cast<std::uint64_t>(copies);
  std::uint64_t word = c * static_cast<std::uint64_t>(suit_key_weight(n)) << SuitCode::kKeyShift;
  if (n <= kHighNumbers) {
    word += c * weight << SuitCode::kHighShift;
    word += c << SuitCode::kHighTilesShift;
  } else {
    word += c * weight << SuitCode::kLowShift;
  }
  return {word};
}

// The code of shape.
constexpr SuitCode suit_code(const SuitShape& shape) {
  SuitCode code;
  for (int n = 1; n <= kSuitNumbers; ++n) code = code + suit_code_of_number(n, shape[n - 1]);
  return code;
}

// The place of a shape among the records of a complete table (ascending
// keys: number 1 the highest digit) splits into the records before its
// numbers 1..4, kSuitHighPlace[high], and those with the same numbers 1..4
// before its numbers 5..9, kSuitLowPlace[tiles left for 5..9][low].
inline constexpr int kSuitHighCodes = kSuitCodeBase * kSuitCodeBase * kSuitCodeBase * kSuitCodeBase;
inline constexpr int kSuitLowCodes = kSuitHighCodes * kSuitCodeBase;
extern const std::array<std::int32_t, kSuitHighCodes> kSuitHighPlace;
extern const std::array<std::array<std::uint16_t, kSuitLowCodes>, kMaxSuitTiles + 1> kSuitLowPlace;

// The value suit_table_value gives for code.key, in one probe where the
// table has kSuitTableRecords records and the one at the code's place in a
// complete table holds that key (the halving search of such a table in
// ascending key order finds every key it holds, so the record is the same);
// otherwise the table is searched.
inline std::int32_t suit_code_value(std::span<const SuitRecord> table, const SuitCode& code) {
  // In a table of this size the search's path to a record depends on the
  // record's index alone. A code of counts beyond four may lie outside the
  // place tables: the search answers for it, as for any key not at its place.
  const int high = code.high();
  const int low = code.low();
  const int high_tiles = code.high_tiles();
  if (high < kSuitHighCodes && low < kSuitLowCodes && high_tiles <= kMaxSuitTiles &&
      table.size() == kSuitTableRecords) {
    const auto place = static_cast<std::size_t>(kSuitHighPlace[high] +
                                                kSuitLowPlace[kMaxSuitTiles - high_tiles][low]);
    if (place < kSuitTableRecords && table[place].key == code.key()) return table[place].value;
  }
  return suit_table_value(table, code.key());
}

// The records of a table file image (little-endian key, value pairs), or
// nothing when it is not exactly kSuitTableRecords records with strictly
// ascending keys and every value a split of five decimal digits.
std::optional<std::vector<SuitRecord>> parse_suit_table(std::span<const std::uint8_t> bytes);

// The file image of records.
std::vector<std::uint8_t> suit_table_bytes(std::span<const SuitRecord> records);

// Reads the table file at path into assets; a missing or damaged file leaves
// the table empty and suit_table_loaded false.
void load_suit_table(const std::string& path, Assets& assets);

}  // namespace kokuhyo
