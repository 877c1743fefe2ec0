// Robbing an added kong: right after the declaration every other seat waiting
// on the kong tile is flagged (a COM seat always robs; the player is asked in
// a window of its own unless a COM seat ahead would win first); ten frames
// later the first robber in turn order after the declarer wins.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// Opens the robbing of the added kong just declared (declared_kong set, the
// scene already the declarer's kong replacement). Leaves analysis_hand as it
// found it.
void rob_kong_round(Game& g, int declarer);
// Flags a seat that waits on the kong tile.
void com_rob_check(Game& g, int seat);
// Offers the player the rob-kong window (scene 570) when it waits on the tile.
void player_rob_check(Game& g, int seat);
// The seat's win by robbing: the kong goes back to a pung and the declarer
// pays as a discarder.
void rob_kong_win(Game& g, int seat);

}  // namespace kokuhyo
