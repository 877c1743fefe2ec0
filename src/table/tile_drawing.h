// Single tiles and whole seats drawn into the back buffer from the tile
// sheets: each seat's concealed tiles and declared melds seen from its own
// side of the table, the player's advice marks and knitted-straight support.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// TileState, the second argument of draw_tile.
enum TileState : int {
  kTileNormal = 0,
  kTileBack = 1,
  kTilePlayerHand = 2,  // large faces of the player, or an opponent's standing tile
  kTileGrey = 3,
  kTileRed = 4,
  kTilePlayerHandGrey = 6,
};

// Copies one tile image with its top-left at (x, y). For states 0, 3, 4 and 1
// `a` is the TileOrientation (0 upright, 1 right seat, 2 upside down, 3 left
// seat); p, q are the column and suit row, swapped for the turned
// orientations 1 and 3. For states 2 and 6 `a` is the large face set (0
// standing, 10 raised) or 1, 2, 3 for the standing tile of the right, top
// and left seat. Any other combination draws nothing.
void draw_tile(Game& g, int a, int state, int x, int y, int p, int q);

// draw_tile for tile t (TileCode): p and q are its column and suit row,
// swapped for the turned orientations 1 and 3.
void draw_tile_face(Game& g, int a, int state, int x, int y, TileCode t);

// Draws seat 0..3: its concealed tiles (for the player first the advice and
// knitted-support marks, with the support's label), then the shadows of its
// settled melds, then the melds; then counts down every seat's meld_slide.
void draw_seat_hand(Game& g, int seat);
// draw_seat_hand's painting alone, the melds' slide-in counters taken
// `ahead` count-downs on; it changes nothing but the back buffer.
void paint_seat_hand(Game& g, int seat, int ahead);

}  // namespace kokuhyo
