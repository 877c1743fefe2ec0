// The engraved pictures of the 42 tile faces: characters, dots, bamboo,
// winds, dragons and flowers, drawn once on a 192 x 240 master.
#include <cmath>

#include "resources/painter.h"

namespace kokuhyo::paint {

namespace {

constexpr Colour kInk = rgb8(22, 30, 62);      // numerals, winds
constexpr Colour kRed = rgb8(204, 34, 38);
constexpr Colour kGreen = rgb8(18, 122, 64);
constexpr Colour kBlue = rgb8(32, 72, 164);
constexpr Colour kPale = rgb8(250, 246, 232);  // the ivory showing through
constexpr Colour kStickDark = rgb8(10, 84, 42);
constexpr Colour kStickLight = rgb8(96, 182, 112);
constexpr Colour kGold = rgb8(232, 170, 36);

// Float copies of the master size, so that halves and insets below are computed without integer
// division.
constexpr float kW = kFaceWidth, kH = kFaceHeight;

// A shape turned by angle (radians, clockwise on screen) about (cx, cy).
template <class Shape>
struct Turned {
  Shape shape;
  float cx, cy, c, s;  // the cosine and sine of the angle
  // Turns the sample point back by the angle and asks the upright shape. With a quarter turn (c =
  // 0, s = 1) a point just right of the centre is looked up just above it, so the shape's top
  // shows on the right.
  bool inside(float x, float y) const {
    const float dx = x - cx, dy = y - cy;
    return shape.inside(cx + dx * c + dy * s, cy - dx * s + dy * c);
  }
  Box bounds() const {
    const Box b = shape.bounds();
    // The distance to the farthest corner bounds the shape at every angle. A box 30 x 40 centred
    // on (cx, cy) gives hypot(15, 20) = 25, hence a square of 50. It is larger than needed for
    // most angles but cuts nothing off.
    const float r = std::hypot(std::max(std::abs(b.x0 - cx), std::abs(b.x1 - cx)),
                               std::max(std::abs(b.y0 - cy), std::abs(b.y1 - cy)));
    return {cx - r, cy - r, cx + r, cy + r};
  }
};
template <class Shape>
Turned<Shape> turned(Shape s, float cx, float cy, float angle) {
  // The cosine and sine are taken once here, since inside() is asked for single points.
  return {s, cx, cy, std::cos(angle), std::sin(angle)};
}

// ---- Dots -------------------------------------------------------------------

void dot(Layer& l, float cx, float cy, float r, Colour c) {
  // Discs are laid from the largest to the smallest, each leaving a ring of the one before: r = 30
  // gives radii 30, 21 and 14.4. The small highlight sits up and to the left of the centre, so it
  // has to come last.
  fill_shape(l, Circle{cx, cy, r}, c);
  fill_shape(l, Circle{cx, cy, r * 0.70f}, kPale);
  fill_shape(l, Circle{cx, cy, r * 0.48f}, c);
  fill_shape(l, Circle{cx - r * 0.14f, cy - r * 0.14f, r * 0.14f}, kPale, 0.55f);
}

// The single dot, built like dot() from shrinking discs. The petals reach from 47 to 69 around the
// centre, which keeps them clear of the green rim (76 to 84) and of the blue disc (42).
void big_dot(Layer& l) {
  const float cx = kW / 2, cy = kH / 2, r = 84;
  fill_shape(l, Circle{cx, cy, r}, kGreen);
  fill_shape(l, Circle{cx, cy, r - 8}, kPale);
  // A ring of petals around the centre.
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 6;
    fill_shape(l, Circle{cx + std::cos(a) * 58, cy + std::sin(a) * 58, 11}, i % 2 ? kBlue : kGreen);
  }
  fill_shape(l, Circle{cx, cy, 42}, kBlue);
  fill_shape(l, Circle{cx, cy, 35}, kPale);
  fill_shape(l, Circle{cx, cy, 28}, kRed);
  fill_shape(l, Circle{cx, cy, 12}, kPale);
  fill_shape(l, Circle{cx, cy, 7}, kRed);
}

struct DotAt {
  float x, y;
  Colour c;
};

// Each count picks a radius that keeps its dots apart on the 192 x 240 master. Eight has rows 59
// apart with r = 27, leaving 5 between dots; nine has columns 58 apart with r = 28, leaving 2. A
// change of radius or position has to keep these gaps. Counts without a case fall to the nine, so
// 1 must go to big_dot instead.
void dots(Layer& l, int n) {
  const Colour B = kBlue, R = kRed, G = kGreen;
  std::vector<DotAt> d;
  float r = 30;
  switch (n) {
    case 2: r = 46; d = {{96, 64, G}, {96, 176, B}}; break;
    case 3: r = 38; d = {{46, 48, B}, {96, 120, R}, {146, 192, G}}; break;
    case 4: r = 40; d = {{52, 64, B}, {140, 64, G}, {52, 176, G}, {140, 176, B}}; break;
    case 5:
      r = 36;
      d = {{46, 50, B}, {146, 50, G}, {96, 120, R}, {46, 190, G}, {146, 190, B}};
      break;
    case 6:
      r = 33;
      d = {{56, 42, G}, {136, 42, G}, {56, 132, R}, {136, 132, R}, {56, 200, R}, {136, 200, R}};
      break;
    case 7:
      r = 27;
      d = {{40, 34, G}, {96, 62, G}, {152, 90, G}, {60, 152, R}, {132, 152, R}, {60, 210, R}, {132, 210, R}};
      break;
    case 8:
      r = 27;
      for (int i = 0; i < 4; ++i) {
        d.push_back({56, 32.0f + 59 * i, B});
        d.push_back({136, 32.0f + 59 * i, B});
      }
      break;
    default:
      r = 28;
      for (int row = 0; row < 3; ++row) {
        const Colour c = row == 0 ? B : row == 1 ? R : G;
        for (int col = 0; col < 3; ++col) d.push_back({38.0f + 58 * col, 42.0f + 78 * row, c});
      }
      break;
  }
  for (const DotAt& p : d) dot(l, p.x, p.y, r, p.c);
}

// ---- Bamboo -----------------------------------------------------------------

// One bamboo stick centred on (cx, cy), len long, turned by angle.
void stick(Layer& l, float cx, float cy, float len, Colour c, float angle = 0, float w = 31) {
  // Distance from the centre to the middle of each round end. The ends add w / 2 again, so the
  // whole stick measures len: 100 long and 31 wide gives 34.5 + 15.5 = 50 each way.
  const float half = len / 2 - w / 2;
  const Colour dark = mix(c, kStickDark, 0.55f), light = mix(c, kStickLight, 0.6f);
  fill_shape(l, turned(Capsule{cx, cy - half, cx, cy + half, w / 2}, cx, cy, angle), dark);
  fill_shape(l, turned(Capsule{cx, cy - half, cx, cy + half, w / 2 - 4}, cx, cy, angle), c);
  // The light streak lies left of the axis but is turned about the stick's centre, not its own, so
  // it stays in place on a leaning stick.
  fill_shape(l, turned(Capsule{cx - w * 0.14f, cy - half, cx - w * 0.14f, cy + half, w * 0.13f}, cx, cy, angle),
             light);
  // Nodes: the joints across the middle and near both ends.
  for (float t : {-1.0f, 0.0f, 1.0f}) {
    // The outer joints are pulled in slightly from the ends of the straight part: 32.95 from the
    // centre for a stick 100 long. At 0.58 of the width to each side they stand out about 2.5
    // beyond the stick.
    const float ny = cy + t * (half - w * 0.05f);
    fill_shape(l, turned(RoundRect{cx - w * 0.58f, ny - w * 0.13f, cx + w * 0.58f, ny + w * 0.13f, w * 0.12f}, cx, cy, angle),
               dark);
  }
}

// The bird that stands for one bamboo. Parts are painted from back to front, so the order of the
// calls decides what covers what: the body goes over the tail and the tops of the legs, the wing
// over the body, the eye over the head.
void bird(Layer& l) {
  // Tail feathers fanning up behind the body.
  for (int i = 0; i < 5; ++i) {
    const float a = -0.95f + 0.32f * i;
    // The angle is measured clockwise from straight up, as turned() does, so each feather points
    // outwards along its own direction. The spots below use the same sine and cosine to sit 30
    // along the feather, inside its half length of 42.
    const float fx = 118 + std::sin(a) * 40, fy = 88 - std::cos(a) * 36;
    fill_shape(l, turned(Ellipse{fx, fy, 15, 42}, fx, fy, a), i % 2 ? kBlue : kGreen);
    fill_shape(l, Circle{fx + std::sin(a) * 30, fy - std::cos(a) * 30, 9}, kRed);
    fill_shape(l, Circle{fx + std::sin(a) * 30, fy - std::cos(a) * 30, 4}, kGold);
  }
  // Legs and feet.
  fill_shape(l, Capsule{86, 176, 80, 214, 4}, kRed);
  fill_shape(l, Capsule{106, 176, 110, 214, 4}, kRed);
  fill_shape(l, Capsule{66, 216, 92, 216, 4}, kRed);
  fill_shape(l, Capsule{98, 216, 124, 216, 4}, kRed);
  // Body, breast and wing.
  fill_shape(l, turned(Ellipse{96, 142, 44, 48}, 96, 142, -0.35f), kGreen);
  fill_shape(l, turned(Ellipse{84, 152, 26, 34}, 84, 152, -0.2f), mix(kGreen, kGold, 0.55f));
  fill_shape(l, turned(Ellipse{112, 138, 24, 38}, 112, 138, -0.6f), kBlue);
  fill_shape(l, turned(Ellipse{116, 134, 12, 26}, 116, 134, -0.6f), mix(kBlue, kPale, 0.35f));
  // Neck, head, crest, beak and eye.
  fill_shape(l, Capsule{72, 96, 82, 122, 16}, kGreen);
  fill_shape(l, Circle{66, 80, 24}, kGreen);
  for (int i = 0; i < 3; ++i) {
    // The feet of the crest are 6 apart and the tips 12 apart, which spreads the three strokes
    // into a fan.
    fill_shape(l, Capsule{62.0f + 6 * i, 58, 56.0f + 12 * i, 34, 4}, kRed);
    fill_shape(l, Circle{56.0f + 12 * i, 32, 6}, kRed);
  }
  // The base of the beak lies just inside the edge of the head, so no gap shows between them.
  fill_shape(l, Polygon{{44, 74, 20, 86, 46, 90}}, kGold);
  fill_shape(l, Circle{62, 76, 7}, kPale);
  fill_shape(l, Circle{61, 76, 4}, kInk);
}

// Two-row layouts centre sticks of 100 at y = 66 and 174, covering 16 to 116 and 124 to 224.
// Three-row layouts need shorter sticks: for seven, 70 and 72 long, covering 5 to 75, 84 to 156
// and 164 to 236. Counts without a case are drawn as nine.
void bamboo(Layer& l, int n) {
  const Colour G = kGreen, R = kRed;
  switch (n) {
    case 1: bird(l); break;
    case 2: stick(l, 96, 66, 100, G); stick(l, 96, 174, 100, G); break;
    case 3:
      stick(l, 96, 66, 100, G);
      stick(l, 58, 174, 100, G);
      stick(l, 134, 174, 100, G);
      break;
    case 4:
      for (float x : {58.0f, 134.0f}) {
        stick(l, x, 66, 100, G);
        stick(l, x, 174, 100, G);
      }
      break;
    case 5:
      for (float x : {40.0f, 152.0f}) {
        stick(l, x, 66, 100, G);
        stick(l, x, 174, 100, G);
      }
      stick(l, 96, 120, 100, R);
      break;
    case 6:
      for (float x : {40.0f, 96.0f, 152.0f}) {
        stick(l, x, 66, 100, G);
        stick(l, x, 174, 100, G);
      }
      break;
    case 7:
      stick(l, 96, 40, 70, R);
      for (float x : {40.0f, 96.0f, 152.0f}) {
        stick(l, x, 120, 72, G);
        stick(l, x, 200, 72, G);
      }
      break;
    case 8:
      // An M over a W: straight outer sticks, the inner ones leaning together.
      for (int half = 0; half < 2; ++half) {
        // A positive lean tips the top of a stick to the right. In the upper half the inner sticks
        // so meet at their tops, near x = 95 and 97; in the lower half the signs swap and they
        // meet at their bottoms.
        const float cy = half == 0 ? 66 : 174, lean = half == 0 ? 0.42f : -0.42f;
        stick(l, 28, cy, 100, G);
        stick(l, 164, cy, 100, G);
        stick(l, 74, cy, 104, G, lean);
        stick(l, 118, cy, 104, G, -lean);
      }
      break;
    default:
      for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
          stick(l, 40.0f + 56 * col, 44.0f + 76 * row, 70, col == 1 ? R : G);
        }
      }
      break;
  }
}

