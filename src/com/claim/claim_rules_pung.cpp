// The claim rules of the targets built from pungs and kongs, and the two
// pung rules of a seat without a target. None of them claims a chow.
#include <algorithm>

#include "com/claim/claim_rule_support.h"
#include "com/claim/claim_rules.h"
#include "com/target/pattern_layouts.h"

namespace kokuhyo {

namespace {

bool has_meld(const Game& g, int seat, bool (*kind)(int type)) {
  const auto& melds = g.table.seat_melds[seat];
  return std::any_of(melds.begin(), melds.end(), [&](MeldCode m) { return m != 0 && kind(meld_type(m)); });
}
bool open_type(int type) { return type == kMeldChow || type == kMeldPung || type == kMeldMeldedKong; }
bool kong_type(int type) { return type == kMeldConcealedKong || type == kMeldMeldedKong; }

// One member of the common form: the tile the rule acts on, and the melded
// kong it takes instead of a pung when T is held three times.
struct PungRule {
  int target;
  bool (*acts)(const Game& g, int seat, int t);
  bool (*kong)(const Game& g, int seat, int t);
  bool pungs = true;
};

// Two concealed copies give a pung (for the members that take pungs);
// otherwise the member's kong condition, on three copies, gives a kong.
void run_pung_rule(Game& g, int seat, const PungRule& rule) {
  if (g.com.target_pattern[seat] != rule.target) return;
  const int t = offered_tile(g);
  if (!is_playing_tile(t) || !rule.acts(g, seat, t)) return;
  const int copies = free_copies(g.table.seat_hands[seat], t);
  if (copies == 2) {
    if (rule.pungs) decide_pung(g, seat);
  } else if (copies == 3 && rule.kong && rule.kong(g, seat, t)) {
    decide_kong(g, seat);
  }
}

int param(const Game& g, int seat) { return g.com.target_param[seat]; }

// The pung tiles of a run of count shifted pungs from its lowest tile b.
bool in_shifted_run(int b, int count, int t) {
  return is_suit_tile(b) && is_suit_tile(t) && tile_suit(t) == tile_suit(b) && t >= b && t < b + count;
}

// The members' conditions to act, on the offered tile t.
bool any_tile(const Game&, int, int) { return true; }
bool number_of_the_triple(const Game& g, int seat, int t) { return is_suit_tile(t) && tile_number(t) == param(g, seat); }
bool one_of_the_mixed_shifts(const Game& g, int seat, int t) {
  const int row = param(g, seat) / 10;
  const int offset = param(g, seat) % 10;
  if (param(g, seat) < 0 || row > 5) return false;
  const auto& bases = shift_permutations[row];
  return std::find(bases.begin(), bases.end(), t - offset) != bases.end();
}
bool one_of_three_shifts(const Game& g, int seat, int t) { return in_shifted_run(param(g, seat), 3, t); }
bool one_of_four_shifts(const Game& g, int seat, int t) { return in_shifted_run(param(g, seat), 4, t); }
bool honour_of_the_set_plan(const Game& g, int seat, int t) { return param(g, seat) != 1 && t > 29; }
bool kong_declared(const Game& g, int seat, int) { return has_meld(g, seat, &kong_type); }

// Their kong conditions, on three copies of t.
bool always(const Game&, int, int) { return true; }
bool outside_tile_after_a_meld(const Game& g, int seat, int t) {
  return g.table.seat_hand_records[seat].declared_count > 0 && is_terminal_or_honour(t);
}
bool open_meld_declared(const Game& g, int seat, int) { return has_meld(g, seat, &open_type); }

constexpr PungRule kTriplePung{50, &number_of_the_triple, nullptr};
constexpr PungRule kMixedShiftedPungs{34, &one_of_the_mixed_shifts, nullptr};
constexpr PungRule kPureShiftedPungs{54, &one_of_three_shifts, nullptr};
constexpr PungRule kFourPureShiftedPungs{66, &one_of_four_shifts, nullptr};
constexpr PungRule kAllEvenPungs{58, &any_tile, nullptr};
constexpr PungRule kAllTerminals{72, &any_tile, nullptr};
constexpr PungRule kAllPungs{28, &any_tile, &outside_tile_after_a_meld};
constexpr PungRule kAllTerminalsAndHonours{63, &any_tile, &open_meld_declared};
constexpr PungRule kAllHonours{70, &honour_of_the_set_plan, &open_meld_declared};
// With no target: a second kong towards Two Melded Kongs, never a pung.
constexpr PungRule kTwoMeldedKongs{0, &kong_declared, &always, false};

}  // namespace

void claim_rule_triple_pung(Game& g, int seat) { run_pung_rule(g, seat, kTriplePung); }
void claim_rule_mixed_shifted_pungs(Game& g, int seat) { run_pung_rule(g, seat, kMixedShiftedPungs); }
void claim_rule_pure_shifted_pungs(Game& g, int seat) { run_pung_rule(g, seat, kPureShiftedPungs); }
void claim_rule_four_pure_shifted_pungs(Game& g, int seat) { run_pung_rule(g, seat, kFourPureShiftedPungs); }
void claim_rule_all_even_pungs(Game& g, int seat) { run_pung_rule(g, seat, kAllEvenPungs); }
void claim_rule_all_terminals(Game& g, int seat) { run_pung_rule(g, seat, kAllTerminals); }
void claim_rule_all_pungs(Game& g, int seat) { run_pung_rule(g, seat, kAllPungs); }
void claim_rule_all_terminals_and_honours(Game& g, int seat) { run_pung_rule(g, seat, kAllTerminalsAndHonours); }
void claim_rule_all_honours(Game& g, int seat) { run_pung_rule(g, seat, kAllHonours); }
void claim_rule_two_melded_kongs(Game& g, int seat) { run_pung_rule(g, seat, kTwoMeldedKongs); }

void claim_rule_two_dragon_pungs(Game& g, int seat) {
  if (g.com.target_pattern[seat] != 0) return;
  const int t = offered_tile(g);
  const TileCounts& own = g.analysis.own_tile_count;
  if (!is_dragon(t) || own[t] < 2) return;
  const TileCounts& visible = g.analysis.visible_tile_count;
  const auto& melds = g.table.seat_melds[seat];
  auto held = [&](int d) {
    return own[d] >= 3 || std::any_of(melds.begin(), melds.end(), [&](MeldCode m) {
             return meld_type(m) >= kMeldPung && meld_tile(m) == d;
           });
  };
  auto live_pair = [&](int d) { return own[d] == 2 && visible[d] < 2; };
  // The two other dragons, in tile order.
  const int o1 = t == kWhiteDragon ? kGreenDragon : kWhiteDragon;
  const int o2 = t == kRedDragon ? kGreenDragon : kRedDragon;
  const bool both_pairs_live = visible[o1] < 2 && visible[o2] < 2;
  if (!(held(o1) || held(o2) || ((live_pair(o1) || live_pair(o2)) && both_pairs_live))) return;
  if (own[t] == 2) {
    decide_pung(g, seat);
    return;
  }
  if ((held(o1) || live_pair(o1)) && (held(o2) || live_pair(o2))) return;
  if (own[o1] >= 3 || own[o2] >= 3) return;
  int k = 0;
  for (MeldCode m : melds) {
    const int type = meld_type(m);
    const int tile = meld_tile(m);
    if (type >= kMeldPung && (is_terminal(tile) || is_wind(tile))) k += 1;
    if (type == kMeldConcealedKong) k += 2;
    if (type == kMeldMeldedKong) k += 1;
  }
  if (k >= 2) return;
  if (own[t] == 3) decide_kong(g, seat);
}

}  // namespace kokuhyo
