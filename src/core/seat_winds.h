// The wind tiles of the table as a seat sees them: its own seat wind and the
// prevalent wind of the round. Shared by the discard and claim rules.
#pragma once

#include "core/game.h"

namespace kokuhyo {

inline int seat_wind_tile(const Game& g, int seat) { return wind_tile(seat_wind(seat, g.table.dealer_seat)); }
inline int prevalent_wind_tile(const Game& g) { return wind_tile(g.table.round_wind); }

}  // namespace kokuhyo
