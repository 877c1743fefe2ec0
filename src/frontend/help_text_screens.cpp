// The rules of the game, the differences from Japanese mahjong and the
// advice for beginners: fixed lines of prose on the white background.
#include "frontend/help_lines.h"
#include "frontend/title_screen.h"
#include "table/background.h"

namespace kokuhyo {

namespace {

using help_lines::column;
using help_lines::screen;

// Entries that open with a full-width blank continue or detail the item above. They are separate
// lines at the same step of 30, as no wrapping is done here; the 16th and last stands at 120 + 30
// * 15 = 570.
constexpr auto kRules = screen(
    {60, 60, "中国麻将のルール"},
    column(60, 120, 30,
           {"・東南西北の4風戦で、各風4局ずつの全16局。連荘はありません",
            "・1つの風が終わるごとに、次のように席替えをします",
            "　東場の後：東家と南家、西家と北家が入れ替わります",
            "　南場の後：東家は西家へ、南家は北家へ、西家は南家へ、北家は東家へ",
            "　西場の後：東場の後と同じように入れ替わります",
            "・持ち点は全員0点から始まります",
            "・終局時に同点の場合は、起家からの席順で順位を決めます",
            "　起家は、北場の第1局で東家に座っているプレイヤーとします",
            "　(このゲーム独自の決め方です。最初の局で東家だった",
            "　 プレイヤーを起家としても構いません)",
            "・流局の時は次の局へ進みます。ノーテン罰符はありません",
            "・2人以上が同じ牌であがれる時は、手番の早い1人だけがあがれます",
            "　(2人以上のあがりを認める地域もあります)",
            "・あがるには、花牌を除いて8点以上が必要です",
            "・役の点数は、ツモあがりでは全員が、ロンあがりでは放銃者が支払います",
            "　役の点数とは別に、あがった人以外の全員が8点ずつ支払います"}));

// Same layout as the rules, with 15 lines ending at 540.
constexpr auto kDifferences = screen(
    {60, 60, "日本麻雀と中国麻将との違い"},
    column(60, 120, 30,
           {"・リーチ、フリテン、ドラはありません",
            "・そのため、自分の捨て牌にある牌でもロンあがりできます",
            "・ドラの代わりに花牌があり、引いたら晒して牌を補充します",
            "・王牌はなく、牌山は最後の1枚まで全て使います",
            "・役は1点から88点まで、全部で81種類あります",
            "・あがるには、花牌を除いて8点以上が必要です",
            "・鳴いても役の点数は下がりません (食い下がりはありません)",
            "・点数は役で決まります (門前のツモは不求人4点、鳴いたツモは自摸1点)",
            "・喰い替えや、ポンした牌をすぐに捨てることもできます",
            "・暗槓は、あがりか流局の時まで伏せたままにします",
            "・あがる時の発声は「フー」(和) です",
            "・ロンあがりは放銃者が、ツモあがりは全員が支払います",
            "・役の点数とは別に、ロンあがりでも全員から8点ずつもらえます",
            "・東南西北の全16局で、親と子の区別はなく、連荘もありません",
            "・1つの風が終わるごとに席替えをします"}));

// Lines 3, 8 and 11 head a group: 20 pixels more before a heading and 2
// more after it than the 24 between lines.
constexpr const char* kAdviceTexts[] = {
    "・8点の見込みがない時は、門前の平和を目指しましょう",
    "・鳴くのは、1回目の鳴きで8点が見込める時だけにしましょう",
    "・8点につながらない字牌の対子や刻子は、捨ててもよいでしょう",
    "[ 三色三歩高、三色三同順、花竜、一色三歩高、清竜 ]",
    "・まずはこれらの役を考えましょう",
    "・他に8点に届く役がない時は、強引にでも狙いましょう",
    "・三色三歩高は6点なので、あと2点が必要です。鳴いた時は平和か",
    "　断幺で、門前の時は門前清などで、足りない2点を補いましょう",
    "[ 全不靠、七星不靠、組合竜 ]",
    "・見落としやすい形なので、配牌のたびに確認しましょう",
    "・全不靠は対象牌が11枚以上、組合竜は8枚以上あれば狙い目です",
    "[ 七対 ]",
    "・七対は点数が高く、狙いやすい役です",
    "・対子が4組以上あり、8点の形が見えない時は決め打ちも有効です",
};
// Indices into kAdviceTexts counted from 0, naming the bracketed entries. Inserting or removing a
// text before one of them means changing these too, or the gaps open at the wrong lines.
constexpr int kAdviceHeadings[] = {3, 8, 11};
constexpr int kAdviceLines = static_cast<int>(std::size(kAdviceTexts));

constexpr int advice_y(int i) {
  int gap = 0;
  for (int h : kAdviceHeadings) gap += (i >= h ? 20 : 0) + (i > h ? 2 : 0);
  return 150 + 24 * i + gap;
}

// Built by a lambda called on the spot, since the uneven gaps do not fit the fixed step of column.
// Slot 0 holds the title, hence text i goes to slot i + 1.
constexpr auto kAdvice = [] {
  std::array<ScreenText, 1 + kAdviceLines> lines{};
  lines[0] = {60, 100, "初心者へのアドバイス"};
  for (int i = 0; i < kAdviceLines; ++i) lines[i + 1] = {70, advice_y(i), kAdviceTexts[i]};
  return lines;
}();

// The background goes first so that the text lands on top of it.
void draw_lines(Game& g, std::span<const ScreenText> lines) {
  draw_background(g, 0);
  for (const ScreenText& l : lines) draw_screen_text(g, l);
}

}  // namespace

// These return the same tables that the draw functions below use, so the listed lines and the
// drawn ones cannot differ. The arrays are constants of static lifetime, which keeps the spans
// valid.
std::span<const ScreenText> help_rules_lines() { return kRules; }
std::span<const ScreenText> help_differences_lines() { return kDifferences; }
std::span<const ScreenText> help_advice_lines() { return kAdvice; }

void draw_help_rules(Game& g) { draw_lines(g, kRules); }
void draw_help_differences(Game& g) { draw_lines(g, kDifferences); }
void draw_help_advice(Game& g) { draw_lines(g, kAdvice); }

}  // namespace kokuhyo
