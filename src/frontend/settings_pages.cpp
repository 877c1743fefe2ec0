/*
 * Draws the three settings pages and handles clicks on them from constant tables whose rows name a
 * setting by member pointer and hold one text per value. draw_page and click_page are templates
 * over the record a page edits, Options or CombinationRules, and test the pointer against the same
 * mark boxes. A click writes straight into g.settings, so the next frame drawn shows the new
 * value. A stored value is also the index of its text, which the static_asserts protect by tying
 * the number of texts to the number of values.
 */
#include "frontend/settings_pages.h"

#include <array>
#include <span>

#include "core/characters.h"
#include "frontend/title_screen.h"
#include "core/sound_requests.h"
#include "frontend/screen_box.h"
#include "table/background.h"

namespace kokuhyo {

namespace {

// A row shows the text of its setting's current value at (x, y); its box is
// the circle, x..x + 16, y..y + 16. texts holds one text per value.
template <typename Record>
struct SettingRow {
  // A member pointer, not an address, so the tables can be constants; the record itself is
  // supplied when a page is drawn or clicked.
  int Record::*field;
  int x, y;
  // Entries past the last value stay null, and texts_match_values relies on that.
  std::array<const char*, 7> texts;
};

// How many values a row steps through: an option's own count, two for a
// combination switch.
constexpr int value_count(int Options::*field) { return option_values(field); }
// Overload resolution on the member pointer's type picks the count, so the templates below can
// call value_count(row.field) for either record.
constexpr int value_count(int CombinationRules::*) { return kSwitchValues; }

// Each row of rows has a text for every value of its setting and none more.
template <typename Record, size_t N>
constexpr bool texts_match_values(const SettingRow<Record> (&rows)[N]) {
  for (const SettingRow<Record>& row : rows) {
    const int n = value_count(row.field);
    // Tested before the loop: a count of 0 would make click_page divide by zero, and one above 7
    // would let value_text index past the array.
    if (n < 1 || n > static_cast<int>(row.texts.size())) return false;
    for (int v = 0; v < static_cast<int>(row.texts.size()); ++v) {
      // With n = 2, entries 0 and 1 must hold a text and entries 2 to 6 must be null.
      if ((row.texts[v] != nullptr) != (v < n)) return false;
    }
  }
  return true;
}

template <typename Record>
struct SettingsPage {
  const char* title;
  // Only a view of the row table, which must outlive the page; the tables here have static
  // storage.
  std::span<const SettingRow<Record>> rows;
  int reset_x, reset_y;
  const char* reset_text;
  void (*reset)(Record&);
};

constexpr int kTitleX = 80, kTitleY = 100;

using OptionRow = SettingRow<Options>;

// The order of texts within a row is fixed by the stored values: for com_discard_speed 0 is fast,
// 1 normal and 2 slow.
constexpr OptionRow kOptionRows[] = {
    {&Options::com_discard_speed, 100, 150,
     {"〇 COMの捨て牌の速さ：速い", "〇 COMの捨て牌の速さ：普通", "〇 COMの捨て牌の速さ：遅い"}},
    {&Options::open_hands, 100, 200, {"〇 手牌：オープンにしない", "〇 手牌：オープンする"}},
    {&Options::grey_tsumogiri, 100, 230,
     {"〇 ツモ切り牌の表示：なし", "〇 ツモ切り牌の表示：灰色"}},
    {&Options::show_player_concealed_kongs, 100, 260,
     {"〇 プレイヤーの暗槓表示：伏せた状態", "〇 プレイヤーの暗槓表示：見える状態"}},
    {&Options::flowers, 100, 310,
     {"〇 花牌：なし", "〇 花牌：あり (選択して晒す)", "〇 花牌：あり (自動で晒す)"}},
    {&Options::deal_flowers, 100, 340,
     {"〇 配牌後の花牌：何もしない", "〇 配牌後の花牌：配牌にある花牌を晒す",
      "〇 配牌後の花牌：配牌にある花牌を晒し、直後に引いた花牌も晒す"}},
    {&Options::false_win, 100, 390, {"〇 詐和：なし", "〇 詐和：あり"}},
    {&Options::voice_balloons, 100, 440, {"〇 音声の吹き出し：なし", "〇 音声の吹き出し：あり"}},
    {&Options::tile_move_animation, 100, 470,
     {"〇 牌の移動アニメ：なし", "〇 牌の移動アニメ：あり"}},
    {&Options::show_frame_rate, 100, 520,
     {"〇 フレームレート：表示しない", "〇 フレームレート：表示する"}},
    {&Options::sound_effects, 380, 440, {"〇 効果音：なし", "〇 効果音：あり"}},
    {&Options::voices, 380, 470, {"〇 音声：なし", "〇 音声：あり"}},
    {&Options::player_voice_female, 380, 520,
     {"〇 プレイヤーの性別(音声)：男", "〇 プレイヤーの性別(音声)：女"}},
};

static_assert(texts_match_values(kOptionRows));

// Keeps show_wall, the player's voice and the support settings.
void reset_options(Options& o) {
  // The defaults are copied field by field because Options also holds the support page's settings,
  // which assigning the whole record would wipe. A row added to this page is reset only if it gets
  // a line here too.
  const Options d;
  o.com_discard_speed = d.com_discard_speed;
  o.open_hands = d.open_hands;
  o.grey_tsumogiri = d.grey_tsumogiri;
  o.show_player_concealed_kongs = d.show_player_concealed_kongs;
  o.flowers = d.flowers;
  o.deal_flowers = d.deal_flowers;
  o.false_win = d.false_win;
  o.voice_balloons = d.voice_balloons;
  o.tile_move_animation = d.tile_move_animation;
  o.sound_effects = d.sound_effects;
  o.voices = d.voices;
  o.show_frame_rate = d.show_frame_rate;
}

// knitted_support_threshold stores an index, not a number of tiles: 0 reads as seven or more, 1 as
// eight or more, 2 as nine.
constexpr OptionRow kSupportRows[] = {
    {&Options::knitted_support, 100, 150,
     {"〇 組合竜のサポート：なし", "〇 組合竜のサポート：文字表示",
      "〇 組合竜のサポート：文字表示し、対象牌を灰色にする [非推奨]"}},
    {&Options::knitted_support_threshold, 100, 180,
     {"〇 組合竜のサポート枚数：7枚以上 (対象の形が1つのみ)",
      "〇 組合竜のサポート枚数：8枚以上 (対象の形が1つのみ)", "〇 組合竜のサポート枚数：9枚"}},
    {&Options::hint_character, 100, 230, hint_character_texts},
    {&Options::show_com_targets, 100, 260,
     {"〇 AIの狙っている役表示：なし", "〇 AIの狙っている役表示：あり"}},
    {&Options::score_confirmation, 100, 290,
     {"〇 和了時に得点確認の表示：なし", "〇 和了時に得点確認の表示：あり (役の得点)",
      "〇 和了時に得点確認の表示：あり (役と花牌の得点)"}},
};

// Writes just the five fields that have a row in kSupportRows, leaving the options page's part of
// the shared record alone.
void reset_support(Options& o) {
  const Options d;
  o.knitted_support = d.knitted_support;
  o.knitted_support_threshold = d.knitted_support_threshold;
  o.hint_character = d.hint_character;
  o.score_confirmation = d.score_confirmation;
  o.show_com_targets = d.show_com_targets;
}

static_assert(texts_match_values(kSupportRows));

using RuleRow = SettingRow<CombinationRules>;

constexpr RuleRow kRuleRows[] = {
    {&CombinationRules::seven_pairs_with_all_types, 100, 150,
     {"〇 七対に五門斉を複合しない", "〇 七対に五門斉を複合する"}},
    {&CombinationRules::seven_pairs_with_reversible, 100, 180,
     {"〇 七対に推不倒を複合しない", "〇 七対に推不倒を複合する"}},
    {&CombinationRules::seven_pairs_with_size_patterns, 100, 210,
     {"〇 七対に大干五、小干五、全大、全中、全小を複合しない",
      "〇 七対に大干五、小干五、全大、全中、全小を複合する"}},
    {&CombinationRules::knitted_with_wait_patterns, 100, 240,
     {"〇 組合竜の対象牌に辺張、坎張、単釣将を複合しない",
      "〇 組合竜の対象牌に辺張、坎張、単釣将を複合する"}},
    {&CombinationRules::wind_pungs_with_terminal_pung, 100, 270,
     {"〇 三風刻、小四喜の対象牌に幺九刻を複合しない",
      "〇 三風刻、小四喜の対象牌に幺九刻を複合する"}},
    {&CombinationRules::kong_last_tile_both, 100, 300,
     {"〇 カンして最後の牌で和了した時、槓上開花のみ付く",
      "〇 カンして最後の牌で和了した時、槓上開花と妙手回春が付く"}},
};

static_assert(texts_match_values(kRuleRows));

// Replaces the whole record, so a field without a row on the page would return to its default as
// well.
void reset_rules(CombinationRules& r) { r = CombinationRules{}; }

constexpr SettingsPage<Options> kOptionsPage = {"オプション", kOptionRows, 100, 580,
                                                "〇 オプションを初期化します (性別は除く)",
                                                &reset_options};
constexpr SettingsPage<Options> kSupportPage = {"サポート機能", kSupportRows, 100, 350,
                                                "〇 サポート機能を初期化します", &reset_support};
constexpr SettingsPage<CombinationRules> kRulesPage = {"複合役の設定", kRuleRows, 100, 360,
                                                       "〇 複合役の設定を初期化する",
                                                       &reset_rules};

// A value outside its range (possible only from a damaged file, and corrected
// when read) would have no text: it is shown as its row's first value.
template <typename Record>
const char* value_text(const SettingRow<Record>& row, const Record& r) {
  // The fallback affects the display only and leaves the stored value as it is: a 3 in a
  // three-value row shows text 0.
  const int v = r.*row.field;
  return row.texts[(v >= 0 && v < value_count(row.field)) ? v : 0];
}

template <typename Record>
void draw_page(Game& g, const SettingsPage<Record>& page, const Record& r) {
  draw_background(g, 0);
  draw_screen_text(g, kTitleX, kTitleY, page.title);
  const int mx = g.shell.mouse_x, my = g.shell.mouse_y;
  for (const SettingRow<Record>& row : page.rows) {
    draw_screen_text(g, row.x, row.y, value_text(row, r));
    // Must follow the row's text: the filled circle is laid over the open one that starts it, and
    // the font's opaque box hides what was there.
    if (mark_box(row.x, row.y).holds(mx, my)) draw_screen_text(g, row.x, row.y, "●");
  }
  draw_screen_text(g, page.reset_x, page.reset_y, page.reset_text);
  if (mark_box(page.reset_x, page.reset_y).holds(mx, my)) {
    draw_screen_text(g, page.reset_x, page.reset_y, "●");
  }
}

// Handles at most one box per click, rows before the reset line, and returns true only if
// something was hit.
template <typename Record>
bool click_page(Game& g, const SettingsPage<Record>& page, Record& r) {
  const int mx = g.shell.mouse_x, my = g.shell.mouse_y;
  for (const SettingRow<Record>& row : page.rows) {
    if (mark_box(row.x, row.y).holds(mx, my)) {
      int& v = r.*row.field;
      // Steps to the next value and wraps after the last: three values go 0, 1, 2, 0, while a
      // switch flips between 0 and 1.
      v = (v + 1) % value_count(row.field);
      request_sound_effect(g, kSeSelect);
      return true;
    }
  }
  if (mark_box(page.reset_x, page.reset_y).holds(mx, my)) {
    // The page's own function decides how much of the record goes back to defaults, since two
    // pages share Options.
    page.reset(r);
    request_sound_effect(g, kSeSelect);
    return true;
  }
  return false;
}

}  // namespace

void draw_options_page(Game& g) { draw_page(g, kOptionsPage, g.settings.options); }
void draw_support_page(Game& g) { draw_page(g, kSupportPage, g.settings.options); }
void draw_combination_rules_page(Game& g) {
  draw_page(g, kRulesPage, g.settings.combination_rules);
}

// The scene id selects the table, so it must name the page being drawn for marks and clicks to
// agree. In another scene no setting changes and the result is false.
bool settings_page_click(Game& g) {
  switch (g.shell.scene_id) {
    case kSceneOptionsPage: return click_page(g, kOptionsPage, g.settings.options);
    case kSceneSupportPage: return click_page(g, kSupportPage, g.settings.options);
    case kSceneCombinationRulesPage:
      return click_page(g, kRulesPage, g.settings.combination_rules);
    default: return false;
  }
}

}  // namespace kokuhyo
