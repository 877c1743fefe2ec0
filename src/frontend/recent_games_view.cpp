// The recent-games view of the records screen: one row per stored match,
// oldest first, dashes for an empty slot, and the averages over the filled
// rows.
#include <array>

#include "frontend/digit_cells.h"
#include "frontend/records_views.h"
#include "frontend/title_screen.h"

namespace kokuhyo {

namespace {

// Row i stands at 255 + 25 * i, so the tenth row is at 480, one step above the rule at 505; the
// averages follow one step below it at 530. Changing the number of rows means moving both.
constexpr int kFirstRowY = 255, kRowStep = 25;
constexpr int kRuleY = 505, kRuleCells = 28;
constexpr int kAverageY = 530;

constexpr NumberPlaces kGameNumber = NumberPlaces::whole({114, 127, 140, 153, 166});
constexpr NumberPlaces kPlace = NumberPlaces::whole({247});
constexpr NumberPlaces kScore = NumberPlaces::whole({320, 333, 346, 359});
constexpr NumberPlaces kWins = NumberPlaces::whole({427, 440});
constexpr NumberPlaces kSelfDraws = NumberPlaces::whole({497, 510});
constexpr NumberPlaces kDealIns = NumberPlaces::whole({567, 580});
// Where an empty slot shows its dashes: every place of the row.
constexpr std::array<int, 13> kEmptyRowDashes = {114, 127, 140, 153, 166, 247, 320,
                                                 333, 346, 359, 440, 510, 580};

// The last place of each average shares its x with the last digit of the column above it: 247,
// 359, 440, 510 and 580. Move the two sets of places together.
constexpr NumberPlaces kAveragePlace = NumberPlaces::tenths({228}, 240, 247);
constexpr NumberPlaces kAverageScore = NumberPlaces::tenths({301, 314, 327, 340}, 352, 359, 14);
constexpr NumberPlaces kAverageWins = NumberPlaces::tenths({408, 421}, 433, 440);
constexpr NumberPlaces kAverageSelfDraws = NumberPlaces::tenths({478, 491}, 503, 510);
constexpr NumberPlaces kAverageDealIns = NumberPlaces::tenths({548, 561}, 573, 580);

void draw_heads(Game& g) {
  draw_screen_text(g, 308, 185, "[ 最近の成績 ]");
  put_cell(g, kRecordsMatches, 97, 225);
  put_cell(g, kRecordsPlace, 224, 225);
  put_cell(g, kRecordsScore, 330, 225);
  put_cell(g, kRecordsWinsHead, 395, 225);
  put_cell(g, kRecordsSelfDrawHead, 465, 225);
  put_cell(g, kRecordsDealInHead, 535, 225);
}

void draw_game_row(Game& g, const RecentGame& game, int y) {
  // Game number 0 marks a slot without a match; returning here keeps its zeros from being shown as
  // results.
  if (game.game_number == 0) {
    for (int x : kEmptyRowDashes) put_cell(g, kDash, x, y);
    return;
  }
  draw_record_number(g, kGameNumber, game.game_number, y);
  draw_record_number(g, kPlace, game.place, y);
  draw_record_number(g, kScore, game.final_score, y);
  draw_record_number(g, kWins, game.wins, y);
  draw_record_number(g, kSelfDraws, game.self_draw_wins, y);
  draw_record_number(g, kDealIns, game.deal_ins, y);
}

// Sums in tenths over the filled slots (game_number above 0).
void draw_averages(Game& g, const std::array<RecentGame, kRecentGames>& games) {
  long long n = 0, place = 0, score = 0, wins = 0, self_draws = 0, deal_ins = 0;
  for (const RecentGame& game : games) {
    // Empty slots must not count, or their zeros would pull the averages down.
    if (game.game_number <= 0) continue;
    // The divisor is the number of filled slots, not the size of the array; it stays 0 when there
    // are none, and that case is left to scaled_ratio.
    ++n;
    place += game.place;
    score += game.final_score;
    wins += game.wins;
    self_draws += game.self_draw_wins;
    deal_ins += game.deal_ins;
  }
  put_cell(g, kRecordsAverage, 131, kAverageY);
  // The factor 10 yields tenths, as the places expect: places 1, 2, 3 and 4 sum to 10, and 10 * 10
  // / 4 = 25 is shown as 2.5.
  draw_record_number(g, kAveragePlace, scaled_ratio(place, 10, n), kAverageY);
  draw_record_number(g, kAverageScore, scaled_ratio(score, 10, n), kAverageY);
  draw_record_number(g, kAverageWins, scaled_ratio(wins, 10, n), kAverageY);
  draw_record_number(g, kAverageSelfDraws, scaled_ratio(self_draws, 10, n), kAverageY);
  draw_record_number(g, kAverageDealIns, scaled_ratio(deal_ins, 10, n), kAverageY);
}

}  // namespace

// The character c indexes the saved blocks unchecked; draw_records_screen tests its range before
// it calls this.
void draw_recent_games_view(Game& g, int c) {
  const auto& games = g.settings.saved_records.recent_games[c];
  draw_records_name_plate(g, c, 115);
  draw_heads(g);
  // Nothing is sorted here: slot 0 becomes the top row, so the stored array itself must run from
  // oldest to newest.
  for (int i = 0; i < kRecentGames; ++i) draw_game_row(g, games[i], kFirstRowY + kRowStep * i);
  // The 28 dashes stand 20 pixels apart, from x 77 to 77 + 20 * 27 = 617.
  for (int k = 0; k < kRuleCells; ++k) put_cell(g, kLongDash, 77 + 20 * k, kRuleY);
  draw_averages(g, games);
}

}  // namespace kokuhyo
