// The layers of the table, and the notices laid over the hands: the
// exhaustive-draw banner, the call balloons, the message strip, the payer
// mark and the player's strip.
#include "table/table_renderer.h"

#include <algorithm>

#include "table/background.h"
#include "table/display_counters.h"
#include "table/sheet_blit.h"
#include "table/tile_drawing.h"

namespace kokuhyo {

namespace {

constexpr Point kBalloonAt[kSeats] = {{280, 540}, {505, 320}, {280, 100}, {55, 320}};
constexpr Point kPayerAt[kSeats] = {{330, 605}, {605, 350}, {330, 70}, {55, 350}};
constexpr Point kMessageAt{5, 685};
// The false-win notice shows in its counter's frames 360..1 (the counter
// starts at 400), then the label that the win is given up.
constexpr int kFalseWinNoticeShown = 360;

void draw_balloons(Game& g) {
  if (g.settings.options.voice_balloons != 1) return;
  for (int s = 0; s < kSeats; ++s) {
    const int type = g.table.balloon_type[s];
    if (type < kBalloonWin || type > kBalloonFlower) continue;
    put_masked(g, kBalloonMask, balloon_cell(type), kBalloonAt[s].x, kBalloonAt[s].y);
  }
}

void draw_message_strip(Game& g) {
  const ShellState& sh = g.shell;
  if (sh.message_ticks <= 0) return;
  const Options& o = g.settings.options;
  if (sh.message_id == kMessageTsumogiri && (o.grey_tsumogiri == 0 || o.grey_tsumogiri == 1)) {
    put_cell(g, tsumogiri_message(o.grey_tsumogiri), kMessageAt.x, kMessageAt.y);
  } else if (sh.message_id == kMessageKnittedSupport && o.knitted_support >= 0 && o.knitted_support <= 2) {
    put_cell(g, knitted_support_message(o.knitted_support), kMessageAt.x, kMessageAt.y);
  }
}

void draw_payer_mark(Game& g) {
  const TableState& t = g.table;
  if (g.shell.scene_id == kSceneHandResult && t.overlay_hidden == 0) return;
  if (t.payer_seat < 0 || t.payer_seat >= kSeats) return;
  put_cell(g, kPayerLabel, kPayerAt[t.payer_seat].x, kPayerAt[t.payer_seat].y);
}

// The notice's counter runs down after the painting (count_down_table_display).
void draw_false_win(Game& g) {
  const int ticks = g.table.seat_hand_records[0].false_win_notice_ticks;
  if (ticks > 0) {
    if (ticks <= kFalseWinNoticeShown) put_cell(g, kFalseWinNotice, kPlayerStripAt.x, kPlayerStripAt.y);
  } else {
    put_cell(g, kWinAbandoned, kPlayerStripAt.x, kPlayerStripAt.y);
  }
}

// The points of the win the player could declare now, with the flowers
// beside them when the option asks for it.
void draw_score_plate(Game& g) {
  const TableState& t = g.table;
  const int option = g.settings.options.score_confirmation;
  const int flowers = t.flower_racks[0].count;
  const bool with_flowers = option == 2 && flowers > 0;
  const Point at = kPlayerStripAt;
  put_cell(g, with_flowers ? kScorePlateFlowers : kScorePlate, at.x, at.y);
  draw_number(g, std::min(t.player_win_points, 999), DigitRow{3, at.x + kPlateDigitOffset, at.y, 10, 0},
              plate_digit);
  if (with_flowers) {
    draw_number(g, flowers % 10, DigitRow{1, at.x + kPlateFlowerDigitOffset, at.y, 0, 0}, plate_digit);
  }
}

void draw_player_strip(Game& g) {
  const TableState& t = g.table;
  const Options& o = g.settings.options;
  const SeatHandRecord& me = t.seat_hand_records[0];
  if (me.false_win == 1) draw_false_win(g);
  if (o.score_confirmation > 0 && me.false_win == 0 && t.claim_turn == 0 && t.player_win_points > 0) {
    draw_score_plate(g);
  }
  // Only the first character gives the folding notice; the others fold
  // silently.
  if (o.hint_character == 1 && me.defending == 1 && me.false_win == 0) {
    put_cell(g, kFoldingNotice, kPlayerStripAt.x, kPlayerStripAt.y);
  }
  if (o.show_com_targets == 1 && me.defending == 0 && me.false_win == 0 && t.player_win_points == 0) {
    draw_target_strip(g);
  }
}

// Every layer of the table, changing nothing but the back buffer. Each
// seat's river and hand is painted as it has always been drawn, after the
// earlier seats' count-downs: seat s's slides shown s count-downs on.
void paint_table(Game& g) {
  draw_background(g, 1);
  paint_table_frame(g);
  for (int s = 0; s < kSeats; ++s) paint_river(g, s, s);
  for (int s = 0; s < kSeats; ++s) draw_flower_rack(g, s);
  for (int s = 0; s < kSeats; ++s) paint_seat_hand(g, s, s);
  if (g.table.draw_banner_shown != 0) put_cell(g, kDrawBanner, 270, 325);
  draw_balloons(g);
  draw_message_strip(g);
  draw_payer_mark(g);
  draw_player_strip(g);
  draw_wall_panel(g);
}

}  // namespace

void draw_table(Game& g) {
  update_score_diff_view(g);
  if (!g.shell.back_buffer.empty()) paint_table(g);
  count_down_table_display(g.table);
}

}  // namespace kokuhyo
