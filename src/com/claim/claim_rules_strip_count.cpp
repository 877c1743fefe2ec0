// The claim rules of the targets whose tiles come from a fixed set: one
// procedure (strip the runs and pungs that already serve the pattern, count
// what is left in T's suit, try a few chows of T, then a pung) filled in by
// a table of members.
#include <algorithm>
#include <array>
#include <span>

#include "analysis/tile_tables.h"
#include "com/claim/claim_chow_steps.h"
#include "com/claim/claim_rule_support.h"
#include "com/claim/claim_rules.h"

namespace kokuhyo {

namespace {

constexpr int kReversibleTiles[] = {11, 12, 13, 14, 15, 18, 19, 22, 24, 25, 26, 28, 29, 35};
constexpr int kReversibleRuns[] = {11, 13, 12, 24};
constexpr int kReversibleChows[] = {11, 12, 13, 24};

// The member's special chow, tried before its ordinary candidates: while the
// hand holds a set that uses the rank beyond T (a 4 for a T of 3, a 6 for a
// T of 7), the run of T with its neighbour and that rank (2-3-4, 6-7-8),
// keeping the pair of the terminal (1s, 9s) on T's other side.
struct SpecialChow {
  int t_rank = 0;  // 0: the member has none
  int dir = 0;     // from T towards the rank beyond
  constexpr int beyond() const { return t_rank + dir; }
  constexpr int next() const { return t_rank - dir; }
  constexpr int terminal() const { return t_rank - 2 * dir; }
  constexpr int run_low() const { return std::min(next(), beyond()); }
};
constexpr SpecialChow kNoSpecial{};
constexpr SpecialChow kBesideAFour{3, 1};
constexpr SpecialChow kBesideASix{7, -1};

enum class PungTest { kLoosePair, kFivesThenLoosePair, kHandPair };

struct StripMember {
  int target;
  bool (*gate)(int t);
  // Runs (lowest tiles) and pung tiles stripped in order; chow candidates
  // (lowest tiles) in order. Per suit: numbers, applied in every suit (the
  // candidates in T's suit); otherwise tile codes.
  bool per_suit;
  std::span<const int> runs;
  std::span<const int> pungs;
  std::span<const int> chows;
  int first_rank;  // the ranks of T's suit counted
  int last_rank;
  SpecialChow special;
  PungTest pung;
  std::span<const int> plan_tiles;  // the pung-plan flag's tiles, or none
};

constexpr bool suit_rank_in(int t, int first, int last) {
  return is_suit_tile(t) && tile_number(t) >= first && tile_number(t) <= last;
}

constexpr int kLowerRuns[] = {1, 2};
constexpr int kLowerPungs[] = {1, 2, 3, 4};
constexpr int kUpperRuns[] = {7, 6};
constexpr int kUpperPungs[] = {9, 8, 7, 6};
constexpr int kMiddleRuns[] = {4};
constexpr int kMiddlePungs[] = {4, 5, 6};
constexpr int kFivesRuns[] = {3, 5, 4};
constexpr int kFivesChows[] = {3, 4, 5};
constexpr int kGreenRuns[] = {22};

constexpr StripMember kLowerTiles = {61, [](int t) { return suit_rank_in(t, 1, 4); }, true, kLowerRuns,
                                     kLowerPungs, kLowerRuns, 1, 4, kBesideAFour, PungTest::kLoosePair, {}};
constexpr StripMember kUpperTiles = {59, [](int t) { return suit_rank_in(t, 6, 9); }, true, kUpperRuns,
                                     kUpperPungs, kUpperRuns, 6, 9, kBesideASix, PungTest::kLoosePair, {}};
constexpr StripMember kMiddleTiles = {60, [](int t) { return suit_rank_in(t, 4, 6); }, true, kMiddleRuns,
                                      kMiddlePungs, kMiddleRuns, 4, 6, kNoSpecial, PungTest::kLoosePair, {}};
constexpr StripMember kAllFives = {52, [](int t) { return suit_rank_in(t, 3, 7); }, true, kFivesRuns,
                                   {}, kFivesChows, 1, 9, kNoSpecial, PungTest::kFivesThenLoosePair, {}};
constexpr StripMember kAllGreen = {
    78, [](int t) { return std::find(green_tiles.begin(), green_tiles.end(), t) != green_tiles.end(); }, false,
    kGreenRuns, green_tiles, kGreenRuns, 1, 9, kNoSpecial, PungTest::kHandPair, green_tiles};
constexpr StripMember kReversible = {
    41, [](int t) { return std::find(std::begin(kReversibleTiles), std::end(kReversibleTiles), t) != std::end(kReversibleTiles); },
    false, kReversibleRuns, kReversibleTiles, kReversibleChows, 1, 9, kNoSpecial, PungTest::kHandPair,
    kReversibleTiles};

// The loose copy of the hand and what stripping it found.
struct Stripped {
  HandSlots loose{};
  int runs_taken = 0;   // bit r: a run from rank r taken out
  int pungs_taken = 0;  // bit r: a pung of rank r taken out
};

bool take_first(HandSlots& loose, int tile) {
  const auto it = std::find(loose.begin(), loose.end(), tile);
  if (it == loose.end()) return false;
  *it = 0;
  return true;
}

int loose_copies(const HandSlots& loose, int tile) {
  return static_cast<int>(std::count(loose.begin(), loose.end(), tile));
}

void strip_runs(const StripMember& m, Stripped& s) {
  for (int run : m.runs) {
    for (int suit = 0; suit < (m.per_suit ? 3 : 1); ++suit) {
      const int low = m.per_suit ? 10 * suit + run : run;
      while (loose_copies(s.loose, low) > 0 && loose_copies(s.loose, low + 1) > 0 &&
             loose_copies(s.loose, low + 2) > 0) {
        for (int k = 0; k < 3; ++k) take_first(s.loose, low + k);
        s.runs_taken |= 1 << tile_number(low);
      }
    }
  }
}

void strip_pungs(const StripMember& m, Stripped& s) {
  for (int p : m.pungs) {
    for (int suit = 0; suit < (m.per_suit ? 3 : 1); ++suit) {
      const int tile = m.per_suit ? 10 * suit + p : p;
      if (loose_copies(s.loose, tile) < 3) continue;
      for (int k = 0; k < 3; ++k) take_first(s.loose, tile);
      s.pungs_taken |= 1 << tile_number(tile);
    }
  }
}

// A declared chow from low_rank, or pung or kong of a tile of that number.
bool declared_set_through(const Game& g, int seat, int chow_low_rank, int pung_rank) {
  const auto& melds = g.table.seat_melds[seat];
  return std::any_of(melds.begin(), melds.end(), [&](MeldCode m) {
    const int type = meld_type(m);
    const int tile = meld_tile(m);
    return (type == kMeldChow && tile_number(tile) == chow_low_rank) ||
           (type >= kMeldPung && type <= kMeldMeldedKong && tile % 10 == pung_rank);
  });
}

// The pung-plan flag: five of the member's tiles held twice or more (meld
// tiles included) and no declared chow.
bool pung_plan(const Game& g, int seat, std::span<const int> tiles) {
  if (tiles.empty()) return false;
  const HandSlots& hand = g.table.seat_hands[seat];
  const int paired = static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [&](int tile) {
    return std::count_if(hand.begin(), hand.end(), [&](int v) { return v % 100 == tile; }) >= 2;
  }));
  const auto& melds = g.table.seat_melds[seat];
  const bool chow = std::any_of(melds.begin(), melds.end(), [](MeldCode m) { return m != 0 && meld_type(m) == kMeldChow; });
  return paired >= 5 && !chow;
}

