// The checks on the end of a hand: the scores, the deal, the round wind and
// the players' places from one hand to the next.
#include <algorithm>
#include <array>

#include "tools/play_checks.h"

namespace kokuhyo {

namespace {

constexpr int kPlayer = 0;  // the player's CharacterId

// The players of a round by their wind place: place w (0 East .. 3 North) is
// seat (first dealer + w) mod 4.
struct Places {
  std::array<int, kSeats> character{};
  std::array<int, kSeats> score{};
};

Places places_of(const std::array<int, kSeats>& character, const std::array<int, kSeats>& score, int first_dealer) {
  Places p;
  for (int w = 0; w < kSeats; ++w) {
    p.character[w] = character[(first_dealer + w) % 4];
    p.score[w] = score[(first_dealer + w) % 4];
  }
  return p;
}

// Where each wind place goes at the end of a round: after the East and West
// rounds East and South swap and so do West and North; after the South round
// East goes to West, South to North, West to South and North to East.
Places exchanged(const Places& p, int ended_round) {
  static constexpr std::array<int, kSeats> kSwapPairs = {1, 0, 3, 2};
  static constexpr std::array<int, kSeats> kSouthRound = {2, 3, 1, 0};
  const auto& to = ended_round == 1 ? kSouthRound : kSwapPairs;
  Places q;
  for (int w = 0; w < kSeats; ++w) {
    q.character[to[w]] = p.character[w];
    q.score[to[w]] = p.score[w];
  }
  return q;
}

}  // namespace

HandEndState hand_end_state(const TableState& t) {
  return HandEndState{t.dealer_seat, t.round_first_dealer, t.round_wind, t.hand_outcome,
                      t.seat_character, t.seat_scores, t.hand_deltas};
}

std::string check_hand_end(const HandEndState& end) {
  if (end.hand_outcome != kHandWon && end.hand_deltas != std::array<int, kSeats>{}) {
    return "an exhaustive draw pays" + list_text(end.hand_deltas);
  }
  return {};
}

std::string check_next_hand_seats(const HandEndState& before, const TableState& after, int after_scene) {
  std::array<int, kSeats> scores = before.seat_scores;
  if (before.hand_outcome == kHandWon) {
    for (int s = 0; s < kSeats; ++s) scores[s] += before.hand_deltas[s];
  }
  const int dealer = (before.dealer_seat + 1) % 4;
  const bool round_over = dealer == before.round_first_dealer;
  const bool match_over = round_over && before.round_wind == 3;
  std::array<int, kSeats> want_character = before.seat_character;
  int want_first = before.round_first_dealer;
  int want_dealer = dealer;
  int want_wind = before.round_wind + (round_over && !match_over ? 1 : 0);
  if (round_over && !match_over) {
    const Places p = exchanged(places_of(before.seat_character, scores, before.round_first_dealer),
                               before.round_wind);
    // The table turns until the player sits at seat 0: the player's place w
    // is then seat (first dealer + w) mod 4 = 0.
    const int w = static_cast<int>(std::find(p.character.begin(), p.character.end(), kPlayer) - p.character.begin());
    if (w == kSeats) return "the player is not at the table";
    want_first = (kSeats - w) % kSeats;
    want_dealer = want_first;
    for (int k = 0; k < kSeats; ++k) {
      want_character[(want_first + k) % 4] = p.character[k];
      scores[(want_first + k) % 4] = p.score[k];
    }
  }
  const int want_scene = match_over ? kSceneFinalResult : kSceneDeal;
  if (after_scene != want_scene) {
    return "after the hand result scene " + std::to_string(after_scene) + ", not " + std::to_string(want_scene);
  }
  if (after.seat_scores != scores) {
    return "scores" + list_text(after.seat_scores) + " after the hand, not" + list_text(scores);
  }
  if (after.seat_character != want_character) {
    return "characters" + list_text(after.seat_character) + " on the seats, not" + list_text(want_character);
  }
  if (after.round_wind != want_wind) {
    return "round wind " + std::to_string(after.round_wind) + ", not " + std::to_string(want_wind);
  }
  if (after.dealer_seat != want_dealer) {
    return "dealer " + std::to_string(after.dealer_seat) + ", not " + std::to_string(want_dealer);
  }
  if (after.round_first_dealer != want_first) {
    return "the round's first dealer " + std::to_string(after.round_first_dealer) + ", not " +
           std::to_string(want_first);
  }
  return {};
}

}  // namespace kokuhyo
