// The clicks that close a hand and a match: the win's statistics, the hand's
// bookkeeping (scores, dealer, wind round, seat exchange, the next deal or the
// final ranking) and the records of the finished match. Everything goes to
// the working copy of the records until the final-ranking click saves it.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// The win display's click: the win counted in every seat's statistics; the
// hand result follows.
void record_win_stats(Game& g);
// The hand result's click: the hand counted, the deltas applied, the deal
// moved on; the next hand is dealt or, after the sixteenth, the players are
// ranked (scene 70).
void end_of_hand(Game& g);
// Places 0..3 by score; equal scores go by turn order from dealer_seat.
void rank_players(Game& g);

}  // namespace kokuhyo
