/*
 * Turns one JSON line into a checked ScoreInput and then lays that input out as a table state.
 * parse_score_input reads the fields in turn and stops at the first fault, whose text is left in
 * error; the cross checks of melds against hand and of tile copies come after the fields they
 * compare. set_up_win does no checking of its own: it indexes hands, racks and rivers relying on
 * those limits, so it must be given only input that passed.
 */
#include "tools/tool_score_input.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace kokuhyo {

namespace {

using nlohmann::json;

// An integer field in [low, high], or the default when absent.
bool read_int(const json& j, const char* name, int low, int high, int& out, std::string* error,
              bool required = false) {
  const auto it = j.find(name);
  if (it == j.end()) {
    if (required) *error = std::string("\"") + name + "\" is missing";
    return !required;
  }
  // Compared as long long before the cast, so 4294967297 is refused and does not wrap to 1.
  if (!it->is_number_integer() || it->get<long long>() < low || it->get<long long>() > high) {
    *error = std::string("\"") + name + "\" must be an integer " + std::to_string(low) + ".." +
             std::to_string(high);
    return false;
  }
  out = static_cast<int>(it->get<long long>());
  return true;
}

bool valid_slot(int v) {
  if (is_playing_tile(v) || is_flower(v)) return true;
  return slot_meld_type(v) >= kMeldChow && slot_meld_type(v) <= kMeldMeldedKong &&
         is_playing_tile(slot_tile(v));
}

bool valid_meld(int code) {
  const int type = meld_type(code);
  const int tile = meld_tile(code);
  // Codes of 0 and below are refused, which keeps 0 free to mean an unused entry in the melds
  // array.
  if (code <= 0 || meld_source(code) > 2 || type < kMeldChow || type > kMeldMeldedKong) return false;
  if (!is_playing_tile(tile)) return false;
  // A chow is coded by its lowest tile, so its number can be at most 7: 7-8-9 is the last run of a
  // suit.
  return type != kMeldChow || (is_suit_tile(tile) && tile_number(tile) <= 7);
}

// The marked slots the melds call for must be exactly the marked slots of
// the hand: a chow's three tiles, three slots of a pung's or kong's tile.
bool melds_match_hand(const ScoreInput& in, std::string* error) {
  // Indexed by the slot value itself, type * 100 + tile. Melds add and hand slots subtract, so a
  // positive rest is a meld tile the hand lacks and a negative one a marked slot no meld explains.
  std::array<int, 500> wanted{};
  for (MeldCode m : in.melds) {
    if (m == 0) continue;
    const int type = meld_type(m);
    for (int k = 0; k < 3; ++k) ++wanted[type * 100 + meld_tile(m) + (type == kMeldChow ? k : 0)];
  }
  for (int v : in.hand) {
    if (v >= 100) --wanted[v];
  }
  for (int v = 100; v < 500; ++v) {
    if (wanted[v] != 0) {
      *error = "the marked slots of \"hand\" do not match \"melds\" (at value " + std::to_string(v) + ")";
      return false;
    }
  }
  return true;
}

bool read_hand_and_melds(const json& j, ScoreInput& in, std::string* error) {
  const auto hand = j.find("hand");
  if (hand == j.end() || !hand->is_array() || hand->size() != kDrawnSlot) {
    *error = "\"hand\" must be an array of the 13 slot values of slots 0..12";
    return false;
  }
  for (int i = 0; i < kDrawnSlot; ++i) {
    const auto& v = (*hand)[i];
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() >= 500 ||
        !valid_slot(static_cast<int>(v.get<long long>()))) {
      *error = "hand slot " + std::to_string(i) + " holds no tile";
      return false;
    }
    in.hand[i] = static_cast<int>(v.get<long long>());
  }
  const auto melds = j.find("melds");
  if (melds != j.end()) {
    if (!melds->is_array() || melds->size() > kMaxMelds) {
      *error = "\"melds\" must be an array of at most 4 meld codes";
      return false;
    }
    for (size_t m = 0; m < melds->size(); ++m) {
      const auto& v = (*melds)[m];
      if (!v.is_number_integer() || v.get<long long>() > 9999 || !valid_meld(static_cast<int>(v.get<long long>()))) {
        *error = "meld " + std::to_string(m) + " is no meld code";
        return false;
      }
      in.melds[m] = static_cast<int>(v.get<long long>());
    }
  }
  // Runs even when "melds" is absent: all entries are then 0, so a hand with marked slots fails.
  return melds_match_hand(in, error);
}

