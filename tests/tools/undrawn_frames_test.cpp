#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "support/temp_dir.h"
#include "tools/tool_play_player.h"

namespace kokuhyo {
namespace {

// Whether two values hold the same bytes; only for types whose bytes are
// their value (no padding), so that equal values always compare equal.
template <class T>
bool same_bytes(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool same_shell(const ShellState& a, const ShellState& b) {
  const FrameRateMeter &fa = a.frame_rate, &fb = b.frame_rate;
  return a.scene_id == b.scene_id && a.scene_tick == b.scene_tick && a.mouse_x == b.mouse_x &&
         a.mouse_y == b.mouse_y && a.message_id == b.message_id && a.message_ticks == b.message_ticks &&
         fa.frames_counted == fb.frames_counted && fa.last_sample_ms == fb.last_sample_ms &&
         fa.frames_at_last_sample == fb.frames_at_last_sample && fa.rate == fb.rate && a.now_ms == b.now_ms &&
         a.window_x == b.window_x && a.window_y == b.window_y && a.se_request == b.se_request &&
         a.voice_request == b.voice_request && a.sounds_started == b.sounds_started &&
         a.hover_item == b.hover_item && a.records_page_character == b.records_page_character &&
         a.records_focus == b.records_focus && a.screen_page == b.screen_page &&
         a.records_deleted == b.records_deleted && a.help_selected_pattern == b.help_selected_pattern &&
         a.quit_requested == b.quit_requested && a.back_buffer.source_clips == b.back_buffer.source_clips &&
         (a.text == nullptr) == (b.text == nullptr);
}

// The first part of the game in which the two differ, or "" when every field
// but the picture (and the folder each game keeps its files in) agrees.
std::string first_difference(const Game& a, const Game& b) {
  const SettingsState &sa = a.settings, &sb = b.settings;
  if (!same_bytes(a.rng, b.rng)) return "rng";
  if (!same_shell(a.shell, b.shell)) return "shell";
  if (!same_bytes(sa.options, sb.options) || !same_bytes(sa.combination_rules, sb.combination_rules) ||
      !same_bytes(sa.saved_records, sb.saved_records) || !same_bytes(sa.working_records, sb.working_records) ||
      sa.records_unreadable != sb.records_unreadable || sa.options_unreadable != sb.options_unreadable ||
      sa.rules_unreadable != sb.rules_unreadable) {
    return "settings";
  }
  if (!same_bytes(a.table, b.table)) return "table";
  if (!same_bytes(a.analysis, b.analysis)) return "analysis";
  if (!same_bytes(a.com, b.com)) return "com";
  if (a.assets != b.assets) return "assets";
  return "";
}

// What the run has seen running: each display counter that a table frame
// advances.
struct CountersSeen {
  bool river_slide = false, meld_slide = false, score_diff = false, false_win_notice = false;
  void look(const TableState& t) {
    for (const auto& river : t.river_slide) {
      for (int s : river) river_slide = river_slide || s > 0;
    }
    for (const auto& melds : t.meld_slide) {
      for (int s : melds) meld_slide = meld_slide || s > 0;
    }
    score_diff = score_diff || t.score_diff_ticks > 0;
    false_win_notice = false_win_notice || t.seat_hand_records[0].false_win_notice_ticks > 0;
  }
  bool all() const { return river_slide && meld_slide && score_diff && false_win_notice; }
};

// A game painted as the window paints it and one without a picture, of one
// seed, each followed by its own automatic player: after every frame the two
// agree in every field, through hands with slides, the pointer over the
// centre panel (where the player right-clicks) and a false win, which both
// players are given at once in their first turn.
TEST(UndrawnFrames, LeaveEveryFieldAsPaintedFramesDo) {
  constexpr std::uint32_t kSeed = 3;
  test::TempDir drawn_dir, undrawn_dir;
  HeadlessGame drawn(kSeed, drawn_dir.path()), undrawn(kSeed, undrawn_dir.path());
  undrawn.set_drawing(false);
  ASSERT_FALSE(drawn.back_buffer().empty());
  ASSERT_TRUE(undrawn.back_buffer().empty());
  AutoPlayer drawn_player(kSeed), undrawn_player(kSeed);
  CountersSeen seen;
  int hands = 0;
  for (int frame = 1; frame <= 40000 && !(seen.all() && hands >= 2); ++frame) {
    const int scene = drawn.game().shell.scene_id;
    if (scene == kSceneSeat0Turn && hands == 0 && !seen.false_win_notice) {
      for (Game* g : {&drawn.game(), &undrawn.game()}) {
        g->table.seat_hand_records[0].false_win = 1;
        g->table.seat_hand_records[0].false_win_notice_ticks = 400;
      }
    }
    drawn.frames(1);
    undrawn.frames(1);
    ASSERT_EQ(first_difference(drawn.game(), undrawn.game()), "") << "frame " << frame;
    seen.look(drawn.game().table);
    if (drawn.game().shell.scene_id == kSceneHandResult && scene != kSceneHandResult) ++hands;
    drawn_player.act(drawn);
    undrawn_player.act(undrawn);
  }
  EXPECT_TRUE(seen.river_slide);
  EXPECT_TRUE(seen.meld_slide);
  EXPECT_TRUE(seen.score_diff);
  EXPECT_TRUE(seen.false_win_notice);
}

}  // namespace
}  // namespace kokuhyo
