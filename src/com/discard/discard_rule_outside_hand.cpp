// Outside Hand: throws the suit tiles no terminal group can use (5s, then 4s
// and 6s), then the 2s, 3s, 7s and 8s held beyond what the suit's 1s and 9s
// can join; variant 1 also throws stray honours first and honour pairs last.
#include "analysis/pattern_table.h"
#include "com/discard/discard_rules.h"
#include "com/discard/pattern_rule_support.h"

namespace kokuhyo {

namespace {

// The rule's case codes, in the order tried.
enum OutsideHandCase : int {
  kStrayPlainWind = 100,       // variant 1: a plain wind held once (or four times)
  kStrayHonour = 101,          // variant 1: any honour so held
  kFive = 115,                 // a 5, which no terminal group holds
  kFour = 114,                 // a 4 that tops no lone 2-3-4
  kSix = 116,                  // a 6 that starts no lone 6-7-8
  kWellBeyondTerminals = 110,  // + rank 2, 3, 7, 8: more than one over the terminals
  kBeyondTerminals = 120,      // + rank: more than the terminals held
  kPlainWindPair = 120,        // variant 1: a pair of a plain wind
  kHonourPair = 121,           // variant 1: any honour pair
};

// The own counts of ranks from..from+3 of t's suit are exactly those given.
bool own_ranks_are(const PatternRule& r, int t, int from, std::array<int, 4> counts) {
  for (int k = 0; k < 4; ++k) {
    if (r.own_rank(tile_suit(t), from + k) != counts[k]) return false;
  }
  return true;
}

// Rank x tiles held beyond the suit's terminal of that side: with slack 1,
// more than one over the terminals (kWellBeyondTerminals + x); with slack 0,
// more than the terminals while one is held (kBeyondTerminals + x).
bool take_beyond_terminals(PatternRule& r, int rank, int slack) {
  const int terminal = rank <= 3 ? 1 : 9;
  return r.take_first((slack == 1 ? kWellBeyondTerminals : kBeyondTerminals) + rank, [&](int t) {
    if (!is_rank(t, rank)) return false;
    const int terminals = r.own_rank(tile_suit(t), terminal);
    return slack == 1 ? r.own(t) > terminals + 1 : terminals > 0 && r.own(t) > terminals;
  });
}

}  // namespace

void discard_rule_outside_hand(Game& g, int seat) {
  if (g.com.target_pattern[seat] != pattern::outside_hand) return;
  PatternRule r(g, seat, pattern::outside_hand);
  const bool collects_honours = r.param() == 1;
  const int own_wind = seat_wind_tile(g, seat);
  const int prevalent = prevalent_wind_tile(g);
  auto plain_wind = [&](int t) { return is_wind(t) && t != own_wind && t != prevalent; };

  if (collects_honours) {
    if (r.take_first(kStrayPlainWind, [&](int t) { return plain_wind(t) && r.own(t) % 3 == 1; })) return;
    if (r.take_first(kStrayHonour, [&](int t) { return is_honour(t) && r.own(t) % 3 == 1; })) return;
  }
  if (r.take_first(kFive, [](int t) { return is_rank(t, 5); })) return;
  // A 4 that tops a lone 2-3-4, and a 6 that starts a lone 6-7-8, stay.
  if (r.take_first(kFour, [&](int t) {
        return is_rank(t, 4) && !own_ranks_are(r, t, 1, {0, 1, 1, 1});
      }))
    return;
  if (r.take_first(kSix, [&](int t) {
        return is_rank(t, 6) && !own_ranks_are(r, t, 6, {1, 1, 1, 0});
      }))
    return;
  for (int slack : {1, 0}) {
    for (int rank : {2, 3, 7, 8}) {
      if (take_beyond_terminals(r, rank, slack)) return;
    }
  }
  if (collects_honours) {
    if (r.take_first(kPlainWindPair, [&](int t) { return plain_wind(t) && r.own(t) == 2; })) return;
    r.take_first(kHonourPair, [&](int t) { return is_honour(t) && r.own(t) == 2; });
  }
}

}  // namespace kokuhyo