// Must stay in the same order as the field array in read_rules: the index of a name found here
// picks the pointer there.
constexpr std::array<const char*, kCombinationRuleCount> kRuleNames = {
    "seven_pairs_with_all_types",  "seven_pairs_with_reversible",   "seven_pairs_with_size_patterns",
    "knitted_with_wait_patterns",  "wind_pungs_with_terminal_pung", "kong_last_tile_both"};

// The six switches, as an array in file order or an object by name.
bool read_rules(const json& j, CombinationRules& rules, std::string* error) {
  const auto it = j.find("rules");
  if (it == j.end()) return true;
  std::array<int*, kCombinationRuleCount> field = {
      &rules.seven_pairs_with_all_types, &rules.seven_pairs_with_reversible,
      &rules.seven_pairs_with_size_patterns, &rules.knitted_with_wait_patterns,
      &rules.wind_pungs_with_terminal_pung, &rules.kong_last_tile_both};
  if (it->is_array()) {
    if (it->size() != kCombinationRuleCount) {
      *error = "\"rules\" must hold the six switches";
      return false;
    }
    for (int i = 0; i < kCombinationRuleCount; ++i) {
      const auto& v = (*it)[i];
      if (!v.is_number_integer() || (v.get<long long>() != 0 && v.get<long long>() != 1)) {
        *error = "switch " + std::to_string(i) + " of \"rules\" must be 0 or 1";
        return false;
      }
      *field[i] = static_cast<int>(v.get<long long>());
    }
    return true;
  }
  if (!it->is_object()) {
    *error = "\"rules\" must be an array of six switches or an object of them";
    return false;
  }
  // Switches the object leaves out keep their defaults, while an array must give all six.
  for (const auto& [name, value] : it->items()) {
    const auto known = std::find(kRuleNames.begin(), kRuleNames.end(), name);
    if (known == kRuleNames.end()) {
      *error = "unknown switch \"" + name + "\" in \"rules\"";
      return false;
    }
    if (!read_int(*it, name.c_str(), 0, 1, *field[known - kRuleNames.begin()], error)) return false;
  }
  return true;
}

bool read_visible(const json& j, ScoreInput& in, std::string* error) {
  const auto it = j.find("visible");
  if (it == j.end()) return true;
  if (!it->is_object()) {
    *error = "\"visible\" must be an object of {\"tile\": copies}";
    return false;
  }
  for (const auto& [key, value] : it->items()) {
    size_t used = 0;
    int tile = 0;
    try {
      tile = std::stoi(key, &used);
    } catch (const std::exception&) {
      // stoi throws on text without a leading number or out of int range; used is then 0, which
      // differs from the length of a non-empty key, and the key is refused. The same length test
      // refuses "5x", where used is 1.
      used = 0;
    }
    if (used != key.size() || !is_playing_tile(tile)) {
      *error = "\"visible\" names no tile: \"" + key + "\"";
      return false;
    }
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 4) {
      *error = "\"visible\" copies of tile " + key + " must be 0..4";
      return false;
    }
    in.visible.emplace_back(tile, static_cast<int>(value.get<long long>()));
  }
  return true;
}

