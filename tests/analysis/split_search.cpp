/*
 * Enumerates the ways to split a hand by recursion over the tile codes and derives a distance from
 * them. At each code the search fixes how many parts start there, takes their tiles from the
 * shared counts, goes on to the next code and then puts everything back. The visitor sees the one
 * running tally, so it must copy what it wants to keep.
 */
#include "analysis/split_search.h"

#include <algorithm>

namespace kokuhyo::test {

namespace {

// Honours and the unused codes 10 and 20 start no run: 28 can start 8-9 but not a chow.
bool run_fits(int t, int len) { return t <= 29 && t % 10 != 0 && t % 10 + len - 1 <= 9; }

void search(TileCounts& c, int t, PartCounts& parts,
            const std::function<void(const PartCounts&)>& visit) {
  while (t <= 37 && c[t] == 0) ++t;
  if (t > 37) {
    visit(parts);
    return;
  }
  const int here = c[t];
  // Parts that start at t and reach its neighbours.
  const int max_chows = run_fits(t, 3) ? std::min({here, c[t + 1], c[t + 2]}) : 0;
  for (int ch = 0; ch <= max_chows; ++ch) {
    const int max_adj = run_fits(t, 2) ? std::min(here - ch, c[t + 1] - ch) : 0;
    for (int adj = 0; adj <= max_adj; ++adj) {
      const int max_gap = run_fits(t, 3) ? std::min(here - ch - adj, c[t + 2] - ch) : 0;
      for (int gap = 0; gap <= max_gap; ++gap) {
        const int rest = here - ch - adj - gap;
        for (int pung = 0; pung * 3 <= rest; ++pung) {
          for (int pair = 0; pung * 3 + pair * 2 <= rest; ++pair) {
            c[t] = 0;
            // At 37 nothing reaches onward, and the guard keeps the neighbour's entry untouched.
            if (ch + adj > 0) c[t + 1] -= ch + adj;
            if (ch + gap > 0) c[t + 2] -= ch + gap;
            parts.chows += ch;
            parts.adjacent += adj;
            parts.gapped += gap;
            parts.pungs += pung;
            parts.pairs += pair;
            search(c, t + 1, parts, visit);
            parts.chows -= ch;
            parts.adjacent -= adj;
            parts.gapped -= gap;
            parts.pungs -= pung;
            parts.pairs -= pair;
            if (ch + adj > 0) c[t + 1] += ch + adj;
            if (ch + gap > 0) c[t + 2] += ch + gap;
            c[t] = here;
          }
        }
      }
    }
  }
}

}  // namespace

void for_each_split(const TileCounts& cnt, const std::function<void(const PartCounts&)>& visit) {
  TileCounts c = cnt;
  PartCounts parts;
  search(c, 1, parts, visit);
}

int exhaustive_four_sets_distance(const TileCounts& cnt, int melds) {
  int best = 8;
  for_each_split(cnt, [&](const PartCounts& p) {
    const int sets = melds + p.sets();
    // Tries the hand with and without a head. Seven pairs and no sets give 8 - 4 - 1 = 3, because
    // only four further pairs count as blocks; a finished hand gives -1.
    for (int head = 0; head <= std::min(p.pairs, 1); ++head) {
      const int blocks = std::min(p.pairs - head + p.partials(), std::max(4 - sets, 0));
      best = std::min(best, 8 - 2 * sets - blocks - head);
    }
  });
  return best;
}

}  // namespace kokuhyo::test
