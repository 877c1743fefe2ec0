// find_waits against a plain search: for random 13-tile hands, the tiles
// that make 14 tiles of a winning shape, tried one kind at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/analysis.h"
#include "analysis/tile_tables.h"
#include "support/hand_notation.h"
#include "table_builder.h"

namespace kokuhyo {
namespace {

using Counts = std::array<int, 38>;

// Compares find_waits with a slow but simple search over random deals. random_deal mostly builds a
// 14-tile winning hand and takes one tile out; reference_waits then adds each kind in turn and
// asks wins, which splits the counts with sets_and_pair. Counts are indexed by tile code, 1 to 37,
// so index 0 stays zero. The kinds come in ascending order here, which is why the reference list
// needs no sorting, while the list from find_waits is sorted before the comparison.
std::vector<int> all_kinds() {
  std::vector<int> k;
  for (int t = 1; t <= 37; ++t) {
    if (is_playing_tile(t)) k.push_back(t);
  }
  return k;
}

// Tries to use up the counts as exactly `sets` sets, plus a pair if `pair` is true. The lowest
// tile left must be in the pair, a pung or a run starting on it, so trying those three is enough.
// Each attempt puts its tiles back before returning, so the caller's counts are unchanged. With
// 2222m 34m 55z and two sets, pairing 22m strands a 2m, but the pung 222m leaves 234m and 55z,
// which works.
bool sets_and_pair(Counts& c, int sets, bool pair) {
  int i = 1;
  while (i < 38 && c[i] == 0) ++i;
  if (i == 38) return sets == 0 && !pair;
  if (pair && c[i] >= 2) {
    c[i] -= 2;
    const bool ok = sets_and_pair(c, sets, false);
    c[i] += 2;
    if (ok) return true;
  }
  if (sets == 0) return false;
  if (c[i] >= 3) {
    c[i] -= 3;
    const bool ok = sets_and_pair(c, sets - 1, pair);
    c[i] += 3;
    if (ok) return true;
  }
  // Honours from 31 up form no runs, and a run can't start on an 8 or 9 of its suit.
  if (i < 30 && i % 10 <= 7 && c[i + 1] > 0 && c[i + 2] > 0) {
    --c[i], --c[i + 1], --c[i + 2];
    const bool ok = sets_and_pair(c, sets - 1, pair);
    ++c[i], ++c[i + 1], ++c[i + 2];
    if (ok) return true;
  }
  return false;
}

// Whether the concealed counts with `melds` declared sets win.
bool wins(Counts c, int melds) {
  if (sets_and_pair(c, 4 - melds, true)) return true;
  // The first nine tiles of a layout stand in for three sets, which leaves room for one more set,
  // declared or concealed, and the pair.
  for (const auto& row : knitted_layouts) {
    if (melds > 1) break;
    Counts rest = c;
    bool all = true;
    // The &= does not stop at the first missing tile, so counts may fall to -1. By then `all` is
    // false, and `rest` is a copy made anew for each layout.
    for (int i = 0; i < 9; ++i) all &= rest[row[i]]-- > 0;
    if (all && sets_and_pair(rest, 1 - melds, true)) return true;
  }
  if (melds > 0) return false;
  bool pairs = true;
  // With 14 concealed tiles, even counts mean seven pairs; four of a kind passes as two of them.
  for (int n : c) pairs &= n % 2 == 0;
  if (pairs) return true;
  bool orphans_hand = true;
  int total = 0;
  for (int t : orphans) {
    orphans_hand &= c[t] >= 1;
    total += c[t];
  }
  // Every orphan is present and all 14 tiles are orphans, so the extra tile must double one of
  // them.
  if (orphans_hand && total == 14) return true;
  for (const auto& row : knitted_layouts) {
    int distinct = 0;
    for (int t : row) distinct += c[t] == 1;
    // The hand has 14 tiles, so fourteen singles from one layout leave nothing over.
    if (distinct == 14) return true;
  }
  return false;
}

// Once dealt, the concealed tiles plus three for each meld come to 13; a kong counts as three here
// as well.
struct Deal {
  std::vector<int> concealed;
  std::vector<std::string> melds;
};

// A hand of many shapes: four sets and a pair, seven pairs, a knitted
// straight or scattered tiles, some sets declared, one tile taken out and
// sometimes one swapped.
Deal random_deal(std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % n); };
  const std::vector<int> kinds = all_kinds();
  // Copies taken so far, concealed and declared together, so that no kind goes past four.
  Counts used{};
  // Tiles stay within a few suits so that waits come in numbers.
  const int suits = 1 + pick(3);
  auto kind = [&]() {
    for (;;) {
      const int t = kinds[pick(34)];
      // Suits below `suits` pass at once, honours one time in three; other draws are repeated.
      if (tile_suit(t) < suits || (tile_suit(t) == 3 && pick(3) == 0)) return t;
    }
  };
  auto take = [&](int t, int n) {
    if (used[t] + n > 4) return false;
    used[t] += n;
    return true;
  };
  Deal d;
  // Four sets and a pair from the first sets_from tiles, some declared.
  auto add_sets = [&](int count) {
    int sets = 0;
    while (sets < count) {
      const int t = kind();
      const bool chow = is_suit_tile(t) && tile_number(t) <= 7 && pick(2) == 0;
      if (chow) {
        // All three tiles are checked before one is taken, so a refused run leaves `used`
        // unchanged.
        if (used[t] >= 4 || used[t + 1] >= 4 || used[t + 2] >= 4) continue;
        take(t, 1), take(t + 1, 1), take(t + 2, 1);
      } else if (!take(t, 3)) {
        continue;
      }
      // One set in five is declared as it is. Another one in five becomes a kong if it is a pung
      // and its fourth copy is free; otherwise the set stays concealed.
      const int declare = pick(5);
      if (declare == 0) {
        d.melds.push_back(std::string(chow ? "chow " : "pung ") + test::tile_name(t));
      } else if (declare == 1 && !chow && take(t, 1)) {
        d.melds.push_back(std::string(pick(2) ? "kong " : "concealed kong ") + test::tile_name(t));
      } else {
        for (int k = 0; k < 3; ++k) d.concealed.push_back(chow ? t + k : t);
      }
      ++sets;
    }
  };
  auto add_pairs = [&](int count) {
    for (int pairs = 0; pairs < count;) {
      const int t = kind();
      if (take(t, 2)) {
        d.concealed.insert(d.concealed.end(), {t, t});
        ++pairs;
      }
    }
  };
  // Of twelve draws, six give sets and a pair, two seven pairs, and one each a knitted straight,
  // orphans, honours with knitted tiles, and scattered tiles.
  const int shape = pick(12);
  if (shape < 6) {
    add_sets(4);
    add_pairs(1);
  } else if (shape < 8) {
    add_pairs(7);
  } else if (shape < 9) {
    const auto& row = knitted_layouts[pick(6)];
    for (int i = 0; i < 9; ++i) d.concealed.push_back(row[i]), take(row[i], 1);
    add_sets(1);
    add_pairs(1);
  } else if (shape < 10) {
    for (int t : orphans) d.concealed.push_back(t), take(t, 1);
    const int extra = orphans[pick(13)];
    d.concealed.push_back(extra), take(extra, 1);
  } else if (shape < 11) {
    const auto& layout = knitted_layouts[pick(6)];
    std::vector<int> row(layout.begin(), layout.end());
    std::shuffle(row.begin(), row.end(), rng);
    d.concealed.assign(row.begin(), row.begin() + 14);
    for (int t : d.concealed) take(t, 1);
  } else {
    while (d.concealed.size() < 14) {
      const int t = kinds[pick(34)];
      if (take(t, 1)) d.concealed.push_back(t);
    }
  }
  // The pair is never declared, so there is always a tile to remove. A hand built to win now waits
  // at least on the removed tile, unless the swap below spoils it.
  d.concealed.erase(d.concealed.begin() + pick(static_cast<int>(d.concealed.size())));
  if (pick(4) == 0) {
    const int t = kind();
    // `used` still includes the removed tile, so the swap may be refused needlessly but can't
    // create a fifth copy.
    if (take(t, 1)) d.concealed[pick(static_cast<int>(d.concealed.size()))] = t;
  }
  return d;
}