// ---- Characters, honours, flowers ----------------------------------------

void characters(Layer& l, int n, Fonts& f) {
  // Indexed by n - 1 without a check, so n must be 1 to 9.
  constexpr std::string_view kNumerals[9] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  const Mask numeral = glyph_ink(*f.mincho, kNumerals[n - 1], 0.055f);
  // The short numerals (一, 二) keep their height; the others fill the box.
  paint_fitted(l, numeral, {28, 6, 164, 102}, kInk);
  // This box starts at y = 106, below the numeral's, which ends at 102, so the two characters
  // cannot touch.
  paint_fitted(l, glyph_ink(*f.mincho, "萬", 0.035f), {18, 106, 174, 232}, kRed, false);
}

void white_dragon(Layer& l) {
  const RoundRect outer{26, 30, kW - 26, kH - 30, 8};
  const RoundRect inner{40, 44, kW - 40, kH - 44, 3};
  fill_shape(l, outer, kBlue);
  fill_shape(l, inner, kPale);
  fill_shape(l, RoundRect{48, 52, kW - 48, kH - 52, 2}, kBlue);
  fill_shape(l, RoundRect{53, 57, kW - 53, kH - 57, 1}, kPale);
}

void flower(Layer& l, int index, Fonts& f) {
  struct Flower {
    std::string_view glyph;
    Colour colour;
  };
  constexpr Flower kFlowers[8] = {
      {"梅", rgb8(200, 36, 88)},  {"蘭", rgb8(128, 48, 160)}, {"菊", rgb8(214, 128, 16)},
      {"竹", rgb8(24, 128, 60)},  {"春", rgb8(34, 140, 66)},  {"夏", rgb8(212, 46, 36)},
      {"秋", rgb8(188, 104, 26)}, {"冬", rgb8(36, 86, 170)},
  };
  constexpr std::string_view kNumbers[4] = {"1", "2", "3", "4"};
  // The index must be 0 to 7. Both groups of four are numbered from 1, hence index % 4 below:
  // index 5 is 夏 with the number 2.
  const Flower& fl = kFlowers[index];
  // A small blossom behind the corner number, then the character.
  const float bx = 40, by = 40;
  for (int i = 0; i < 5; ++i) {
    // Starts at -90 degrees, so the first petal points up, and steps by 72 degrees.
    const float a = -1.5708f + i * 1.2566f;
    fill_shape(l, Circle{bx + std::cos(a) * 17, by + std::sin(a) * 17, 14}, fl.colour, 0.32f);
  }
  paint_fitted(l, glyph_ink(*f.gothic, kNumbers[index % 4], 0.04f), {26, 20, 54, 60},
               kInk);
  paint_fitted(l, glyph_ink(*f.mincho, fl.glyph, 0.04f), {30, 62, 174, 226}, fl.colour);
}

