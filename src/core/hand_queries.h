// Questions asked of one seat's hand slots and declared melds, shared by the
// table, the scorer, the COM and the shell.
#pragma once

#include <algorithm>

#include "core/types.h"

namespace kokuhyo {

// The first flower of hand in slot order, kNoTile when it holds none.
constexpr int first_flower(const HandSlots& hand) {
  for (int v : hand) {
    if (is_flower(v)) return v;
  }
  return kNoTile;
}

// The first empty slot of hand, -1 when every slot is filled.
constexpr int first_empty_slot(const HandSlots& hand) {
  for (int i = 0; i < kHandSlots; ++i) {
    if (hand[i] == kNoTile) return i;
  }
  return -1;
}

// How many slots of hand hold each tile 1..37 (concealed tiles only: meld
// slots, flowers and empty slots are not counted).
constexpr TileCounts count_tiles(const HandSlots& hand) {
  TileCounts c{};
  for (int t : hand) {
    if (is_playing_tile(t)) ++c[t];
  }
  return c;
}

// A declared chow, pung or melded kong: a meld that opens the hand (a
// concealed kong leaves it concealed).
constexpr bool is_open_meld(MeldCode m) {
  if (m == 0) return false;  // an empty entry, spared the divisions
  const int type = meld_type(m);
  return type == kMeldChow || type == kMeldPung || type == kMeldMeldedKong;
}

// A declared concealed or melded kong.
constexpr bool is_kong_meld(MeldCode m) {
  if (m == 0) return false;
  const int type = meld_type(m);
  return type == kMeldConcealedKong || type == kMeldMeldedKong;
}

// A declared pung or kong of any kind.
constexpr bool is_pung_meld(MeldCode m) {
  if (m == 0) return false;
  const int type = meld_type(m);
  return type == kMeldPung || type == kMeldConcealedKong || type == kMeldMeldedKong;
}
// A declared chow.
constexpr bool is_chow_meld(MeldCode m) { return m != 0 && meld_type(m) == kMeldChow; }

// Some declared meld (a non-zero entry) of melds satisfies pred(MeldCode).
template <class Pred>
constexpr bool has_meld(const MeldSlots& melds, Pred&& pred) {
  return std::any_of(melds.begin(), melds.end(), [&](MeldCode m) { return m != 0 && pred(m); });
}

// The seat has opened its hand with a declared meld.
constexpr bool has_open_meld(const MeldSlots& melds) { return has_meld(melds, is_open_meld); }

// A pung or kong of t is declared.
constexpr bool has_pung_of(const MeldSlots& melds, int t) {
  return has_meld(melds, [t](MeldCode m) { return is_pung_meld(m) && meld_tile(m) == t; });
}

// A chow whose lowest tile is t is declared.
constexpr bool has_chow_from(const MeldSlots& melds, int t) {
  return has_meld(melds, [t](MeldCode m) { return is_chow_meld(m) && meld_tile(m) == t; });
}

// The number of declared melds.
constexpr int meld_count(const MeldSlots& melds) {
  return static_cast<int>(std::count_if(melds.begin(), melds.end(), [](MeldCode m) { return m != 0; }));
}

}  // namespace kokuhyo
