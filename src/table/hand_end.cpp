/*
 * Closes a hand in up to three steps, each adding to the working records. A win is counted by
 * record_win_stats while its deltas are still in place; end_of_hand then applies and clears them,
 * passes the deal on and either starts the next hand or ranks the players and records the match.
 * Last, record_final_result adds totals and places and saves. The order matters: match records are
 * differences between the working and saved copies, so saving must come after them.
 */
#include "table/hand_end.h"

#include <algorithm>
#include <functional>

#include "core/data_files.h"
#include "core/hand_queries.h"
#include "core/table_actions.h"
#include "table/match_flow.h"
#include "table/new_hand.h"

namespace kokuhyo {

namespace {

// The clamp keeps an out-of-range character from indexing outside the records; it falls on the
// first or last one instead.
CharacterStats& stats_of(Game& g, int seat) {
  const int c = std::clamp(g.table.seat_character[seat], 0, kCharacters - 1);
  return g.settings.working_records.character_stats[c];
}

void swap_seats(TableState& t, int a, int b) {
  std::swap(t.seat_character[a % 4], t.seat_character[b % 4]);
  std::swap(t.seat_scores[a % 4], t.seat_scores[b % 4]);
}

// The seats change places between the wind rounds (F the round's first
// dealer); then the table turns until the player sits at the bottom again.
void exchange_seats(TableState& t) {
  // The caller has already advanced round_wind, so 1 and 3 mean the second and fourth rounds are
  // about to begin. With f = 1, seats 1 and 2 swap, and so do 3 and 0.
  const int f = t.round_first_dealer;
  if (t.round_wind == 1 || t.round_wind == 3) {
    swap_seats(t, f, f + 1);
    swap_seats(t, f + 2, f + 3);
  } else {
    // East to West, South to North, West to South, North to East.
    const auto c = t.seat_character;
    const auto s = t.seat_scores;
    // Reads come from the copies because every seat is overwritten in turn. With f = 1, seat 1
    // takes from seat 0, seat 2 from 3, seat 3 from 1 and seat 0 from 2.
    const int from[4] = {f + 3, f + 2, f, f + 1};  // seat f + k takes seat from[k]
    for (int k = 0; k < 4; ++k) {
      t.seat_character[(f + k) % 4] = c[from[k] % 4];
      t.seat_scores[(f + k) % 4] = s[from[k] % 4];
    }
  }
  // Character 0 is the player. Each turn moves everyone one seat down, so the first dealer's index
  // drops by one too: 2 becomes 1, and 0 becomes 3. The limit of four ends the loop even if no
  // seat holds character 0.
  for (int turn = 0; turn < 4 && t.seat_character[0] != 0; ++turn) {
    std::rotate(t.seat_character.begin(), t.seat_character.begin() + 1, t.seat_character.end());
    std::rotate(t.seat_scores.begin(), t.seat_scores.begin() + 1, t.seat_scores.end());
    t.round_first_dealer = (t.round_first_dealer + 3) % 4;
    t.dealer_seat = t.round_first_dealer;
  }
}

// The finished match in each character's record: games, the recent-games
// ring and the best and worst scores.
void record_match(Game& g) {
  RecordBlocks& w = g.settings.working_records;
  const RecordBlocks& saved = g.settings.saved_records;
  for (int k = 0; k < kSeats; ++k) {
    const RankRecord& rank = g.table.rank_records[k];
    const int c = std::clamp(rank.character, 0, kCharacters - 1);
    const int games = ++w.character_records[c].games;
    const CharacterStats& now = w.character_stats[c];
    // The saved copy still holds the counts from before the match, so subtracting it gives this
    // match's wins and deal-ins.
    const CharacterStats& before = saved.character_stats[c];
    const RecentGame game{games,
                          k + 1,
                          rank.final_score,
                          now.wins - before.wins,
                          now.self_draw_wins - before.self_draw_wins,
                          now.deal_ins - before.deal_ins};
    auto& recent = w.recent_games[c];
    // Match number 1 goes to index 0 and so on until the list is full. After that the rotation
    // brings the oldest entry to the end, where it is overwritten, so entries stay oldest first.
    if (games >= 1 && games <= kRecentGames) {
      recent[games - 1] = game;
    } else {
      std::rotate(recent.begin(), recent.begin() + 1, recent.end());
      recent[kRecentGames - 1] = game;
    }
    CharacterStats& st = w.character_stats[c];
    if (games == 1 || rank.final_score > st.best_game_score) st.best_game_score = rank.final_score;
    if (games == 1 || rank.final_score < st.worst_game_score) st.worst_game_score = rank.final_score;
  }
}

}  // namespace

void record_win_stats(Game& g) {
  TableState& t = g.table;
  // Counted for every seat, not just the winner: it is the number of hands that ended in a win.
  for (int s = 0; s < kSeats; ++s) stats_of(g, s).won_hands += 1;
  const int w = t.winner_seat;
  // Only a win on a discard or a robbed kong has a payer.
  const bool on_discard = t.payer_seat != kNoSeat;
  CharacterStats& ws = stats_of(g, w);
  ws.wins += 1;
  if (!on_discard) ws.self_draw_wins += 1;
  if (!has_open_meld(t.seat_melds[w])) ws.concealed_wins += 1;
  const int points = g.analysis.hand_points;
  if (on_discard) {
    for (int s = 0; s < kSeats; ++s) {
      // A seat at -8 is passed over, while the first at -9 or lower is charged with the deal-in.
      if (t.hand_deltas[s] + 8 >= 0) continue;
      CharacterStats& p = stats_of(g, s);
      p.deal_ins += 1;
      p.deal_in_turns += t.turn_counts[s] + 1;
      p.deal_in_points += points;
      break;
    }
  }
  ws.win_points += points;
  // The first win sets both limits, whatever values were stored before it.
  if (ws.wins == 1 || points > ws.max_win_points) ws.max_win_points = points;
  if (ws.wins == 1 || points < ws.min_win_points) ws.min_win_points = points;
  ws.win_turns += t.turn_counts[w] + 1;
  if (t.seat_hand_records[w].declared_count > 0) {
    ws.called_wins += 1;
    ws.called_win_turns += t.turn_counts[w] + 1;
    ws.called_win_points += points;
  }
  enter_scene(g, kSceneHandResult);
  t.overlay_hidden = 0;
}

void end_of_hand(Game& g) {
  TableState& t = g.table;
  for (int s = 0; s < kSeats; ++s) {
    CharacterStats& st = stats_of(g, s);
    st.hands += 1;
    if (t.seat_hand_records[s].declared_count > 0) st.called_hands += 1;
    if (t.seat_hand_records[s].false_win == 1) st.false_wins += 1;
  }
  if (t.hand_outcome == kHandWon) {
    for (int s = 0; s < kSeats; ++s) {
      if (t.seat_hand_records[s].hand_revealed != 1) continue;
      const int c = std::clamp(t.seat_character[s], 0, kCharacters - 1);
      auto& counts = g.settings.working_records.pattern_counts[c];
      for (int id = 0; id < kPatterns; ++id) {
        if (g.analysis.pattern_table[id].flag == 1 && counts[id] < kPatternCountCap) counts[id] += 1;
      }
    }
    for (int s = 0; s < kSeats; ++s) {
      t.seat_scores[s] += t.hand_deltas[s];
      // Cleared once added, so the same deltas cannot be applied to the scores twice.
      t.hand_deltas[s] = 0;
    }
  }
  // The deal passes on after every hand, won or drawn. If seat 2 dealt first, the order is 2, 3,
  // 0, 1, and the return to 2 ends the round.
  t.dealer_seat = (t.dealer_seat + 1) % 4;
  if (t.dealer_seat == t.round_first_dealer) {
    t.round_wind += 1;
    if (t.round_wind == 4) {
      t.round_wind = 3;
      // Ranking must come before record_match, which reads rank_records.
      rank_players(g);
      enter_scene(g, kSceneFinalResult);
      record_match(g);
      return;
    }
    exchange_seats(t);
  }
  enter_scene(g, kSceneDeal);
  // Resets a kHandExhausted left by a draw, which would keep the block above from applying deltas.
  t.hand_outcome = kHandWon;
  t.claim_turn = 0;
  new_hand(g);
}

void rank_players(Game& g) {
  TableState& t = g.table;
  auto sorted = t.seat_scores;
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  for (RankRecord& r : t.rank_records) r.character = -1;
  for (int k = 0; k < kSeats; ++k) {
    for (int i = 0; i < kSeats; ++i) {
      const int seat = (t.dealer_seat + i) % 4;
      const int c = t.seat_character[seat];
      bool placed = false;
      // Placed players are recognised by character, so the four seats must hold different ones. If
      // seats 3 and 0 tie for the lead and dealer_seat is 2, seat 3 is reached first and takes
      // place 0, seat 0 place 1.
      for (int j = 0; j < k; ++j) placed = placed || t.rank_records[j].character == c;
      if (placed || t.seat_scores[seat] != sorted[k]) continue;
      const int score = t.seat_scores[seat];
      t.rank_records[k] = RankRecord{seat, 0, c, score, score, k};
      break;
    }
  }
}

// Adds to the totals on each call, so it must run once per match. The copy to the saved records
// also sets the base for the next match's differences.
void record_final_result(Game& g) {
  RecordBlocks& w = g.settings.working_records;
  for (int k = 0; k < kSeats; ++k) {
    const RankRecord& rank = g.table.rank_records[k];
    CharacterRecord& rec = w.character_records[std::clamp(rank.character, 0, kCharacters - 1)];
    rec.total_score += rank.shown_score;
    rec.place_counts[std::clamp(rank.place, 0, 3)] += 1;
  }
  copy_working_to_saved(g);
  write_records(g);
}

}  // namespace kokuhyo
