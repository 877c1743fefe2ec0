#include "shell/game_setup.h"

#include <cstring>

#include "platform/files.h"
#include "resources/sheets.h"

namespace kokuhyo {

void load_suit_table(const std::string& path, Assets& assets) {
  assets.suit_pattern_table.clear();
  assets.suit_table_loaded = false;
  const auto bytes = read_whole_file(path);
  if (!bytes || bytes->size() != sizeof(SuitRecord) * kSuitTableRecords) return;
  std::vector<SuitRecord> table(kSuitTableRecords);
  std::memcpy(table.data(), bytes->data(), bytes->size());
  for (size_t i = 1; i < table.size(); ++i) {
    if (table[i].key <= table[i - 1].key) return;
  }
  assets.suit_pattern_table = std::move(table);
  assets.suit_table_loaded = true;
}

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
  g->shell.text = TextRenderer::create_screen_font(&error);
  return g;
}

}  // namespace kokuhyo