void run_strip_member(Game& g, int seat, const StripMember& m) {
  if (g.com.target_pattern[seat] != m.target) return;
  const int t = offered_tile(g);
  if (!m.gate(t)) return;
  Stripped s;
  const HandSlots& hand = g.table.seat_hands[seat];
  for (int i = 0; i < kHandSlots; ++i) s.loose[i] = hand[i] < 100 ? hand[i] : 0;
  strip_runs(m, s);
  int fives_paired = 0;
  for (int five : {5, 15, 25}) fives_paired += loose_copies(s.loose, five) >= 2;
  strip_pungs(m, s);
  const int suit = tile_suit(t);
  std::array<int, 10> n{};  // by rank of T's suit
  for (int r = m.first_rank; r <= m.last_rank; ++r) n[r] = suit < 3 ? loose_copies(s.loose, 10 * suit + r) : 0;
  const int rank = tile_number(t);
  if (chow_possible(g, seat, t) && !pung_plan(g, seat, m.plan_tiles)) {
    const SpecialChow& sp = m.special;
    if (sp.t_rank != 0 && rank == sp.t_rank && n[sp.terminal()] == 2 && n[sp.next()] >= 1 && n[rank] == 0 &&
        n[sp.beyond()] == 1 &&
        ((s.runs_taken >> sp.run_low()) & 1 || (s.pungs_taken >> sp.beyond()) & 1 ||
         declared_set_through(g, seat, sp.run_low(), sp.beyond()))) {
      decide_chow(g, seat, kChowMiddle);
      return;
    }
    for (int c : m.chows) {
      const int low = m.per_suit ? 10 * suit + c : c;
      if (t < low || t > low + 2 || n[rank] != 0) continue;
      bool others = true;
      for (int k = 0; k < 3; ++k) others = others && (low + k == t || n[tile_number(low + k)] >= 1);
      if (!others) continue;
      decide_chow(g, seat, shape_in_run(t, low));
      return;
    }
  }
  bool pung = false;
  switch (m.pung) {
    case PungTest::kLoosePair: pung = n[rank] == 2; break;
    case PungTest::kFivesThenLoosePair: pung = fives_paired >= 2 && n[rank] == 2; break;
    case PungTest::kHandPair: pung = free_copies(hand, t) == 2; break;
  }
  if (pung) decide_pung(g, seat);
}

}  // namespace

void claim_rule_lower_tiles(Game& g, int seat) { run_strip_member(g, seat, kLowerTiles); }
void claim_rule_upper_tiles(Game& g, int seat) { run_strip_member(g, seat, kUpperTiles); }
void claim_rule_middle_tiles(Game& g, int seat) { run_strip_member(g, seat, kMiddleTiles); }
void claim_rule_all_fives(Game& g, int seat) { run_strip_member(g, seat, kAllFives); }
void claim_rule_all_green(Game& g, int seat) { run_strip_member(g, seat, kAllGreen); }
void claim_rule_reversible_tiles(Game& g, int seat) { run_strip_member(g, seat, kReversible); }

}  // namespace kokuhyo
