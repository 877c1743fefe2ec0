/*
 * Loads the read-only assets and builds a game around them, with a seeded random generator and a
 * text renderer of its own.
 */
#include "shell/game_setup.h"

#include "analysis/suit_table.h"
#include "resources/sheets.h"

namespace kokuhyo {

std::shared_ptr<const Assets> load_assets(const std::string& dir, std::string* error) {
  auto assets = std::make_shared<Assets>();
  if (!load_sheets(dir, assets->sheets, error)) return nullptr;
  load_suit_table(dir + "/data/hai.dat", *assets);
  return assets;
}

std::unique_ptr<Game> new_game(std::shared_ptr<const Assets> assets, std::uint32_t seed,
                               std::string data_dir) {
  auto g = std::make_unique<Game>();
  g->assets = std::move(assets);
  g->data_dir = std::move(data_dir);
  g->rng.seed(seed);
  g->rng.next();
  std::string error;
  // A missing font does not stop creation: text is then null and the message stays local.
  g->shell.text = TextRenderer::create_screen_font(&error);
  return g;
}

}  // namespace kokuhyo
