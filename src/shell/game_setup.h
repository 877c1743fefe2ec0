// Making a game: the shared assets and a fresh game state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/game.h"

namespace kokuhyo {

// Loads the read-only assets from dir: the 39 sheets and data/hai.dat. A
// missing or damaged single-suit table leaves it unloaded (the hand distance
// then falls back); missing sheets are an error. Returns null and fills error
// on failure.
std::shared_ptr<const Assets> load_assets(const std::string& dir, std::string* error);

// A game on the title screen with the program's initial data, the random
// generator seeded with seed (one number drawn and discarded, as at window
// creation), and the player's files in data_dir.
std::unique_ptr<Game> new_game(std::shared_ptr<const Assets> assets, std::uint32_t seed,
                               std::string data_dir);

}  // namespace kokuhyo
