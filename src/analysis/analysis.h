// Hand analysis and scoring: the services every win and every COM what-if
// goes through. All of them work on the game passed in and touch only the
// state named in their contract.
#pragma once

#include "core/game.h"

namespace kokuhyo {

// The winning tiles of the 13 slots of analysis.analysis_hand other than
// analysis.skip_slot (0..13; any other value gives no wait): clears and fills
// analysis.waits and wait_count (0 = not ready) and sets hand_form. Standard
// waits come first in ascending order, a seven-pairs single after them when
// the hand reads both ways. A tile of which the 13 slots already hold four
// copies (a declared kong counts four) is never a wait; a flower never is
// one, and 13 slots that hold an empty slot or a flower have no wait at all.
// Reads nothing else and changes nothing else.
void find_waits(Game& g);

// Prepares the scoring of the win of seat's slots 0..12 (seat_hands, meld
// marks kept) completed by tile (win_type 0 self-drawn, 1 on a discard or a
// robbed kong): writes the win's facts (scored_seat, winning_tile,
// win_on_discard, win_has_open_meld, scored_seat_wind, scored_round_wind,
// scored_wait_count, winning_hand) and, for a standard hand, best_groups,
// the split of the six search orders that scores most (the lowest order
// among equals). Requires a find_waits on the same 13 tiles with tile among
// the waits. May turn a standard reading into seven pairs (hand_form 1,
// wait_count 1, waits[0] = tile), so a loop over the waits must iterate a
// copy. The pattern table is not meant to be read until the caller's
// evaluate_patterns that always follows.
void evaluate_win(Game& g, int seat, int tile, int win_type);

// Flags the patterns of the win evaluate_win prepared (every flag of
// pattern_table rewritten, the points of the counted patterns with them),
// totals hand_points and result_points (flowers included) and, unless a
// robbed kong is being scored, rebuilds the visible and known counts for the
// scored seat. Gives the same result when called again on the same context.
void evaluate_patterns(Game& g);

// The points of the flagged patterns 0..79 (flowers excluded), the measure of
// the 8-point minimum.
int pattern_points(const Game& g);

// The standard scoring sequence of one candidate win: skip_slot := 13,
// analysis_hand := seat's slots 0..12 with tile in slot 13, find_waits, and
// when tile is among the waits evaluate_win and evaluate_patterns. Returns
// whether tile completes the hand; on true the pattern table, hand_points and
// result_points hold the scoring. Side effects as of the three calls.
bool score_candidate_win(Game& g, int seat, int tile, int win_type);

// Rebuilds visible_tile_count (every river entry by its tile, the tiles of
// every declared chow, pung and melded kong; concealed kongs stay hidden) and
// known_tile_count (plus seat's concealed tiles and 4 for each of its
// concealed kongs). Entries that are no tile (0, 10, 20, 30) stay 0.
void count_visible_tiles(Game& g, int seat);

// Marks in safe_marks_live, against every seat with four declared melds, the
// tiles of which visible_tile_count (as last built) holds three or more.
// Never clears a mark.
void mark_safe_tiles(Game& g);

// Distance of seat's concealed tiles without slot from ready, by form, into
// analysis.hand_distance: 0 ready, -1 complete, n tiles from ready.
void compute_hand_distance(Game& g, int seat, int slot);

// Rewrites the distance tables of all four decision records.
void refresh_discard_metrics(Game& g);

}  // namespace kokuhyo
