#include "table/tile_drawing.h"

#include <algorithm>
#include <vector>

#include "analysis/tile_tables.h"
#include "resources/sheet_cells.h"
#include "table/display_counters.h"
#include "table/sheet_blit.h"

namespace kokuhyo {

namespace {

bool slot_concealed(int v) { return v >= 1 && v <= 99; }

// ---- Views of a seat -------------------------------------------------------

struct MeldView {
  TileCode tile = 0;  // 0: an empty entry
  int kind = 0;       // MeldType
  int source = 0;
  int slide = 0;
};

// The melds of a seat, their slide-in counters taken `ahead` count-downs on.
std::array<MeldView, kMaxMelds> meld_views(const Game& g, int seat, int ahead = 0) {
  std::array<MeldView, kMaxMelds> v;
  for (int m = 0; m < kMaxMelds; ++m) {
    const MeldCode code = g.table.seat_melds[seat][m];
    v[m] = {meld_tile(code), meld_type(code), meld_source(code),
            g.settings.options.tile_move_animation == 1 ? slide_ahead(g.table.meld_slide[seat][m], ahead) : 0};
  }
  return v;
}

int empty_entries(const std::array<MeldView, kMaxMelds>& melds) {
  int n = 0;
  for (const MeldView& m : melds) n += m.tile == 0 ? 1 : 0;
  return n;
}

int hovered_slot(const Game& g) {
  const int h = g.shell.hover_item;
  return h >= 1 && h <= kHandSlots ? h - 1 : -1;
}

// ---- The player's marks ---------------------------------------------------

using SlotMarks = std::array<bool, kHandSlots>;

void mark_first(const HandSlots& hand, int tile, SlotMarks& marks) {
  for (int s = 0; s < kHandSlots; ++s) {
    if (hand[s] == tile) {
      marks[s] = true;
      return;
    }
  }
}

// The hint character's advice: the discard in the player's turn, the tiles
// a call would use in the call window.
SlotMarks advice_marks(const Game& g) {
  SlotMarks marks{};
  const int hint = g.settings.options.hint_character;
  if (hint < 1 || hint > 6) return marks;
  const HandSlots& hand = g.table.seat_hands[0];
  const TableState& t = g.table;
  if (g.shell.scene_id == kSceneSeat0Turn && t.player_win_points < 8) {
    mark_first(hand, t.discard_hint_tile, marks);
  }
  if (g.shell.scene_id == kScenePlayerCallWindow) {
    const int tile = t.call_hint_tile;
    switch (t.call_hint) {
      case kHintChow: {
        const int others[4][2] = {{0, 0}, {tile - 2, tile - 1}, {tile - 1, tile + 1}, {tile + 1, tile + 2}};
        const int shape = t.call_hint_shape;
        if (shape >= kChowHighest && shape <= kChowLowest) {
          mark_first(hand, others[shape][0], marks);
          mark_first(hand, others[shape][1], marks);
        }
        break;
      }
      case kHintPung:
        for (int s = 0, n = 0; s < kHandSlots && n < 2; ++s) {
          if (hand[s] == tile) {
            marks[s] = true;
            ++n;
          }
        }
        break;
      case kHintKong:
        for (int s = 0; s < kHandSlots; ++s) marks[s] = marks[s] || hand[s] == tile;
        break;
      default: break;
    }
  }
  return marks;
}

// Draws the knitted-straight support: from 9 held tiles of one knitted set
// down to the threshold, the first count at which some set qualifies shows
// the label and its count. Returns the slots to grey: at level 2 those of a
// single qualifying set, else none.
SlotMarks draw_knitted_support(Game& g) {
  SlotMarks marks{};
  const Options& o = g.settings.options;
  if (o.knitted_support < 1 || g.table.seat_melds[0][1] != 0) return marks;
  const int threshold = 7 + std::clamp(o.knitted_support_threshold, 0, 2);
  const HandSlots& hand = g.table.seat_hands[0];
  for (int n = 9; n >= threshold; --n) {
    int qualified = 0;
    for (const auto& layout : knitted_layouts) {
      int held = 0;
      bool dead = false;
      for (int k = 0; k < 9; ++k) {
        const int tile = layout[k];
        bool in_hand = false;
        for (int v : hand) in_hand = in_hand || v == tile;
        held += in_hand ? 1 : 0;
        if (!in_hand && g.analysis.visible_tile_count[tile] >= 4) dead = true;
      }
      if (held < n || dead) continue;
      ++qualified;
      if (o.knitted_support == 2) {
        for (int k = 0; k < 9; ++k) mark_first(hand, layout[k], marks);
      }
      put_cell(g, kKnittedLabel, 115, 500);
      put_cell(g, knitted_count_box(n), 175, 500);
    }
    if (qualified >= 2) marks = {};
    if (qualified >= 1) break;
  }
  return marks;
}

// ---- Concealed tiles -------------------------------------------------------

void draw_player_tiles(Game& g) {
  const TableState& t = g.table;
  const SeatHandRecord& rec = t.seat_hand_records[0];
  const Options& o = g.settings.options;
  const SlotMarks knitted = draw_knitted_support(g);
  const SlotMarks advice = advice_marks(g);
  const HandSlots& hand = t.seat_hands[0];
  const int empty = empty_entries(meld_views(g, 0));
  const bool open = o.open_hands == 1, revealed = rec.hand_revealed == 1;
  const bool dealing = g.shell.scene_id == kSceneDeal && !open;
  const int hover = hovered_slot(g);
  for (int i = 0; i < kHandSlots; ++i) {
    if (!slot_concealed(hand[i])) continue;
    const TileCode tile = hand[i];
    const bool won_tile = i == kDrawnSlot && rec.has_won == 1;
    const int x = i < kDrawnSlot ? 93 + 37 * i : (rec.discarding_after_claim == 1 ? 130 : 145) + 111 * empty;
    if (dealing) {
      put_cell(g, kLargeBack, x, 650);
    } else {
      const bool raised = revealed || (open && i != hover) || (!open && i == hover) || won_tile;
      draw_tile_face(g, raised ? kRaisedSet : kStandingSet, knitted[i] ? kTilePlayerHandGrey : kTilePlayerHand,
                     x, 650, tile);
    }
    if (open || revealed || dealing || won_tile) {
      put_shadow(g, x + 38, 668, 9, 44);
    } else {
      put_shadow(g, x + 38, 690, 9, 22);
    }
    if (advice[i]) put_masked(g, kAdviceMask, kAdviceMark, x + 11, 647);
  }
}

// Where an opponent's concealed tiles stand and how they are drawn.
// Slot i < 13 stands at base + step x i along the row; slot 13 at base +
// direction x (gap + 93 per empty meld entry), the gap shorter after a claim.
struct OpponentLayout {
  bool bottom_up;            // slots drawn from 13 down to 0
  bool vertical;             // the row runs down the screen
  int open_base, base;       // with the hand shown, and hidden
  int step;
  int drawn_gap, claim_gap;
  int face_a, face_fixed;    // draw_tile orientation and the coordinate across the row
  int back_a, back_fixed, back_shift;
  int stand_a, stand_fixed;
};

constexpr OpponentLayout kOpponents[4] = {
    {},
    {true, true, 542, 529, -31, 46, 31, 1, 679, 1, 679, 13, 1, 701},
    {false, false, 559, 559, -31, 46, 31, 2, 0, 0, 0, 0, 2, 0},
    {false, true, 124, 111, 31, 46, 31, 3, 2, 1, 2, 13, 3, 2},
};

void draw_opponent_shadow(Game& g, int seat, int pos, int slot, bool face_or_back, int won_shift) {
  const bool claim = g.table.seat_hand_records[seat].discarding_after_claim == 1;
  switch (seat) {
    case 1:
      put_shadow(g, 718, face_or_back ? pos + 10 + won_shift : pos + 23, 2, 35);
      break;
    case 2:
      if (slot == 0 || (slot == kDrawnSlot && !claim)) {
        if (face_or_back) {
          put_shadow(g, pos + 32, 14, 6, 38);
        } else {
          put_shadow(g, pos + 32, 36, 6, 16);
        }
      }
      break;
    default:
      if (face_or_back) {
        put_shadow(g, 41, pos + 10 + won_shift, 6, 35);
      } else {
        put_shadow(g, 19, pos + 23, 6, 35);
      }
      break;
  }
}

void draw_opponent_tiles(Game& g, int seat) {
  const OpponentLayout& L = kOpponents[seat];
  const SeatHandRecord& rec = g.table.seat_hand_records[seat];
  const HandSlots& hand = g.table.seat_hands[seat];
  const bool open = g.settings.options.open_hands == 1, revealed = rec.hand_revealed == 1;
  const bool dealing = g.shell.scene_id == kSceneDeal && !open;
  const int base = open || revealed ? L.open_base : L.base;
  const int empty = empty_entries(meld_views(g, seat));
  const int gap = rec.discarding_after_claim == 1 ? L.claim_gap : L.drawn_gap;
  const int drawn_pos = base + (L.step < 0 ? -1 : 1) * (gap + 93 * empty);
  for (int k = 0; k < kHandSlots; ++k) {
    const int i = L.bottom_up ? kDrawnSlot - k : k;
    if (!slot_concealed(hand[i])) continue;
    const TileCode tile = hand[i];
    const int pos = i < kDrawnSlot ? base + L.step * i : drawn_pos;
    const bool won_only = i == kDrawnSlot && rec.has_won == 1 && !open && !revealed;
    const bool face_up = open || revealed || (i == kDrawnSlot && rec.has_won == 1);
    const int won_shift = won_only && L.vertical ? 13 : 0;
    // (x, y) of a tile `across` the row and `shift` further along it.
    auto at_x = [&](int across) { return L.vertical ? across : pos; };
    auto at_y = [&](int across, int shift) { return L.vertical ? pos + shift : across; };
    if (dealing) {
      draw_tile(g, L.back_a, kTileBack, at_x(L.back_fixed), at_y(0, L.back_shift), 0, 0);
    } else if (face_up) {
      draw_tile_face(g, L.face_a, kTileNormal, at_x(L.face_fixed), at_y(0, won_shift), tile);
    } else {
      draw_tile(g, L.stand_a, kTilePlayerHand, at_x(L.stand_fixed), at_y(0, 0), 0, 0);
    }
    draw_opponent_shadow(g, seat, pos, i, dealing || face_up, won_shift);
  }
}

// ---- Melds -----------------------------------------------------------------

// What stands in one place of a meld, from the claimer's left.
enum class PlaceKind { kOwn, kOwnBack, kTurned, kPair, kPairBack };
struct Place {
  PlaceKind kind;
  TileCode tile;
  int inner_state;  // of a pair's inner tile (the tile added to the pung)
};

std::array<Place, 3> meld_places(const Game& g, int seat, const MeldView& m) {
  const TileCode t = m.tile;
  std::array<Place, 3> p{};
  if (m.kind == kMeldChow) {
    const TileCode claimed = t + std::clamp(m.source, 0, 2);
    int k = 1;
    p[0] = {PlaceKind::kTurned, claimed, kTileNormal};
    for (TileCode r = t; r < t + 3; ++r) {
      if (r != claimed) p[k++] = {PlaceKind::kOwn, r, kTileNormal};
    }
    return p;
  }
  if (m.kind == kMeldConcealedKong) {
    const bool shown = g.table.seat_hand_records[seat].hand_revealed == 1 ||
                       g.settings.options.open_hands == 1 || g.table.concealed_kongs_shown == 1 ||
                       (seat == 0 && g.settings.options.show_player_concealed_kongs == 1);
    p[0] = {PlaceKind::kOwnBack, t, kTileNormal};
    p[1] = {shown ? PlaceKind::kPair : PlaceKind::kPairBack, t, kTileNormal};
    p[2] = {PlaceKind::kOwnBack, t, kTileNormal};
    return p;
  }
  const bool robbed = g.shell.scene_id == kScenePlayerRobKongWindow && g.table.declared_kong % 100 == t;
  const int claimed_place = std::clamp(2 - m.source, 0, 2);
  for (int k = 0; k < 3; ++k) p[k] = {PlaceKind::kOwn, t, kTileNormal};
  p[claimed_place] = m.kind == kMeldMeldedKong
                         ? Place{PlaceKind::kPair, t, robbed ? kTileRed : kTileNormal}
                         : Place{PlaceKind::kTurned, t, kTileNormal};
  return p;
}

// Each seat's meld row: the orientation of its own and of its turned tiles,
// and where they stand across the row.
struct MeldRow {
  int own_a, turned_a;
  int own_at, turned_at;      // y of the row for seats 0, 2; x for seats 1, 3
  int first_at, second_at;    // a pair's two tiles: the upper or left one first
};
constexpr MeldRow kMeldRows[4] = {
    {0, 1, 667, 674, 643, 674},
    {1, 2, 679, 686, 655, 686},
    {2, 3, 0, 0, 0, 31},
    {3, 0, 2, 2, 2, 33},
};

// One tile of a meld, placed.
struct MeldTile {
  PlaceKind kind;  // kOwn, kOwnBack, kTurned, or kPair / kPairBack for each pair tile
  int a, state, x, y;
  TileCode tile;
  int pair_index;  // 0 the upper or left pair tile, 1 the other
};

// How far a place reaches along the row: 31 for a tile of the claimer's
// own, 38 for a turned tile or pair (41 for the right seat's turned chow
// tile).
int place_length(int seat, const Place& p, bool chow) {
  if (p.kind == PlaceKind::kOwn || p.kind == PlaceKind::kOwnBack) return 31;
  return seat == 1 && chow && p.kind == PlaceKind::kTurned ? 41 : 38;
}

// Appends the tiles of one place whose first pixel along the row is
// `along`; returns the place's length.
int lay_place(int seat, const Place& p, int along, bool chow, std::vector<MeldTile>& out) {
  const MeldRow& r = kMeldRows[seat];
  const bool vertical = seat % 2 == 1;
  auto at = [&](int across) { return vertical ? std::pair{across, along} : std::pair{along, across}; };
  switch (p.kind) {
    case PlaceKind::kOwn:
    case PlaceKind::kOwnBack: {
      const auto [x, y] = at(r.own_at);
      out.push_back({p.kind, r.own_a, p.kind == PlaceKind::kOwn ? kTileNormal : kTileBack, x, y, p.tile, 0});
      break;
    }
    case PlaceKind::kTurned: {
      const auto [x, y] = at(r.turned_at);
      out.push_back({p.kind, r.turned_a, kTileNormal, x, y, p.tile, 0});
      break;
    }
    default: {
      // The inner tile, nearer the table's centre, is the one added to the pung.
      const bool back = p.kind == PlaceKind::kPairBack;
      const bool inner_first = seat == 0 || seat == 1;
      for (int j = 0; j < 2; ++j) {
        const auto [x, y] = at(j == 0 ? r.first_at : r.second_at);
        const bool inner = (j == 0) == inner_first;
        const int state = back ? kTileBack : inner ? p.inner_state : kTileNormal;
        out.push_back({p.kind, r.turned_a, state, x, y, p.tile, j});
      }
      break;
    }
  }
  return place_length(seat, p, chow);
}

// The settled melds' shadow strips, to the right of each tile on the screen.
void meld_tile_shadow(Game& g, int seat, const MeldTile& t) {
  const bool own = t.kind == PlaceKind::kOwn || t.kind == PlaceKind::kOwnBack;
  const bool pair = t.kind == PlaceKind::kPair || t.kind == PlaceKind::kPairBack;
  switch (seat) {
    case 0: {
      const int x = own ? t.x + 32 : t.x + 39;
      const int y = own ? 681 : pair ? 656 + 31 * t.pair_index : 687;
      put_shadow(g, x, y, x + 6 > kScreenWidth ? 2 : 6, own ? 38 : 32);
      break;
    }
    case 2:
      if (own) {
        put_shadow(g, t.x + 33, 12, 6, 40);
      } else {
        put_shadow(g, t.x + 40, 13 + (pair ? 31 * t.pair_index : 0), 6, 32);
      }
      break;
    case 3:
      if (own) {
        put_shadow(g, 41, t.y + 13, 6, 32);
      } else {
        put_shadow(g, 34 + (pair ? 31 * t.pair_index : 0), t.y + 14, 6, 38);
      }
      break;
    default: break;  // seat 1 shades whole melds
  }
}

struct LaidMeld {
  std::vector<MeldTile> tiles;
  int top = 0;  // the meld's first coordinate along the row
  bool settled = false;
};

// Every meld of a seat laid out along its row, in declared order.
std::vector<LaidMeld> lay_melds(const Game& g, int seat, int ahead) {
  const std::array<MeldView, kMaxMelds> melds = meld_views(g, seat, ahead);
  std::vector<LaidMeld> laid;
  int cursor = seat == 0 ? kScreenWidth : seat == 3 ? kScreenHeight : 0;
  for (const MeldView& m : melds) {
    if (m.tile == 0) continue;
    const std::array<Place, 3> places = meld_places(g, seat, m);
    const bool chow = m.kind == kMeldChow;
    LaidMeld lm;
    lm.settled = m.slide == 0;
    switch (seat) {
      case 0: {
        // Right end at the table's edge, going left; laid left to right.
        cursor -= 103 + 2 * m.slide;
        int x = cursor;
        for (const Place& p : places) x += lay_place(0, p, x, chow, lm.tiles);
        lm.top = cursor;
        break;
      }
      case 1: {
        // From the top down; the claimer's left is the bottom.
        cursor += 3 + 2 * m.slide;
        lm.top = cursor;
        for (int k = 2; k >= 0; --k) cursor += lay_place(1, places[k], cursor, chow, lm.tiles);
        cursor += 3;
        break;
      }
      case 2: {
        // From the left end, going right; laid from the claimer's left, which
        // is the screen's right, leftwards.
        cursor += 103 + 2 * m.slide;
        int x = cursor;
        for (const Place& p : places) {
          x -= place_length(2, p, chow);
          lay_place(2, p, x, chow, lm.tiles);
        }
        lm.top = cursor;
        break;
      }
      default: {
        // From the bottom up; laid from the claimer's left, the top, down.
        cursor -= 118 + 2 * m.slide;
        lm.top = cursor;
        int y = cursor;
        for (const Place& p : places) y += lay_place(3, p, y, chow, lm.tiles);
        cursor = y - 85;
        break;
      }
    }
    laid.push_back(std::move(lm));
  }
  return laid;
}

void draw_melds(Game& g, int seat, int ahead) {
  std::vector<LaidMeld> laid = lay_melds(g, seat, ahead);
  for (const LaidMeld& m : laid) {
    if (!m.settled) continue;
    if (seat == 1) {
      put_shadow(g, 718, m.top + 14, 2, 50);
      put_shadow(g, 718, m.top + 64, 2, 50);
      continue;
    }
    for (const MeldTile& t : m.tiles) meld_tile_shadow(g, seat, t);
  }
  // The left seat's melds are drawn from the last declared, so that each
  // nearer meld covers the one above it.
  if (seat == 3) std::reverse(laid.begin(), laid.end());
  for (const LaidMeld& m : laid) {
    for (const MeldTile& t : m.tiles) {
      if (t.state == kTileBack) {
        draw_tile(g, t.a, kTileBack, t.x, t.y, 0, 0);
      } else {
        draw_tile_face(g, t.a, t.state, t.x, t.y, t.tile);
      }
    }
  }
}

}  // namespace

void draw_tile(Game& g, int a, int state, int x, int y, int p, int q) {
  SheetCell c{};
  switch (state) {
    case kTileNormal:
    case kTileGrey:
    case kTileRed: {
      if (a < 0 || a > 3) return;
      const int sheet = state == kTileNormal ? kFaceSheet : state == kTileGrey ? kGreyFaceSheet : kRedFaceSheet;
      c = face_cell(sheet, a, p, q);
      break;
    }
    case kTileBack:
      if (a < 0 || a > 3) return;
      c = a % 2 == 0 ? kBackUpright : kBackTurned;
      break;
    case kTilePlayerHand:
    case kTilePlayerHandGrey: {
      const int sheet = state == kTilePlayerHand ? kLargeFaceSheet : kGreyLargeFaceSheet;
      if (a == kStandingSet || a == kRaisedSet) {
        c = large_face_cell(sheet, a, p, q);
      } else if (a == 1) {
        c = kStandingRightSeat;
      } else if (a == 2) {
        c = kStandingTopSeat;
      } else if (a == 3) {
        c = kStandingLeftSeat;
      } else {
        return;
      }
      break;
    }
    default: return;
  }
  put_cell(g, c, x, y);
}

void draw_tile_face(Game& g, int a, int state, int x, int y, TileCode t) {
  if (a % 2 == 0) {
    draw_tile(g, a, state, x, y, tile_column(t), tile_row(t));
  } else {
    draw_tile(g, a, state, x, y, tile_row(t), tile_column(t));
  }
}

void draw_seat_hand(Game& g, int seat) {
  paint_seat_hand(g, seat, 0);
  count_down_meld_slides(g.table, 1);
}

void paint_seat_hand(Game& g, int seat, int ahead) {
  if (seat == 0) {
    draw_player_tiles(g);
  } else {
    draw_opponent_tiles(g, seat);
  }
  draw_melds(g, seat, ahead);
}

}  // namespace kokuhyo
