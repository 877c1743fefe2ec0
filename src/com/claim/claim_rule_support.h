// What the claim rules share: the discard on offer, the seat's concealed
// counts, where the discarder sits, and the one way a decision is written.
#pragma once

#include "core/game.h"
#include "core/seat_winds.h"
#include "core/table_actions.h"

namespace kokuhyo {

// Trace codes of the two value searches in claim_pattern (the claim rules
// write their target id there).
inline constexpr int kTraceValueSearch = -1;
inline constexpr int kTraceReadySearch = -2;

// The claim rule contract's decision: exactly one of the pung, chow or kong
// flags, claim_decided and the seat's trace (trace: the target a rule acts
// for, or a search's code).
inline void record_decision(Game& g, int seat, int call, int trace) {
  g.table.call_flags[seat][call] = 1;
  g.com.claim_decided = 1;
  g.com.decision_records[seat].claim_pattern = trace;
  g.com.decision_records[seat].claim_case = 0;
}

// A claim rule's decisions; only a chow writes chi_choice. They only record:
// the claims steps later carry a decision out through the table's
// claim_pung, claim_kong and claim_chow, so these keep names of their own.
inline void decide_pung(Game& g, int seat) { record_decision(g, seat, kCallPung, g.com.target_pattern[seat]); }
inline void decide_kong(Game& g, int seat) { record_decision(g, seat, kCallKong, g.com.target_pattern[seat]); }
inline void decide_chow(Game& g, int seat, int shape) {
  record_decision(g, seat, kCallChow, g.com.target_pattern[seat]);
  g.table.chi_choice[seat] = shape;
}

// The discarder sits just before the seat in turn order: the only seat a
// chow may be claimed from.
inline bool discarder_on_left(const Game& g, int seat) { return g.table.discarder_seat == (seat + 3) % 4; }

// A chow of t is possible at all: from the left and of a suit tile.
inline bool chow_possible(const Game& g, int seat, int t) { return discarder_on_left(g, seat) && is_suit_tile(t); }

// The seat's concealed copies per tile code 1..37 (slots holding exactly the
// code; meld tiles and flowers never count).
inline TileCounts concealed_counts(const Game& g, int seat) {
  TileCounts h{};
  for (int v : g.table.seat_hands[seat]) {
    if (is_playing_tile(v)) h[v] += 1;
  }
  return h;
}

// Reads counts[t] as 0 for a t outside 1..37 or of another suit than suit
// (the neighbour tests of the rules step past the ends of a suit).
inline int count_in_suit(const TileCounts& counts, int t, int suit) {
  return t >= 1 && t <= 37 && tile_suit(t) == suit && t % 10 != 0 ? counts[t] : 0;
}

// The seat's value honours: its own wind, the prevalent wind and the dragons.
inline int own_wind_tile(const Game& g, int seat) { return wind_tile(seat_wind(seat, g.table.dealer_seat)); }
inline bool is_value_honour(const Game& g, int seat, int t) {
  return is_dragon(t) || t == own_wind_tile(g, seat) || t == prevalent_wind_tile(g);
}
inline bool is_double_wind(const Game& g, int seat, int t) {
  return t == own_wind_tile(g, seat) && t == prevalent_wind_tile(g);
}
// A terminal or honour: rank 1 or 9 of a suit, or above 30.
inline bool is_terminal_or_honour(int t) { return is_terminal(t) || is_honour(t); }

}  // namespace kokuhyo
