// Tile cells: the body of a tile as each cell shows it (lying face up or
// down, standing, seen from behind or from the side) with the face picture
// turned and scaled into its face, then tinted.
//
// Every tile is lit from above and seen from the player's side of the
// table: a lying tile shows its top with the near edge below it, where the
// ivory face layer sits on the coloured back layer; a standing tile shows a
// strip of its top above the side that faces the player. Neighbouring tiles
// overlap by one pixel, so each cell is framed by the outline it shares.
#include <algorithm>

#include "resources/painter.h"

namespace kokuhyo::paint {

namespace {

constexpr Colour kIvoryLight = rgb8(254, 252, 244);
constexpr Colour kIvoryShade = rgb8(236, 228, 206);
constexpr Colour kBackLight = rgb8(246, 190, 90);
constexpr Colour kBackShade = rgb8(222, 146, 40);
constexpr Colour kSeam = rgb8(176, 150, 110);

void vertical_gradient(Layer& l, int x0, int y0, int x1, int y1, Colour top, Colour bottom) {
  for (int y = y0; y <= y1; ++y) {
    const float t = y1 > y0 ? static_cast<float>(y - y0) / (y1 - y0) : 0.0f;
    fill_rect(l, x0, y, x1 - x0 + 1, 1, mix(top, bottom, t));
  }
}

// A lit flat surface with a bevelled rim: light along the top and left,
// shade along the right and bottom.
void surface(Layer& l, int x0, int y0, int x1, int y1, Colour light, Colour base, Colour shade) {
  vertical_gradient(l, x0, y0, x1, y1, mix(light, base, 0.35f), base);
  fill_rect(l, x0, y0, x1 - x0 + 1, 1, light, 0.9f);
  fill_rect(l, x0, y0, 1, y1 - y0 + 1, light, 0.7f);
  fill_rect(l, x1, y0, 1, y1 - y0 + 1, shade, 0.8f);
  fill_rect(l, x0, y1, x1 - x0 + 1, 1, shade, 0.6f);
}

// Horizontal bands of a side face, from the top: the upper layer, a seam,
// the lower layer, darkening towards the table.
void side_layers(Layer& l, int x0, int y0, int x1, int y1, Colour upper, Colour lower, float upper_share) {
  const int split = y0 + static_cast<int>((y1 - y0 + 1) * upper_share + 0.5f);
  vertical_gradient(l, x0, y0, x1, split - 1, upper, scale(upper, 0.93f));
  fill_rect(l, x0, split, x1 - x0 + 1, 1, kSeam);
  vertical_gradient(l, x0, split + 1, x1, y1, lower, scale(lower, 0.82f));
  fill_rect(l, x1, y0, 1, y1 - y0 + 1, scale(lower, 0.7f), 0.35f);
}


// Back of a face-down tile: the coloured layer with a faint raised diamond.
void back_surface(Layer& l, int x0, int y0, int x1, int y1) {
  surface(l, x0, y0, x1, y1, kBackLight, kBackTop, kBackShade);
  const float cx = (x0 + x1 + 1) / 2.0f, cy = (y0 + y1 + 1) / 2.0f;
  const float rx = (x1 - x0) * 0.26f, ry = (y1 - y0) * 0.26f;
  fill_shape(l, Polygon{{cx, cy - ry, cx + rx, cy, cx, cy + ry, cx - rx, cy}}, kBackLight, 0.45f);
  fill_shape(l, Polygon{{cx, cy - ry * 0.6f, cx + rx * 0.6f, cy, cx, cy + ry * 0.6f, cx - rx * 0.6f, cy}},
             kBackShade, 0.35f);
}

// The face to engrave; empty for a face-down tile.
struct Face {
  FacePictures* pictures = nullptr;
  TileCode tile = 0;
  explicit operator bool() const { return pictures != nullptr; }
};

void put_face(Layer& l, const Face& f, int turn, int x, int y, int w, int h) {
  composite(l, f.pictures->fitted(f.tile, turn, w, h), x, y);
}

struct Lying {
  int w, h;
  int crease;  // the row between the top and the near edge
  int last;    // the last row of the near edge (an outline row follows)
};

// The right seat lays a tile turned across 7 pixels nearer the table's edge
// than its own tiles, right below one of them. The near edge under the left
// 7 columns of the tiles turned for the right seat is left out, showing the
// cloth untinted, so that no stub of it peeps out beside the turned tile.
constexpr int kRightSeatEdgeNotch = 7;
constexpr int kTurnedCrease = 31;  // of the 39 x 45 lying cells
void outline_edge_notch(Layer& l) {
  fill_rect(l, 0, kTurnedCrease, kRightSeatEdgeNotch, 1, kTileOutline);
  fill_rect(l, kRightSeatEdgeNotch, kTurnedCrease, 1, l.h - kTurnedCrease, kTileOutline);
}
void show_cloth_in_notch(Layer& l) {
  fill_rect(l, 0, kTurnedCrease + 1, kRightSeatEdgeNotch, l.h - kTurnedCrease - 1, kClothGreen);
}

// A tile lying on the table, face up or down.
Layer lying(const Lying& g, const Face& picture, int turn) {
  Layer l(g.w, g.h);
  fill(l, kTileOutline);
  const int x1 = g.w - 2;
  if (picture) {
    surface(l, 1, 1, x1, g.crease - 1, kIvoryLight, kIvory, kIvoryShade);
    put_face(l, picture, turn, 2, 2, g.w - 4, g.crease - 3);
  } else {
    back_surface(l, 1, 1, x1, g.crease - 1);
  }
  fill_rect(l, 1, g.crease, g.w - 2, 1, mix(kTileOutline, picture ? kIvorySide : kBackSide, 0.45f));
  if (picture) {
    side_layers(l, 1, g.crease + 1, x1, g.last, kIvorySide, kBackSide, 0.45f);
  } else {
    side_layers(l, 1, g.crease + 1, x1, g.last, kBackSide, kIvorySide, 0.5f);
  }
  return l;
}

struct Standing {
  int w, h;
  int crease;  // the row between the top strip and the side facing the player
};

// A standing tile: the top strip above the side that faces the player, its
// face, or its back when the face is empty (the top seat's tiles).
Layer standing(const Standing& g, const Face& picture) {
  Layer l(g.w, g.h);
  fill(l, kTileOutline);
  const int x1 = g.w - 2;
  // The strip of the top: the far half is the layer turned away.
  const int mid = 1 + (g.crease - 1) / 2;
  const Colour far = picture ? kBackTop : kIvory, near = picture ? kIvory : kBackTop;
  fill_rect(l, 1, 1, g.w - 2, mid - 1, far);
  fill_rect(l, 1, mid, g.w - 2, g.crease - mid, mix(near, kIvoryLight, picture ? 0.5f : 0.0f));
  fill_rect(l, 1, 1, g.w - 2, 1, kIvoryLight, 0.4f);
  fill_rect(l, 1, g.crease, g.w - 2, 1, mix(kTileOutline, kIvoryShade, 0.4f));
  if (picture) {
    surface(l, 1, g.crease + 1, x1, g.h - 2, kIvoryLight, kIvory, kIvoryShade);
    put_face(l, picture, 0, 2, g.crease + 3, g.w - 4, g.h - g.crease - 6);
  } else {
    surface(l, 1, g.crease + 1, x1, g.h - 2, kBackLight, kBackSide, kBackShade);
  }
  return l;
}

// An opponent's standing tile at the left or right edge, seen from its
// side: the top end above the side facing the player. The face turns to
// its owner at the table's edge, so the coloured back layer is the one
// towards the table's centre, as with the top seat's tiles.
Layer side_standing(bool left_seat) {
  constexpr int kW = 17, kH = 58, kCrease = 31;
  Layer l(kW, kH);
  fill(l, kTileOutline);
  const int split = 8;  // columns 1..8 one layer, 9..15 the other
  const int face_x0 = left_seat ? 1 : split + 1, face_w = left_seat ? split : kW - 2 - split;
  const int back_x0 = left_seat ? split + 1 : 1, back_w = left_seat ? kW - 2 - split : split;
  vertical_gradient(l, back_x0, 1, back_x0 + back_w - 1, kCrease - 1, kBackLight, kBackTop);
  vertical_gradient(l, face_x0, 1, face_x0 + face_w - 1, kCrease - 1, kIvoryLight, kIvory);
  fill_rect(l, 1, kCrease, kW - 2, 1, mix(kTileOutline, kIvoryShade, 0.45f));
  vertical_gradient(l, back_x0, kCrease + 1, back_x0 + back_w - 1, kH - 2, kBackSide, kBackShade);
  vertical_gradient(l, face_x0, kCrease + 1, face_x0 + face_w - 1, kH - 2, kIvorySide, kIvoryShade);
  fill_rect(l, left_seat ? split : split + 1, 1, 1, kH - 2, kSeam, 0.6f);
  return l;
}

Layer tile_body(TileLook look, int w, int h, const Face& picture, int turn) {
  switch (look) {
    case TileLook::kLying:
      return w == 39 ? lying({39, 45, kTurnedCrease, 43}, picture, turn) : lying({32, 52, 38, 50}, picture, turn);
    case TileLook::kLargeRaised: return lying({38, 62, 47, 60}, picture, turn);
    case TileLook::kSmall: {
      Layer l = lying({32, 40, 32, 37}, picture, turn);
      fill_rect(l, 0, 39, 32, 1, kTileOutline);
      return l;
    }
    case TileLook::kLargeStanding: return standing({38, 62, 11}, picture);
    case TileLook::kHelpStanding: return standing({32, 52, 9}, picture);
    case TileLook::kStandingBehind: return standing({32, 52, 9}, Face{});
    case TileLook::kStandingLeft: return side_standing(true);
    case TileLook::kStandingRight: return side_standing(false);
  }
  return Layer(w, h);
}

}  // namespace

Layer paint_tile_cell(const CellEntry& e, FacePictures& faces) {
  const TileLook look = static_cast<TileLook>(e.look);
  const Face face = e.art == Art::kTileFace ? Face{&faces, e.code} : Face{};
  Layer l = tile_body(look, e.cell.w, e.cell.h, face, e.turn);
  const bool notched = look == TileLook::kLying && face && e.cell.w == 39 && e.turn == 1;
  if (notched) outline_edge_notch(l);
  apply_tint(l, static_cast<Tint>(e.tint));
  if (notched) show_cloth_in_notch(l);
  return l;
}

}  // namespace kokuhyo::paint