// No tile may be more than four times on the table and in the hand.
bool copies_possible(const ScoreInput& in, bool whole_win, std::string* error) {
  TileCounts copies{};
  for (int v : in.hand) {
    if (is_playing_tile(slot_tile(v))) ++copies[slot_tile(v)];
  }
  for (MeldCode m : in.melds) {
    // A kong fills only three slots of the hand, so its fourth copy is added here: 3 + 1 = 4, and
    // one more of that tile anywhere is refused.
    if (m != 0 && meld_type(m) >= kMeldConcealedKong) ++copies[meld_tile(m)];
  }
  if (whole_win) {
    if (is_playing_tile(in.tile)) ++copies[in.tile];
    // The discard won on lies in a river too, so it takes one place unless the tile came from a
    // robbed kong.
    int rivers = in.win_type == kOnDiscard && in.robbing_kong == 0;
    for (auto [tile, n] : in.visible) {
      copies[tile] += n;
      rivers += n;
    }
    // set_up_win looks for a river with room and would loop without end if all three were full;
    // this limit guarantees it a place.
    if (rivers > 3 * kRiverCapacity) {
      *error = "more tiles in \"visible\" than the rivers hold";
      return false;
    }
  }
  for (int t = 1; t < kTileCountSize; ++t) {
    if (copies[t] > 4) {
      *error = "more than four copies of tile " + std::to_string(t);
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<ScoreInput> parse_score_input(const std::string& line, bool whole_win, std::string* error) {
  // The false turns exceptions off: bad text comes back as a discarded value.
  const json j = json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *error = "not a JSON object";
    return std::nullopt;
  }
  ScoreInput in;
  if (!read_hand_and_melds(j, in, error)) return std::nullopt;
  if (whole_win) {
    if (!read_int(j, "tile", 1, kLastFlower, in.tile, error, true)) return std::nullopt;
    if (!is_playing_tile(in.tile) && !is_flower(in.tile)) {
      *error = "\"tile\" is no tile";
      return std::nullopt;
    }
    // The chain stops at the first reader that fails, so error names the first fault in this
    // order. The calls ending in true are for required fields; the others keep their defaults when
    // absent.
    if (!read_int(j, "win_type", 0, 1, in.win_type, error, true) ||
        !read_int(j, "seat_wind", 0, 3, in.seat_wind, error, true) ||
        !read_int(j, "round_wind", 0, 3, in.round_wind, error, true) ||
        !read_int(j, "flowers", 0, kMaxFlowers, in.flowers, error, true) ||
        !read_int(j, "wall_count", 0, kWallCapacity, in.wall_count, error) ||
        !read_int(j, "kong_replacement", 0, 1, in.kong_replacement, error) ||
        !read_int(j, "robbing_kong", 0, 1, in.robbing_kong, error) || !read_rules(j, in.rules, error) ||
        !read_visible(j, in, error)) {
      return std::nullopt;
    }
  }
  if (!copies_possible(in, whole_win, error)) return std::nullopt;
  return in;
}

void set_up_win(Game& g, const ScoreInput& in) {
  TableState& t = g.table;
  // run_lines uses one Game for all its lines, so the table is cleared first to keep nothing of
  // the last hand.
  t = TableState{};
  for (int i = 0; i < kDrawnSlot; ++i) t.seat_hands[0][i] = in.hand[i];
  t.seat_melds[0] = in.melds;
  SeatHandRecord& rec = t.seat_hand_records[0];
  for (MeldCode m : in.melds) {
    if (m == 0) continue;
    ++rec.declared_count;
    // A concealed kong is declared but takes nobody's discard, so it does not count as claimed.
    if (meld_type(m) != kMeldConcealedKong) ++rec.claimed_count;
  }
  // Seat 0's wind is its distance from the dealer: with four seats, wind 1 gives dealer seat 3,
  // and wind 0 makes seat 0 the dealer.
  t.dealer_seat = (kSeats - in.seat_wind) % kSeats;
  t.round_wind = in.round_wind;
  t.wall_count = in.wall_count;
  t.kong_replacement_turn = in.kong_replacement;
  t.robbing_kong = in.robbing_kong;
  t.flower_racks[0].count = in.flowers;
  for (int i = 0; i < in.flowers; ++i) t.flower_racks[0].tiles[i] = kFirstFlower + i;
  g.settings.combination_rules = in.rules;
  constexpr std::array<int, 3> kRiverSeats = {2, 3, 1};
  int next = 0;
  auto lay = [&](int seat, int tile) { t.rivers[seat][t.river_counts[seat]++] = tile; };
  if (in.win_type == kOnDiscard && in.robbing_kong == 0 && is_playing_tile(in.tile)) lay(1, in.tile);
  // next runs on across tiles, so the extra copies are dealt round seats 2, 3 and 1 in turn, and a
  // full river is skipped.
  for (auto [tile, copies] : in.visible) {
    for (int c = 0; c < copies; ++c) {
      while (t.river_counts[kRiverSeats[next % 3]] >= kRiverCapacity) ++next;
      lay(kRiverSeats[next++ % 3], tile);
    }
  }
}

}  // namespace kokuhyo
