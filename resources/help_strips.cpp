// The example strips of the combination help: hands of standing tiles in
// groups, a winning tile set apart, exposed melds lying at the right end.
#include "resources/help_strips.h"

#include "resources/painter.h"

namespace kokuhyo::paint {

namespace {

Layer tile(TileCode t, TileLook look, int turn, FacePictures& faces) {
  const bool turned = turn % 2 == 1;
  const CellEntry e{{0, 0, 0, turned ? 39 : 32, turned ? 45 : 52}, Art::kTileFace, t,
                    static_cast<int>(look), turn, 0};
  return paint_tile_cell(e, faces);
}

}  // namespace

const HelpStrip& help_strip(int i) {
  // The last strip's exposed pung is of 1 bamboo: with a pung of 9 bamboo the
  // three 9s would make a triple pung, and no double pung would be added.
  static const HelpStrip kStrips[kHelpStrips] = {
      {{{1, 2, 3}, {7, 8, 9}, {11, 12, 13}, {17, 18, 19}, {26}}, 26, {}},
      {{{1, 2, 3}, {7, 8, 9}}, 0, {}},
      {{{1, 2, 3}, {11, 12, 13}}, 0, {}},
      {{{11, 12, 13}, {17, 18, 19}}, 0, {}},
      {{{7, 8, 9}, {17, 18, 19}}, 0, {}},
      {{{1, 2, 3}, {24, 25, 26}, {17, 18, 19}, {7, 8, 9}, {26, 26}}, 0, {}},
      {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {17, 18, 19}, {26, 26}}, 0, {}},
      {{{1, 2, 3}, {1, 2, 3}, {11, 12, 13}, {26, 26}}, 0, {1, 2, 3}},
      {{{9, 9, 9}, {11, 11, 11}, {19, 19, 19}, {26, 26}}, 0, {21, 21, 21}},
  };
  return kStrips[i];
}

Layer paint_help_strip(const CellEntry& e, FacePictures& faces) {
  const HelpStrip& s = help_strip(e.code);
  Layer l(e.cell.w, e.cell.h);
  fill(l, rgb8(255, 255, 255));
  // Group gaps share what the cell leaves beside 31-pixel steps.
  int tiles = 0;
  for (const auto& g : s.groups) tiles += static_cast<int>(g.size());
  const int exposed_width = s.exposed.empty() ? 0 : 38 + 31 * static_cast<int>(s.exposed.size() - 1) + 1;
  const int room = e.cell.w - exposed_width - (s.winning ? 42 : 0) - (31 * (tiles - 1) + 32) -
                   (s.exposed.empty() ? 0 : 8);
  const int gaps = static_cast<int>(s.groups.size()) - 1;
  const int gap = gaps > 0 ? std::min(8, std::max(0, room / gaps)) : 0;
  int x = 0;
  for (size_t g = 0; g < s.groups.size(); ++g) {
    for (TileCode t : s.groups[g]) {
      composite(l, tile(t, TileLook::kHelpStanding, 0, faces), x, 0);
      x += 31;
    }
    x += gap;
  }
  if (s.winning) composite(l, tile(s.winning, TileLook::kHelpStanding, 0, faces), e.cell.w - 32, 0);
  if (!s.exposed.empty()) {
    int mx = e.cell.w - exposed_width;
    composite(l, tile(s.exposed[0], TileLook::kLying, 1, faces), mx, e.cell.h - 45);
    mx += 38;
    for (size_t i = 1; i < s.exposed.size(); ++i, mx += 31) {
      composite(l, tile(s.exposed[i], TileLook::kLying, 0, faces), mx, 0);
    }
  }
  return l;
}

}  // namespace kokuhyo::paint
