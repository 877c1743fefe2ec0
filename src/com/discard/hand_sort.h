// The two slot orders of the discard logic.
#pragma once

#include <algorithm>

#include "core/types.h"

namespace kokuhyo {

// Ascending by slot value: empty slots first, concealed tiles, meld tiles.
inline void sort_ascending(HandSlots& slots) { std::sort(slots.begin(), slots.end()); }

// Ascending by slot value with the empty slots moved to the end.
inline void sort_empty_last(HandSlots& slots) {
  std::sort(slots.begin(), slots.end(), [](int a, int b) {
    if (a == 0 || b == 0) return b == 0 && a != 0;
    return a < b;
  });
}

}  // namespace kokuhyo
