// The check on the rivers and discard histories: they hold the hand's
// discards and nothing else, however long the hand runs.
#include <iterator>

#include "tools/play_checks.h"

namespace kokuhyo {

namespace {

// One seat's array against the model: the entries in order, zeros past them.
// Entry `marked` may also hold its value + the offer mark.
template <size_t N>
std::string compare_entries(const std::array<int, N>& got, int count, const std::vector<int>& want,
                            int marked, const char* what, int seat) {
  const int n = static_cast<int>(want.size());
  if (n > static_cast<int>(std::size(got))) {
    return std::string(what) + " of " + std::to_string(std::size(got)) + " entries cannot hold the hand's " +
           std::to_string(n) + seat_text(seat);
  }
  if (count != n) {
    return std::string(what) + " count " + std::to_string(count) + ", the hand left " + std::to_string(n) +
           seat_text(seat);
  }
  for (int i = 0; i < static_cast<int>(std::size(got)); ++i) {
    const int v = i < n ? want[i] : 0;
    if (got[i] == v || (i == marked && i == n - 1 && v != 0 && got[i] == v + kOfferMark)) continue;
    return std::string(what) + " entry " + std::to_string(i) + " holds " + std::to_string(got[i]) + ", not " +
           std::to_string(v) + seat_text(seat);
  }
  return {};
}

}  // namespace

std::string check_rivers(const RiverModel& m, const TableState& t, int offered_seat) {
  for (int s = 0; s < kSeats; ++s) {
    std::string v = compare_entries(t.discard_history[s], t.turn_counts[s], m.discards[s], -1,
                                    "discard history", s);
    if (v.empty()) {
      const int marked = s == offered_seat ? static_cast<int>(m.river[s].size()) - 1 : -1;
      v = compare_entries(t.rivers[s], t.river_counts[s], m.river[s], marked, "river", s);
    }
    if (!v.empty()) return v;
  }
  return {};
}

int discarded_tile(const HandSlots& before, const HandSlots& after) {
  std::array<int, kTileTableSize> diff{};
  for (int v : before) {
    if (v > 0 && v < kTileTableSize) diff[v] += 1;
  }
  for (int v : after) {
    if (v > 0 && v < kTileTableSize) diff[v] -= 1;
  }
  int tile = 0;
  for (int code = 1; code < kTileTableSize; ++code) {
    if (diff[code] == 0) continue;
    if (diff[code] != 1 || tile != 0) return 0;
    tile = code;
  }
  return tile;
}

}  // namespace kokuhyo
