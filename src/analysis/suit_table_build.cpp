#include "analysis/suit_table_build.h"

#include <array>
#include <tuple>

#include "analysis/suit_table.h"

namespace kokuhyo {

namespace {

// Shapes are indexed in base 5, number 1 the highest digit: ascending indices
// are ascending keys, and taking tiles away always gives a smaller index, so
// one pass in index order finds every part's remainder already solved.
constexpr int kBase = kMaxSuitCopies + 1;

constexpr std::array<int, kSuitNumbers> digit_weights() {
  std::array<int, kSuitNumbers> w{};
  int x = 1;
  for (int n = kSuitNumbers - 1; n >= 0; --n) {
    w[n] = x;
    x *= kBase;
  }
  return w;
}
constexpr std::array<int, kSuitNumbers> kWeight = digit_weights();
constexpr int kShapes = kWeight[0] * kBase;

auto rank(const SuitSplit& s) {
  return std::make_tuple(2 * s.sets() + s.pairs + s.partials(), s.sets(), s.pairs, s.pungs,
                         s.adjacent);
}

// One part that holds the shape's lowest tile n: the numbers it takes (as
// offsets from n) and the field it adds to.
struct Part {
  std::array<int, 3> take;  // copies taken of n, n + 1, n + 2
  int SuitSplit::*field;
};
constexpr Part kParts[] = {
    {{3, 0, 0}, &SuitSplit::pungs},  {{1, 1, 1}, &SuitSplit::chows},
    {{2, 0, 0}, &SuitSplit::pairs},  {{1, 1, 0}, &SuitSplit::adjacent},
    {{1, 0, 1}, &SuitSplit::gapped},
};

// The best split of shape given the best splits of every smaller index: the
// lowest tile is either left over or the lowest tile of one part.
SuitSplit solve(const SuitShape& shape, int index, const std::vector<std::int32_t>& best) {
  int n = 0;
  while (shape[n] == 0) ++n;
  SuitSplit chosen = unpack_split(best[index - kWeight[n]]);  // the tile left over
  for (const Part& part : kParts) {
    int rest = index;
    bool fits = true;
    for (int k = 0; k < 3 && fits; ++k) {
      if (part.take[k] == 0) continue;
      fits = n + k < kSuitNumbers && shape[n + k] >= part.take[k];
      if (fits) rest -= part.take[k] * kWeight[n + k];
    }
    if (!fits) continue;
    SuitSplit s = unpack_split(best[rest]);
    ++(s.*part.field);
    if (rank(s) > rank(chosen)) chosen = s;
  }
  return chosen;
}

}  // namespace

std::vector<SuitRecord> generate_suit_table() {
  std::vector<std::int32_t> best(kShapes, 0);
  std::vector<SuitRecord> records;
  records.reserve(kSuitTableRecords);
  SuitShape shape{};
  int tiles = 0;
  for (int index = 0; index < kShapes; ++index) {
    if (tiles <= kMaxSuitTiles) {
      if (index > 0) best[index] = pack_split(solve(shape, index, best));
      records.push_back({suit_key(shape), best[index]});
    }
    // Next shape in index order: a base-5 odometer over the nine counts.
    for (int n = kSuitNumbers - 1; n >= 0; --n) {
      if (shape[n] < kMaxSuitCopies) {
        ++shape[n];
        ++tiles;
        break;
      }
      tiles -= shape[n];
      shape[n] = 0;
    }
  }
  return records;
}

}  // namespace kokuhyo
