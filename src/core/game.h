// The whole state of one running game, passed by reference to every
// operation. Several games can live side by side (tests, benchmarks, soak
// runs in parallel threads): nothing outside this object changes.
#pragma once

#include <memory>

#include "core/analysis_state.h"
#include "core/assets.h"
#include "core/com_state.h"
#include "core/rng.h"
#include "core/settings_state.h"
#include "core/shell_state.h"
#include "core/table_state.h"

namespace kokuhyo {

struct Game {
  Rng rng;
  ShellState shell;
  SettingsState settings;
  TableState table;
  AnalysisState analysis;
  ComState com;
  std::shared_ptr<const Assets> assets;  // never null once the game is made
  std::string data_dir;                  // where the player's files live
};

}  // namespace kokuhyo
