// The 81 scoring patterns: their ids and the names the game shows for them.
#pragma once

#include <array>

#include "core/analysis_state.h"

namespace kokuhyo {

namespace pattern {

// PatternId: the index of a pattern in pattern_table. The ids run by points,
// except that two_concealed_kongs (8 points) stands among the 6-point ids and
// flower_tiles comes last.
enum PatternId : int {
  pure_double_chow = 0,
  mixed_double_chow = 1,
  two_terminal_chows = 2,
  pung_of_terminals_or_honours = 3,
  short_straight = 4,
  melded_kong = 5,
  one_voided_suit = 6,
  no_honours = 7,
  edge_wait = 8,
  closed_wait = 9,
  single_wait = 10,
  self_drawn = 11,
  dragon_pung = 12,
  prevalent_wind = 13,
  seat_wind = 14,
  double_pung = 15,
  two_concealed_pungs = 16,
  concealed_kong = 17,
  all_simples = 18,
  tile_hog = 19,
  all_chows = 20,
  concealed_hand = 21,
  two_melded_kongs = 22,
  outside_hand = 23,
  last_tile = 24,
  fully_concealed_hand = 25,
  two_dragon_pungs = 26,
  mixed_shifted_chows = 27,
  all_pungs = 28,
  two_concealed_kongs = 29,
  all_types = 30,
  half_flush = 31,
  melded_hand = 32,
  mixed_triple_chow = 33,
  mixed_shifted_pungs = 34,
  mixed_straight = 35,
  out_with_replacement_tile = 36,
  robbing_the_kong = 37,
  last_tile_draw = 38,
  last_tile_claim = 39,
  chicken_hand = 40,
  reversible_tiles = 41,
  big_three_winds = 42,
  knitted_straight = 43,
  lesser_honours_and_knitted_tiles = 44,
  upper_four = 45,
  lower_four = 46,
  pure_shifted_chows = 47,
  three_suited_terminal_chows = 48,
  pure_straight = 49,
  triple_pung = 50,
  three_concealed_pungs = 51,
  all_fives = 52,
  pure_triple_chow = 53,
  pure_shifted_pungs = 54,
  full_flush = 55,
  seven_pairs = 56,
  greater_honours_and_knitted_tiles = 57,
  all_even_pungs = 58,
  upper_tiles = 59,
  middle_tiles = 60,
  lower_tiles = 61,
  four_pure_shifted_chows = 62,
  all_terminals_and_honours = 63,
  three_kongs = 64,
  quadruple_chow = 65,
  four_pure_shifted_pungs = 66,
  little_three_dragons = 67,
  pure_terminal_chows = 68,
  little_four_winds = 69,
  all_honours = 70,
  four_concealed_pungs = 71,
  all_terminals = 72,
  big_four_winds = 73,
  big_three_dragons = 74,
  seven_shifted_pairs = 75,
  four_kongs = 76,
  thirteen_orphans = 77,
  all_green = 78,
  nine_gates = 79,
  flower_tiles = 80,
};

}  // namespace pattern

// The name of each pattern on screen, by PatternId.
inline constexpr std::array<const char*, kPatterns> pattern_names = {{
    "一般高",  // 0 Pure Double Chow
    "喜相逢",  // 1 Mixed Double Chow
    "老少副",  // 2 Two Terminal Chows
    "幺九刻",  // 3 Pung of Terminals or Honours
    "連六",  // 4 Short Straight
    "明槓",  // 5 Melded Kong
    "缺一門",  // 6 One Voided Suit
    "無字",  // 7 No Honours
    "辺張",  // 8 Edge Wait
    "坎張",  // 9 Closed Wait
    "単調将",  // 10 Single Wait
    "自摸",  // 11 Self-Drawn
    "箭刻",  // 12 Dragon Pung
    "圏風刻",  // 13 Prevalent Wind
    "門風刻",  // 14 Seat Wind
    "双同刻",  // 15 Double Pung
    "双暗刻",  // 16 Two Concealed Pungs
    "暗槓",  // 17 Concealed Kong
    "断幺",  // 18 All Simples
    "四帰一",  // 19 Tile Hog
    "平和",  // 20 All Chows
    "門前清",  // 21 Concealed Hand
    "双明槓",  // 22 Two Melded Kongs
    "全帯幺",  // 23 Outside Hand
    "和絶張",  // 24 Last Tile
    "不求人",  // 25 Fully Concealed Hand
    "双箭刻",  // 26 Two Dragon Pungs
    "三色三歩高",  // 27 Mixed Shifted Chows
    "碰碰和",  // 28 All Pungs
    "双暗槓",  // 29 Two Concealed Kongs
    "五門斉",  // 30 All Types
    "混一色",  // 31 Half Flush
    "全求人",  // 32 Melded Hand
    "三色三同順",  // 33 Mixed Triple Chow
    "三色三節高",  // 34 Mixed Shifted Pungs
    "花竜",  // 35 Mixed Straight
    "槓上開花",  // 36 Out with Replacement Tile
    "搶槓和",  // 37 Robbing the Kong
    "妙手回春",  // 38 Last Tile Draw
    "海底撈月",  // 39 Last Tile Claim
    "無番和",  // 40 Chicken Hand
    "推不倒",  // 41 Reversible Tiles
    "三風刻",  // 42 Big Three Winds
    "組合竜",  // 43 Knitted Straight
    "全不靠",  // 44 Lesser Honours and Knitted Tiles
    "大干五",  // 45 Upper Four
    "小干五",  // 46 Lower Four
    "一色三歩高",  // 47 Pure Shifted Chows
    "三色双竜会",  // 48 Three-Suited Terminal Chows
    "清竜",  // 49 Pure Straight
    "三同刻",  // 50 Triple Pung
    "三暗刻",  // 51 Three Concealed Pungs
    "全帯五",  // 52 All Fives
    "一色三同順",  // 53 Pure Triple Chow
    "一色三節高",  // 54 Pure Shifted Pungs
    "清一色",  // 55 Full Flush
    "七対",  // 56 Seven Pairs
    "七星不靠",  // 57 Greater Honours and Knitted Tiles
    "全双刻",  // 58 All Even Pungs
    "全大",  // 59 Upper Tiles
    "全中",  // 60 Middle Tiles
    "全小",  // 61 Lower Tiles
    "一色四歩高",  // 62 Four Pure Shifted Chows
    "混幺九",  // 63 All Terminals and Honours
    "三槓",  // 64 Three Kongs
    "一色四同順",  // 65 Quadruple Chow
    "一色四節高",  // 66 Four Pure Shifted Pungs
    "小三元",  // 67 Little Three Dragons
    "一色双竜会",  // 68 Pure Terminal Chows
    "小四喜",  // 69 Little Four Winds
    "字一色",  // 70 All Honours
    "四暗刻",  // 71 Four Concealed Pungs
    "清幺九",  // 72 All Terminals
    "大四喜",  // 73 Big Four Winds
    "大三元",  // 74 Big Three Dragons
    "連七対",  // 75 Seven Shifted Pairs
    "四槓",  // 76 Four Kongs
    "十三幺",  // 77 Thirteen Orphans
    "緑一色",  // 78 All Green
    "九蓮宝灯",  // 79 Nine Gates
    "花牌",  // 80 Flower Tiles
}};

}  // namespace kokuhyo
