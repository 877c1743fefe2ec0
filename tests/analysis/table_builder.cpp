/*
 * Turns short texts into a seat's hand and melds and asks the analysis for its waits.
 * set_seat_hand writes the table records, and waits_of copies the seat's hand into the analysis
 * state before the search, so the table itself stays as set. Malformed input throws rather than
 * giving a wrong hand.
 */
#include "table_builder.h"

#include <stdexcept>

#include "analysis/analysis.h"
#include "support/hand_notation.h"

namespace kokuhyo::test {

Meld parse_meld(std::string_view words) {
  // The last space is the divider, since "concealed kong 7s" has one inside the kind.
  const size_t space = words.rfind(' ');
  if (space == std::string_view::npos) throw std::invalid_argument("meld without a tile");
  const std::string_view kind = words.substr(0, space);
  const std::vector<int> tile = tiles(words.substr(space + 1));
  if (tile.size() != 1) throw std::invalid_argument("a meld names one tile");
  Meld m;
  m.tile = tile[0];
  if (kind == "chow") {
    m.type = kMeldChow;
  } else if (kind == "pung") {
    m.type = kMeldPung;
  } else if (kind == "kong") {
    m.type = kMeldMeldedKong;
  } else if (kind == "concealed kong") {
    m.type = kMeldConcealedKong;
  } else {
    throw std::invalid_argument("unknown meld: " + std::string(words));
  }
  return m;
}

void set_seat_hand(Game& g, int seat, std::string_view concealed,
                   const std::vector<std::string>& melds) {
  std::vector<int> slots = tiles(concealed);
  SeatHandRecord& rec = g.table.seat_hand_records[seat];
  rec.declared_count = 0;
  rec.claimed_count = 0;
  g.table.seat_melds[seat] = {};
  for (const std::string& words : melds) {
    const Meld m = parse_meld(words);
    // A kong also takes three slots, so each meld stands for three of the 13. A pung of 5m becomes
    // 205 three times; only a chow steps through its tiles.
    for (int k = 0; k < 3; ++k) slots.push_back(m.type * 100 + m.tile + (m.type == kMeldChow ? k : 0));
    const int source = m.type == kMeldConcealedKong ? 1 : 0;
    g.table.seat_melds[seat][rec.declared_count++] = make_meld(source, m.type, m.tile);
    // A concealed kong is declared but not claimed.
    if (m.type != kMeldConcealedKong) ++rec.claimed_count;
  }
  if (slots.size() != 13) {
    throw std::invalid_argument("a hand holds 13 tiles, not " + std::to_string(slots.size()));
  }
  HandSlots& h = g.table.seat_hands[seat];
  h = {};
  for (size_t i = 0; i < slots.size(); ++i) h[i] = slots[i];
}

std::vector<int> waits_of(Game& g, int seat) {
  g.analysis.analysis_hand = g.table.seat_hands[seat];
  // Waits belong to the 13 tiles, so a drawn tile is removed from the copy.
  g.analysis.analysis_hand[kDrawnSlot] = 0;
  g.analysis.skip_slot = kDrawnSlot;
  find_waits(g);
  return {g.analysis.waits.begin(), g.analysis.waits.begin() + g.analysis.wait_count};
}

std::vector<int> waits_of(Game& g, std::string_view concealed, const std::vector<std::string>& melds) {
  set_seat_hand(g, 0, concealed, melds);
  return waits_of(g, 0);
}

}  // namespace kokuhyo::test
