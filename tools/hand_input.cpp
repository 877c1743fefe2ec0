#include "tools/hand_input.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>

namespace kokuhyo {

namespace {

using nlohmann::json;

// The line as a JSON object, or nothing with error set. A key given twice in
// one object (which the parser would settle silently by keeping the last) is
// a fault.
std::optional<json> parse_object(std::string_view line, std::string* error) {
  std::vector<std::set<std::string>> open_objects;
  std::string repeated;
  const json::parser_callback_t note_keys = [&](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start: open_objects.emplace_back(); break;
      case json::parse_event_t::object_end: open_objects.pop_back(); break;
      case json::parse_event_t::key:
        if (!open_objects.back().insert(parsed.get<std::string>()).second && repeated.empty()) {
          repeated = parsed.get<std::string>();
        }
        break;
      default: break;
    }
    return true;
  };
  json j = json::parse(line.begin(), line.end(), note_keys, false);
  if (j.is_discarded() || !j.is_object()) {
    *error = "not a JSON object";
    return std::nullopt;
  }
  if (!repeated.empty()) {
    *error = "key \"" + repeated + "\" is given twice";
    return std::nullopt;
  }
  return j;
}

// The value when it is a JSON integer in [low, high]. Integers beyond the
// int range are compared whole, never cut down into it.
std::optional<int> int_in(const json& v, int low, int high) {
  if (v.is_number_unsigned()) {
    const std::uint64_t u = v.get<std::uint64_t>();
    if (high < 0 || u < static_cast<std::uint64_t>(std::max(low, 0)) ||
        u > static_cast<std::uint64_t>(high)) {
      return std::nullopt;
    }
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    const std::int64_t s = v.get<std::int64_t>();
    if (s < low || s > high) return std::nullopt;
    return static_cast<int>(s);
  }
  return std::nullopt;
}

// A named integer field in [low, high], or the default when absent.
bool read_field(const json& j, const char* name, int low, int high, int& out, std::string* error,
                bool required = false) {
  const auto it = j.find(name);
  if (it == j.end()) {
    if (required) *error = std::string("\"") + name + "\" is missing";
    return !required;
  }
  const std::optional<int> v = int_in(*it, low, high);
  if (!v) {
    *error = std::string("\"") + name + "\" must be an integer " + std::to_string(low) + ".." +
             std::to_string(high);
    return false;
  }
  out = *v;
  return true;
}

// A chow runs from a suit tile 1..7 up two ranks.
bool chow_can_start(int tile) { return is_suit_tile(tile) && tile_number(tile) <= 7; }

// A plain tile, a flower, or a tile marked with the meld it belongs to (a
// chow's tiles are suit tiles).
bool valid_slot(int v) {
  if (is_playing_tile(v) || is_flower(v)) return true;
  const int type = slot_meld_type(v);
  const int tile = slot_tile(v);
  if (type == kMeldChow) return is_suit_tile(tile);
  return type >= kMeldPung && type <= kMeldMeldedKong && is_playing_tile(tile);
}

// source * 1000 + type * 100 + tile, the source a seat offset 0..2.
bool valid_meld(int code) {
  const int type = meld_type(code);
  const int tile = meld_tile(code);
  if (meld_source(code) > 2 || type < kMeldChow || type > kMeldMeldedKong) return false;
  return type == kMeldChow ? chow_can_start(tile) : is_playing_tile(tile);
}

// Entry i of a "hand" or "melds" array: an integer in [0, high] that valid
// accepts, or 0 (an empty slot, no meld) on a distance line.
std::optional<int> code_in(const json& array, size_t i, int high, bool (*valid)(int), HandLine kind) {
  const std::optional<int> v = int_in(array[i], 0, high);
  if (!v || !((kind == HandLine::kDistance && *v == 0) || valid(*v))) return std::nullopt;
  return v;
}

bool read_hand(const json& j, HandLine kind, HandInput& in, std::string* error) {
  const int slots = kind == HandLine::kDistance ? kHandSlots : kDrawnSlot;
  const auto hand = j.find("hand");
  if (hand == j.end() || !hand->is_array() || hand->size() != static_cast<size_t>(slots)) {
    *error = "\"hand\" must be an array of the " + std::to_string(slots) +
             " slot values of slots 0.." + std::to_string(slots - 1);
    return false;
  }
  for (int i = 0; i < slots; ++i) {
    const std::optional<int> v = code_in(*hand, i, 499, valid_slot, kind);
    if (!v) {
      *error = "hand slot " + std::to_string(i) + " holds no tile";
      return false;
    }
    in.hand[i] = *v;
  }
  return true;
}

bool read_melds(const json& j, HandLine kind, HandInput& in, std::string* error) {
  const auto melds = j.find("melds");
  if (melds == j.end()) return true;
  if (!melds->is_array() || melds->size() > kMaxMelds) {
    *error = "\"melds\" must be an array of at most 4 meld codes";
    return false;
  }
  for (size_t m = 0; m < melds->size(); ++m) {
    const std::optional<int> v = code_in(*melds, m, 2999, valid_meld, kind);
    if (!v) {
      *error = "meld " + std::to_string(m) + " is no meld code";
      return false;
    }
    in.melds[m] = *v;
  }
  return true;
}

// The marked slots the melds call for must be exactly the marked slots of
// the hand: a chow's three tiles, three slots of a pung's or kong's tile.
bool melds_match_hand(const HandInput& in, std::string* error) {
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
      const std::optional<int> v = int_in((*it)[i], 0, 1);
      if (!v) {
        *error = "switch " + std::to_string(i) + " of \"rules\" must be 0 or 1";
        return false;
      }
      *field[i] = *v;
    }
    return true;
  }
  if (!it->is_object()) {
    *error = "\"rules\" must be an array of six switches or an object of them";
    return false;
  }
  for (const auto& [name, value] : it->items()) {
    const auto known = std::find(kRuleNames.begin(), kRuleNames.end(), name);
    if (known == kRuleNames.end()) {
      *error = "unknown switch \"" + name + "\" in \"rules\"";
      return false;
    }
    if (!read_field(*it, name.c_str(), 0, 1, *field[known - kRuleNames.begin()], error)) return false;
  }
  return true;
}

