#include <algorithm>
#include <array>

#include "core/data_files.h"
#include "core/sound_requests.h"
#include "core/table_actions.h"
#include "table/match_flow.h"
#include "table/new_hand.h"

namespace kokuhyo {

namespace {

// The 20 sets of three COM characters, in lexicographic order.
constexpr std::array<std::array<int, 3>, 20> kOpponentTriples = {{
    {1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 2, 6}, {1, 3, 4}, {1, 3, 5}, {1, 3, 6},
    {1, 4, 5}, {1, 4, 6}, {1, 5, 6}, {2, 3, 4}, {2, 3, 5}, {2, 3, 6}, {2, 4, 5},
    {2, 4, 6}, {2, 5, 6}, {3, 4, 5}, {3, 4, 6}, {3, 5, 6}, {4, 5, 6},
}};

// The six orders in which the three chosen characters take seats 1, 2, 3.
constexpr std::array<std::array<int, 3>, 6> kSeatOrders = {{
    {0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0},
}};

// Frames of a draw step by com_discard_speed.
constexpr std::array<int, 3> kComSpeedFrames = {4, 16, 24};

// The three characters with the fewest recorded matches (the lower character
// first among equals); when all six have played equally often, a random set.
std::array<int, 3> choose_opponents(Game& g) {
  const auto& records = g.settings.saved_records.character_records;
  bool all_equal = true;
  for (int c = 2; c <= kComCharacters; ++c) all_equal = all_equal && records[c].games == records[1].games;
  if (all_equal) return kOpponentTriples[g.rng.next() % 20];
  std::array<int, kComCharacters> order = {1, 2, 3, 4, 5, 6};
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return records[a].games < records[b].games; });
  return {order[0], order[1], order[2]};
}

}  // namespace

void start_match(Game& g) {
  TableState& t = g.table;
  std::array<int, 3> chosen = choose_opponents(g);
  std::sort(chosen.begin(), chosen.end());
  const auto& seats = kSeatOrders[g.rng.next() % 6];
  t.seat_character = {0, chosen[seats[0]], chosen[seats[1]], chosen[seats[2]]};
  copy_saved_to_working(g);
  enter_scene(g, kSceneDeal);
  t.round_wind = 0;
  t.dealer_seat = g.rng.next() % 4;
  t.round_first_dealer = t.dealer_seat;
  g.shell.hover_item = 0;
  t.overlay_hidden = 0;
  t.action_popup_open = 0;
  t.popup_row = 0;
  t.claim_turn = t.claim_turn_no_tsumogiri = t.claim_turn_no_popup = 0;
  t.seat_scores.fill(0);
  new_hand(g);
  // The file's values are range-checked on reading; a speed that is not
  // 0..2 all the same plays at the normal speed.
  const int speed = g.settings.options.com_discard_speed;
  t.com_speed_frames = kComSpeedFrames[speed >= 0 && speed <= 2 ? speed : 1];
  request_sound_effect(g, kSeOk);
}

}  // namespace kokuhyo