void honour(Layer& l, int index, Fonts& f) {
  constexpr std::string_view kHonours[7] = {"東", "南", "西", "北", "", "發", "中"};
  constexpr Colour kColours[7] = {kInk, kInk, kInk, kInk, kInk, kGreen, kRed};
  // This tile is drawn from shapes and returns before the tables are read. Their entries at 4 only
  // hold the place, so that 發 stays at 5 and 中 at 6.
  if (index == 4) {
    white_dragon(l);
    return;
  }
  const float grow = index >= 5 ? 0.05f : 0.045f;
  paint_fitted(l, glyph_ink(*f.mincho, kHonours[index], grow), {16, 22, 176, 218},
               kColours[index], false);
}

}  // namespace

// The row of the tile code picks the suit and n counts from 1 within it; honours and flowers take
// the index from 0 again. No background is filled here, because put_face lays the picture over a
// tile surface that is already painted.
Layer paint_face_picture(TileCode t, Fonts& fonts) {
  Layer l(kFaceWidth, kFaceHeight);
  const int n = tile_column(t) + 1;
  switch (tile_row(t)) {
    case 0: characters(l, n, fonts); break;
    case 1: n == 1 ? big_dot(l) : dots(l, n); break;
    case 2: bamboo(l, n); break;
    case 3: honour(l, n - 1, fonts); break;
    default: flower(l, n - 1, fonts); break;
  }
  return l;
}

}  // namespace kokuhyo::paint
