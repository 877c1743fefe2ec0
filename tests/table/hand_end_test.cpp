/*
 * Checks what happens when a hand or a match ends: statistics, seat exchange between rounds,
 * ranking and the saved records. end_of_hand adds each hand to the working records and moves to
 * the next deal or to the final result. record_final_result then adds the match totals, after
 * which the saved and working blocks are equal and written to disk. Statistics are kept by
 * character and not by seat, because characters change seats during a match.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/data_files.h"
#include "platform/files.h"
#include "support/temp_dir.h"
#include "table/hand_end.h"
#include "table/match_flow.h"
#include "table/table_fixture.h"

namespace kokuhyo {
namespace {

// Characters a, b, c = 4, 5, 6 on seats 1..3; scores mark who is who.
struct ExchangeCase {
  const char* name;
  int first_dealer;
  int round_ending;  // the round whose last hand ends now
  std::array<int, 4> characters_after;
  int dealer_after;
};

// Scores are ten times the character number, so a score that did not move with its character shows
// up at once.
class SeatExchange : public testing::TestWithParam<ExchangeCase> {};

TEST_P(SeatExchange, PlayerBackAtTheBottomWithTheSameFirstDealer) {
  const ExchangeCase& c = GetParam();
  auto g = test::table_game();
  TableState& t = g->table;
  t.seat_character = {0, 4, 5, 6};
  t.seat_scores = {0, 40, 50, 60};
  t.round_first_dealer = c.first_dealer;
  // The deal passes upward through the seats, so a round begun by seat 2 ends with seat 1: (2 + 3)
  // % 4 = 1. Any other dealer would not end the round.
  t.dealer_seat = (c.first_dealer + 3) % 4;  // the round's last dealer
  t.round_wind = c.round_ending;
  t.hand_outcome = kHandExhausted;
  end_of_hand(*g);
  EXPECT_EQ(t.seat_character, c.characters_after);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(t.seat_scores[s], t.seat_character[s] * 10) << s;
  EXPECT_EQ(t.dealer_seat, c.dealer_after);
  EXPECT_EQ(t.round_first_dealer, c.dealer_after);
  EXPECT_EQ(t.round_wind, c.round_ending + 1);
  EXPECT_EQ(g->shell.scene_id, kSceneDeal);
}

// The first dealer's place turns with the table, whoever sits there. In the first case seat 2
// turns one step to seat 1, where character 6 now sits; in the second, seat 0 turns two steps to
// seat 2.
INSTANTIATE_TEST_SUITE_P(
    Rounds, SeatExchange,
    testing::Values(
        // (0, a, b, c) -> exchange (a, 0, c, b) -> one turn (0, c, b, a).
        ExchangeCase{"EastRoundFirstDealer2", 2, 0, {0, 6, 5, 4}, 1},
        // (0, a, b, c) -> exchange (c, b, 0, a) -> two turns (0, a, c, b).
        ExchangeCase{"SouthRoundFirstDealer0", 0, 1, {0, 4, 6, 5}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeatExchange, WestRoundSwapsAsTheEastRound) {
  auto g = test::table_game();
  TableState& t = g->table;
  t.seat_character = {0, 4, 5, 6};
  t.round_first_dealer = 0;
  t.dealer_seat = 3;
  t.round_wind = 2;  // the West round ends
  t.hand_outcome = kHandExhausted;
  end_of_hand(*g);
  // (0, a, b, c) -> (a, 0, c, b) -> one turn (0, c, b, a).
  EXPECT_EQ(t.seat_character, (std::array<int, 4>{0, 6, 5, 4}));
  // Seat 0 turned one step down wraps round to seat 3.
  EXPECT_EQ(t.round_first_dealer, 3);
}

// Seats 1 and 3 both have 10. Counting from dealer 2 the order is 2, 3, 0, 1, so seat 3 ranks
// above seat 1. The dealer's own -50 still puts it last, as the order matters for ties alone.
TEST(Ranking, EqualScoresGoByTurnOrderFromTheDealer) {
  auto g = test::table_game();
  TableState& t = g->table;
  t.seat_character = {0, 1, 2, 3};
  t.seat_scores = {30, 10, -50, 10};
  t.dealer_seat = 2;
  rank_players(*g);
  const int seats[4] = {0, 3, 1, 2};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(t.rank_records[k].seat, seats[k]) << k;
    // Places count from 0 here, but the recent games below store them from 1.
    EXPECT_EQ(t.rank_records[k].place, k);
    EXPECT_EQ(t.rank_records[k].character, t.seat_character[seats[k]]);
    EXPECT_EQ(t.rank_records[k].final_score, t.seat_scores[seats[k]]);
    EXPECT_EQ(t.rank_records[k].shown_score, t.seat_scores[seats[k]]);
  }
}

// Plays the bookkeeping of a match of exhaustive draws to its end.
void finish_match(Game& g) {
  for (int hand = 0; hand < 16; ++hand) {
    // Four rounds of four hands make 16. Checking before each hand catches a match that ends too
    // early. A failed ASSERT returns from this helper alone, so the calling test runs on.
    ASSERT_NE(g.shell.scene_id, kSceneFinalResult) << "after " << hand << " hands";
    g.table.hand_outcome = kHandExhausted;
    end_of_hand(g);
  }
}

TEST(MatchEnd, SixteenHandsThenTheRanking) {
  auto g = test::table_game();
  g->table.dealer_seat = g->table.round_first_dealer = 1;
  finish_match(*g);
  EXPECT_EQ(g->shell.scene_id, kSceneFinalResult);
  // The wind stays at 3 after the last hand instead of moving to a fifth round.
  EXPECT_EQ(g->table.round_wind, 3);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(g->settings.working_records.character_stats[c].hands, 16);
  EXPECT_EQ(g->settings.working_records.character_stats[0].won_hands, 0);
}

// With no earlier match the stored 0 must not count as a best score: a plain maximum of 0 and -30
// would keep 0.
TEST(MatchEnd, FirstMatchSetsBestAndWorstEvenWhenNegative) {
  auto h = test::table_game();
  h->table.seat_scores = {-30, 10, 10, 10};
  finish_match(*h);
  const CharacterStats& st = h->settings.working_records.character_stats[0];
  EXPECT_EQ(st.best_game_score, -30);
  EXPECT_EQ(st.worst_game_score, -30);
  EXPECT_EQ(h->settings.working_records.recent_games[0][0].game_number, 1);
  EXPECT_EQ(h->settings.working_records.recent_games[0][0].place, 4);
}

TEST(MatchEnd, EleventhMatchDropsTheOldestRecentGame) {
  auto g = test::table_game();
  RecordBlocks& w = g->settings.saved_records;
  w.character_records[2].games = 10;
  for (int i = 0; i < 10; ++i) w.recent_games[2][i].game_number = i + 1;
  w.character_stats[2].best_game_score = 5;
  w.character_stats[2].worst_game_score = -5;
  // The match works on the working block, so the prepared saved records have to be copied before
  // it starts.
  copy_saved_to_working(*g);
  g->table.seat_scores = {10, 10, 20, -40};
  finish_match(*g);
  const auto& recent = g->settings.working_records.recent_games[2];
  // The ten entries held games 1 to 10. Each moves down one place, game 1 drops out, and the new
  // match takes the last entry as number 10 + 1.
  EXPECT_EQ(recent[0].game_number, 2);
  EXPECT_EQ(recent[8].game_number, 10);
  EXPECT_EQ(recent[9].game_number, 11);
  EXPECT_EQ(recent[9].place, 1);
  EXPECT_EQ(recent[9].final_score, 20);
  EXPECT_EQ(g->settings.working_records.character_stats[2].best_game_score, 20);
  // A final score of 20 beats the best of 5 but leaves the worst at -5.
  EXPECT_EQ(g->settings.working_records.character_stats[2].worst_game_score, -5);
}

TEST(MatchEnd, FinalClickAddsTheTotalsAndWritesTheRecords) {
  test::TempDir dir;
  auto g = test::table_game();
  // Points the save file into the temporary directory, so the test writes no records elsewhere.
  g->data_dir = dir.path();
  g->table.seat_scores = {25, -5, -5, -15};
  finish_match(*g);
  record_final_result(*g);
  const RecordBlocks& saved = g->settings.saved_records;
  EXPECT_EQ(saved.character_records[0].games, 1);
  EXPECT_EQ(saved.character_records[0].total_score, 25);
  EXPECT_EQ(saved.character_records[0].place_counts[0], 1);
  EXPECT_EQ(saved.character_records[3].place_counts[3], 1);
  // Compares whole blocks byte by byte, so a field missing from the copy fails here even if no
  // other check names it.
  EXPECT_EQ(std::memcmp(&saved, &g->settings.working_records, sizeof saved), 0);
  const auto bytes = read_whole_file(dir.file("save.dat"));
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), sizeof(RecordBlocks));
  EXPECT_EQ(std::memcmp(bytes->data(), &saved, sizeof saved), 0);
}

TEST(HandEnd, ExhaustiveDrawCountsTheHandButNoWinAndNoScore) {
  auto g = test::table_game();
  TableState& t = g->table;
  t.seat_hand_records[1].declared_count = 1;
  // A false win is counted even though the hand ends in a draw.
  t.seat_hand_records[0].false_win = 1;
  t.hand_deltas = {0, 0, 0, 0};
  t.hand_outcome = kHandExhausted;
  end_of_hand(*g);
  const auto& stats = g->settings.working_records.character_stats;
  EXPECT_EQ(stats[0].hands, 1);
  EXPECT_EQ(stats[0].false_wins, 1);
  EXPECT_EQ(stats[1].called_hands, 1);
  EXPECT_EQ(stats[1].won_hands, 0);
  EXPECT_EQ(t.seat_scores, (std::array<int, 4>{0, 0, 0, 0}));
}

// The deltas of each case sum to zero. On a discard the payer gives 20, which is the 8 of the
// others plus the hand's 12 points.
struct WinStatsCase {
  const char* name;
  std::array<int, 4> deltas;
  int payer;
  int deal_in_seat;  // -1 none
};

class WinStats : public testing::TestWithParam<WinStatsCase> {};

TEST_P(WinStats, OneSeatDealsInOnADiscardNoneOnASelfDraw) {
  const WinStatsCase& c = GetParam();
  auto g = test::table_game();
  TableState& t = g->table;
  t.winner_seat = 1;
  t.payer_seat = c.payer;
  t.hand_deltas = c.deltas;
  t.turn_counts = {5, 6, 7, 8};
  g->analysis.hand_points = 12;
  record_win_stats(*g);
  const auto& stats = g->settings.working_records.character_stats;
  for (int s = 0; s < 4; ++s) {
    // won_hands rises for all four seats, as it counts hands that ended in a win by anyone; the
    // winner's own count is wins.
    EXPECT_EQ(stats[s].won_hands, 1);
    EXPECT_EQ(stats[s].deal_ins, s == c.deal_in_seat ? 1 : 0) << s;
  }
  EXPECT_EQ(stats[1].wins, 1);
  EXPECT_EQ(stats[1].self_draw_wins, c.payer == kNoSeat ? 1 : 0);
  EXPECT_EQ(stats[1].concealed_wins, 1);
  // The winner's turn_counts of 6 is recorded as 7. The payer's turn gets the same added 1, so
  // seat 2 with 7 records 8.
  EXPECT_EQ(stats[1].win_turns, 7);
  // For a first win the maximum and minimum are both set to its 12 points.
  EXPECT_EQ(stats[1].max_win_points, 12);
  EXPECT_EQ(stats[1].min_win_points, 12);
  if (c.deal_in_seat >= 0) EXPECT_EQ(stats[c.deal_in_seat].deal_in_turns, t.turn_counts[c.deal_in_seat] + 1);
  EXPECT_EQ(g->shell.scene_id, kSceneHandResult);
}

INSTANTIATE_TEST_SUITE_P(
    Wins, WinStats,
    testing::Values(WinStatsCase{"Discard", {-8, 36, -20, -8}, 2, 2},
                    WinStatsCase{"RobbedKongDeclarerDealsIn", {-20, 36, -8, -8}, 0, 0},
                    WinStatsCase{"SelfDraw", {-16, 48, -16, -16}, kNoSeat, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