std::vector<int> reference_waits(const Deal& d) {
  // `c` holds the concealed tiles that may be regrouped; `copies` adds the melds, which only limit
  // what can still be drawn.
  Counts c{};
  Counts copies{};
  for (int t : d.concealed) ++c[t], ++copies[t];
  for (const std::string& m : d.melds) {
    const test::Meld meld = test::parse_meld(m);
    if (meld.type == kMeldChow) {
      for (int k = 0; k < 3; ++k) ++copies[meld.tile + k];
    } else {
      copies[meld.tile] += meld.type == kMeldPung ? 3 : 4;
    }
  }
  std::vector<int> out;
  for (int t : all_kinds()) {
    if (copies[t] >= 4) continue;
    ++c[t];
    if (wins(c, static_cast<int>(d.melds.size()))) out.push_back(t);
    --c[t];
  }
  return out;
}

std::string describe(const Deal& d) {
  std::vector<int> sorted = d.concealed;
  std::sort(sorted.begin(), sorted.end());
  std::string s = test::tiles_name(sorted);
  for (const std::string& m : d.melds) s += " [" + m + "]";
  return s;
}

TEST(WaitReference, AgreesWithAPlainSearchOnRandomHands) {
  std::mt19937 rng(20240601);
  Game g;
  int ready = 0;
  std::array<int, 5> forms{};
  int with_melds = 0;
  for (int i = 0; i < 40000; ++i) {
    const Deal d = random_deal(rng);
    std::vector<int> sorted = d.concealed;
    // Shuffled, so that the result can't lean on the order in which the deal was built.
    std::shuffle(sorted.begin(), sorted.end(), rng);
    std::string concealed;
    for (int t : sorted) concealed += test::tile_name(t);
    std::vector<int> waits = test::waits_of(g, concealed, d.melds);
    const std::vector<int> expected = reference_waits(d);
    std::vector<int> listed = waits;
    std::sort(listed.begin(), listed.end());
    // A tile that wins in two ways must still be listed once.
    ASSERT_TRUE(std::adjacent_find(listed.begin(), listed.end()) == listed.end()) << describe(d);
    ASSERT_EQ(test::tiles_name(listed), test::tiles_name(expected)) << describe(d);
    ready += !waits.empty();
    if (!waits.empty()) ++forms[g.analysis.hand_form];
    with_melds += !waits.empty() && !d.melds.empty();
  }
  // These floors keep the comparison from passing on deals that hardly reach some form.
  for (int f = 0; f < 5; ++f) EXPECT_GT(forms[f], 100) << "form " << f;
  EXPECT_GT(with_melds, 2000);
  EXPECT_GT(ready, 10000) << "the deals should be ready often enough to mean something";
}

}  // namespace
}  // namespace kokuhyo