// {"tile": copies}, each tile named by its code in plain decimal.
bool read_visible(const json& j, HandInput& in, std::string* error) {
  const auto it = j.find("visible");
  if (it == j.end()) return true;
  if (!it->is_object()) {
    *error = "\"visible\" must be an object of {\"tile\": copies}";
    return false;
  }
  for (const auto& [key, value] : it->items()) {
    int tile = 0;
    for (int t = 1; t < kTileCountSize && tile == 0; ++t) {
      if (is_playing_tile(t) && key == std::to_string(t)) tile = t;
    }
    if (tile == 0) {
      *error = "\"visible\" names no tile: \"" + key + "\"";
      return false;
    }
    const std::optional<int> copies = int_in(value, 0, 4);
    if (!copies) {
      *error = "\"visible\" copies of tile " + key + " must be 0..4";
      return false;
    }
    in.visible.emplace_back(tile, *copies);
  }
  return true;
}

bool read_win(const json& j, HandInput& in, std::string* error) {
  if (!read_field(j, "tile", 1, kLastFlower, in.tile, error, true)) return false;
  if (!is_playing_tile(in.tile) && !is_flower(in.tile)) {
    *error = "\"tile\" is no tile";
    return false;
  }
  return read_field(j, "win_type", 0, 1, in.win_type, error, true) &&
         read_field(j, "seat_wind", 0, 3, in.seat_wind, error, true) &&
         read_field(j, "round_wind", 0, 3, in.round_wind, error, true) &&
         read_field(j, "flowers", 0, kMaxFlowers, in.flowers, error, true) &&
         read_field(j, "wall_count", 0, kWallCapacity, in.wall_count, error) &&
         read_field(j, "kong_replacement", 0, 1, in.kong_replacement, error) &&
         read_field(j, "robbing_kong", 0, 1, in.robbing_kong, error) &&
         read_rules(j, in.rules, error) && read_visible(j, in, error);
}

// No tile may be more than four times in the hand, its melds (a kong is four)
// and on the table; no flower more than once in the hand and on the rack.
bool copies_possible(const HandInput& in, HandLine kind, std::string* error) {
  TileCounts copies{};
  std::array<int, kLastFlower + 1> held_flowers{};
  auto count = [&](int tile) {
    if (is_playing_tile(tile)) ++copies[tile];
    if (is_flower(tile)) ++held_flowers[tile];
  };
  for (int v : in.hand) count(slot_tile(v));
  for (MeldCode m : in.melds) {
    if (m != 0 && meld_type(m) >= kMeldConcealedKong) ++copies[meld_tile(m)];
  }
  if (kind == HandLine::kScore) {
    count(in.tile);
    int rivers = in.win_type == kOnDiscard && in.robbing_kong == 0;
    for (auto [tile, n] : in.visible) {
      copies[tile] += n;
      rivers += n;
    }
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
  const int rack_end = kFirstFlower + in.flowers;  // the rack holds 41 .. rack_end - 1
  for (int f = kFirstFlower; f <= kLastFlower; ++f) {
    if (held_flowers[f] > 1) {
      *error = "more than one copy of flower " + std::to_string(f);
      return false;
    }
    if (held_flowers[f] == 1 && f < rack_end) {
      *error = "flower " + std::to_string(f) + " is both in the hand and on the rack (\"flowers\": " +
               std::to_string(in.flowers) + " holds " + std::to_string(kFirstFlower) + ".." +
               std::to_string(rack_end - 1) + ")";
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<HandInput> read_hand_line(std::string_view line, HandLine kind, std::string* error) {
  const std::optional<json> j = parse_object(line, error);
  if (!j) return std::nullopt;
  HandInput in;
  if (!read_hand(*j, kind, in, error) || !read_melds(*j, kind, in, error) ||
      !melds_match_hand(in, error)) {
    return std::nullopt;
  }
  if (kind == HandLine::kScore && !read_win(*j, in, error)) return std::nullopt;
  if (!copies_possible(in, kind, error)) return std::nullopt;
  return in;
}

}  // namespace kokuhyo
