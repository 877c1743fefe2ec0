// The results view of the records screen: matches, places and scores of the
// character on the left, its rates per hand and the averages of its wins,
// calls and deal-ins on the right. Every quotient is taken in 64 bits and
// shows 0 when its denominator is 0.
#include <array>

#include "frontend/digit_cells.h"
#include "frontend/records_views.h"
#include "frontend/title_screen.h"

namespace kokuhyo {

namespace {

constexpr std::array<const char*, kCharacters> character_descriptions = {
    "・あなたです",         "・早いあがりを目指します", "・順子系の役作りを好みます",
    "・刻子系の役作りを好みます", "・ノーマルな打ち方", "・門前を好みます",
    "・決め打ちをします",
};
// Every description has a second line holding one full-width blank.
constexpr const char* kDescriptionSecondLine = "　";

constexpr int kLeftLabelX = 130;
constexpr int kRightLabelX = 380;
constexpr int kFirstRightLabel = 9;  // label row of the first right-hand value

constexpr NumberPlaces kMatches = NumberPlaces::whole({233, 245, 257, 269, 281});
constexpr NumberPlaces kPerMille = NumberPlaces::tenths({236, 249, 262}, 274, 281);
constexpr NumberPlaces kAveragePlace = NumberPlaces::tenths({262}, 274, 281);
constexpr NumberPlaces kLeftScore = NumberPlaces::tenths({223, 236, 249, 262}, 274, 281);
constexpr NumberPlaces kRightRate = NumberPlaces::tenths({486, 499, 512}, 524, 531);
constexpr NumberPlaces kRightTimesTen = NumberPlaces::tenths({473, 486, 499, 512}, 524, 531);

// Label rows 0..8 of sheet 124 on the left; a gap after the matches, the
// places and the average place.
constexpr std::array<int, 9> kLeftY = {180, 220, 245, 270, 295, 335, 375, 400, 425};
// Label rows 9..23 on the right; a gap after the win block, the call block,
// the deal-in block and the exhaustive-draw rate.
constexpr std::array<int, 15> kRightY = {180, 205, 230, 255, 280, 305, 345, 370,
                                         395, 420, 460, 485, 510, 550, 590};

struct Value {
  long long v;
  const NumberPlaces* places;
};

// Rows 0..8: matches, the four place rates, average place, average, best
// and worst match score.
std::array<Value, 9> left_values(const CharacterRecord& r, const CharacterStats& s) {
  const long long games = r.games;
  const auto& p = r.place_counts;
  const long long place_sum = 1LL * p[0] + 2LL * p[1] + 3LL * p[2] + 4LL * p[3];
  const bool any_hand = s.hands > 0;
  return {{
      {games, &kMatches},
      {scaled_ratio(p[0], 1000, games), &kPerMille},
      {scaled_ratio(p[1], 1000, games), &kPerMille},
      {scaled_ratio(p[2], 1000, games), &kPerMille},
      {scaled_ratio(p[3], 1000, games), &kPerMille},
      {scaled_ratio(place_sum, 10, games), &kAveragePlace},
      {any_hand ? scaled_ratio(r.total_score, 10, games) : 0, &kLeftScore},
      {any_hand ? 10LL * s.best_game_score : 0, &kLeftScore},
      {any_hand ? 10LL * s.worst_game_score : 0, &kLeftScore},
  }};
}

Value rate(long long num, long long den) { return {scaled_ratio(num, 1000, den), &kRightRate}; }

// An average turn: ten times the turn sum over the count, in tenths.
Value average_turn(long long turns, long long count) { return rate(turns, 100 * count); }

// Rows 9..23: the win, call, deal-in and draw rates with their averages; the
// last one, the false-win rate, is the player's only.
std::array<Value, 15> right_values(const CharacterStats& s) {
  const bool any_hand = s.hands > 0;
  const auto times_ten = [any_hand](long long v) { return Value{any_hand ? v : 0, &kRightTimesTen}; };
  return {{
      rate(s.wins, s.hands),
      rate(s.self_draw_wins, s.wins),
      rate(s.concealed_wins, s.wins),
      average_turn(s.win_turns, s.wins),
      times_ten(scaled_ratio(s.win_points, 10, s.wins)),
      times_ten(10LL * s.max_win_points),
      rate(s.called_hands, s.hands),
      rate(s.called_wins, s.called_hands),
      average_turn(s.called_win_turns, s.called_wins),
      times_ten(scaled_ratio(s.called_win_points, 10, s.called_wins)),
      rate(s.deal_ins, s.hands),
      average_turn(s.deal_in_turns, s.deal_ins),
      times_ten(scaled_ratio(s.deal_in_points, 10, s.deal_ins)),
      rate(1LL * s.hands - s.won_hands, s.hands),
      rate(s.false_wins, 1LL * s.wins + s.false_wins),
  }};
}

}  // namespace

void draw_results_view(Game& g, int c) {
  const RecordBlocks& saved = g.settings.saved_records;
  const CharacterRecord& r = saved.character_records[c];
  const CharacterStats& s = saved.character_stats[c];
  draw_records_name_plate(g, c, 115);
  draw_screen_text(g, 125, 102, character_descriptions[c]);
  draw_screen_text(g, 125, 127, kDescriptionSecondLine);

  const std::array<Value, 9> left = left_values(r, s);
  for (int i = 0; i < static_cast<int>(left.size()); ++i) {
    put_cell(g, record_label(i), kLeftLabelX, kLeftY[i]);
    draw_record_number(g, *left[i].places, left[i].v, kLeftY[i]);
  }
  const std::array<Value, 15> right = right_values(s);
  const int rows = c == 0 ? 15 : 14;
  for (int j = 0; j < rows; ++j) {
    put_cell(g, record_label(kFirstRightLabel + j), kRightLabelX, kRightY[j]);
    draw_record_number(g, *right[j].places, right[j].v, kRightY[j]);
  }
}

}  // namespace kokuhyo
