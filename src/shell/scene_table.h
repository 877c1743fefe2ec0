// The scene table: for every SceneId value its name, the step the frame loop
// runs while it is current, and whether draw_table follows the step.
#pragma once

#include <span>

#include "core/game.h"

namespace kokuhyo {

using SceneStep = void (*)(Game&);

struct SceneRow {
  int id;
  const char* name;
  SceneStep step;
  bool draws_table;  // the frame loop calls draw_table right after the step
};

// All 69 rows in ascending id order.
std::span<const SceneRow> scene_table();
// The row of a scene value, or null for a value in no row (no step runs).
const SceneRow* find_scene(int scene_id);

}  // namespace kokuhyo
