// The checks of `kokuhyo-tool play --check` on the flow of a whole hand, each
// an independent model of a rule of the game compared with what the game
// did: the payments of a win, the wins a COM seat must take, the player's
// call window, the seats, dealer and wind after every hand, and the rivers
// and discard histories against the discards actually made. Each check is a
// small function over the state before and after a step, so that a test can
// feed it a broken state; HandFlowChecker follows a running game and calls
// them at the right moments.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"

namespace kokuhyo {

// What the checks share: the least a win scores without the flowers, the mark
// of a discard on offer in its river, the scenes of the seat blocks, and the
// pieces of a violation's message: the seat it is about, and the values of
// an array (" a b c d").
constexpr int kMinimumPoints = 8;
constexpr int kOfferMark = 200;
constexpr bool in_block(int scene) { return scene >= 200 && scene <= 550; }
inline std::string seat_text(int seat) { return " (seat " + std::to_string(seat) + ")"; }
template <size_t N>
std::string list_text(const std::array<int, N>& v) {
  std::string s;
  for (int x : v) s.append(" ").append(std::to_string(x));
  return s;
}

// Who won from whom: the winner and the seat that pays the total (kNoSeat
// for a self-drawn win).
struct WinOrigin {
  int winner = 0;
  int payer = kNoSeat;
};

// The score changes of a win, from the scored patterns (at least 8 points
// without the flowers), the winner's flowers and who won from whom: on a
// discard the winner gains 24 + R, the discarder pays 8 + R and the two
// others 8 each; self-drawn, each other seat pays R + 8. R is the patterns'
// points plus one per flower on the winner's rack (none with flowers off).
std::string check_win_payments(const Game& g, const WinOrigin& w);

// The origin of a win that started while the hand flow stood at scene
// from_scene: a win check of a seat block (on that block's discard), a kong
// replacement (the robbed declarer pays) or a seat's own turn (self-drawn).
// Gives false when no win can start from that scene.
bool win_origin_of(int from_scene, int winner, WinOrigin* out);

// A COM seat's self-drawn tile worth `points` (below 8 or -1: no win) must
// have started its win by the end of the turn.
std::string check_com_self_draw_taken(const Game& after, int seat, int points);

// After the claims on a discard of seat discarder: every COM seat whose win
// on the tile reaches 8 points (points_by_seat, -1 when the tile does not
// complete the hand) holds its win flag.
std::string check_com_win_flags(const Game& after, int discarder, const std::array<int, kSeats>& points_by_seat);

// What the player may do with a COM seat's discard, by CallFlag, and the chow
// shapes possible (entry k - 1 for ChowShape k).
struct PlayerOffers {
  std::array<int, 4> options{};
  std::array<int, 3> chow_shapes{};
};

// The player's offers on the discard of seat discarder, from the table before
// the claims; win_points is what the tile scores for the player without the
// flowers (-1 when it does not complete the hand).
PlayerOffers player_offers(const Game& before, int discarder, int win_points);

// After the claims on a COM discard: the call window is open exactly when the
// player is offered something and no COM claim that is decided comes first,
// and it offers what offers holds with the discard marked as offered.
std::string check_call_window(const PlayerOffers& offers, int discarder, const Game& after);

// The match state shown at the hand result, before its click.
struct HandEndState {
  int dealer_seat = 0;
  int round_first_dealer = 0;
  int round_wind = 0;
  int hand_outcome = kHandWon;
  std::array<int, kSeats> seat_character{};
  std::array<int, kSeats> seat_scores{};
  std::array<int, kSeats> hand_deltas{};
};
HandEndState hand_end_state(const TableState& t);

// An exhaustive draw pays nothing.
std::string check_hand_end(const HandEndState& end);

// After the hand result's click (the next deal, scene 40, or the final
// ranking, 70): the hand's score changes applied, the deal passed to the next
// seat, and at the end of a wind round the round wind advanced and the
// players moved (after the East and West rounds East and South swap, and
// West and North; after the South round East goes to West, South to North,
// West to South and North to East), the table then turned so that the player
// sits at seat 0 and the new round's first dealer is the player in East.
std::string check_next_hand_seats(const HandEndState& before, const TableState& after, int after_scene);

// Every seat's discards of the hand in order, and what its river should hold:
// the discards not claimed, 0 where a discard was won on.
struct RiverModel {
  std::array<std::vector<int>, kSeats> discards;
  std::array<std::vector<int>, kSeats> river;
};

// The discard histories and rivers hold exactly the model and nothing past
// it, to their full size. offered_seat is the seat whose last river entry may
// carry the call window's mark (+ 200), or -1.
std::string check_rivers(const RiverModel& m, const TableState& t, int offered_seat);

// The tile that left a hand between two states: exactly one concealed tile
// (or flower) less and nothing else changed. 0 when that is not so.
int discarded_tile(const HandSlots& before, const HandSlots& after);

// Follows one game frame by frame (and across the input handlers between
// frames) and runs the checks above where they apply.
class HandFlowChecker {
 public:
  HandFlowChecker();
  ~HandFlowChecker();
  HandFlowChecker(const HandFlowChecker&) = delete;
  HandFlowChecker& operator=(const HandFlowChecker&) = delete;

  // Notes what the input handlers changed since the last frame and what the
  // coming frame must do; a violation found here is reported by after_frame.
  void before_frame(const Game& g);
  // The first violation of the frame just run, or an empty string.
  std::string after_frame(const Game& g);

 private:
  std::string observe(const Game& g);
  std::string observe_discards_and_claims(const Game& g);
  std::string observe_wins(const Game& g);
  std::string check_frame(const Game& g) const;
  // What tile scores for seat (without the flowers), or -1 when it does not
  // complete the hand; scored on a copy of the game.
  int win_points(const Game& g, int seat, int tile, int win_type);

  std::unique_ptr<Game> scratch_;
  TableState last_{};
  int last_scene_ = 0;
  bool seen_ = false;
  RiverModel rivers_;
  int last_discarder_ = -1;
  bool offer_open_ = false;
  HandEndState hand_end_{};
  std::string pending_;

  // What the coming frame must do.
  int frame_scene_ = 0;
  int self_draw_seat_ = -1;
  int self_draw_points_ = -1;
  int claims_discarder_ = -1;
  std::array<int, kSeats> claim_points_{};
  PlayerOffers offers_{};
};

}  // namespace kokuhyo
