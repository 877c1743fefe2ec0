// The seven characters: 0 the player, 1..6 the COM players. Their names stand
// on the name plates and in the advice setting of the support page; the
// gender follows the voice of the character (the player's is chosen by an
// option).
#pragma once

#include <array>

#include "core/types.h"

namespace kokuhyo {

struct CharacterProfile {
  const char* name;
  bool female;
};

inline constexpr std::array<CharacterProfile, kCharacters> character_profiles = {{
    {"あなた", false},
    {"ゆうすけ", false},
    {"たつや", false},
    {"しんじ", false},
    {"みさき", true},
    {"ちはる", true},
    {"なつみ", true},
}};

// The support page's advice row: value v names COM character v (0 = none).
inline constexpr std::array<const char*, 7> hint_character_texts = {
    "〇 AIの牌選択：なし",
    "〇 AIの牌選択：あり (COM1 ゆうすけ)",
    "〇 AIの牌選択：あり (COM2 たつや)",
    "〇 AIの牌選択：あり (COM3 しんじ)",
    "〇 AIの牌選択：あり (COM4 みさき)",
    "〇 AIの牌選択：あり (COM5 ちはる)",
    "〇 AIの牌選択：あり (COM6 なつみ)",
};

}  // namespace kokuhyo
